#include "shell/FrmMain.h"

#include "base/ShellState.h"
#include "calendar/CalendarState.h"
#include "calendar/CalendarView.h"
#include "calendar/DateGrid.h"
#include "calendar/MonthSummaries.h"
#include "calendar/Painters.h"
#include "markings/MarkerTable.h"
#include "markings/MarkingsState.h"
#include "notes/NotesState.h"
#include "notes/NotesStore.h"
#include "notes/modPreferences.h"
#include "platform/core/Clock.h"
#include "platform/core/ProgramInfo.h"
#include "platform/core/Text.h"
#include "platform/forms/Screen.h"
#include "reminders/AlertStore.h"
#include "reminders/BirthdayStore.h"
#include "shell/modHelp.h"
#include "shell/modStartup.h"

using namespace platform;

void FrmMain::PlaceForScreen() {
    if (screenWidthTwips() < 15360 || screenHeightTwips() < 11520) {
        moveCentred(12000, 9000);
    } else {
        setWindowState(WindowState::Maximized);
    }
}

// The start-up: every subsystem comes up in this order, each step relying on those before it.
void FrmMain::Form_Load() {
    StartingUp = true;

    // Placed when it was built already, unless the screen changed since.
    PlaceForScreen();
    picTop->setHeight(495);
    for (int i = 0; i <= 1; ++i) {
        imgOpt[i].setPicture(imgOptNoFocus[i].Picture());
        imgCal[i].setPicture(imgCalNoFocus[i].Picture());
    }

    static const char* days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    for (int i = 0; i < 7; ++i)
        WeekdayAbbrev[size_t(i)] = QString::fromLatin1(days[i]);

    AppPath = ProgramFolderPath();

    // The printer is probed when a print command or the notes editor first needs to know of it: asking it
    // here would bring up the print system for every start.
    GetUserPreferences();
    ShowTodayMark = true;
    TodaysDate = now();
    // Today comes from the clock itself, never through a date text that a locale could misread.
    SelectedDate = today();
    TaskListDate = SelectedDate;
    FirstYearShown = int16_t(year(now()));
    NoteIndex = -1;
    NextYearsNoteIndex = -1;
    IconControlUsed[0] = true;

    LoadComboBoxes();
    SetDateVariables();
    // It also loads the two marker editors unseen.
    ReadMarkerColors();
    AssignThisYearsDateHolders();
    FindCurrentDateCell();
    SelectedDayText =
        left(ThisYearsDateHolders[size_t(CurrentCellMonth)][size_t(CurrentCellColumn)][size_t(CurrentCellRow)], 2);
    // The alert indicators take their captions and tips from the alerts read here.
    ReadAlerts();
    ReadBirthdays();
    // The program always starts in the 12-month view.
    Show1YearCalendar();

    ReadHelpTopics();
    ListPendingBirthdays();
    ListPendingAlerts();

    lblDate->setCaption(QStringLiteral("Today is ") + formatDate(now(), QStringLiteral("Long Date")));

    // A view enables these once it shows something they can act on.
    for (Menu* m : {mnuFilePrintCalendar, mnuFilePrintCalendarNoIcons, mnuOptDateRemoveIcon, mnuOptDateShowIcons,
                    mnuOptDateClearMark, mnuOptDateRemoveAll})
        m->setEnabled(false);
    lblTemplate->setVisible(false);

    LoadToDo();
    ListMonthTasks();

    StartingUp = false;
}

// A close that was cancelled leaves the program running: a store saved while it was closing skipped its
// read-back, and is read back now, as after any other save.
static void KeepRunning() {
    ClosingProgram = false;
    ReadNotesSavedUnread();
}

void FrmMain::Form_QueryUnload(int& cancel, UnloadMode) {
    ClosingProgram = true;
    AskToSaveChanges();
    if (CancelPressed) {
        CancelPressed = false;
        KeepRunning();
        cancel = 1;
    }
}

void FrmMain::Form_Unload(int& cancel) {
    // A window that keeps itself open (its user answered Cancel) keeps the program running too.
    if (!UnloadAllForms()) {
        KeepRunning();
        cancel = 1;
        // Windows newer than the one that stayed are gone already; the view among them comes back.
        if (CalendarView* view = currentView(); view && !view->isOpen()) view->paint();
    }
}
