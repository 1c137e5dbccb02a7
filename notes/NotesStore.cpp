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

// One of the two stores, by reference, with the names its errors are reported under. Its day flags are in
// the year's sheet.
struct NoteStore {
    std::vector<QString>& dates;
    std::vector<QString>& cells;
    std::vector<QString>& texts;
    int32_t& count;
    int32_t& index;
    YearSheet& sheet;
    std::vector<QString>& keys;
    int16_t& year;
    WholeRead& whole;
    bool& unread;
    QString readName;
    QString saveName;
};

NoteStore thisYearsStore() {
    return {NoteDates,
            NoteCells,
            NoteTexts,
            NoteCount,
            NoteIndex,
            ThisYearsSheet,
            NoteKeys,
            NotesYear,
            ThisYearsNotesRead,
            ThisYearsNotesUnread,
            QStringLiteral("ReadThisYearsNotes"),
            QStringLiteral("SaveThisYearsNotes")};
}

NoteStore nextYearsStore() {
    return {NextYearsNoteDates,
            NextYearsNoteCells,
            NextYearsNoteTexts,
            NextYearsNoteCount,
            NextYearsNoteIndex,
            NextYearsSheet,
            NextYearsNoteKeys,
            NextYearsNotesYear,
            NextYearsNotesRead,
            NextYearsNotesUnread,
            QStringLiteral("ReadNextYearsNotes"),
            QStringLiteral("SaveNextYearsNotes")};
}

void ReadStore(NoteStore s, int year) {
    s.count = 0;
    s.dates.clear();
    s.cells.clear();
    s.texts.clear();
    for (auto& month : s.sheet.noteFlags)
        for (auto& column : month)
            column.fill(false);
    // Emptied before the file is looked for: a year without notes lists no other year's keys.
    s.keys.clear();
    s.year = int16_t(year);
    s.unread = false;
    s.whole.readWhole();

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
            s.whole.stoppedAt(*firstBad);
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
            s.dates.push_back(n.date);
            s.cells.push_back(n.cell);
            s.texts.push_back(n.text);
            s.sheet.noteFlags[size_t(n.month)][size_t(n.column)][size_t(n.row)] = true;
        }
        // The dates are in the keys' order already.
        s.keys = s.dates;
        s.count = int32_t(read.size());
        if (firstBad) ReportError(s.readName, firstBad->number(), firstBad->description());
    } catch (const RuntimeError& e) {
        s.whole.stoppedAt(e);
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

// The file's bytes: the store in the keys' order, blank notes left out.
QByteArray StoreFileBytes(const NoteStore& s) {
    QString text;
    for (const QString& key : s.keys) {
        for (int k = 0; k < s.count; ++k) {
            if (s.dates[size_t(k)] != key) continue;
            if (!trim(s.texts[size_t(k)]).isEmpty())
                text += FormatNoteLine({s.dates[size_t(k)], s.cells[size_t(k)], s.texts[size_t(k)]}) + CrLf;
            break;
        }
    }
    return toCp1252(text);
}

QString EditorText() {
    FrmNotes* editor = frmNotesIfLoaded();
    return editor ? editor->txtNotes->Text() : QString();
}

bool SaveStore(NoteStore s, bool preset) {
    try {
        s.whole.checkWhole();
        int year = s.year;
        const QString typed = EditorText();
        if (!preset) {
            // The note is filed under the day it was opened for.
            const Date day = OpenNoteKey.isEmpty() ? SelectedDate : OpenNoteDate;
            const QString key = OpenNoteKey.isEmpty() ? NoteKeyOf(day) : OpenNoteKey;
            const QString cell = OpenNoteKey.isEmpty() ? NoteCellOf(day) : OpenNoteCell;
            year = platform::year(day);
            // By date, never by key-list position: a store saved without its re-read keeps a new note in
            // the last slot while the key list has sorted its date into place.
            s.index = NoteSlotOf(s.dates, s.count, key);
            if (s.index == -1) {
                s.index = s.count;
                s.dates.resize(size_t(s.count) + 1);
                s.cells.resize(size_t(s.count) + 1);
                s.texts.resize(size_t(s.count) + 1);
                ++s.count;
            }
            s.dates[size_t(s.index)] = key;
            InsertKey(s.keys, key);
            s.cells[size_t(s.index)] = cell;
            s.texts[size_t(s.index)] = EncodeNoteText(typed);
            s.sheet.noteFlags[size_t(cell.left(2).toInt())][size_t(cell.mid(2, 2).toInt())]
                             [size_t(cell.mid(4, 2).toInt())] = true;
        }
        const QString yyyy = NotesFolderName(year);
        if (!FolderExists(AppPath, yyyy)) makeFolder(AppPath + yyyy);
        // The old file is replaced only by a complete new one.
        writeAllBytes(resolveNoCase(AppPath, NotesFileName(year)), StoreFileBytes(s));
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
        if (NextYearsNotesYear != year) ReadStore(nextYearsStore(), year);
        const bool written = SaveNextYearsNotes();
        if (reread)
            ReadStore(nextYearsStore(), year);
        else if (written)
            NextYearsNotesUnread = true;
        return written;
    }
    if (NotesYear != year) ReadNotesOfYear(year);
    const bool written = SaveThisYearsNotes();
    if (reread)
        ReadNotesOfYear(year);
    else if (written)
        ThisYearsNotesUnread = true;
    return written;
}

void ReadNotesSavedUnread() {
    if (ThisYearsNotesUnread) ReadStore(thisYearsStore(), NotesYear);
    if (NextYearsNotesUnread) ReadStore(nextYearsStore(), NextYearsNotesYear);
}

int32_t NoteSlotOf(const std::vector<QString>& dates, int32_t count, const QString& key) {
    for (int32_t i = 0; i < count && i < int32_t(dates.size()); ++i)
        if (dates[size_t(i)] == key) return i;
    return -1;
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
