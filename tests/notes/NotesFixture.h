#pragma once

#include "base/DateTexts.h"
#include "base/ShellState.h"
#include "calendar/CalendarState.h"
#include "calendar/DateGrid.h"
#include "calendar/Painters.h"
#include "notes/DisplayThisNote.h"
#include "notes/FrmNotes.h"
#include "notes/NotesState.h"
#include "notes/NotesStore.h"
#include "platform/core/Dates.h"
#include "platform/core/Text.h"
#include "platform/forms/Dialogs.h"
#include "shell/FrmMain.h"
#include "support/ProgramFixture.h"

#include <QPlainTextEdit>
#include <QTest>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

// The items of a list or combo box, in order.
template <class Box> QStringList itemsOf(const Box& box) {
    QStringList out;
    for (int i = 0; i < box.ListCount(); ++i)
        out << box.List(i);
    return out;
}

// A started program (its first paint shows March 2010's year) with notes files written as the Windows
// program wrote them, and the editor driven by keys.
class NotesFixture : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        frmMain();
    }

    // One line of a notes file: "mm/dd/yy:MMCCRR:text" in the code page, with CR LF.
    static QByteArray noteLine(const QString& key, const QString& cell, const QString& text) {
        return platform::toCp1252(key + ':' + cell + ':' + text) + "\r\n";
    }
    // The line of a day, its cell where the date grid puts it.
    static QByteArray dayLine(platform::Date d, const QString& text) {
        return noteLine(NoteKeyOf(d), NoteCellOf(d), text);
    }
    static QString notesPath(int year) { return QStringLiteral("%1/Notes.dat").arg(year); }
    // Writes a year's file, then repaints the year view, which reads the shown year's notes again.
    void writeNotes(int year, const QByteArray& bytes) {
        writeFile(notesPath(year), bytes);
        Show1YearCalendar();
    }
    QByteArray notesFile(int year) const { return readFile(notesPath(year)); }

    // Opens a day's note the way every opener does.
    void openDay(platform::Date d) {
        SelectedDate = d;
        SetDateVariables();
        DisplayThisNote();
    }
    QPlainTextEdit* editorBox() { return frmNotes().txtNotes->plainTextEdit(); }
    void type(const QString& text) { QTest::keyClicks(editorBox(), text); }
    // Every message box shown, as text.
    QStringList boxes() { return dialogs().texts(); }
};
