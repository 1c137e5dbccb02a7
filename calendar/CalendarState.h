#pragma once

#include "platform/core/Dates.h"
#include <QString>
#include <array>
#include <cstdint>

// The year model every view, marking, note, holiday and birthday works against: twelve month pages of
// 7 weekday columns (Sunday first) by 6 week rows, indexed month x column x row.
template <class T> using CellGrid = std::array<std::array<std::array<T, 6>, 7>, 12>;

// A date cell holds "dd/mm/yy" or, where no day falls, eight NUL characters; readers test the first one.
inline QString EmptyDateCell() {
    return QString(8, QChar(0));
}

inline CellGrid<QString> EmptyDateGrid() {
    CellGrid<QString> grid;
    for (auto& month : grid)
        for (auto& column : month)
            column.fill(EmptyDateCell());
    return grid;
}

// One year's sheet: its grids of date texts and of what is attached to each day. The views fill the dates
// and paint from the sheet; the markings, birthdays and notes set their flags, marks and notes in it.
struct YearSheet {
    int16_t year = 0;
    CellGrid<QString> dates = EmptyDateGrid();
    CellGrid<bool> marks{};
    CellGrid<uint32_t> markColors{};
    CellGrid<QString> hoverNotes{};
    CellGrid<bool> holidayFlags{};
    CellGrid<bool> birthdayFlags{};
    CellGrid<bool> noteFlags{};
};

// A cell of a year's grids: month index, weekday column (Sunday 0) and week row; -1 where there is none.
struct SheetCell {
    int month = -1;
    int column = -1;
    int row = -1;
};

// A sheet's grid at a cell.
template <class T> T& At(CellGrid<T>& grid, const SheetCell& cell) {
    return grid[size_t(cell.month)][size_t(cell.column)][size_t(cell.row)];
}
template <class T> const T& At(const CellGrid<T>& grid, const SheetCell& cell) {
    return grid[size_t(cell.month)][size_t(cell.column)][size_t(cell.row)];
}

struct CalendarStateData {
    // The displayed year and the year after it; the next year's sheet is in use only while the six-month
    // view crosses New Year. Their years are set by the painters at the start of every paint.
    YearSheet ThisYearsSheet;
    YearSheet NextYearsSheet;

    // The selected date and the parts SetDateVariables derives from it.
    platform::Date SelectedDate = 0;
    int16_t SelectedDay = 0;
    int16_t SelectedMonth = 0;
    int16_t SelectedYear = 0;
    platform::Date FirstOfYear = 0;
    QString DayText;
    QString MonthText;
    QString YearText;
    platform::Date TaskListDate = 0;

    // The years on show, set by the painters at the start of every paint.
    int16_t FirstYearShown = 0;
    int16_t SecondYear = 0;
    bool SpansNextYear = false;
    uint8_t CurrentView = 0; // 1, 6 or 12 once a view has painted

    // The cell last pointed at, or found for SelectedDate. A row of -1 means no day is selected.
    int16_t CurrentCellMonth = 0;
    float CurrentCellColumn = 0;
    float CurrentCellRow = 0;
    int16_t NextYearClicked = 0;
    int16_t ClickedPicture = 0;
    QString SelectedDateText;
    QString SelectedDayText;
    QString SelectedMonthText;
    QString SelectedYearText;
    platform::Date PointedCellDate = 0;
    int16_t HoverMonth = 0;
    float HoverColumn = 0;
    float HoverRow = 0;

    // The day in hand while a year is filled or a month walked; column 1-7 from Sunday, row 1-6.
    platform::Date CellDate = 0;
    int16_t CellColumn = 0;
    float CellRow = 0;

    // The month view shows the icon template, a January of TemplateDate's year, instead of a month.
    bool TemplateMode = false;
    platform::Date TemplateDate = 0;

    bool MonthViewOpen = false;
    bool SixMonthViewOpen = false;
    bool YearViewOpen = false;
    bool PrintWithoutIcons = false;
};

inline CalendarStateData calendarState;

inline auto& ThisYearsDateHolders = calendarState.ThisYearsSheet.dates;
inline auto& NextYearsDateHolders = calendarState.NextYearsSheet.dates;
inline auto& ThisYearsMarks = calendarState.ThisYearsSheet.marks;
inline auto& NextYearsMarks = calendarState.NextYearsSheet.marks;
inline auto& ThisYearsMarkColors = calendarState.ThisYearsSheet.markColors;
inline auto& NextYearsMarkColors = calendarState.NextYearsSheet.markColors;
inline auto& ThisYearsHoverNotes = calendarState.ThisYearsSheet.hoverNotes;
inline auto& NextYearsHoverNotes = calendarState.NextYearsSheet.hoverNotes;
inline auto& ThisYearsHolidayFlags = calendarState.ThisYearsSheet.holidayFlags;
inline auto& NextYearsHolidayFlags = calendarState.NextYearsSheet.holidayFlags;
inline auto& ThisYearsBirthdayFlags = calendarState.ThisYearsSheet.birthdayFlags;
inline auto& NextYearsBirthdayFlags = calendarState.NextYearsSheet.birthdayFlags;
inline auto& ThisYearsNoteFlags = calendarState.ThisYearsSheet.noteFlags;
inline auto& NextYearsNoteFlags = calendarState.NextYearsSheet.noteFlags;

inline auto& ThisYearsSheet = calendarState.ThisYearsSheet;
inline auto& NextYearsSheet = calendarState.NextYearsSheet;
// The sheet of the following year, or of the displayed one.
inline YearSheet& SheetOf(bool nextYear) {
    return nextYear ? calendarState.NextYearsSheet : calendarState.ThisYearsSheet;
}

inline auto& SelectedDate = calendarState.SelectedDate;
inline auto& SelectedDay = calendarState.SelectedDay;
inline auto& SelectedMonth = calendarState.SelectedMonth;
inline auto& SelectedYear = calendarState.SelectedYear;
inline auto& FirstOfYear = calendarState.FirstOfYear;
inline auto& DayText = calendarState.DayText;
inline auto& MonthText = calendarState.MonthText;
inline auto& YearText = calendarState.YearText;
inline auto& TaskListDate = calendarState.TaskListDate;

inline auto& ThisYear = calendarState.ThisYearsSheet.year;
inline auto& NextYear = calendarState.NextYearsSheet.year;
inline auto& FirstYearShown = calendarState.FirstYearShown;
inline auto& SecondYear = calendarState.SecondYear;
inline auto& SpansNextYear = calendarState.SpansNextYear;
inline auto& CurrentView = calendarState.CurrentView;

inline auto& CurrentCellMonth = calendarState.CurrentCellMonth;
inline auto& CurrentCellColumn = calendarState.CurrentCellColumn;
inline auto& CurrentCellRow = calendarState.CurrentCellRow;
inline auto& NextYearClicked = calendarState.NextYearClicked;
inline auto& ClickedPicture = calendarState.ClickedPicture;
inline auto& SelectedDateText = calendarState.SelectedDateText;
inline auto& SelectedDayText = calendarState.SelectedDayText;
inline auto& SelectedMonthText = calendarState.SelectedMonthText;
inline auto& SelectedYearText = calendarState.SelectedYearText;
inline auto& PointedCellDate = calendarState.PointedCellDate;
inline auto& HoverMonth = calendarState.HoverMonth;
inline auto& HoverColumn = calendarState.HoverColumn;
inline auto& HoverRow = calendarState.HoverRow;

inline auto& CellDate = calendarState.CellDate;
inline auto& CellColumn = calendarState.CellColumn;
inline auto& CellRow = calendarState.CellRow;

inline auto& TemplateMode = calendarState.TemplateMode;
inline auto& TemplateDate = calendarState.TemplateDate;
inline auto& MonthViewOpen = calendarState.MonthViewOpen;
inline auto& SixMonthViewOpen = calendarState.SixMonthViewOpen;
inline auto& YearViewOpen = calendarState.YearViewOpen;
inline auto& PrintWithoutIcons = calendarState.PrintWithoutIcons;

inline void ResetCalendarState() {
    calendarState = CalendarStateData{};
}
