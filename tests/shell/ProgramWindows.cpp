/*
 * Lists the program's windows, each paired with a function that opens it the way a person does: by
 * clicking a main-window menu item, by running a program command, or by showing the form directly.
 * The table is built once in a function-local static, and every entry holds only function pointers
 * and member pointers, so the same entries serve every test. Menu items are looked up on the main
 * window at the moment of opening. programWindowsNamed filters the table by exact name, keeping
 * the table's order.
 */
#include "ProgramWindows.h"

#include "calendar/CalendarState.h"
#include "calendar/DateGrid.h"
#include "calendar/Frm6Months.h"
#include "calendar/FrmMonth.h"
#include "calendar/FrmYear.h"
#include "calendar/Painters.h"
#include "markings/FrmColors.h"
#include "markings/FrmHolidays.h"
#include "markings/FrmIconTag.h"
#include "markings/FrmIcons.h"
#include "markings/FrmMarkers.h"
#include "notes/DisplayThisNote.h"
#include "notes/FrmAddFUT.h"
#include "notes/FrmEditFUT.h"
#include "notes/FrmFUT.h"
#include "notes/FrmNoteList.h"
#include "notes/FrmNotes.h"
#include "notes/FrmPref.h"
#include "notes/FrmSearch.h"
#include "notes/FrmToDo.h"
#include "notes/NotesState.h"
#include "platform/core/Dates.h"
#include "platform/forms/Form.h"
#include "platform/forms/Menu.h"
#include "reminders/FrmAlert.h"
#include "reminders/FrmBDay.h"
#include "shell/FrmHelp.h"
#include "shell/FrmMain.h"
#include "tools/FrmAlarm.h"
#include "tools/FrmDateDiff.h"
#include "tools/FrmNumDays.h"

#include <algorithm>
#include <gtest/gtest.h>

using platform::Form;
using platform::Menu;

void openNote() {
    // The day is fixed at 17 March 2010 and the date variables derived from it before the editor
    // opens, so every opener lands on the same note.
    SelectedDate = platform::dateSerial(2010, 3, 17);
    SetDateVariables();
    DisplayThisNote();
}

namespace {
void click(Menu* item) {
    // A click that returns false fails the current test, but the caller still goes on to return
    // the window.
    EXPECT_TRUE(item->click());
}
Form& shown(Form& f) {
    f.Show();
    return f;
}
// The window that a command of the program opens.
template <class Window> std::function<Form&()> after(void (*command)(), Window& (*window)()) {
    // The command runs on every call to the returned function, not once when the table is built.
    return [command, window]() -> Form& {
        command();
        return window();
    };
}
// The window that the main window's menu item opens.
template <class Window> std::function<Form&()> fromMenu(Menu* FrmMain::*item, Window& (*window)()) {
    return [item, window]() -> Form& {
        // The member pointer is applied to frmMain() at each call, so the menu item clicked
        // belongs to whichever main window exists then, even after forms are destroyed and made
        // again.
        click(frmMain().*item);
        return window();
    };
}
} // namespace

const std::vector<ProgramWindow>& everyProgramWindow() {
    // Two entries open frmIcons, one from the template command and one from the icon manager;
    // their names differ, so each can be picked alone.
    static const std::vector<ProgramWindow> windows = {
        {"frmAlert", fromMenu(&FrmMain::mnuManageAlerts, frmAlert)},
        {"frmBDay", fromMenu(&FrmMain::mnuManageBDays, frmBDay)},
        {"frmToDo", fromMenu(&FrmMain::mnuManageToDo, frmToDo)},
        {"frmHolidays", fromMenu(&FrmMain::mnuManageHolidays, frmHolidays)},
        {"frmMarkers", fromMenu(&FrmMain::mnuManageDisplayedMarks, frmMarkers)},
        {"frmColors", fromMenu(&FrmMain::mnuManageUserColors, frmColors)},
        {"frmNoteList", fromMenu(&FrmMain::mnuManageNotes, frmNoteList)},
        {"frmNotes", after(openNote, frmNotes)},
        {"frmFUT", fromMenu(&FrmMain::mnuManageFUTList, frmFUT)},
        {"frmAddFUT", []() -> Form& { return shown(frmAddFUT()); }},
        {"frmEditFUT", []() -> Form& { return shown(frmEditFUT()); }},
        {"frmPref", fromMenu(&FrmMain::mnuManageFUTPreferences, frmPref)},
        {"frmSearch", fromMenu(&FrmMain::mnuEditFind, frmSearch)},
        {"frmIcons, the template's palette", fromMenu(&FrmMain::mnuFileCreateTemplate, frmIcons)},
        {"frmIcons, the icon manager's", fromMenu(&FrmMain::mnuManageIcons, frmIcons)},
        {"frmIconTag", []() -> Form& { return shown(frmIconTag()); }},
        {"frmHelp", fromMenu(&FrmMain::mnuHelpContents, frmHelp)},
        {"frmAlarm", fromMenu(&FrmMain::mnuToolsAlarm, frmAlarm)},
        {"frmDateDiff",
         []() -> Form& {
             // The date-difference menu's submenu item is found by its name rather than through a
             // member pointer.
             click(frmMain().mnuDateDiff->find(QStringLiteral("mnuDateDiffSDays")));
             return frmDateDiff();
         }},
        {"frmNumDays", fromMenu(&FrmMain::mnuNumOfDays, frmNumDays)},
        {"frmMonth", after(Show1MonthCalendar, frmMonth)},
        {"frm6Months", after(Show6MonthCalendar, frm6Months)},
        {"frmYear", after(Show1YearCalendar, frmYear)},
    };
    return windows;
}

std::vector<ProgramWindow> programWindowsNamed(std::initializer_list<std::string_view> names) {
    std::vector<ProgramWindow> out;
    for (const ProgramWindow& w : everyProgramWindow())
        if (std::find(names.begin(), names.end(), std::string_view(w.window)) != names.end()) out.push_back(w);
    // A name missing from the table, or a name given twice, leaves out shorter than names and
    // fails the test.
    EXPECT_EQ(out.size(), names.size()) << "every window named is in the list";
    return out;
}
