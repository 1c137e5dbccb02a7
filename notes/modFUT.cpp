#include "notes/modFUT.h"

#include "base/ErrorReport.h"
#include "base/FileNames.h"
#include "base/ShellState.h"
#include "formats/TermListFile.h"
#include "notes/FrmFUT.h"
#include "notes/NotesEditorBox.h"
#include "notes/NotesState.h"
#include "platform/core/Files.h"
#include "platform/core/RuntimeError.h"
#include "platform/core/Text.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/TextBox.h"

#include <QFileInfo>

using namespace platform;

namespace {
QString listPath() {
    return AppPath + FUTFileName;
}
} // namespace

void WriteFUTFile(const QString& text) {
    if (FUTFileName.isEmpty()) raise(err::FileNotFound);
    // A list the last read could not take whole is not written over.
    FUTRead.checkWhole();
    // Clearing the attributes fails on a missing file, so the write never brings a deleted list back.
    setNormalAttributes(listPath());
    writeAllText(listPath(), text);
}

void ReadFrequentlyUsedTerms() {
    try {
        FUTTerms.clear();
        if (FUTFileName.isEmpty()) {
            MsgBox(QStringLiteral("File not found."));
            return;
        }
        // Opening for append makes a missing list empty and leaves an existing one (of any case) as it is.
        if (!FUTFileExists()) appendText(listPath(), QString());
        FrmFUT& f = frmFUT();
        f.setCaption(TermListName(FUTFileName));
        // A line ends at CR LF or a lone CR; a lone LF stays in its term, as a term pasted with one is saved.
        const QStringList lines = readLines(listPath());
        FUTRead.readWhole();
        FUTTerms.assign(lines.begin(), lines.end());
        f.mnuFile->setEnabled(true);
        if (FUTFormShown) {
            f.lstFUT->Clear();
            f.lstFUT->setVisible(false);
            f.lstFUT->AddItems(lines);
            f.lstFUT->setVisible(true);
        }
    } catch (const RuntimeError& e) {
        FUTRead.stoppedAt(e);
        ReportError(QStringLiteral("ReadFrequentlyUsedTerms"), e.number(), e.description());
    }
}

void SaveFrequentlyUsedTerms() {
    try {
        FrmFUT& f = frmFUT();
        if (f.lstFUT->ListCount() == 0) {
            MsgBox(QStringLiteral("There are no Frequently Used Terms to save."));
            return;
        }
        QStringList items;
        items.reserve(f.lstFUT->ListCount());
        for (int i = 0; i < f.lstFUT->ListCount(); ++i)
            items << f.lstFUT->List(i);
        WriteFUTFile(FormatTermListText(items));
    } catch (const RuntimeError& e) {
        ReportError(QStringLiteral("SaveFrequentlyUsedTerms"), e.number(), e.description());
    }
}

bool FUTFileExists() {
    const auto found = findNoCase(AppPath, FUTFileName, false);
    return found && QFileInfo(*found).fileName() == FUTFileName;
}

bool CreateNewFUTFile() {
    try {
        const QString answer = InputBox(QStringLiteral("Please enter a name for the Frequent Terms File."),
                                        QStringLiteral("Starting New Frequent Terms File"), QString());
        if (answer.isEmpty()) return false;
        const QString candidate = TermListFileName(answer);
        if (IllegalFileName(candidate)) return false;
        if (FileExists(AppPath, candidate) &&
            MsgBox(QStringLiteral("File already exists. Overwrite?"), MsgButtons::YesNo,
                   QStringLiteral("Duplicate Frequent Terms File Exists")) == MsgResult::No)
            return false;
        // The file first: a failure leaves the current list as it was. An existing list keeps its terms until
        // the first save of the new one.
        appendText(AppPath + candidate, QString());
        FUTFileName = candidate;
        FUTTerms.clear();
        // The person chose this list anew: its first save replaces whatever the file held, as agreed.
        FUTRead.readWhole();
        return true;
    } catch (const RuntimeError& e) {
        ReportError(QStringLiteral("CreateNewFUTFile"), e.number(), e.description());
        return false;
    }
}

void ListFUTFiles() {
    FrmFUT& f = frmFUT();
    if (!f.Visible()) return;
    const QStringList names = filesWithExtension(AppPath, TermListExtension);
    f.lstMoreFUT->Clear();
    // Without any list file the one entry is empty.
    f.lstMoreFUT->AddItem(names.value(0));
    f.mnuFile->setEnabled(false);
    f.lstMoreFUT->AddItems(names.mid(1));
    f.lstFUT->setVisible(false);
    f.lstMoreFUT->setVisible(true);
    f.mnuFileDelete->setEnabled(false);
    f.lstMoreFUT->SetFocus();
}

void LoadSelectedFUTFile() {
    FrmFUT& f = frmFUT();
    f.selectFileEntry(FUTFileIndex);
    FUTFileName = f.lstMoreFUT->List(FUTFileIndex);
    ReadFrequentlyUsedTerms();
    f.lstMoreFUT->setVisible(false);
    f.lstFUT->setVisible(true);
    f.mnuFileDelete->setEnabled(true);
}

void LoadNextFUTFile() {
    // A window loaded but not shown lists nothing to step through; the current list stays.
    if (!frmFUT().Visible()) return;
    ListFUTFiles();
    if (FUTFileIndex < frmFUT().lstMoreFUT->ListCount() - 1)
        ++FUTFileIndex;
    else
        FUTFileIndex = 0;
    LoadSelectedFUTFile();
    if (NotesFormOpen)
        if (TextBox* box = NotesEditorBox()) box->SetFocus();
}
