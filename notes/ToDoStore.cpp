#include "notes/ToDoStore.h"

#include "base/ErrorReport.h"
#include "base/FileNames.h"
#include "base/MainWindowPort.h"
#include "base/ShellState.h"
#include "formats/ToDoLine.h"
#include "notes/FrmToDo.h"
#include "notes/NotesState.h"
#include "platform/core/Files.h"
#include "platform/core/RuntimeError.h"
#include "platform/core/Text.h"
#include "platform/core/WholeRead.h"
#include "platform/forms/Dialogs.h"

#include <QStringList>

using namespace platform;

namespace {

constexpr int Rows = ToDoRowCount;
const QString& FileName = ToDoFileName;

// Takes the mark off a line read from the file. An empty line leaves the row's done state alone.
QString takeMark(const QString& line, bool& done) {
    if (line.isEmpty()) return line;
    const ToDoRecord row = ParseToDoLine(line);
    done = row.done;
    return row.text;
}

void fillEditor() {
    LoadingToDo = true;
    // The first touch builds the editor's ten rows before row 0 is written.
    FrmToDo& editor = frmToDo();
    // ToDoLines keep their marks: a row the file no longer reaches keeps its line, and taking the mark off
    // it a second time would cost its text the first letter at each opening.
    for (int i = 0; i < Rows; ++i) {
        const size_t r = size_t(i);
        ToDoSaveLines[r] = takeMark(ToDoLines[r], ToDoDone[r]);
        editor.txt[i].setText(ToDoSaveLines[r]);
        editor.showDone(i);
    }
    ShowToDoForm = false;
    LoadingToDo = false;
    editor.Show();
}

void refreshPanel() {
    MainWindowPort& main = mainWindow();
    for (int i = 0; i < Rows; ++i) {
        const size_t r = size_t(i);
        const QString text = takeMark(ToDoPanelLines[r], ToDoDone[r]);
        // A row of spaces alone shows nothing.
        main.showToDoRow(i, trim(text).isEmpty() ? QString() : text, ToDoDone[r]);
    }
}

// Reads the file's lines into the rows, and remembers whether it could take them all.
void readRows() {
    ToDoRead.readWhole();
    if (!FileExists(AppPath, FileName)) return;
    try {
        const QStringList lines = readLines(AppPath + FileName);
        // A row holds no line break: a line holding a line feed is rows that did not end the Windows way.
        requireWindowsLineEnds(lines, FileName);
        // Lines past the tenth have no row; the ten before them stay read.
        for (qsizetype n = 0; n < lines.size(); ++n) {
            if (n >= Rows) raise(err::SubscriptOutOfRange);
            ToDoLines[size_t(n)] = lines[n];
        }
    } catch (const RuntimeError& e) {
        ToDoRead.stoppedAt(e);
        throw;
    }
}

} // namespace

void ReadToDoList() {
    try {
        readRows();
        ToDoPanelLines = ToDoLines;
        if (ShowToDoForm) fillEditor();
        refreshPanel();
    } catch (const RuntimeError& e) {
        LoadingToDo = false;
        ReportError(QStringLiteral("ReadToDoList"), e.number(), e.description());
    }
}

bool SaveToDoList() {
    // Built aside, so that a failed write leaves the rows and the changed flag as they were.
    std::array<QString, Rows> marked;
    QStringList lines;
    for (int i = 0; i < Rows; ++i) {
        const size_t r = size_t(i);
        marked[r] = FormatToDoLine({ToDoDone[r], ToDoSaveLines[r]});
        lines << marked[r];
    }
    try {
        // A file the last read could not take whole is not written over.
        ToDoRead.checkWhole();
        writeLines(AppPath + FileName, lines);
    } catch (const RuntimeError& e) {
        ReportError(QStringLiteral("SaveToDoList"), e.number(), e.description());
        return false;
    }
    // The rows now read as the file does.
    ToDoLines = marked;
    ToDoSaveLines = marked;
    ToDoChanged = false;
    MsgBox(QStringLiteral("To Do List Saved."));
    return true;
}
