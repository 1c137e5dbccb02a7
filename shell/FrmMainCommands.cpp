#include "shell/FrmMain.h"

#include "base/DateCombos.h"
#include "base/ShellState.h"
#include "calendar/CalendarState.h"
#include "calendar/CalendarView.h"
#include "calendar/DateGrid.h"
#include "calendar/Frm6Months.h"
#include "calendar/FrmMonth.h"
#include "calendar/FrmYear.h"
#include "calendar/MonthSummaries.h"
#include "calendar/Painters.h"
#include "calendar/modPrint.h"
#include "markings/MarkingsState.h"
#include "markings/MonthIcons.h"
#include "notes/DisplayThisNote.h"
#include "notes/FrmToDo.h"
#include "notes/NotesState.h"
#include "notes/ToDoStore.h"
#include "platform/core/Clock.h"
#include "platform/core/Dates.h"
#include "platform/core/RuntimeError.h"
#include "platform/core/Text.h"
#include "platform/forms/Dialogs.h"
#include "reminders/FrmAlert.h"
#include "reminders/RemindersState.h"
#include "tools/FrmAlarm.h"
#include "tools/FrmDateDiff.h"
#include "tools/FrmNumDays.h"
#include "tools/ToolsState.h"

#include <optional>

using namespace platform;

// The date that the selector's three boxes name; nothing when they name no day.
static std::optional<Date> selectorDate(const FrmMain& f) {
    return SelectorTextsDate(f.cmbMonth->Text(), f.cmbDay->Text(), f.cmbYear->Text());
}

bool FrmMain::ReadSelectorDate() {
    std::optional<Date> d = selectorDate(*this);
    if (!d) {
        MsgBox(QStringLiteral("Invalid Date"));
        return false;
    }
    SelectedDate = *d;
    return true;
}

// Steps shared by the view switch and the action buttons: check the date, offer to save, take the date.
static bool takeSelectorDate(FrmMain& f) {
    const std::optional<Date> d = selectorDate(f);
    if (!d) {
        MsgBox(QStringLiteral("Invalid Date"));
        return false;
    }
    if (!SaveQuestionsLetGoOn()) return false;
    SelectedDate = *d;
    SetDateVariables();
    TaskListDate = SelectedDate;
    // The cell pressed before belongs to another date: no command may act on it now.
    CurrentCellRow = -1;
    for (ComboBox* c : {f.cmbMonth, f.cmbDay, f.cmbYear})
        c->setSelLength(0);
    return true;
}

// After a paint for the selector's date, that date's cell is the current one, in the first picture and the
// displayed year.
static void PaintViewForSelectorDate(int view) {
    PaintView(view);
    FindCurrentDateCell();
    ClickedPicture = 0;
    NextYearClicked = 0;
}

void FrmMain::SwitchView(int target) {
    if (!takeSelectorDate(*this)) return;
    // Only one view window is open at a time; the target's own window is repainted, not closed.
    for (CalendarView* view : allViews())
        if (view->months() != target) view->close();
    PaintViewForSelectorDate(target);
    ListMonthTasks();
}

void FrmMain::imgCal_MouseDown(int index, int, int, double, double) {
    SwitchView(allViews()[size_t(index)]->months());
}

void FrmMain::mnuCalOneMonth_Click() {
    SwitchView(1);
}
void FrmMain::mnuCalSixMonths_Click() {
    SwitchView(6);
}
void FrmMain::mnuCalOneYear_Click() {
    SwitchView(12);
}

void FrmMain::imgOpt_Click(int index) {
    if (!takeSelectorDate(*this)) return;
    if (index == 0) {
        PaintViewForSelectorDate(CurrentView);
        ListMonthTasks();
    } else {
        ListMonthTasks();
        DisplayThisNote();
    }
}

void FrmMain::cmbSelector_KeyPress(int& keyAscii) {
    if (keyAscii == 13) {
        keyAscii = 0;
        imgOpt_Click(0);
    }
}

void FrmMain::mnuOptDateOpenNotes_Click() {
    if (!ReadSelectorDate()) return;
    SetDateVariables();
    DisplayThisNote();
}

void FrmMain::cmbYear_LostFocus() {
    const QString text = cmbYear->Text();
    if (text.size() == 4) return;
    try {
        cmbYear->setText(QString::number(year(cDate(QStringLiteral("Jan 1, ") + text))));
    } catch (const RuntimeError&) {
        cmbYear->setText(QString());
    }
}

void FrmMain::LoadComboBoxes() {
    LoadDateCombos(*cmbMonth, *cmbDay, *cmbYear);
}

// The view buttons: the current view's button pressed (normal for the month view while the template is
// edited), `raised` lifted, the rest normal.
void FrmMain::SetViewButtonPictures(int raised) {
    for (int i = 0; i < 3; ++i)
        imgCal[i].setPicture(imgCalNoFocus[i].Picture());
    const CalendarView* view = currentView();
    const int current = view && !view->showsTemplate() ? view->buttonIndex() : -1;
    if (current >= 0) imgCal[current].setPicture(imgCalDown[current].Picture());
    if (raised >= 0) imgCal[raised].setPicture(imgCalUp[raised].Picture());
}

void FrmMain::imgCal_MouseMove(int index, int, int, double, double) {
    const CalendarView* view = currentView();
    if (view && index == view->buttonIndex()) return;
    if (!view) {
        SetViewButtonPictures(-1);
        return;
    }
    SetViewButtonPictures(index);
}

void FrmMain::imgOpt_MouseMove(int index, int, int, double, double) {
    for (int i = 0; i < 2; ++i)
        imgOpt[i].setPicture(imgOptNoFocus[i].Picture());
    imgOpt[index].setPicture(imgOptUp[index].Picture());
}

void FrmMain::picTop_MouseMove(int, int, double, double) {
    for (int i = 0; i < 2; ++i)
        imgOpt[i].setPicture(imgOptNoFocus[i].Picture());
    SetViewButtonPictures(-1);
}

void FrmMain::Form_Resize() {
    if (!picRight) return;
    const double W = Width();
    const double H = Height();
    if (picRight->Width() + 11790 > W) {
        picRight->setVisible(false);
    } else {
        picRight->setVisible(true);
        framTasks->setWidth(W - (framToDo->Width() + 600));
        lstTasks->setWidth(framTasks->Width() - 300);
    }
    picBottom[1].setVisible(!(picBottom[0].Height() + 7500 + picBottom[1].Height() + 495 > H));
}

namespace {
constexpr double MinPart = 300; // the smallest usable panel or control, in twips
constexpr double HelpControlsMargin = 240;
} // namespace

void FrmMain::picRight_MouseMove(int, int, double x, double) {
    if (ResizingRightPanel) {
        const double w0 = picRight->Width();
        // The panel never leaves its controls or the calendar area without room.
        const double widest = std::max(MinPart + HelpControlsMargin, ScaleWidth() - MinPart);
        const double w = std::clamp(w0 - (x - TwipsPerPixelX), MinPart + HelpControlsMargin, widest);
        picRight->setWidth(w);
        if (w <= 5370) {
            // The controls follow the width the panel had before this move, as they always have.
            for (Control* c : std::initializer_list<Control*>{cmbHelp, txtHelp, lstAlerts, &lstBirthdays[1]})
                c->setWidth(w0 - HelpControlsMargin);
            imgHelp->setLeft(cmbHelp->Left() + cmbHelp->Width() - imgHelp->Width());
        }
        return;
    }
    picRight->setMousePointer(x > 0 && x < 75 ? MousePointer::SizeWE : MousePointer::Default);
}

void FrmMain::picRight_MouseDown(int, int, double, double) {
    ResizingRightPanel = picRight->mousePointer() == MousePointer::SizeWE;
}

void FrmMain::picRight_MouseUp(int, int, double, double) {
    ResizingRightPanel = false;
}

void FrmMain::picBottom_MouseMove(int index, int, int, double, double y) {
    if (index != 1) return;
    PictureBox& p = picBottom[1];
    if (ResizingBottomPanel) {
        const double h0 = p.Height();
        const double tallest = std::max(MinPart, ScaleHeight() - picTop->Height() - picBottom[0].Height() - MinPart);
        p.setHeight(std::clamp(h0 - (y - TwipsPerPixelY), MinPart, tallest));
        return;
    }
    p.setMousePointer(y > 0 && y < 75 ? MousePointer::SizeNS : MousePointer::Default);
}

void FrmMain::picBottom_MouseDown(int index, int, int, double, double) {
    if (index != 1) return;
    ResizingBottomPanel = picBottom[1].mousePointer() == MousePointer::SizeNS;
}

void FrmMain::picBottom_MouseUp(int index, int, int, double, double) {
    if (index == 1) ResizingBottomPanel = false;
}

void FrmMain::mnuOptCalNumbersOffset_Click() {
    if (!MayRepaintMonthIcons()) return;
    mnuOptCalNumbersOffset->setChecked(!mnuOptCalNumbersOffset->Checked());
    NumbersOffset = mnuOptCalNumbersOffset->Checked();
    // The year view does not show the offset.
    if (CalendarView* view = currentView(); view && view->showsNumbersOffset()) view->paint();
}

void FrmMain::mnuFilePrintCalendar_Click() {
    PrintWithoutIcons = false;
    Print1MonthCalendar();
}

void FrmMain::mnuFilePrintCalendarNoIcons_Click() {
    PrintWithoutIcons = true;
    Print1MonthCalendar();
}

void FrmMain::DateDiffMenu_Click(const QString& code, const QString& unitName) {
    // The code is set before the date-difference window is touched, since its load reads it.
    DateDiffInterval = code;
    const bool wasOpen = frmDateDiffLoaded();
    // Writing the label loads the window when it is not open; an open one keeps its interval list.
    frmDateDiff().lblInterval->setCaption(unitName);
    frmDateDiff().Show();
    if (!wasOpen) frmDateDiff().cmbInterval->SetFocus();
}

void FrmMain::mnuNumOfDays_Click() {
    const bool wasOpen = frmNumDaysLoaded();
    frmNumDays().Show();
    if (!wasOpen) frmNumDays().txtStart->SetFocus();
}

void FrmMain::mnuToolsAlarm_Click() {
    FrmAlarm& alarm = frmAlarm();
    alarm.Show();
}

void FrmMain::txtDate_Change() {
    const QString t = txtDate->Text();
    // The views post the grid's own "dd/mm/yy" texts, which belong to the year they show.
    if (t.size() == 8 && t[2] == QChar('/') && t[5] == QChar('/')) {
        try {
            int known = FirstYearShown > 0 ? FirstYearShown : year(now());
            // A six-month view that crosses New Year also posts days of the year after.
            if (SpansNextYear && SecondYear > 0 && t.mid(6, 2).toInt() == SecondYear % 100) known = SecondYear;
            PointedCellDate = cDateInYear(t, known);
            return;
        } catch (const RuntimeError&) {
            // No day of that year: the text is read below as a typed date, or changes nothing.
        }
    }
    if (isDate(t)) PointedCellDate = cDate(t);
}

void FrmMain::lblDate_MouseMove(int, int, double, double) {
    lblDate->setToolTipText(QStringLiteral("The time is now ") + formatDate(now(), QStringLiteral("hh:mm:ss AM/PM ")));
}

void FrmMain::mnuOptDateSetAlert_Click() {
    AlertEditDate = SelectedDate;
    AddingNewAlert = true;
    // An open manager only comes forward; it adds on this day at its next save.
    frmAlert().Show();
}

void FrmMain::mnuManageAlerts_Click() {
    ShowPendingAlertsOnly = false;
    frmAlert().Show();
}

void FrmMain::mnuManageToDo_Click() {
    // A refill would replace the open editor's unsaved edits with the file's rows.
    if (frmToDoLoaded() && ToDoChanged) {
        frmToDo().Show();
        return;
    }
    ShowToDoForm = true;
    ReadToDoList();
}
