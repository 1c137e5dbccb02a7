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

struct CalendarStateData {
    // The date grids of the displayed year and the year after it.
    CellGrid<QString> ThisYearsDateHolders = EmptyDateGrid();
    CellGrid<QString> NextYearsDateHolders = EmptyDateGrid();

    // What is attached to each day; the next-year copies are in use only while the six-month view crosses
    // New Year.
    CellGrid<bool> ThisYearsMarks{};
    CellGrid<bool> NextYearsMarks{};
    CellGrid<uint32_t> ThisYearsMarkColors{};
    CellGrid<uint32_t> NextYearsMarkColors{};
    CellGrid<QString> ThisYearsHoverNotes{};
    CellGrid<QString> NextYearsHoverNotes{};
    CellGrid<bool> ThisYearsHolidayFlags{};
    CellGrid<bool> NextYearsHolidayFlags{};
    CellGrid<bool> ThisYearsBirthdayFlags{};
    CellGrid<bool> NextYearsBirthdayFlags{};
    CellGrid<bool> ThisYearsNoteFlags{};
    CellGrid<bool> NextYearsNoteFlags{};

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
    int16_t ThisYear = 0;
    int16_t NextYear = 0;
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

    bool MonthViewOpen = false;
    bool SixMonthViewOpen = false;
    bool YearViewOpen = false;
    bool PrintWithoutIcons = false;
};

inline CalendarStateData calendarState;

inline auto& ThisYearsDateHolders = calendarState.ThisYearsDateHolders;
inline auto& NextYearsDateHolders = calendarState.NextYearsDateHolders;
inline auto& ThisYearsMarks = calendarState.ThisYearsMarks;
inline auto& NextYearsMarks = calendarState.NextYearsMarks;
inline auto& ThisYearsMarkColors = calendarState.ThisYearsMarkColors;
inline auto& NextYearsMarkColors = calendarState.NextYearsMarkColors;
inline auto& ThisYearsHoverNotes = calendarState.ThisYearsHoverNotes;
inline auto& NextYearsHoverNotes = calendarState.NextYearsHoverNotes;
inline auto& ThisYearsHolidayFlags = calendarState.ThisYearsHolidayFlags;
inline auto& NextYearsHolidayFlags = calendarState.NextYearsHolidayFlags;
inline auto& ThisYearsBirthdayFlags = calendarState.ThisYearsBirthdayFlags;
inline auto& NextYearsBirthdayFlags = calendarState.NextYearsBirthdayFlags;
inline auto& ThisYearsNoteFlags = calendarState.ThisYearsNoteFlags;
inline auto& NextYearsNoteFlags = calendarState.NextYearsNoteFlags;

inline auto& SelectedDate = calendarState.SelectedDate;
inline auto& SelectedDay = calendarState.SelectedDay;
inline auto& SelectedMonth = calendarState.SelectedMonth;
inline auto& SelectedYear = calendarState.SelectedYear;
inline auto& FirstOfYear = calendarState.FirstOfYear;
inline auto& DayText = calendarState.DayText;
inline auto& MonthText = calendarState.MonthText;
inline auto& YearText = calendarState.YearText;
inline auto& TaskListDate = calendarState.TaskListDate;

inline auto& ThisYear = calendarState.ThisYear;
inline auto& NextYear = calendarState.NextYear;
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

inline auto& MonthViewOpen = calendarState.MonthViewOpen;
inline auto& SixMonthViewOpen = calendarState.SixMonthViewOpen;
inline auto& YearViewOpen = calendarState.YearViewOpen;
inline auto& PrintWithoutIcons = calendarState.PrintWithoutIcons;

inline void ResetCalendarState() {
    calendarState = CalendarStateData{};
}
