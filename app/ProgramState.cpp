#include "app/ProgramState.h"
#include "base/MainWindowPort.h"
#include "base/ShellState.h"
#include "base/UserPreferences.h"
#include "calendar/CalendarState.h"
#include "calendar/Overlays.h"
#include "markings/DateMarks.h"
#include "markings/Holidays.h"
#include "markings/MarkingsOnViews.h"
#include "markings/MarkingsState.h"
#include "notes/NotesOnViews.h"
#include "notes/NotesState.h"
#include "reminders/BirthdaysOnViews.h"
#include "reminders/RemindersState.h"
#include "shell/FrmMain.h"
#include "tools/ToolsState.h"

void ResetProgramState() {
    ResetShellState();
    ResetUserPreferences();
    ResetCalendarState();
    ResetMarkingsState();
    ResetNotesState();
    ResetRemindersState();
    ResetToolsState();
}

void ConnectSubsystems() {
    static bool connected = false;
    if (connected) return;
    connected = true;
    RegisterMainWindow([]() -> MainWindowPort& { return frmMain(); }, frmMainLoaded);
    RegisterSaveQuestions(AskToSaveIconsAndNote);
    ConnectMarkings();
    ConnectBirthdays();
    ConnectNotes();

    // The displayed year: holidays, the birthdays over them, the marks over both, then the month's icons.
    AddOverlay(OverlayYear::This, PaintThisYearsHolidays);
    AddOverlay(OverlayYear::This, PaintThisYearsBirthdays);
    AddOverlay(OverlayYear::This, PaintThisYearsMarks);
    AddOverlay(OverlayYear::This, PaintMonthIcons);
    // The following year's months of a six-month view: its marks first, the holidays and birthdays over
    // them (the view reads that year's notes after them).
    AddOverlay(OverlayYear::Next, PaintNextYearsMarks);
    AddOverlay(OverlayYear::Next, PaintNextYearsHolidays);
    AddOverlay(OverlayYear::Next, PaintNextYearsBirthdays);

    // A hover names the day's birthdays, then its first holiday.
    calendarHooks().dayTexts = {BirthdayDayText, HolidayDayText};
}
