#include "shell/FrmMain.h"

#include "calendar/CalendarState.h"
#include "calendar/DateGrid.h"
#include "notes/DisplayThisNote.h"
#include "notes/ToDoStore.h"
#include "platform/core/Clock.h"
#include "platform/core/Dates.h"
#include "platform/core/RuntimeError.h"
#include "platform/core/Text.h"
#include "reminders/FrmAlert.h"
#include "reminders/FrmBDay.h"
#include "reminders/PendingListItem.h"
#include "reminders/RemindersState.h"

using namespace platform;

void FrmMain::lstAlerts_Click() {
    const int i = PendingItemIndex(lstAlerts->Text());
    // The list may have been filled from an older reading of the alerts.
    const AlertRecord* alert = RecordAt(AlertRecords, i);
    if (!alert) return;
    lblAlertDate->setCaption(QStringLiteral("Alert Date = ") + formatDate(alert->Day, QStringLiteral("dd/mm/yy")));
}

void FrmMain::lstBirthdays_Click(int index) {
    const BirthdayRecord* birthday = RecordAt(BirthdayRecords, PendingItemIndex(lstBirthdays[index].Text()));
    if (!birthday) return;
    const QString dm = birthday->DayMonth;
    QString shown;
    try {
        shown = formatDate(cDate(dm), QStringLiteral("dd/mm/yy"));
    } catch (const RuntimeError&) {
        // 29 February in a common year: the day and month as stored, with this year.
        const QString sep = dateSeparator();
        shown = left(dm, 2) + sep + mid(dm, 4, 2) + sep + formatDate(now(), QStringLiteral("yy"));
    }
    lblBirthdayDate->setCaption(QStringLiteral("Date = ") + shown);
}

void FrmMain::cmdAlert_MouseDown(int button, int, double, double) {
    if (button == mouse::Left) {
        ShowPendingAlertsOnly = !PendingAlerts.empty();
        frmAlert().Show();
        return;
    }
    // Any other button ignores the pending alerts until they are read again.
    cmdAlert->setCaption(QStringLiteral("Alerts Ignored"));
    cmdAlert->setBackColor(colors::ButtonFace);
    imgAlert[0].setPicture(imgAlert[1].Picture());
}

void FrmMain::imgAlert_Click(int) {
    ShowPendingAlertsOnly = true;
    frmAlert().Show();
}

void FrmMain::imgBDay_Click(int) {
    frmBDay().Show();
}

void FrmMain::lstTasks_Click() {
    const QString item = lstTasks->Text();
    if (mid(item, 11, 5) != QStringLiteral("Notes")) return;
    try {
        // The item's date belongs to the month the list shows.
        SelectedDate = cDateInYear(left(item, 8), year(TaskListDate));
        SetDateVariables();
        DisplayThisNote();
    } catch (const RuntimeError&) {
        // An item whose date cannot be read opens no note; the note's opening reports its own failures.
    }
}

void FrmMain::LoadToDo() {
    if (!ToDoRowsBuilt) {
        for (int r = 1; r <= 9; ++r) {
            imgChkBox.Load(r);
            lbl.Load(r);
            lblToDo.Load(r);
        }
        ToDoRowsBuilt = true;
    }
    for (int r = 1; r <= 9; ++r) {
        const int k = r < 5 ? r : r - 5;
        const double left0 = r < 5 ? imgChkBox[0].Left() : 5820;
        imgChkBox[r].Move(left0, imgChkBox[0].Top() + 345 * k);
        lbl[r].Move(r < 5 ? lbl[0].Left() : 5820 + 360, lbl[0].Top() + 345 * k);
        lblToDo[r].Move(r < 5 ? lblToDo[0].Left() : 5820 + 600, lblToDo[0].Top() + 345 * k);
        lbl[r].setCaption(QString::number(r + 1));
    }
    for (int r = 0; r <= 9; ++r) {
        lblToDo[r].setCaption(QString());
        lblToDo[r].setVisible(true);
        lbl[r].setVisible(true);
        imgChkBox[r].setVisible(true);
    }
    ReadToDoList();
}
