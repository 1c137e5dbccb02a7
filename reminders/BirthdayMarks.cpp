#include "reminders/BirthdayMarks.h"

#include "base/ErrorReport.h"
#include "base/MarkerPalette.h"
#include "base/SetMarkerTextColor.h"
#include "base/ShellState.h"
#include "calendar/CalendarState.h"
#include "calendar/CalendarView.h"
#include "calendar/DateGrid.h"
#include "calendar/MonthPictureDrawing.h"
#include "platform/core/RuntimeError.h"
#include "platform/core/Text.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/QtColor.h"
#include "reminders/RemindersState.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <optional>

using namespace platform;

namespace {

// One year's sheet, which holds its dates and flags, and the key of each birthday's cell on it. The sheet's
// year is the one whose six-month pictures this year's birthdays go on.
struct YearMarks {
    const char* procedure;
    YearSheet& sheet;
    QString BirthdayEntry::*cell;
};

// The cells of a grid by their "dd/mm", so each birthday finds its day without walking the year.
QHash<QString, SheetCell> cellsByDayMonth(const CellGrid<QString>& dates) {
    QHash<QString, SheetCell> found;
    found.reserve(366);
    for (int m = 0; m < 12; ++m)
        for (int c = 0; c < 7; ++c)
            for (int r = 0; r < 6; ++r) {
                const QString& text = dates[size_t(m)][size_t(c)][size_t(r)];
                if (text.isEmpty() || text.at(0) == QChar(0)) continue;
                if (!found.contains(text.left(5))) found.insert(text.left(5), SheetCell{m, c, r});
            }
    return found;
}

// A birthday's day on a six- or twelve-month picture: its box, then its number on it.
void paintBoxed(PictureBox& pic, const DayNumberTexts& numbers, const SheetCell& cell, int d, Color box) {
    DrawDayBox(pic, cell.column, cell.row, box);
    // Whatever the number style of the view, a birthday's number stands centred on its box.
    PrintAt(pic, MultiMonthNumberPlace(cell.column, cell.row, numbers.width(d), numbers.height(), false),
            numbers.text(d), TextColor);
    pic.setForeColor(colors::Black);
}

// The birthdays to paint: of several on one day only the last, in index order. A day painted again looks
// exactly as before, so each marked day is painted once, where its last birthday would have painted it last.
std::vector<size_t> lastOnEachDay(const std::vector<std::optional<SheetCell>>& placed) {
    std::array<size_t, 12 * 7 * 6> last;
    last.fill(placed.size());
    const auto slot = [](const SheetCell& c) { return size_t((c.month * 7 + c.column) * 6 + c.row); };
    for (size_t j = 0; j < placed.size(); ++j)
        if (placed[j]) last[slot(*placed[j])] = j;
    std::vector<size_t> painted;
    for (size_t j = 0; j < placed.size(); ++j)
        if (placed[j] && last[slot(*placed[j])] == j) painted.push_back(j);
    return painted;
}

// Lines kept without their records (a reading stopped by a line feed) are no birthdays yet: with none read,
// the earlier flags and keys stay.
bool anyBirthdayRead() {
    return std::any_of(BirthdayRecords.begin(), BirthdayRecords.end(),
                       [](const BirthdayEntry& b) { return b.Record.has_value(); });
}

// Each birthday's cell on the year's grid, into its flags and keys; none for a day the year lacks.
std::vector<std::optional<SheetCell>> placeBirthdays(const YearMarks& year) {
    for (auto& month : year.sheet.birthdayFlags)
        for (auto& column : month)
            column.fill(false);

    const QHash<QString, SheetCell> cells = cellsByDayMonth(year.sheet.dates);
    std::vector<std::optional<SheetCell>> placed(BirthdayRecords.size());
    for (size_t i = 0; i < BirthdayRecords.size(); ++i) {
        BirthdayEntry& b = BirthdayRecords[i];
        b.*year.cell = QString();
        if (!b.Record) continue;
        auto it = cells.constFind(b.Record->DayMonth);
        if (it == cells.constEnd()) continue;
        const SheetCell& cell = *it;
        At(year.sheet.birthdayFlags, cell) = true;
        b.*year.cell = CellKey(cell.month, cell.column, cell.row);
        placed[i] = cell;
    }
    return placed;
}

void placeOnly(const YearMarks& year) {
    if (!anyBirthdayRead()) return;
    try {
        placeBirthdays(year);
    } catch (const RuntimeError& e) {
        ReportError(QString::fromLatin1(year.procedure), e.number(), e.description());
    }
}

void markBirthdays(const YearMarks& year) {
    if (!anyBirthdayRead()) return;
    try {
        const std::vector<std::optional<SheetCell>> placed = placeBirthdays(year);

        Color b = MarkerHidden[BirthdaySlot] ? 0 : MarkerColors[BirthdaySlot];
        SetMarkerTextColor(b);
        Color box = b;
        CalendarView* view = currentView();
        if ((!view || view->boxesDays()) && b == 0) {
            // A hidden (or black) birthday looks like an unmarked day.
            box = colors::White;
            TextColor = colors::Black;
        }
        if (!view) return;
        const QString tagYear = QString::number(year.sheet.year);
        const std::vector<size_t> painted = lastOnEachDay(placed);

        // The first picture loads the view's window; all its pictures share one font, so the numbers are
        // measured there once.
        PictureBox& first = view->picture(0);
        if (!view->boxesDays()) {
            first.setFontName(QStringLiteral("MS Sans Serif"));
            first.setFontBold(true);
            first.setFontSize(NumbersOffset ? 10 : 18);
        }
        const DayNumberTexts numbers(first);
        // Each month's pictures, looked up once. Only the six-month pictures carry tags, and birthdays find
        // the year in a tag's first four characters: a year of fewer digits finds no picture.
        std::array<std::vector<PictureBox*>, 12> pictures;
        for (int m = 0; m < 12; ++m)
            for (PictureBox* pic : view->picturesOf(year.sheet.year, m))
                if (pic->Tag.isEmpty() || left(pic->Tag, 4) == tagYear) pictures[size_t(m)].push_back(pic);
        // A birthday the year has no day for (29 February in a common year) is passed over.
        for (size_t j : painted) {
            const SheetCell& cell = *placed[j];
            if (pictures[size_t(cell.month)].empty()) continue;
            const int d = left(BirthdayRecords[j].Record->DayMonth, 2).toInt();
            for (PictureBox* pic : pictures[size_t(cell.month)]) {
                if (view->boxesDays())
                    paintBoxed(*pic, numbers, cell, d, box);
                else
                    PrintAt(
                        *pic,
                        MonthViewNumberPlace(cell.column, cell.row, numbers.width(d), numbers.height(), NumbersOffset),
                        numbers.text(d), b);
            }
        }
    } catch (const RuntimeError& e) {
        ReportError(QString::fromLatin1(year.procedure), e.number(), e.description());
    }
}

} // namespace

namespace {
// The pictures carry the year of the grid they were painted from, which a press past New Year does not move.
YearMarks thisYear() {
    return {"ReadAndMarkBirthdays", ThisYearsSheet, &BirthdayEntry::ThisYearsCell};
}
YearMarks nextYear() {
    return {"ReadAndMarkNextYearsBirthdays", NextYearsSheet, &BirthdayEntry::NextYearsCell};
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
