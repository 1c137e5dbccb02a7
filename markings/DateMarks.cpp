#include "markings/DateMarks.h"

#include "base/ErrorReport.h"
#include "base/FileNames.h"
#include "base/SetMarkerTextColor.h"
#include "base/ShellState.h"
#include "calendar/CalendarState.h"
#include "calendar/DaySelection.h"
#include "calendar/FrmMonth.h"
#include "calendar/FrmYear.h"
#include "formats/MarkLine.h"
#include "markings/DayOverlay.h"
#include "markings/MarkingsState.h"
#include "platform/core/Files.h"
#include "platform/core/RuntimeError.h"
#include "platform/core/Text.h"
#include "platform/core/WholeRead.h"
#include "reminders/RemindersState.h"

#include <cmath>
#include <optional>

using namespace platform;

namespace {

// One year's marks: its sheet (the marks, their colours and notes), the lines of its last read and whether it
// is the displayed year.
struct MarkYear {
    YearSheet& sheet;
    std::vector<QString>& lines;
    FileWholeRead& whole;
    bool displayed;
};

MarkYear thisYearsMarks() {
    return {ThisYearsSheet, MarkLines, markingsState.thisYearsMarksRead, true};
}
MarkYear nextYearsMarks() {
    return {NextYearsSheet, NextYearsMarkLines, markingsState.nextYearsMarksRead, false};
}

// The file's text: the marked cells in grid order, joined by CR LF, none after the last.
QString marksText(const MarkYear& y) {
    QStringList lines;
    for (int m = 0; m < 12; ++m) {
        for (int c = 0; c < 7; ++c) {
            for (int r = 0; r < 6; ++r) {
                if (!y.sheet.marks[size_t(m)][size_t(c)][size_t(r)]) continue;
                const QString& note = y.sheet.hoverNotes[size_t(m)][size_t(c)][size_t(r)];
                lines << FormatMarkLine(
                    {m, c, r, y.sheet.markColors[size_t(m)][size_t(c)][size_t(r)], QString(), note});
            }
        }
    }
    return lines.join(CrLf);
}

bool isHoliday(const QString& dateText) {
    for (const Holiday& h : Holidays)
        if (h.Date == dateText) return true;
    return false;
}

bool isBirthday(const QString& dateText) {
    const QString dayMonth = dateText.left(5);
    for (const BirthdayEntry& b : BirthdayRecords)
        if (b.Record && b.Record->DayMonth == dayMonth) return true;
    return false;
}

// The colour a mark is painted in: its own, unless its category is hidden. A hidden mark of the displayed
// year still shows the holiday or birthday that falls on its day.
Color shownColour(Color colour, const QString& dateText, bool displayedYear) {
    bool hidden = false;
    for (int i = 0; i < MarkerSlotCount; ++i)
        if (MarkerHidden[size_t(i)] && MarkerColors[size_t(i)] == colour) hidden = true;
    if (!hidden) return colour;
    if (!displayedYear) return 0;
    if (!MarkerHidden[HolidaySlot] && isHoliday(dateText)) return MarkerColors[HolidaySlot];
    if (!MarkerHidden[BirthdaySlot] && isBirthday(dateText)) return MarkerColors[BirthdaySlot];
    return 0;
}

void readAndDisplay(const MarkYear& y, CalendarView* view, const QString& procedure) {
    const QString file = MarksFileName(y.sheet.year);
    try {
        y.lines.clear();
        if (!FileExists(AppPath, file)) {
            y.whole.readWhole(file);
            return;
        }
        QStringList read;
        try {
            read = readLines(AppPath + file);
        } catch (const RuntimeError& e) {
            y.whole.stoppedAt(file, e);
            throw;
        }
        // A bad line costs only itself: the first is reported, every one is left out, the rest is read. A
        // line holding a line feed is lines merged by another system's line ends, so it is a bad line too,
        // and the file is not written over with what was read until it reads whole.
        std::vector<MarkRecord> good;
        std::optional<RuntimeError> firstBad;
        for (qsizetype k = 0; k < read.size(); ++k) {
            try {
                if (holdsLineFeed(read[k])) throw lineFeedError(file, k);
                good.push_back(ParseMarkLine(read[k]));
            } catch (const RuntimeError& e) {
                if (!firstBad) firstBad = e;
            }
        }
        if (const qsizetype at = firstLineHoldingLineFeed(read); at >= 0)
            y.whole.stoppedAt(file, lineFeedError(file, at));
        else
            y.whole.readWhole(file);

        for (const MarkRecord& l : good) {
            y.lines.push_back(l.cut);
            y.sheet.hoverNotes[size_t(l.month)][size_t(l.column)][size_t(l.row)] = l.note;
            y.sheet.marks[size_t(l.month)][size_t(l.column)][size_t(l.row)] = true;
            y.sheet.markColors[size_t(l.month)][size_t(l.column)][size_t(l.row)] = l.colour;
        }

        for (const MarkRecord& l : good) {
            const QString& dateText = y.sheet.dates[size_t(l.month)][size_t(l.column)][size_t(l.row)];
            const Color shown = shownColour(l.colour, dateText, y.displayed);
            SetMarkerTextColor(shown);
            if (IsEmptyDateCell(dateText)) continue;
            PaintDayOverlay(view, y.sheet.year, l.month, l.column, l.row, dateText.left(2).toInt(), shown);
        }
        if (firstBad) ReportError(procedure, firstBad->number(), firstBad->description());
    } catch (const RuntimeError& e) {
        ReportError(procedure, e.number(), e.description());
    }
}

// The current cell as grid indices.
SheetCell currentCell() {
    return {CurrentCellMonth, int(std::lround(CurrentCellColumn)), int(std::lround(CurrentCellRow))};
}

// Repaints the current cell on a picture of the six- or twelve-month view from one year's grids.
void reDrawBoxedCell(PictureBox& picture, const MarkYear& y) {
    const SheetCell cell = currentCell();
    if (!IsGridCell(cell.month, cell.column, cell.row)) return;
    // Where no day falls there is no number to repaint.
    if (IsEmptyDateCell(At(y.sheet.dates, cell))) return;
    const Color colour = At(y.sheet.markColors, cell);
    SetMarkerTextColor(colour);
    const int d = day(SelectedDate);
    if (At(y.sheet.marks, cell))
        PrintBoxedDay(picture, cell.column, cell.row, d, colour, TextColor);
    else
        PrintBoxedDay(picture, cell.column, cell.row, d, colors::White, colors::Black);
}

// Repaints the current cell on the view's picture that holds it, from the grids of the cell's year.
void reDrawCurrentCell(CalendarView& view, const char* procedure) {
    try {
        PictureBox* picture = view.currentCellPicture();
        if (!picture || view.showsTemplate()) return;
        const MarkYear y = view.currentCellInNextYear() ? nextYearsMarks() : thisYearsMarks();
        if (view.boxesDays()) {
            reDrawBoxedCell(*picture, y);
            return;
        }
        const SheetCell cell = currentCell();
        if (!IsGridCell(cell.month, cell.column, cell.row)) return;
        if (IsEmptyDateCell(At(y.sheet.dates, cell))) return;
        PrintMonthViewDay(*picture, cell.column, cell.row, day(SelectedDate),
                          At(y.sheet.marks, cell) ? At(y.sheet.markColors, cell) : colors::Black);
    } catch (const RuntimeError& e) {
        ReportError(QString::fromLatin1(procedure), e.number(), e.description());
    }
}

} // namespace

bool SaveThisYearsMarks() {
    try {
        const MarkYear y = thisYearsMarks();
        const QString file = MarksFileName(y.sheet.year);
        y.whole.checkWhole(file);
        const QString text = marksText(y);
        // A year without marks has no file.
        if (text.isEmpty()) {
            if (FileExists(AppPath, file)) removeFile(AppPath + file);
            return true;
        }
        writeAllText(AppPath + file, text);
        return true;
    } catch (const RuntimeError& e) {
        ReportError(QStringLiteral("SaveThisYearsMarks"), e.number(), e.description());
        return false;
    }
}

bool SaveNextYearsMarks() {
    try {
        const MarkYear y = nextYearsMarks();
        const QString file = MarksFileName(y.sheet.year);
        y.whole.checkWhole(file);
        const QString text = marksText(y);
        // The backup is a copy, so a write that fails still leaves the year's file in place.
        if (FileExists(AppPath, file)) copyFile(AppPath + file, AppPath + MarksBackupFileName(y.sheet.year));
        writeAllText(AppPath + file, text);
        return true;
    } catch (const RuntimeError& e) {
        ReportError(QStringLiteral("SaveNextYearsMarks"), e.number(), e.description());
        return false;
    }
}

void ReadAndDisplayThisYearsMarks() {
    readAndDisplay(thisYearsMarks(), currentView(), QStringLiteral("ReadAndDisplayThisYearsMarks"));
}

void ReadAndDisplayNextYearsMarks() {
    // The following year is on show only in the six-month view.
    readAndDisplay(nextYearsMarks(), &sixMonthView(), QStringLiteral("ReadAndDisplayNextYearsMarks"));
}

void PaintThisYearsMarks(CalendarView& view) {
    readAndDisplay(thisYearsMarks(), &view, QStringLiteral("ReadAndDisplayThisYearsMarks"));
}

void PaintNextYearsMarks(CalendarView& view) {
    readAndDisplay(nextYearsMarks(), &view, QStringLiteral("ReadAndDisplayNextYearsMarks"));
}

void ReDrawCurrentCell() {
    // Each view's repaint keeps its own name in the error log.
    static const char* const procedures[] = {"ReDraw1MonthDateMarks", "ReDraw6MonthDateMarks", "ReDrawDateMarks"};
    if (CalendarView* view = currentView()) reDrawCurrentCell(*view, procedures[view->buttonIndex()]);
}

void ReDrawDateMarks() {
    reDrawCurrentCell(yearView(), "ReDrawDateMarks");
}

void ReDraw6MonthDateMarks() {
    reDrawCurrentCell(sixMonthView(), "ReDraw6MonthDateMarks");
}

void ReDraw1MonthDateMarks() {
    reDrawCurrentCell(monthView(), "ReDraw1MonthDateMarks");
}
