#include "reminders/BirthdayMarks.h"

#include "base/ErrorReport.h"
#include "base/MarkerPalette.h"
#include "base/SetMarkerTextColor.h"
#include "base/ShellState.h"
#include "calendar/CalendarState.h"
#include "calendar/DateGrid.h"
#include "calendar/Frm6Months.h"
#include "calendar/FrmMonth.h"
#include "calendar/FrmYear.h"
#include "calendar/MonthPictureDrawing.h"
#include "platform/core/RuntimeError.h"
#include "platform/core/Text.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/QtColor.h"
#include "reminders/RemindersState.h"

#include <QHash>
#include <array>
#include <optional>

using namespace platform;

namespace {

constexpr int BirthdayCategory = 4;

struct YearMarks {
    const char* procedure;
    const CellGrid<QString>& dates;
    CellGrid<bool>& flags;
    std::vector<QString>& cells;
    int tagYear; // the year whose six-month pictures this year's birthdays go on
};

struct Cell {
    int month, column, row;
};

// The cells of a grid by their "dd/mm", so each birthday finds its day without walking the year.
QHash<QString, Cell> cellsByDayMonth(const CellGrid<QString>& dates) {
    QHash<QString, Cell> found;
    found.reserve(366);
    for (int m = 0; m < 12; ++m)
        for (int c = 0; c < 7; ++c)
            for (int r = 0; r < 6; ++r) {
                const QString& text = dates[size_t(m)][size_t(c)][size_t(r)];
                if (text.isEmpty() || text.at(0) == QChar(0)) continue;
                if (!found.contains(text.left(5))) found.insert(text.left(5), Cell{m, c, r});
            }
    return found;
}

// A birthday's day on a six- or twelve-month picture: its box, then its number on it.
void paintBoxed(PictureBox& pic, const DayNumberTexts& numbers, const Cell& cell, int d, Color box) {
    DrawDayBox(pic, cell.column, cell.row, box);
    // Whatever the number style of the view, a birthday's number stands centred on its box.
    PrintAt(pic, MultiMonthNumberPlace(cell.column, cell.row, numbers.width(d), numbers.height(), false),
            numbers.text(d), TextColor);
    pic.setForeColor(colors::Black);
}

// The birthdays to paint: of several on one day only the last, in index order. A day painted again looks
// exactly as before, so each marked day is painted once, where its last birthday would have painted it last.
std::vector<size_t> lastOnEachDay(const std::vector<std::optional<Cell>>& placed) {
    std::array<size_t, 12 * 7 * 6> last;
    last.fill(placed.size());
    const auto slot = [](const Cell& c) { return size_t((c.month * 7 + c.column) * 6 + c.row); };
    for (size_t j = 0; j < placed.size(); ++j)
        if (placed[j]) last[slot(*placed[j])] = j;
    std::vector<size_t> painted;
    for (size_t j = 0; j < placed.size(); ++j)
        if (placed[j] && last[slot(*placed[j])] == j) painted.push_back(j);
    return painted;
}

size_t birthdayCount() {
    return std::min(size_t(std::max(BirthdayCount, 0)), BirthdayRecords.size());
}

// Each birthday's cell on the year's grid, into its flags and keys; none for a day the year lacks.
std::vector<std::optional<Cell>> placeBirthdays(const YearMarks& year, size_t count) {
    for (auto& month : year.flags)
        for (auto& column : month)
            column.fill(false);
    year.cells.assign(count, QString());

    const QHash<QString, Cell> cells = cellsByDayMonth(year.dates);
    std::vector<std::optional<Cell>> placed(count);
    for (size_t i = 0; i < count; ++i) {
        auto it = cells.constFind(BirthdayRecords[i].DayMonth);
        if (it == cells.constEnd()) continue;
        const Cell& cell = *it;
        year.flags[size_t(cell.month)][size_t(cell.column)][size_t(cell.row)] = true;
        year.cells[i] = CellKey(cell.month, cell.column, cell.row);
        placed[i] = cell;
    }
    return placed;
}

void placeOnly(const YearMarks& year) {
    const size_t count = birthdayCount();
    if (count == 0) return;
    try {
        placeBirthdays(year, count);
    } catch (const RuntimeError& e) {
        ReportError(QString::fromLatin1(year.procedure), e.number(), e.description());
    }
}

void markBirthdays(const YearMarks& year) {
    const size_t count = birthdayCount();
    if (count == 0) return;
    try {
        const std::vector<std::optional<Cell>> placed = placeBirthdays(year, count);

        Color b = MarkerHidden[BirthdayCategory] ? 0 : MarkerColors[BirthdayCategory];
        SetMarkerTextColor(b);
        Color box = b;
        if (CurrentView != 1 && b == 0) {
            // A hidden (or black) birthday looks like an unmarked day.
            box = colors::White;
            TextColor = colors::Black;
        }
        const QString tagYear = QString::number(year.tagYear);
        const std::vector<size_t> painted = lastOnEachDay(placed);

        if (CurrentView == 1) {
            PictureBox& pic = *frmMonth().picMonth;
            pic.setFontName(QStringLiteral("MS Sans Serif"));
            pic.setFontBold(true);
            pic.setFontSize(NumbersOffset ? 10 : 18);
            const DayNumberTexts numbers(pic);
            // A birthday the year has no day for (29 February in a common year) is passed over.
            for (size_t j : painted) {
                if (placed[j]->month != SelectedMonth - 1) continue;
                const Cell& cell = *placed[j];
                const int d = left(BirthdayRecords[j].DayMonth, 2).toInt();
                PrintAt(pic,
                        MonthViewNumberPlace(cell.column, cell.row, numbers.width(d), numbers.height(), NumbersOffset),
                        numbers.text(d), b);
            }
        } else if (CurrentView == 6) {
            Frm6Months& f = frm6Months();
            const DayNumberTexts numbers(f.picMonth[0]);
            for (int k = 0; k < 6; ++k) {
                PictureBox& pic = f.picMonth[k];
                if (left(pic.Tag, 4) != tagYear) continue;
                const int m = mid(pic.Tag, 5, 2).toInt() - 1;
                for (size_t j : painted)
                    if (placed[j]->month == m)
                        paintBoxed(pic, numbers, *placed[j], left(BirthdayRecords[j].DayMonth, 2).toInt(), box);
            }
        } else if (CurrentView == 12) {
            FrmYear& f = frmYear();
            const DayNumberTexts numbers(f.picMonth[0]);
            for (size_t j : painted)
                paintBoxed(f.picMonth[placed[j]->month], numbers, *placed[j],
                           left(BirthdayRecords[j].DayMonth, 2).toInt(), box);
        }
    } catch (const RuntimeError& e) {
        ReportError(QString::fromLatin1(year.procedure), e.number(), e.description());
    }
}

} // namespace

namespace {
// The pictures carry the year of the grid they were painted from, which a press past New Year does not move.
YearMarks thisYear() {
    return {"ReadAndMarkBirthdays", ThisYearsDateHolders, ThisYearsBirthdayFlags, ThisYearsBirthdayCells, ThisYear};
}
YearMarks nextYear() {
    return {"ReadAndMarkNextYearsBirthdays", NextYearsDateHolders, NextYearsBirthdayFlags, NextYearsBirthdayCells,
            NextYear};
}
} // namespace

void ReadAndMarkBirthdays() {
    markBirthdays(thisYear());
}

void ReadAndMarkNextYearsBirthdays() {
    markBirthdays(nextYear());
}

void PlaceBirthdays() {
    placeOnly(thisYear());
}

void PlaceNextYearsBirthdays() {
    placeOnly(nextYear());
}
