#include "shell/FrmMain.h"

#include "calendar/CalendarState.h"
#include "calendar/DateGrid.h"
#include "notes/ToDoStore.h"
#include "platform/core/Clock.h"
#include "platform/core/Dates.h"
#include "platform/core/RuntimeError.h"
#include "platform/core/Text.h"
#include "reminders/RemindersState.h"

using namespace platform;

namespace {

// The record index that a pending-list item carries after its last character of code 224; -1 when the
// item carries none.
int pendingIndex(const QString& item) {
    const int at = int(item.lastIndexOf(chr(224)));
    if (at < 0) return -1;
    bool ok = false;
    const int i = item.mid(at + 1).trimmed().toInt(&ok);
    return ok ? i : -1;
}

} // namespace

void FrmMain::lstAlerts_Click() {
    const int i = pendingIndex(lstAlerts->Text());
    // The list may have been filled from an older reading of the alerts.
    if (i < 0 || i >= int(AlertDates.size())) return;
    lblAlertDate->setCaption(QStringLiteral("Alert Date = ") + formatDate(AlertDates[size_t(i)], QStringLiteral("dd/mm/yy")));
}

void FrmMain::lstBirthdays_Click(int index) {
    const int i = pendingIndex(lstBirthdays[index].Text());
    if (i < 0 || i >= int(BirthdayRecords.size())) return;
    const QString dm = BirthdayRecords[size_t(i)].DayMonth;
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
        ShowPendingAlertsOnly = PendingAlertCount > 0;
        // The alert manager joins here.
        return;
    }
    // Any other button ignores the pending alerts until they are read again.
    cmdAlert->setCaption(QStringLiteral("Alerts Ignored"));
    cmdAlert->setBackColor(colors::ButtonFace);
    imgAlert[0].setPicture(imgAlert[1].Picture());
}

void FrmMain::imgAlert_Click(int) {
    ShowPendingAlertsOnly = true;
    // The alert manager joins here.
}

void FrmMain::imgBDay_Click(int) {
    // The birthday manager joins here.
}

void FrmMain::lstTasks_Click() {
    const QString item = lstTasks->Text();
    if (mid(item, 11, 5) != QStringLiteral("Notes")) return;
    try {
        // The item's date belongs to the month the list shows.
        SelectedDate = cDateInYear(left(item, 8), year(TaskListDate));
        SetDateVariables();
        // The notes editor joins here.
    } catch (const RuntimeError&) {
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
