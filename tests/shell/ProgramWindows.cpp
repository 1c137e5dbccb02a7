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
    SelectedDate = platform::dateSerial(2010, 3, 17);
    SetDateVariables();
    DisplayThisNote();
}

namespace {
void click(Menu* item) {
    EXPECT_TRUE(item->click());
}
Form& shown(Form& f) {
    f.Show();
    return f;
}
} // namespace

const std::vector<ProgramWindow>& everyProgramWindow() {
    static const std::vector<ProgramWindow> windows = {
        {"frmAlert",
         []() -> Form& {
             click(frmMain().mnuManageAlerts);
             return frmAlert();
         }},
        {"frmBDay",
         []() -> Form& {
             click(frmMain().mnuManageBDays);
             return frmBDay();
         }},
        {"frmToDo",
         []() -> Form& {
             click(frmMain().mnuManageToDo);
             return frmToDo();
         }},
        {"frmHolidays",
         []() -> Form& {
             click(frmMain().mnuManageHolidays);
             return frmHolidays();
         }},
        {"frmMarkers",
         []() -> Form& {
             click(frmMain().mnuManageDisplayedMarks);
             return frmMarkers();
         }},
        {"frmColors",
         []() -> Form& {
             click(frmMain().mnuManageUserColors);
             return frmColors();
         }},
        {"frmNoteList",
         []() -> Form& {
             click(frmMain().mnuManageNotes);
             return frmNoteList();
         }},
        {"frmNotes",
         []() -> Form& {
             openNote();
             return frmNotes();
         }},
        {"frmFUT",
         []() -> Form& {
             click(frmMain().mnuManageFUTList);
             return frmFUT();
         }},
        {"frmAddFUT", []() -> Form& { return shown(frmAddFUT()); }},
        {"frmEditFUT", []() -> Form& { return shown(frmEditFUT()); }},
        {"frmPref",
         []() -> Form& {
             click(frmMain().mnuManageFUTPreferences);
             return frmPref();
         }},
        {"frmSearch",
         []() -> Form& {
             click(frmMain().mnuEditFind);
             return frmSearch();
         }},
        {"frmIcons, the template's palette",
         []() -> Form& {
             click(frmMain().mnuFileCreateTemplate);
             return frmIcons();
         }},
        {"frmIcons, the icon manager's",
         []() -> Form& {
             click(frmMain().mnuManageIcons);
             return frmIcons();
         }},
        {"frmIconTag", []() -> Form& { return shown(frmIconTag()); }},
        {"frmHelp",
         []() -> Form& {
             click(frmMain().mnuHelpContents);
             return frmHelp();
         }},
        {"frmAlarm",
         []() -> Form& {
             click(frmMain().mnuToolsAlarm);
             return frmAlarm();
         }},
        {"frmDateDiff",
         []() -> Form& {
             click(frmMain().mnuDateDiff->find(QStringLiteral("mnuDateDiffSDays")));
             return frmDateDiff();
         }},
        {"frmNumDays",
         []() -> Form& {
             click(frmMain().mnuNumOfDays);
             return frmNumDays();
         }},
        {"frmMonth",
         []() -> Form& {
             Show1MonthCalendar();
             return frmMonth();
         }},
        {"frm6Months",
         []() -> Form& {
             Show6MonthCalendar();
             return frm6Months();
         }},
        {"frmYear",
         []() -> Form& {
             Show1YearCalendar();
             return frmYear();
         }},
    };
    return windows;
}

std::vector<ProgramWindow> programWindowsNamed(std::initializer_list<std::string_view> names) {
    std::vector<ProgramWindow> out;
    for (const ProgramWindow& w : everyProgramWindow())
        if (std::find(names.begin(), names.end(), std::string_view(w.window)) != names.end()) out.push_back(w);
    EXPECT_EQ(out.size(), names.size()) << "every window named is in the list";
    return out;
}
