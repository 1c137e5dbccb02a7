// What the subsystems ask of the main window, written onto its controls.
#include "shell/FrmMain.h"

#include "base/ShellState.h"
#include "calendar/CalendarState.h"
#include "platform/core/Dates.h"
#include "platform/forms/Menu.h"
#include "platform/forms/Surface.h"

using namespace platform;

// Subsystems get the main window itself as the form they work with.
Form& FrmMain::frame() {
    return *this;
}

void FrmMain::showCaption(const QString& caption) {
    setCaption(caption);
}

// The month box gets the locale's month name, and the day box always two digits, so the fifth day
// shows as "05".
void FrmMain::showSelectedDate() {
    cmbMonth->setText(formatDate(SelectedDate, QStringLiteral("mmmm")));
    cmbDay->setText(formatDate(SelectedDate, QStringLiteral("dd")));
    cmbYear->setText(formatDate(SelectedDate, QStringLiteral("yyyy")));
}

// The texts are passed back as typed, unchecked, in the order month, day, year.
MainWindowPort::SelectorTexts FrmMain::selectorTexts() {
    return {cmbMonth->Text(), cmbDay->Text(), cmbYear->Text()};
}

bool FrmMain::readSelectorDate() {
    return ReadSelectorDate();
}

void FrmMain::setDateText(const QString& text) {
    txtDate->setText(text);
}

// Only the button whose index equals pressed shows its down picture; any other value, such as -1,
// shows all three unfocused.
void FrmMain::showViewButtons(int pressed) {
    for (int i = 0; i < 3; ++i)
        imgCal[i].setPicture(i == pressed ? imgCalDown[i].Picture() : imgCalNoFocus[i].Picture());
}

void FrmMain::showIdleOptions() {
    for (int i = 0; i < 2; ++i)
        imgOpt[i].setPicture(imgOptNoFocus[i].Picture());
}

// Only the second option image reflects whether a note exists; the first is left as it is.
void FrmMain::showNoteExists(bool exists) {
    imgOpt[1].setPicture(exists ? imgOptExists[1].Picture() : imgOptNoFocus[1].Picture());
}

// Quick mark and clear mark exclude each other: a marked day offers only clearing, an unmarked day
// only marking.
void FrmMain::enableMarkCommands(bool dayMarked) {
    mnuOptDateQuickMark->setEnabled(!dayMarked);
    mnuOptDateClearMark->setEnabled(dayMarked);
}

void FrmMain::enableHoverTextCommand(bool enabled) {
    mnuOptDateAttachHoverText->setEnabled(enabled);
}

void FrmMain::enableRemoveIcon(bool enabled) {
    mnuOptDateRemoveIcon->setEnabled(enabled);
}

void FrmMain::popUpDateMenu() {
    PopupMenu(*mnuDateOptions);
}

// Saving a template and saving a calendar are never enabled together here; remove-all is always
// switched off, and enableRemoveAllIcons is needed to turn it back on.
void FrmMain::enableMonthCommands(bool templateMode) {
    mnuOptCal->setEnabled(true);
    mnuOptDateRemoveAll->setEnabled(false);
    mnuFileSaveTemplate->setEnabled(templateMode);
    mnuFileSaveCalendar->setEnabled(!templateMode);
    for (Menu* m : {mnuFilePrintCalendar, mnuFilePrintCalendarNoIcons, mnuOptDateRemoveIcon, mnuOptDateShowIcons})
        m->setEnabled(true);
}

// Switches off every command enableMonthCommands touches, including the calendar options and
// remove-all.
void FrmMain::disableMonthCommands() {
    for (Menu* m : {mnuFileSaveTemplate, mnuFileSaveCalendar, mnuFilePrintCalendar, mnuFilePrintCalendarNoIcons,
                    mnuOptDateRemoveIcon, mnuOptDateShowIcons, mnuOptCal, mnuOptDateRemoveAll})
        m->setEnabled(false);
}

void FrmMain::enableRemoveAllIcons(bool enabled) {
    mnuOptDateRemoveAll->setEnabled(enabled);
}

void FrmMain::enableSaveTemplate() {
    mnuFileSaveTemplate->setEnabled(true);
}

void FrmMain::enableSaveCalendar() {
    mnuFileSaveCalendar->setEnabled(true);
}

void FrmMain::enableDeleteMarks(bool enabled) {
    mnuEditDeleteMarks->setEnabled(enabled);
}

void FrmMain::showTemplateLabel(const QString& caption) {
    lblTemplate->setCaption(caption);
    lblTemplate->setVisible(true);
}

void FrmMain::hideTemplateLabel() {
    lblTemplate->setVisible(false);
}

// The slot indexes the mnuEditMark array; categoryTicked and setCategoryCaption use the same slot
// numbering.
void FrmMain::tickCategory(int slot, bool ticked) {
    mnuEditMark[slot].setChecked(ticked);
}

bool FrmMain::categoryTicked(int slot) {
    return mnuEditMark[slot].Checked();
}

void FrmMain::setCategoryCaption(int slot, const QString& caption) {
    mnuEditMark[slot].setCaption(caption);
}

void FrmMain::setMarkAsCaption(int item, const QString& caption) {
    mnuOptDateMarkAs[item].setCaption(caption);
}

QString FrmMain::markAsCaption(int item) {
    return mnuOptDateMarkAs[item].Caption();
}

// The list is emptied here and addMonthTask only appends, so each month's tasks need this call
// before any of them are added.
void FrmMain::startMonthTasks(const QString& heading) {
    lstTasks->Clear();
    framTasks->setCaption(heading);
}

void FrmMain::addMonthTask(const QString& task) {
    lstTasks->AddItem(task);
}

// imgAlert[0] is the image shown, and images 1 and 2 only store pictures. One alert reads "1
// Pending Alert" and three read "3 Pending Alerts"; zero or a negative count shows the no-alerts
// state.
void FrmMain::showPendingAlertCount(int count) {
    if (count > 0) {
        cmdAlert->setBackColor(colors::Yellow);
        cmdAlert->setToolTipText(QStringLiteral("Left Click to View, Right Click to Ignore."));
        cmdAlert->setCaption(QString::number(count) +
                             (count == 1 ? QStringLiteral(" Pending Alert") : QStringLiteral(" Pending Alerts")));
        imgAlert[0].setPicture(imgAlert[2].Picture());
        imgAlert[0].setToolTipText(QStringLiteral("Alerts Exist"));
    } else {
        cmdAlert->setBackColor(colors::ButtonFace);
        cmdAlert->setToolTipText(QStringLiteral("Left Click to view all Alerts."));
        cmdAlert->setCaption(QStringLiteral("No Pending Alerts"));
        imgAlert[0].setPicture(imgAlert[1].Picture());
        imgAlert[0].setToolTipText(QStringLiteral("No Alerts Exist"));
    }
}

// The list's old contents are replaced, not merged.
void FrmMain::listPendingAlerts(const QStringList& items) {
    lstAlerts->Clear();
    for (const QString& item : items)
        lstAlerts->AddItem(item);
}

// A count below 1 shows the empty picture; 1 gives the singular tooltip, and 4 gives "4 Birthdays
// are Pending".
void FrmMain::showPendingBirthdayCount(int count) {
    Image& shown = imgBDay[0];
    if (count < 1) {
        shown.setPicture(imgBDay[1].Picture());
        shown.setToolTipText(QStringLiteral("No Birthdays Pending"));
    } else {
        shown.setToolTipText(count == 1 ? QStringLiteral("1 Birthday is Pending")
                                        : QString::number(count) + QStringLiteral(" Birthdays are Pending"));
        shown.setPicture(imgBDay[2].Picture());
    }
}

void FrmMain::listPendingBirthdays(const QStringList& items) {
    // Only the list at index 1 of lstBirthdays is filled.
    ListBox& list = lstBirthdays[1];
    list.Clear();
    for (const QString& item : items)
        list.AddItem(item);
}

// The row indexes both lblToDo and imgChkBox; done picks the checked picture and otherwise the
// unchecked one.
void FrmMain::showToDoRow(int row, const QString& text, bool done) {
    lblToDo[row].setCaption(text);
    imgChkBox[row].setPicture(done ? imgChkBoxChecked->Picture() : imgChkBoxUnChecked->Picture());
}
