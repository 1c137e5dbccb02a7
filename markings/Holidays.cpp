/*
 * Reads a year's holiday file into its list and flags, on that year's sheet, the cells whose date
 * matches a holiday. It then paints those cells on a view in the holiday marker colour.
 * HolidayYear binds either the this-year or the next-year sheet to its list, so assign and display
 * serve both years. Display relies on each holiday's Cell key, which assign sets, so assign must
 * run first. Runtime errors are reported under the caller's procedure name. The file helpers read
 * lines that must end the Windows way, and write a year's non-empty lines or delete the file when
 * none remain.
 */
#include "markings/Holidays.h"

#include "base/ErrorReport.h"
#include "base/FileNames.h"
#include "base/SetMarkerTextColor.h"
#include "base/ShellState.h"
#include "calendar/CalendarState.h"
#include "calendar/DateGrid.h"
#include "markings/DayOverlay.h"
#include "markings/MarkingsState.h"
#include "platform/core/Files.h"
#include "platform/core/RuntimeError.h"
#include "platform/core/Text.h"
#include "platform/core/WholeRead.h"

using namespace platform;

namespace {

// One year's holiday list, beside the sheet that holds its dates and flags.
struct HolidayYear {
    YearSheet& sheet;
    std::vector<Holiday>& holidays;
};

HolidayYear thisYearsHolidays() {
    return {ThisYearsSheet, Holidays};
}
HolidayYear nextYearsHolidays() {
    return {NextYearsSheet, NextYearsHolidays};
}

bool yearHasFile(int year) {
    return FileExists(HolidaysFolder(), HolidayFileName(QString::number(year)));
}

void assign(const HolidayYear& y, const QString& procedure) {
    try {
        // Flags and list are cleared first, so a year without a file, or a failed read, leaves no
        // stale holidays behind.
        for (auto& month : y.sheet.holidayFlags)
            for (auto& column : month)
                column.fill(false);
        y.holidays.clear();
        if (!yearHasFile(y.sheet.year)) return;
        // File attributes are reset before the read.
        setNormalAttributes(HolidaysFolder() + HolidayFileName(QString::number(y.sheet.year)));
        const QStringList lines = ReadHolidayLines(QString::number(y.sheet.year));
        // Every line is listed before any is split: a line that cannot be split stops the reading there, and
        // it and the lines after it stay listed by their whole text, on no date.
        y.holidays.resize(size_t(lines.size()));
        for (qsizetype i = 0; i < lines.size(); ++i)
            y.holidays[size_t(i)].Name = lines[i];
        for (Holiday& h : y.holidays) {
            // ParseHolidayLine splits the held text into a date and a description.
            const HolidayRecord read = ParseHolidayLine(h.Name);
            h.Date = read.date;
            h.Name = read.description;
        }
        // Month, column and row are searched in that order; the first cell with an equal date is
        // flagged and keyed, and found stops all three loops, so a date shown in two cells marks
        // only the first.
        for (Holiday& h : y.holidays) {
            bool found = false;
            for (int m = 0; m < 12 && !found; ++m) {
                for (int c = 0; c < 7 && !found; ++c) {
                    for (int r = 0; r < 6 && !found; ++r) {
                        if (y.sheet.dates[size_t(m)][size_t(c)][size_t(r)] != h.Date) continue;
                        y.sheet.holidayFlags[size_t(m)][size_t(c)][size_t(r)] = true;
                        // A holiday with no matching cell keeps an empty Cell, which display and
                        // HolidayDayText skip.
                        h.Cell = CellKey(m, c, r);
                        found = true;
                    }
                }
            }
        }
    } catch (const RuntimeError& e) {
        ReportError(procedure, e.number(), e.description());
    }
}

void display(const HolidayYear& y, CalendarView* view, const QString& procedure) {
    try {
        // An unassigned or empty list paints nothing.
        if (y.holidays.empty()) return;
        Color colour = 0;
        // A hidden category still paints, with colour 0 and TextColor 0; a shown one takes its
        // marker colour, and SetMarkerTextColor derives the text colour from it.
        if (MarkerHidden[HolidaySlot]) {
            TextColor = 0;
        } else {
            colour = MarkerColors[HolidaySlot];
            SetMarkerTextColor(colour);
        }
        if (!yearHasFile(y.sheet.year)) return;
        // TextColor is captured once and restored before each overlay, so every holiday starts
        // from the same text colour.
        const Color textColour = TextColor;
        for (const Holiday& h : y.holidays) {
            const QString& key = h.Cell;
            // A holiday on no day of the year has nowhere to be painted.
            if (key.isEmpty()) continue;
            TextColor = textColour;
            // The key holds three two-digit fields; for example, "010402" gives month 1, column 4,
            // row 2, and the first two characters of the date are passed beside them.
            PaintDayOverlay(view, y.sheet.year, key.left(2).toInt(), key.mid(2, 2).toInt(), key.mid(4, 2).toInt(),
                            h.Date.left(2).toInt(), colour);
        }
    } catch (const RuntimeError& e) {
        ReportError(procedure, e.number(), e.description());
    }
}

} // namespace

QString HolidaysFolder() {
    return AppPath + HolidaysFolderName;
}

bool HolidayFileExists(const QString& year) {
    return FileExists(HolidaysFolder(), HolidayFileName(year));
}

QStringList ReadHolidayLines(const QString& year) {
    const QStringList lines = readLines(HolidaysFolder() + HolidayFileName(year));
    // No description holds a line feed: a line holding one is lines that do not end the Windows way.
    requireWindowsLineEnds(lines, HolidaysFolderName + HolidayFileName(year));
    return lines;
}

void WriteHolidayLines(const QString& year, const QStringList& lines) {
    const QString file = HolidaysFolder() + HolidayFileName(year);
    const bool exists = HolidayFileExists(year);
    // Attributes are reset before the file is overwritten or removed.
    if (exists) setNormalAttributes(file);
    QStringList kept;
    for (const QString& line : lines)
        if (!line.isEmpty()) kept << line;
    // No non-empty line left means the year keeps no file at all.
    if (kept.isEmpty()) {
        if (exists) removeFile(file);
        return;
    }
    writeLines(file, kept);
}

void AssignThisYearsHolidays() {
    assign(thisYearsHolidays(), QStringLiteral("AssignThisYearsHolidays"));
}

void AssignNextYearsHolidays() {
    assign(nextYearsHolidays(), QStringLiteral("AssignNextYearsHolidays"));
}

void DisplayThisYearsHolidays() {
    display(thisYearsHolidays(), currentView(), QStringLiteral("DisplayThisYearsHolidays"));
}

void DisplayNextYearsHolidays() {
    // The following year is on show only in the six-month view.
    display(nextYearsHolidays(), &sixMonthView(), QStringLiteral("DisplayNextYearsHolidays"));
}

void PaintThisYearsHolidays(CalendarView& view) {
    // A hidden category is neither read nor painted here, unlike DisplayThisYearsHolidays.
    if (MarkerHidden[HolidaySlot]) return;
    AssignThisYearsHolidays();
    display(thisYearsHolidays(), &view, QStringLiteral("DisplayThisYearsHolidays"));
}

void PaintNextYearsHolidays(CalendarView& view) {
    if (MarkerHidden[HolidaySlot]) return;
    AssignNextYearsHolidays();
    display(nextYearsHolidays(), &view, QStringLiteral("DisplayNextYearsHolidays"));
}

bool HolidayDayText(QString& text, bool nextYear, const SheetCell& cell) {
    // This returns false only when the category is hidden or the cell has no flag. A flagged cell
    // returns true even when no list entry names it, and the text is then left unchanged.
    if (MarkerHidden[HolidaySlot] || !At(SheetOf(nextYear).holidayFlags, cell)) return false;
    const HolidayYear y = nextYear ? nextYearsHolidays() : thisYearsHolidays();
    for (const Holiday& h : y.holidays) {
        if (!KeyNamesCell(h.Cell, cell.month, cell.column, cell.row)) continue;
        // Only the first holiday of the day is named; over a category captioned "Holiday" it follows the caption.
        if (text.isEmpty())
            text = QStringLiteral("Holiday: ");
        else if (KeptCategoryNamed(text) == KeptCategory::Holidays)
            text += QStringLiteral(": ");
        else
            text += QStringLiteral(", Holiday: ");
        text += h.Name;
        // Only the first holiday of the cell is added.
        break;
    }
    return true;
}
