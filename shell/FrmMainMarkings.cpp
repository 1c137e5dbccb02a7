// The main window's mark and icon commands: each hands over to the markings' own procedure.
#include "shell/FrmMain.h"

#include "markings/FrmColors.h"
#include "markings/FrmHolidays.h"
#include "markings/FrmMarkers.h"
#include "markings/IconCommands.h"
#include "markings/MarkCommands.h"
#include "markings/MonthIcons.h"

// Each handler forwards to one markings procedure and adds no checks of its own, so any enabling
// or validation happens in that procedure.
void FrmMain::mnuOptDateQuickMark_Click() {
    QuickMarkCurrentDay();
}
// index is the item's position in mnuOptDateMarkAs, from 0 to MarkAsItemCount - 1 as built by
// buildMenus.
void FrmMain::mnuOptDateMarkAs_Click(int index) {
    MarkCurrentDayAs(index);
}
void FrmMain::mnuOptDateAttachHoverText_Click() {
    AttachHoverTextToCurrentDay();
}
void FrmMain::mnuOptDateClearMark_Click() {
    ClearCurrentDaysMark();
}
void FrmMain::mnuEditDeleteMarks_Click() {
    DeleteThisYearsMarks();
}
// index is the category item's position in mnuEditMark, from 0 to MarkerSlotCount - 1, and is
// passed on unchanged.
void FrmMain::mnuEditMark_Click(int index) {
    ToggleMarkerCategory(index);
}
void FrmMain::mnuEditMarksHideAll_Click() {
    SetAllMarkerCategories(false);
}
void FrmMain::mnuEditMarksShowAll_Click() {
    SetAllMarkerCategories(true);
}
void FrmMain::mnuEditMarkerSaveSettings_Click() {
    SaveMarkerSettings();
}
// These three only show their windows. The windows themselves own their loading and saving.
void FrmMain::mnuManageHolidays_Click() {
    frmHolidays().Show();
}
void FrmMain::mnuManageDisplayedMarks_Click() {
    frmMarkers().Show();
}
void FrmMain::mnuManageUserColors_Click() {
    frmColors().Show();
}

// The template and month-icon commands are likewise forwarded unchanged to the markings'
// procedures.
void FrmMain::mnuFileCreateTemplate_Click() {
    CreateMonthTemplate();
}
void FrmMain::mnuFileSaveTemplate_Click() {
    SaveMonthTemplate();
}
void FrmMain::mnuFileSaveCalendar_Click() {
    Save1MonthIcons();
}
void FrmMain::mnuOptDateShowIcons_Click() {
    ShowIconPaletteOnMonth();
}
void FrmMain::mnuOptDateRemoveIcon_Click() {
    RemovePressedIcon();
}
void FrmMain::mnuOptDateRemoveAll_Click() {
    RemoveAllMonthIcons();
}
