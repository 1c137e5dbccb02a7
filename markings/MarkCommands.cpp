// The day markings' commands of the main window: marking the current day, its hover note, clearing marks,
// and showing or hiding the marker categories.
#include "markings/MarkCommands.h"

#include "base/ErrorReport.h"
#include "base/FileNames.h"
#include "base/MainWindowPort.h"
#include "base/ShellState.h"
#include "calendar/CalendarState.h"
#include "calendar/CalendarView.h"
#include "calendar/DaySelection.h"
#include "calendar/MonthSummaries.h"
#include "calendar/Painters.h"
#include "formats/MarkLine.h"
#include "markings/DateMarks.h"
#include "markings/FrmHolidays.h"
#include "markings/FrmMarkers.h"
#include "markings/Holidays.h"
#include "markings/MarkerTable.h"
#include "markings/MarkingsState.h"
#include "markings/MonthIcons.h"
#include "platform/core/Files.h"
#include "platform/core/RuntimeError.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/Menu.h"
#include "reminders/BirthdayMarks.h"
#include "reminders/FrmBDay.h"

#include <cmath>

using namespace platform;

namespace {

// The grids of the year the current cell's date lies in: the year after New Year in a six-month view that
// crosses it, else the displayed year.
struct CellYear {
    bool next;
    YearSheet& sheet;
};

CellYear cellYear() {
    const bool next = year(SelectedDate) == SecondYear;
    return {next, SheetOf(next)};
}

// The current cell, when there is one the cell commands may act on. The template's month is no year's.
std::optional<SheetCell> commandCell() {
    if (TemplateMode) return std::nullopt;
    if (CurrentCellMonth < 0 || CurrentCellColumn < 0 || CurrentCellRow < 0) return std::nullopt;
    const int c = int(std::lround(CurrentCellColumn)), r = int(std::lround(CurrentCellRow));
    if (!IsGridCell(CurrentCellMonth, c, r)) return std::nullopt;
    return SheetCell{CurrentCellMonth, c, r};
}

void repaintCurrentCell() {
    ReDrawCurrentCell();
}

// Writes the year and reads it back; a save that wrote nothing has reported why, and a read would only
// report the same file again.
void storeYear(bool next) {
    if (next) {
        if (SaveNextYearsMarks()) ReadAndDisplayNextYearsMarks();
    } else {
        if (SaveThisYearsMarks()) ReadAndDisplayThisYearsMarks();
    }
}

// Marks the cell, when a day falls there, in a colour. A cell marked anew starts without a note: the note grid
// may still hold one of a cleared mark or of the same cell in another year.
void markCell(const CellYear& y, const SheetCell& cell, Color colour) {
    if (IsEmptyDateCell(At(y.sheet.dates, cell))) return;
    if (!At(y.sheet.marks, cell)) At(y.sheet.hoverNotes, cell).clear();
    At(y.sheet.marks, cell) = true;
    At(y.sheet.markColors, cell) = colour;
}

} // namespace

void QuickMarkCurrentDay() {
    const auto cell = commandCell();
    if (!cell) return;
    const CellYear y = cellYear();
    markCell(y, *cell, MarkerColors[QuickMarkSlot]);
    repaintCurrentCell();
    storeYear(y.next);
}

void MarkCurrentDayAs(int index) {
    const auto cell = commandCell();
    if (!cell) return;
    // Birthdays and holidays are kept by their managers; the cell itself is not marked.
    switch (KeptCategoryNamed(mainWindow().markAsCaption(index))) {
    case KeptCategory::Birthdays:
        ShowBirthdayManagerFor(SelectedDate);
        return;
    case KeptCategory::Holidays:
        frmHolidays().OpenForDate(SelectedDate);
        return;
    case KeptCategory::None:
        break;
    }
    const CellYear y = cellYear();
    markCell(y, *cell, MarkerColors[size_t(MarkAsSlot(index))]);
    repaintCurrentCell();
    storeYear(y.next);
    AttachHoverTextToCurrentDay();
}

void AttachHoverTextToCurrentDay() {
    try {
        const auto cell = commandCell();
        if (!cell) return;
        const QString title =
            QStringLiteral("Optional Hover Text for ") + formatDate(SelectedDate, QStringLiteral("mmm dd, yyyy"));
        const CellYear y = cellYear();
        QString& note = At(y.sheet.hoverNotes, *cell);
        const QString answer = InputBox(
            QStringLiteral("You may input the Hover Text in the box provided or click Enter or Escape to ignore."),
            title, note);
        if (answer.isEmpty()) return;
        note = answer;
        storeYear(y.next);
    } catch (const RuntimeError&) {
        // Nothing of the note is lost that the file held: the stores report their own failures.
    }
}

void ClearCurrentDaysMark() {
    const auto cell = commandCell();
    if (!cell) return;
    const CellYear y = cellYear();
    if (!At(y.sheet.marks, *cell)) {
        switch (KeptCategoryOfColour(At(y.sheet.markColors, *cell))) {
        case KeptCategory::Birthdays:
            MsgBox(QStringLiteral("Use the Birthday Manager to remove this mark."));
            return;
        case KeptCategory::Holidays:
            MsgBox(QStringLiteral("Use the Holiday Manager to remove this mark."));
            return;
        case KeptCategory::None:
            break;
        }
    }
    if (!MayRepaintMonthIcons()) return;
    At(y.sheet.marks, *cell) = false;
    At(y.sheet.markColors, *cell) = 0;
    if (y.next)
        SaveNextYearsMarks();
    else
        SaveThisYearsMarks();
    RepaintCurrentView();
}

void DeleteThisYearsMarks() {
    if (MsgBox(QStringLiteral("Are you sure you want to clear all this year's marks? Note: Holidays and Birthdays are "
                              "excluded."),
               MsgButtons::YesNo, QStringLiteral("Preparing to clear the yearly marks")) != MsgResult::Yes)
        return;
    try {
        const QString file = MarksFileName(ThisYear);
        if (FileExists(AppPath, file)) removeFile(AppPath + file);
    } catch (const RuntimeError& e) {
        ReportError(QStringLiteral("mnuEditDeleteMarks_Click"), e.number(), e.description());
        return;
    }
    Show1YearCalendar();
}

void ToggleMarkerCategory(int index) {
    if (DecidesTodaysMark(index) && !MayRepaintMonthIcons()) return;
    MainWindowPort& main = mainWindow();
    main.tickCategory(index, !main.categoryTicked(index));
    const bool shown = main.categoryTicked(index);
    MarkerHidden[size_t(index)] = !shown;
    // The box's own handler redraws too when its state changes.
    frmMarkers().chkMarker[index].setValue(shown ? 1 : 0);
    DisplayThisYearsHolidays();
    ReadAndMarkBirthdays();
    ReadAndDisplayThisYearsMarks();
    if (SpansNextYear) {
        // Next year's holidays and birthdays cover its marks.
        ReadAndDisplayNextYearsMarks();
        DisplayNextYearsHolidays();
        ReadAndMarkNextYearsBirthdays();
    }
    if (DecidesTodaysMark(index)) {
        ShowTodayMark = !MarkerHidden[size_t(index)];
        RepaintCurrentView();
    }
    if (CalendarView* view = currentView()) view->listMessages();
}

void SetAllMarkerCategories(bool shown) {
    if (!MayRepaintMonthIcons()) return;
    FrmMarkers& markers = frmMarkers();
    markers.BulkChange = true;
    for (int i = 0; i < MarkerSlotCount; ++i) {
        mainWindow().tickCategory(i, shown);
        markers.chkMarker[i].setValue(shown ? 1 : 0);
        MarkerHidden[size_t(i)] = !shown;
    }
    markers.BulkChange = false;
    PlaceBirthdays();
    if (SpansNextYear) PlaceNextYearsBirthdays();
    ShowTodayMark = shown;
    RepaintCurrentView();
    if (CalendarView* view = currentView()) view->listMessages();
}

void SaveMarkerSettings() {
    SaveHiddenMarkers = true;
    if (SaveMarkerColors()) ReadMarkerColors();
}
