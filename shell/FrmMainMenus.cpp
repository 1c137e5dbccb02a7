/*
 * Builds the main window's menu bar and connects each item to its handler. buildMenus creates the
 * menus in display order through menuBar()'s addMenu and addItem. It stores each returned
 * reference in the matching FrmMain pointer field, then assigns a lambda to the item's Click.
 * Items made in loops (marker categories, mark-as items, date-difference units) are registered in
 * control arrays or pointer fields by their loop index, so the index the handler receives matches
 * the item's position.
 */
#include "shell/FrmMain.h"

#include "base/MarkerPalette.h"
#include "markings/FrmIcons.h"
#include "markings/MarkerTable.h"
#include "notes/FrmFUT.h"
#include "notes/FrmNoteList.h"
#include "notes/FrmPref.h"
#include "notes/FrmSearch.h"
#include "reminders/FrmBDay.h"

using namespace platform;

namespace {
// Combines an optional modifier with a key into one QKeySequence. With no modifier it gives plain
// keys such as F1.
QKeySequence key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    return QKeySequence(m | k);
}
} // namespace

// The menu bar, in its order; commands of windows that other parts of the program provide are attached by
// them.
void FrmMain::buildMenus() {
    // A reference to the form's own bar. Every addMenu and addItem hangs its menu under this bar
    // or under one of its menus.
    Menu& bar = menuBar();

    mnuFile = &bar.addMenu("mnuFile", "&File");
    mnuFileCreateTemplate = &mnuFile->addItem("mnuFileCreateTemplate", "&Create/Modify 1 Month Calendar Template");
    mnuFileSave = &mnuFile->addMenu("mnuFileSave", "&Save");
    mnuFileSaveTemplate = &mnuFileSave->addItem("mnuFileSaveTemplate", "Save 1 Month Calendar Template",
                                                key(Qt::Key_T, Qt::ControlModifier));
    mnuFileSaveCalendar =
        &mnuFileSave->addItem("mnuFileSaveCalendar", "Save This Month's Icons", key(Qt::Key_S, Qt::ControlModifier));
    mnuFilePrintCalendar =
        &mnuFile->addItem("mnuFilePrintCalendar", "&Print 1 Month Calendar", key(Qt::Key_P, Qt::ControlModifier));
    mnuFilePrintCalendarNoIcons =
        &mnuFile->addItem("mnuFilePrintCalendarNoIcons", "Print 1 Month Calendar &Without Icons");
    mnuFileOpenFUT = &mnuFile->addItem("mnuFileOpenFUT", "Open &Frequently Used Terms");
    // The lambdas capture this, so each click reaches the handler of this window.
    mnuFilePrintCalendar->Click = [this] { mnuFilePrintCalendar_Click(); };
    // This item and the Edit List item under Manage open the same window.
    mnuFileOpenFUT->Click = [] { OpenFrequentTermsWindow(); };
    mnuFilePrintCalendarNoIcons->Click = [this] { mnuFilePrintCalendarNoIcons_Click(); };
    mnuFileCreateTemplate->Click = [this] { mnuFileCreateTemplate_Click(); };
    mnuFileSaveTemplate->Click = [this] { mnuFileSaveTemplate_Click(); };
    mnuFileSaveCalendar->Click = [this] { mnuFileSaveCalendar_Click(); };

    mnuEdit = &bar.addMenu("mnuEdit", "&Edit");
    mnuEditFind = &mnuEdit->addItem("mnuEditFind", "&Find", key(Qt::Key_F, Qt::ControlModifier));
    mnuEditDeleteMarks = &mnuEdit->addItem("mnuEditDeleteMarks", "Delete this Years Marks");
    // Find opens the search window directly, with no FrmMain handler in between.
    mnuEditFind->Click = [] { frmSearch().Show(); };
    mnuEditMarks = &mnuEdit->addMenu("mnuEditMarks", "Displayed Marks");
    mnuEditMarksHideAll = &mnuEditMarks->addItem("mnuEditMarksHideAll", "Hide (Uncheck) All Marks");
    mnuEditMarksShowAll = &mnuEditMarks->addItem("mnuEditMarksShowAll", "Show (Check) All Marks");
    // The category items take their captions from the marker table when it is read; until then they carry
    // the design captions, ticked as displayed.
    for (int i = 0; i < MarkerSlotCount; ++i) {
        Menu& m = mnuEditMarks->addItem("mnuEditMark", QString::fromLatin1(DesignMarkerCaptions[i]));
        // Every category starts ticked, matching "displayed" until the marker table says
        // otherwise.
        m.setChecked(true);
        // Adding at key i makes mnuEditMark[i] the same item whose Click passes i.
        mnuEditMark.add(i, &m);
        // i is captured by value, so each item sends its own index, not the loop's final value.
        m.Click = [this, i] { mnuEditMark_Click(i); };
    }
    mnuEditMarkerSaveSettings = &mnuEditMarks->addItem("mnuEditMarkerSaveSettings", "Save the Above Settings");
    mnuEditDeleteMarks->Click = [this] { mnuEditDeleteMarks_Click(); };
    mnuEditMarksHideAll->Click = [this] { mnuEditMarksHideAll_Click(); };
    mnuEditMarksShowAll->Click = [this] { mnuEditMarksShowAll_Click(); };
    mnuEditMarkerSaveSettings->Click = [this] { mnuEditMarkerSaveSettings_Click(); };

    mnuCal = &bar.addMenu("mnuCal", "Calendar &View");
    // The F1, F6 and F12 keys match the month counts 1, 6 and 12 that these items pass to
    // SwitchView.
    mnuCalOneMonth = &mnuCal->addItem("mnuCalOneMonth", "Show 1 Month Calendar", key(Qt::Key_F1));
    mnuCalSixMonths = &mnuCal->addItem("mnuCalSixMonths", "Show 6 Month Calendar", key(Qt::Key_F6));
    mnuCalOneYear = &mnuCal->addItem("mnuCalOneYear", "Show 1 Year Calendar", key(Qt::Key_F12));
    mnuCalOneMonth->Click = [this] { mnuCalOneMonth_Click(); };
    mnuCalSixMonths->Click = [this] { mnuCalSixMonths_Click(); };
    mnuCalOneYear->Click = [this] { mnuCalOneYear_Click(); };

    mnuOpt = &bar.addMenu("mnuOpt", "&Options");
    mnuOptUser = &mnuOpt->addMenu("mnuOptUser", "&User Options");
    mnuOptNetworkShare = &mnuOptUser->addItem("mnuOptNetworkShare", "Change Network Share Drive");
    mnuOptUserShowFUTPref = &mnuOptUser->addItem("mnuOptUserShowFUTPref", "Change Frequently Used Terms Options");
    mnuOptCreateShortcut = &mnuOptUser->addItem("mnuOptCreateShortcut", "Create Shortcut for this Program");
    mnuOptNetworkShare->Click = [this] { mnuOptNetworkShare_Click(); };
    mnuOptCreateShortcut->Click = [this] { mnuOptCreateShortcut_Click(); };

    mnuDateOptions = &mnuOpt->addMenu("mnuDateOptions", "&Date Options");
    mnuOptDateQuickMark = &mnuDateOptions->addItem("mnuOptDateQuickMark", "Quick Mark Selected Date",
                                                   key(Qt::Key_Q, Qt::ControlModifier));
    mnuOptDateMarkAsMenu = &mnuDateOptions->addMenu("mnuOptDateMarkAsMenu", "Mark Selected Date as...");
    // These items take the first MarkAsItemCount design captions, indexed the same way as the
    // category items, but they are not ticked.
    for (int i = 0; i < MarkAsItemCount; ++i) {
        Menu& m = mnuOptDateMarkAsMenu->addItem("mnuOptDateMarkAs", QString::fromLatin1(DesignMarkerCaptions[i]));
        mnuOptDateMarkAs.add(i, &m);
        m.Click = [this, i] { mnuOptDateMarkAs_Click(i); };
    }
    mnuOptDateClearMark = &mnuDateOptions->addItem("mnuOptDateClearMark", "Clear Mark from Selected Date");
    mnuOptDateAttachHoverText = &mnuDateOptions->addItem("mnuOptDateAttachHoverText", "Attach Mouse Over (Hover) Note");
    mnuOptDateOpenNotes = &mnuDateOptions->addItem("mnuOptDateOpenNotes", "Open Notes for Selected Date");
    mnuOptDateSetAlert = &mnuDateOptions->addItem("mnuOptDateSetAlert", "Set Alert for Selected Date");
    mnuOptDateShowIcons = &mnuDateOptions->addItem("mnuOptDateShowIcons", "View Insertable Icons");
    mnuOptDateRemoveIcon = &mnuDateOptions->addItem("mnuOptDateRemoveIcon", "Remove Selected Icon");
    mnuOptDateRemoveAll = &mnuDateOptions->addItem("mnuOptDateRemoveAll", "Remove All Icons");
    mnuOptDateQuickMark->Click = [this] { mnuOptDateQuickMark_Click(); };
    mnuOptDateClearMark->Click = [this] { mnuOptDateClearMark_Click(); };
    mnuOptDateAttachHoverText->Click = [this] { mnuOptDateAttachHoverText_Click(); };
    mnuOptDateOpenNotes->Click = [this] { mnuOptDateOpenNotes_Click(); };
    mnuOptDateSetAlert->Click = [this] { mnuOptDateSetAlert_Click(); };
    mnuOptDateShowIcons->Click = [this] { mnuOptDateShowIcons_Click(); };
    mnuOptDateRemoveIcon->Click = [this] { mnuOptDateRemoveIcon_Click(); };
    mnuOptDateRemoveAll->Click = [this] { mnuOptDateRemoveAll_Click(); };

    mnuOptCal = &mnuOpt->addMenu("mnuOptCal", "Calendar Options");
    // Starts unchecked. Its handler flips the check mark and copies it into NumbersOffset.
    mnuOptCalNumbersOffset = &mnuOptCal->addItem("mnuOptCalNumbersOffset", "Show Numbers Offset");
    mnuOptCalNumbersOffset->Click = [this] { mnuOptCalNumbersOffset_Click(); };

    mnuManage = &bar.addMenu("mnuManage", "&Manage");
    mnuManageAlerts = &mnuManage->addItem("mnuManageAlerts", "Alerts");
    mnuManageNotes = &mnuManage->addItem("mnuManageNotes", "Notes");
    mnuManageToDo = &mnuManage->addItem("mnuManageToDo", "To Do List");
    mnuManageHolidays = &mnuManage->addItem("mnuManageHolidays", "Holidays");
    mnuManageBDays = &mnuManage->addItem("mnuManageBDays", "Birthdays");
    mnuManageBDays->Click = [this] { mnuManageBDays_Click(); };
    mnuManageIcons = &mnuManage->addItem("mnuManageIcons", "Insertable Icons");
    mnuManageFUT = &mnuManage->addMenu("mnuManageFUT", "Frequently Used Terms");
    mnuManageFUTList = &mnuManageFUT->addItem("mnuManageFUTList", "Edit List");
    mnuManageFUTPreferences = &mnuManageFUT->addItem("mnuManageFUTPreferences", "Edit Preferences");
    mnuManageFUTList->Click = [] { OpenFrequentTermsWindow(); };
    mnuManageFUTPreferences->Click = [] { frmPref().Show(); };
    mnuManageMarkers = &mnuManage->addMenu("mnuManageMarkers", "Date Markers");
    mnuManageDisplayedMarks =
        &mnuManageMarkers->addItem("mnuManageDisplayedMarks", "Select Markers to Display and Hide");
    mnuManageUserColors = &mnuManageMarkers->addItem("mnuManageUserColors", "Select Colors and Captions for Markers");
    mnuManageAlerts->Click = [this] { mnuManageAlerts_Click(); };
    mnuManageHolidays->Click = [this] { mnuManageHolidays_Click(); };
    mnuManageDisplayedMarks->Click = [this] { mnuManageDisplayedMarks_Click(); };
    mnuManageUserColors->Click = [this] { mnuManageUserColors_Click(); };
    mnuManageToDo->Click = [this] { mnuManageToDo_Click(); };
    mnuManageNotes->Click = [] { frmNoteList().Show(); };
    mnuManageIcons->Click = [] { frmIcons().Show(); };

    mnuDateFunctions = &bar.addMenu("mnuDateFunctions", "&Date Functions");
    mnuDateDiff = &mnuDateFunctions->addMenu("mnuDateDiff", "Get Time Interval Between 2 Dates");
    // One row per interval item: the control name, the menu caption, the interval code stored in
    // DateDiffInterval, the unit name shown on the window's label, and the field that receives the
    // item.
    struct Unit {
        const char* control;
        const char* caption;
        const char* code;
        const char* name;
        Menu** item;
    };
    // The table is local to buildMenus, so nothing may keep pointers into it after the function
    // returns.
    const Unit units[] = {
        {"mnuDateDiffSYears", "In Years", "yyyy", "Years", &mnuDateDiffSYears},
        {"mnuDateDiffSQuarters", "In Quarters", "q", "Quarters", &mnuDateDiffSQuarters},
        {"mnuDateDiffSMonths", "In Months", "m", "Months", &mnuDateDiffSMonths},
        {"mnuDateDiffSWeeks", "In Weeks", "w", "Weeks", &mnuDateDiffSWeeks},
        {"mnuDateDiffSDays", "In Days", "d", "Days", &mnuDateDiffSDays},
        {"mnuDateDiffSHours", "In Hours", "h", "Hours", &mnuDateDiffSHours},
        {"mnuDateDiffSMinutes", "In Minutes", "n", "Minutes", &mnuDateDiffSMinutes},
        {"mnuDateDiffSSeconds", "In Seconds", "s", "Seconds", &mnuDateDiffSSeconds},
    };
    for (const Unit& u : units) {
        Menu& m = mnuDateDiff->addItem(QString::fromLatin1(u.control), QString::fromLatin1(u.caption));
        *u.item = &m;
        // The code and name are copied into QStrings that the lambda holds by value, because the
        // table's char pointers are not kept. For example, In Quarters calls
        // DateDiffMenu_Click("q", "Quarters").
        QString code = QString::fromLatin1(u.code), name = QString::fromLatin1(u.name);
        m.Click = [this, code, name] { DateDiffMenu_Click(code, name); };
    }
    mnuOtherFunctions = &mnuDateFunctions->addMenu("mnuOtherFunctions", "Other Functions");
    // Its handler focuses txtStart only when the click is what opened the window.
    mnuNumOfDays = &mnuOtherFunctions->addItem("mnuNumOfDays", "# of Specific Weekdays in a Period");
    mnuNumOfDays->Click = [this] { mnuNumOfDays_Click(); };

    mnuTools = &bar.addMenu("mnuTools", "&Tools");
    mnuToolsAlarm = &mnuTools->addItem("mnuToolsAlarm", "Alarm Clock");
    mnuToolsAlarm->Click = [this] { mnuToolsAlarm_Click(); };

    mnuHelp = &bar.addMenu("mnuHelp", "&Help");
    mnuHelpContents = &mnuHelp->addItem("mnuHelpContents", "Help Contents");
    mnuHelpSoftwareVersion = &mnuHelp->addItem("mnuHelpSoftwareVersion", "Get Software Version");
    mnuHelpContents->Click = [this] { mnuHelpContents_Click(); };
    mnuHelpSoftwareVersion->Click = [this] { mnuHelpSoftwareVersion_Click(); };
}

// Wired in buildMenus to the Birthdays item under Manage.
void FrmMain::mnuManageBDays_Click() {
    frmBDay().Show();
}
