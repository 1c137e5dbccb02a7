#include "markings/DateMarks.h"

#include "calendar/CalendarState.h"
#include "calendar/DaySelection.h"
#include "calendar/Frm6Months.h"
#include "calendar/FrmMonth.h"
#include "calendar/FrmYear.h"
#include "markings/DayOverlay.h"
#include "markings/MarkingsState.h"
#include "markings/SetMarkerTextColor.h"
#include "platform/core/Files.h"
#include "platform/core/RuntimeError.h"
#include "platform/core/Text.h"
#include "reminders/RemindersState.h"
#include "shell/ShellState.h"
#include "shell/modMain.h"

#include <cmath>

using namespace platform;

namespace {

// One year's marks: its grids, the lines of its last read and whether it is the displayed year.
struct MarkYear {
    int year;
    CellGrid<bool>& marks;
    CellGrid<uint32_t>& colours;
    CellGrid<QString>& notes;
    const CellGrid<QString>& dates;
    std::vector<QString>& lines;
    int32_t& lineCount;
    bool displayed;
};

MarkYear thisYearsMarks() {
    return {ThisYear,       ThisYearsMarks, ThisYearsMarkColors, ThisYearsHoverNotes, ThisYearsDateHolders,
            MarkLines,      MarkLineCount,  true};
}
MarkYear nextYearsMarks() {
    return {NextYear,           NextYearsMarks,         NextYearsMarkColors, NextYearsHoverNotes,
            NextYearsDateHolders, NextYearsMarkLines, NextYearsMarkLineCount, false};
}

QString marksFile(int year, const char* extension) {
    return QString::number(year) + QStringLiteral("Marks.") + QLatin1String(extension);
}

QString twoDigits(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QChar('0'));
}

// The file's text: the marked cells in grid order, joined by CR LF, none after the last.
QString marksText(const MarkYear& y) {
    QStringList lines;
    for (int m = 0; m < 12; ++m) {
        for (int c = 0; c < 7; ++c) {
            for (int r = 0; r < 6; ++r) {
                if (!y.marks[size_t(m)][size_t(c)][size_t(r)]) continue;
                QString line = twoDigits(m) + QChar(':') + twoDigits(c) + QChar(':') + twoDigits(r) + QChar(':') +
                               QString::number(y.colours[size_t(m)][size_t(c)][size_t(r)]);
                const QString& note = y.notes[size_t(m)][size_t(c)][size_t(r)];
                if (!note.isEmpty()) line += QChar('-') + OneLineText(note);
                lines << line;
            }
        }
    }
    return lines.join(CrLf);
}

bool isHoliday(const QString& dateText) {
    for (int i = 0; i < HolidayCount && i < int(HolidayDates.size()); ++i)
        if (HolidayDates[size_t(i)] == dateText) return true;
    return false;
}

bool isBirthday(const QString& dateText) {
    const QString dayMonth = dateText.left(5);
    for (int i = 0; i < BirthdayCount && i < int(BirthdayRecords.size()); ++i)
        if (BirthdayRecords[size_t(i)].DayMonth == dayMonth) return true;
    return false;
}

// The colour a mark is painted in: its own, unless its category is hidden. A hidden mark of the displayed
// year still shows the holiday or birthday that falls on its day.
Color shownColour(Color colour, const QString& dateText, bool displayedYear) {
    bool hidden = false;
    for (int i = 0; i < 14; ++i)
        if (MarkerHidden[size_t(i)] && MarkerColors[size_t(i)] == colour) hidden = true;
    if (!hidden) return colour;
    if (!displayedYear) return 0;
    if (!MarkerHidden[8] && isHoliday(dateText)) return MarkerColors[8];
    if (!MarkerHidden[4] && isBirthday(dateText)) return MarkerColors[4];
    return 0;
}

void readAndDisplay(const MarkYear& y, const QString& procedure) {
    try {
        y.lineCount = 0;
        const QString file = marksFile(y.year, "dat");
        if (!FileExists(AppPath, file)) {
            if (!y.displayed) y.lines.assign(1, QString());
            return;
        }
        const QStringList read = readLines(AppPath + file);
        y.lines.assign(read.begin(), read.end());
        y.lineCount = int32_t(read.size());
        // The following year is on show only in the six-month view.
        const int view = y.displayed ? CurrentView : 6;
        for (size_t k = 0; k < y.lines.size(); ++k) {
            QString line = y.lines[k];
            const int m = toInt16(mid(line, 1, 2));
            const int c = toInt16(mid(line, 4, 2));
            const int r = toInt16(mid(line, 7, 2));
            if (!IsGridCell(m, c, r)) raise(err::SubscriptOutOfRange);
            QString note;
            if (const int p = inStr(9, line, QStringLiteral("-")); p > 0) {
                note = mid(line, p + 1);
                line = left(line, p - 1);
                y.lines[k] = line;
            }
            const Color colour = Color(toInt32(mid(line, 10)));
            const QString& dateText = y.dates[size_t(m)][size_t(c)][size_t(r)];
            const Color shown = shownColour(colour, dateText, y.displayed);
            SetMarkerTextColor(shown);
            y.notes[size_t(m)][size_t(c)][size_t(r)] = note;
            y.marks[size_t(m)][size_t(c)][size_t(r)] = true;
            y.colours[size_t(m)][size_t(c)][size_t(r)] = colour;
            if (IsEmptyDateCell(dateText)) continue;
            PaintDayOverlay(view, y.year, m, c, r, dateText.left(2).toInt(), shown);
        }
    } catch (const RuntimeError& e) {
        ReportError(procedure, e.number(), e.description());
    }
}

// The current cell as grid indices.
struct CurrentCell {
    int month, column, row;
};
CurrentCell currentCell() {
    return {CurrentCellMonth, int(std::lround(CurrentCellColumn)), int(std::lround(CurrentCellRow))};
}

// Repaints the current cell on a picture of the six- or twelve-month view from one year's grids.
void reDrawBoxedCell(PictureBox& picture, const MarkYear& y) {
    const CurrentCell cell = currentCell();
    if (!IsGridCell(cell.month, cell.column, cell.row)) return;
    // Where no day falls there is no number to repaint.
    if (IsEmptyDateCell(y.dates[size_t(cell.month)][size_t(cell.column)][size_t(cell.row)])) return;
    const Color colour = y.colours[size_t(cell.month)][size_t(cell.column)][size_t(cell.row)];
    SetMarkerTextColor(colour);
    const int d = day(SelectedDate);
    if (y.marks[size_t(cell.month)][size_t(cell.column)][size_t(cell.row)])
        PrintBoxedDay(picture, cell.column, cell.row, d, colour, TextColor);
    else
        PrintBoxedDay(picture, cell.column, cell.row, d, colors::White, colors::Black);
}

} // namespace

QString OneLineText(const QString& text) {
    QString t = text;
    t.replace(CrLf, QStringLiteral(" "));
    t.replace(QChar('\r'), QChar(' '));
    t.replace(QChar('\n'), QChar(' '));
    return t;
}

void SaveThisYearsMarks() {
    try {
        const QString file = marksFile(ThisYear, "dat");
        const QString text = marksText(thisYearsMarks());
        // A year without marks has no file.
        if (text.isEmpty()) {
            if (FileExists(AppPath, file)) removeFile(AppPath + file);
            return;
        }
        writeAllText(AppPath + file, text);
    } catch (const RuntimeError& e) {
        ReportError(QStringLiteral("SaveThisYearsMarks"), e.number(), e.description());
    }
}

void SaveNextYearsMarks() {
    try {
        const QString file = marksFile(NextYear, "dat");
        const QString text = marksText(nextYearsMarks());
        // The backup is a copy, so a write that fails still leaves the year's file in place.
        if (FileExists(AppPath, file)) copyFile(AppPath + file, AppPath + marksFile(NextYear, "bak"));
        writeAllText(AppPath + file, text);
    } catch (const RuntimeError& e) {
        ReportError(QStringLiteral("SaveNextYearsMarks"), e.number(), e.description());
    }
}

void ReadAndDisplayThisYearsMarks() {
    readAndDisplay(thisYearsMarks(), QStringLiteral("ReadAndDisplayThisYearsMarks"));
}

void ReadAndDisplayNextYearsMarks() {
    readAndDisplay(nextYearsMarks(), QStringLiteral("ReadAndDisplayNextYearsMarks"));
}

void ReDrawDateMarks() {
    try {
        if (FrmYear* f = frmYearIfLoaded(); f && f->picMonth.exists(CurrentCellMonth))
            reDrawBoxedCell(f->picMonth[CurrentCellMonth], thisYearsMarks());
    } catch (const RuntimeError& e) {
        ReportError(QStringLiteral("ReDrawDateMarks"), e.number(), e.description());
    }
}

void ReDraw6MonthDateMarks() {
    try {
        if (Frm6Months* f = frm6MonthsIfLoaded(); f && f->picMonth.exists(ClickedPicture))
            reDrawBoxedCell(f->picMonth[ClickedPicture], NextYearClicked == 1 ? nextYearsMarks() : thisYearsMarks());
    } catch (const RuntimeError& e) {
        ReportError(QStringLiteral("ReDraw6MonthDateMarks"), e.number(), e.description());
    }
}

void ReDraw1MonthDateMarks() {
    try {
        FrmMonth* f = frmMonthIfLoaded();
        const CurrentCell cell = currentCell();
        if (!f || TemplateMode || !IsGridCell(cell.month, cell.column, cell.row)) return;
        const MarkYear y = thisYearsMarks();
        if (IsEmptyDateCell(y.dates[size_t(cell.month)][size_t(cell.column)][size_t(cell.row)])) return;
        const bool marked = y.marks[size_t(cell.month)][size_t(cell.column)][size_t(cell.row)];
        PrintMonthViewDay(*f->picMonth, cell.column, cell.row, day(SelectedDate),
                          marked ? y.colours[size_t(cell.month)][size_t(cell.column)][size_t(cell.row)] : colors::Black);
    } catch (const RuntimeError& e) {
        ReportError(QStringLiteral("ReDraw1MonthDateMarks"), e.number(), e.description());
    }
}
