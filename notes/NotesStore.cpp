#include "notes/NotesStore.h"

#include "base/ErrorReport.h"
#include "base/FileNames.h"
#include "base/ShellState.h"
#include "calendar/CalendarState.h"
#include "calendar/DateGrid.h"
#include "calendar/DaySelection.h"
#include "formats/NoteLine.h"
#include "notes/FrmNotes.h"
#include "notes/NotesState.h"
#include "platform/core/Files.h"
#include "platform/core/RuntimeError.h"
#include "platform/core/Text.h"
#include "platform/core/WholeRead.h"
#include "platform/forms/Dialogs.h"

#include <QSet>
#include <algorithm>
#include <optional>

using namespace platform;

namespace {

// One of the two stores, by reference, with the slot open in it and the names its errors are reported under.
// Its day flags are in the year's sheet.
struct NoteStore {
    NoteYearStore& store;
    int32_t& index;
    YearSheet& sheet;
    QString readName;
    QString saveName;
};

NoteStore thisYearsStore() {
    return {ThisYearsNotes, NoteIndex, ThisYearsSheet, QStringLiteral("ReadThisYearsNotes"),
            QStringLiteral("SaveThisYearsNotes")};
}

NoteStore nextYearsStore() {
    return {NextYearsNotes, NextYearsNoteIndex, NextYearsSheet, QStringLiteral("ReadNextYearsNotes"),
            QStringLiteral("SaveNextYearsNotes")};
}

void ReadStore(NoteStore s, int year) {
    s.store.records.clear();
    for (auto& month : s.sheet.noteFlags)
        for (auto& column : month)
            column.fill(false);
    // Emptied before the file is looked for: a year without notes lists no other year's keys.
    s.store.keys.clear();
    s.store.year = int16_t(year);
    s.store.unread = false;
    s.store.whole.readWhole();

    const QString yyyy = NotesFolderName(year);
    if (!FolderExists(AppPath, yyyy) || !FileExists(AppPath + yyyy + QChar('/'), NotesFileLeafName)) return;
    const QString fileName = NotesFileName(year);
    try {
        const QStringList lines = readLines(resolveNoCase(AppPath, fileName));
        // A bad line costs only itself: the first is reported, every one is left out, the rest is read.
        // A line whose key is no day of the year is bad, and so is a second line for a day, so that each day
        // of the year has one slot and no more slots than days. A line holding a line feed is
        // several lines that did not end the Windows way: it is left out too, and the file is not written
        // over while it holds one.
        std::vector<NoteRecord> read;
        std::optional<RuntimeError> firstBad;
        QSet<QString> seen;
        if (const qsizetype at = firstLineHoldingLineFeed(lines); at >= 0) {
            firstBad = lineFeedError(fileName, at);
            s.store.whole.stoppedAt(*firstBad);
        }
        for (const QString& line : lines) {
            if (holdsLineFeed(line)) continue;
            try {
                NoteRecord n = ParseYearsNoteLine(line, year);
                if (seen.contains(n.date)) raise(err::TypeMismatch);
                seen.insert(n.date);
                read.push_back(std::move(n));
            } catch (const RuntimeError& e) {
                if (!firstBad) firstBad = e;
            }
        }
        // Slot i is key-list item i, whatever order the file had.
        std::stable_sort(read.begin(), read.end(), [](const NoteRecord& a, const NoteRecord& b) {
            return QString::compare(a.date, b.date, Qt::CaseInsensitive) < 0;
        });
        for (const NoteRecord& n : read) {
            s.sheet.noteFlags[size_t(n.month)][size_t(n.column)][size_t(n.row)] = true;
            // The dates are in the keys' order already.
            s.store.keys.push_back(n.date);
        }
        s.store.records = std::move(read);
        if (firstBad) ReportError(s.readName, firstBad->number(), firstBad->description());
    } catch (const RuntimeError& e) {
        s.store.whole.stoppedAt(e);
        ReportError(s.readName, e.number(), e.description());
    }
}

// A new key goes before the first key greater than it, case-blind.
void InsertKey(std::vector<QString>& keys, const QString& key) {
    if (std::find(keys.begin(), keys.end(), key) != keys.end()) return;
    const auto place = std::upper_bound(keys.begin(), keys.end(), key, [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    keys.insert(place, key);
}

// The file's bytes: the store in the keys' order, blank notes left out. A day has one slot, and slot i is
// key i unless a new day was saved since the last read, so the slot is looked for only when it is not there.
QByteArray StoreFileBytes(const NoteYearStore& s) {
    QString text;
    for (size_t i = 0; i < s.keys.size(); ++i) {
        const QString& key = s.keys[i];
        const int32_t k = i < s.records.size() && s.records[i].date == key ? int32_t(i) : NoteSlotOf(s.records, key);
        if (k >= 0 && !trim(s.records[size_t(k)].text).isEmpty()) text += FormatNoteLine(s.records[size_t(k)]) + CrLf;
    }
    return toCp1252(text);
}

QString EditorText() {
    FrmNotes* editor = frmNotesIfLoaded();
    return editor ? editor->txtNotes->Text() : QString();
}

bool SaveStore(NoteStore s, bool preset) {
    try {
        s.store.whole.checkWhole();
        int year = s.store.year;
        const QString typed = EditorText();
        if (!preset) {
            // The note is filed under the day it was opened for.
            const Date day = OpenNoteKey.isEmpty() ? SelectedDate : OpenNoteDate;
            const QString key = OpenNoteKey.isEmpty() ? NoteKeyOf(day) : OpenNoteKey;
            const QString cell = OpenNoteKey.isEmpty() ? NoteCellOf(day) : OpenNoteCell;
            year = platform::year(day);
            // By date, never by key-list position: a store saved without its re-read keeps a new note in
            // the last slot while the key list has sorted its date into place.
            s.index = NoteSlotOf(s.store.records, key);
            if (s.index == -1) {
                s.index = int32_t(s.store.records.size());
                s.store.records.emplace_back();
            }
            NoteRecord& note = s.store.records[size_t(s.index)];
            note.date = key;
            InsertKey(s.store.keys, key);
            note.cell = cell;
            note.text = EncodeNoteText(typed);
            note.month = cell.left(2).toInt();
            note.column = cell.mid(2, 2).toInt();
            note.row = cell.mid(4, 2).toInt();
            s.sheet.noteFlags[size_t(note.month)][size_t(note.column)][size_t(note.row)] = true;
        }
        const QString yyyy = NotesFolderName(year);
        if (!FolderExists(AppPath, yyyy)) makeFolder(AppPath + yyyy);
        // The old file is replaced only by a complete new one.
        writeAllBytes(resolveNoCase(AppPath, NotesFileName(year)), StoreFileBytes(s.store));
        if (!preset) {
            NotesChanged = false;
            // From now on the editor's text is compared with what was saved, so an undo is a change again.
            NoteOriginalText = typed;
        }
        MsgBox(QStringLiteral("Notes Saved"));
        return true;
    } catch (const RuntimeError& e) {
        ReportError(s.saveName, e.number(), e.description());
        return false;
    }
}

} // namespace

void ReadThisYearsNotes() {
    ReadStore(thisYearsStore(), platform::year(SelectedDate));
}

void ReadNextYearsNotes() {
    ReadStore(nextYearsStore(), FirstYearShown + 1);
}

void ReadNotesOfYear(int year) {
    ReadStore(thisYearsStore(), year);
}

bool SaveThisYearsNotes() {
    const bool preset = NoteIndexPreset;
    const bool written = SaveStore(thisYearsStore(), preset);
    NoteIndexPreset = false;
    return written;
}

bool SaveNextYearsNotes() {
    return SaveStore(nextYearsStore(), false);
}

bool NoteInNextYearsStore(Date day) {
    return SpansNextYear && platform::year(day) == SecondYear;
}

bool SaveOpenNote(bool reread) {
    const Date day = OpenNoteKey.isEmpty() ? SelectedDate : OpenNoteDate;
    const int year = platform::year(day);
    if (NoteInNextYearsStore(day)) {
        if (NextYearsNotes.year != year) ReadStore(nextYearsStore(), year);
        const bool written = SaveNextYearsNotes();
        if (reread)
            ReadStore(nextYearsStore(), year);
        else if (written)
            NextYearsNotes.unread = true;
        return written;
    }
    if (ThisYearsNotes.year != year) ReadNotesOfYear(year);
    const bool written = SaveThisYearsNotes();
    if (reread)
        ReadNotesOfYear(year);
    else if (written)
        ThisYearsNotes.unread = true;
    return written;
}

void ReadNotesSavedUnread() {
    if (ThisYearsNotes.unread) ReadStore(thisYearsStore(), ThisYearsNotes.year);
    if (NextYearsNotes.unread) ReadStore(nextYearsStore(), NextYearsNotes.year);
}

int32_t NoteSlotOf(const std::vector<NoteRecord>& notes, const QString& key) {
    const auto found =
        std::find_if(notes.begin(), notes.end(), [&key](const NoteRecord& note) { return note.date == key; });
    return found == notes.end() ? -1 : int32_t(found - notes.begin());
}

QString NoteKeyOf(Date d) {
    return QStringLiteral("%1/%2/%3")
        .arg(platform::month(d), 2, 10, QChar('0'))
        .arg(platform::day(d), 2, 10, QChar('0'))
        .arg(platform::year(d) % 100, 2, 10, QChar('0'));
}

QString NoteCellOf(Date d) {
    const int y = platform::year(d), m = platform::month(d), dd = platform::day(d);
    const int firstWeekday = weekday(dateSerial(y, m, 1)) - 1; // Sunday 0
    const int column = weekday(d) - 1;
    const int row = (dd - 1 + firstWeekday) / 7;
    return CellKey(m - 1, column, row);
}
