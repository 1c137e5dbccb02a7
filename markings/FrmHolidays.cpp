/*
 * Manages one year's holiday list: HolidayListYear picks the file, LoadHolidayList reads its lines
 * into the list box and the parallel date and description arrays, and holidayFileRead records
 * whether every line parsed. Saving and removing edit the list box rows, write those rows back
 * through SaveHolidayFile, then reload from the file. The year comes from the clock on load, from
 * the combo box, or from OpenForDate. A save that succeeded sets HolidayListChanged, which makes
 * the unload show one notice.
 */
#include "markings/FrmHolidays.h"

#include "base/ErrorReport.h"
#include "base/FileNames.h"
#include "base/MainWindowPort.h"
#include "base/ShellState.h"
#include "calendar/CalendarView.h"
#include "calendar/Painters.h"
#include "markings/DateMarks.h"
#include "markings/Holidays.h"
#include "markings/MonthIcons.h"
#include "platform/core/Clock.h"
#include "platform/core/RuntimeError.h"
#include "platform/core/Text.h"
#include "platform/forms/Dialogs.h"

#include <algorithm>

using namespace platform;

namespace {
FormSlot<FrmHolidays> slot;
} // namespace

FrmHolidays& frmHolidays() {
    return slot.get();
}
FrmHolidays* frmHolidaysIfLoaded() {
    return slot.ifLoaded();
}

FrmHolidays::FrmHolidays() : Form(QStringLiteral("frmHolidays")) {
    setCaption(QStringLiteral("Holiday Manager"));
    setMaxButton(false);

    lblList = new Label(client(), QStringLiteral("lblList"), QStringLiteral("Holiday List - Click to Select"));
    lblList->Move(240, 240);
    lblList->setAutoSize(true);
    lstHolidays = new ListBox(client(), QStringLiteral("lstHolidays"), true);
    lstHolidays->Move(180, 540, 3195, 2985);
    lstHolidays->Click = [this] { lstHolidays_Click(); };

    lblYear = new Label(client(), QStringLiteral("lblYear"), QStringLiteral("Change the Year Below"));
    lblYear->Move(3600, 240);
    lblYear->setAutoSize(true);
    cmbYear = new ComboBox(client(), QStringLiteral("cmbYear"));
    cmbYear->Move(3600, 540, 1875, 315);
    cmbYear->Click = [this] { cmbYear_Click(); };
    cmdAddNew = new CommandButton(client(), QStringLiteral("cmdAddNew"), QStringLiteral("Insert New Holiday"));
    cmdAddNew->Move(3600, 960, 1875, 285);
    cmdAddNew->Click = [this] { cmdAddNew_Click(); };

    Label1 = new Label(client(), QStringLiteral("Label1"), QStringLiteral("Date"));
    Label1->Move(3660, 1380);
    Label1->setAutoSize(true);
    txtDate = new TextBox(client(), QStringLiteral("txtDate"));
    txtDate->Move(3600, 1680, 1875, 315);
    txtDate->KeyPress = [this](int& k) { txtDate_KeyPress(k); };
    lblDesc = new Label(client(), QStringLiteral("lblDesc"), QStringLiteral("Description"));
    lblDesc->Move(3660, 2100);
    lblDesc->setAutoSize(true);
    txtDesc = new TextBox(client(), QStringLiteral("txtDesc"));
    txtDesc->Move(3600, 2400, 1875, 315);
    txtDesc->KeyPress = [this](int& k) { txtDesc_KeyPress(k); };

    cmdDelete = new CommandButton(client(), QStringLiteral("cmdDelete"), QStringLiteral("Remove this Holiday"));
    cmdDelete->Move(3600, 2880, 1875, 285);
    cmdDelete->Click = [this] { cmdDelete_Click(); };
    cmdSave = new CommandButton(client(), QStringLiteral("cmdSave"), QStringLiteral("Save and Update List"));
    cmdSave->Move(3600, 3240, 1875, 285);
    cmdSave->Click = [this] { cmdSave_Click(); };

    mnuFile = &menuBar().addMenu(QStringLiteral("mnuFile"), QStringLiteral("&File"));
    mnuFileNew =
        &mnuFile->addItem(QStringLiteral("mnuFileNew"), QStringLiteral("&New Holiday List"), ctrlKey(Qt::Key_N));
    mnuFileSave = &mnuFile->addItem(QStringLiteral("mnuFileSave"), QStringLiteral("&Save"), ctrlKey(Qt::Key_S));
    mnuFileSave->Click = [this] { mnuFileSave_Click(); };
    mnuFile->hideKeepingShortcuts();

    setClientSizeCentred(5685, 3750);
}

void FrmHolidays::Form_Load() {
    // The list of the present year by the clock, whatever date the views show.
    HolidayListYear = QString::number(year(now()));
    LoadHolidayList();
    PopulateComboList();
    cmbYear->setText(HolidayListYear);
}

void FrmHolidays::Form_Unload(int&) {
    // The flag is cleared so the notice shows once for all saves made since the window opened.
    if (!HolidayListChanged) return;
    HolidayListChanged = false;
    MsgBox(QStringLiteral("Holiday List Saved. Changes will be reflected in your next calendar view."));
}

void FrmHolidays::PopulateComboList() {
    cmbYear->Clear();
    // The years reach ten years past the present, and at least 2020.
    const int last = std::max(2020, year(now()) + 10);
    for (int y = 2008; y <= last; ++y)
        cmbYear->AddItem(QString::number(y));
}

void FrmHolidays::LoadHolidayList() {
    try {
        // The count is zeroed and the list hidden before anything can fail; every exit below shows
        // the list again, and the count stays 0 unless all lines parsed.
        HolidayListCount = 0;
        lstHolidays->setVisible(false);
        lstHolidays->Clear();
        if (!HolidayFileExists(HolidayListYear)) {
            // With no file the read counts as whole, so a save may create the year's file.
            holidayFileRead.readWhole();
            MsgBox(QStringLiteral("There is no Holiday List for ") + HolidayListYear);
            lstHolidays->setVisible(true);
            txtDesc->setText(QString());
            txtDate->setText(QString());
            return;
        }
        // The list is what a save writes, so a file it does not take whole is not written over.
        try {
            HolidayListLines = ReadHolidayLines(HolidayListYear);
            HolidayListDates.clear();
            HolidayListDescriptions.clear();
            // A parse failure stops the loop with the earlier lines already in the list box and
            // arrays; stoppedAt records that the file was not taken whole, and the outer catch
            // reports it.
            for (const QString& line : HolidayListLines) {
                const HolidayRecord h = ParseHolidayLine(line);
                HolidayListDates << h.date;
                HolidayListDescriptions << h.description;
                lstHolidays->AddItem(line);
            }
            holidayFileRead.readWhole();
        } catch (const RuntimeError& e) {
            holidayFileRead.stoppedAt(e);
            throw;
        }
        HolidayListCount = int32_t(HolidayListLines.size());
        lstHolidays->setVisible(true);
        // A file without a line has no first row to select.
        if (lstHolidays->ListCount() == 0) raise(380);
        lstHolidays->setListIndex(0);
    } catch (const RuntimeError& e) {
        lstHolidays->setVisible(true);
        ReportError(QStringLiteral("LoadHolidayList"), e.number(), e.description());
    }
}

void FrmHolidays::lstHolidays_Click() {
    SelectedHolidayRow = lstHolidays->ListIndex();
    // With no row selected, SelectedHolidayRow becomes -1 and the boxes keep their text.
    if (SelectedHolidayRow < 0) return;
    // The row's own line: the list is in text order, the arrays in file order.
    const HolidayRecord row = SplitHolidayLine(lstHolidays->List(SelectedHolidayRow));
    txtDesc->setText(row.description);
    try {
        txtDate->setText(formatDate(cDateInYear(row.date, HolidayListYear.toInt()), QStringLiteral("mmm dd, yyyy")));
    } catch (const RuntimeError&) {
        // A date that cDateInYear cannot read is shown as written in the file.
        txtDate->setText(row.date);
    }
}

void FrmHolidays::cmdSave_Click() {
    // Checks run in order: a date, one the list's year has, then a description; each failure puts
    // focus back on its box and changes nothing.
    if (trim(txtDate->Text()).isEmpty()) {
        MsgBox(QStringLiteral("There's no date entered."));
        txtDate->SetFocus();
        return;
    }
    const int listYear = HolidayListYear.toInt();
    Date typed = 0;
    bool readable = true;
    try {
        // The typed year is not used: the holiday goes into the list's own year.
        typed = cDateInYear(txtDate->Text(), listYear);
    } catch (const RuntimeError&) {
        readable = false;
    }
    // A day the list's year does not have (29 February of a common year) is no date of this list.
    if (!readable || !isValidDay(listYear, month(typed), day(typed))) {
        MsgBox(QStringLiteral("Date not recognized as entered."));
        txtDate->SetFocus();
        return;
    }
    if (trim(txtDesc->Text()).isEmpty()) {
        MsgBox(QStringLiteral("Please enter a description."));
        txtDesc->SetFocus();
        return;
    }
    // Any year typed is replaced by listYear, so 4 July typed with 2019 in the 2025 list is keyed
    // by HolidayDate(4, 7, 2025).
    const QString key = HolidayDate(day(typed), month(typed), listYear);
    // A row with the same date is replaced; only the first such row is removed.
    for (int i = 0; i < lstHolidays->ListCount(); ++i) {
        if (SplitHolidayLine(lstHolidays->List(i)).date != key) continue;
        lstHolidays->RemoveItem(i);
        break;
    }
    lstHolidays->AddItem(FormatHolidayLine({key, txtDesc->Text()}));
    // HolidayListChanged is set only once the file was written; a failed save leaves the edited
    // list box on show without a reload.
    if (!SaveHolidayFile()) return;
    LoadHolidayList();
    HolidayListChanged = true;
}

void FrmHolidays::cmdDelete_Click() {
    // Only a row of the list on show can be removed.
    if (SelectedHolidayRow < 0 || SelectedHolidayRow >= lstHolidays->ListCount()) return;
    lstHolidays->RemoveItem(SelectedHolidayRow);
    if (lstHolidays->ListCount() > 0) lstHolidays->setListIndex(0);
    // Removing the last row writes a file with no lines; the reload then finds no row to select
    // and reports it.
    if (!SaveHolidayFile()) return;
    HolidayListChanged = true;
    LoadHolidayList();
}

void FrmHolidays::cmbYear_Click() {
    // The combo text is taken as the year as it stands; a year with no file shows the no-list
    // message and empties both boxes.
    HolidayListYear = cmbYear->Text();
    LoadHolidayList();
}

void FrmHolidays::cmdAddNew_Click() {
    txtDesc->setText(QString());
    txtDate->setText(QString());
    txtDate->SetFocus();
}

void FrmHolidays::txtDate_KeyPress(int& keyAscii) {
    // Enter (13) is swallowed by zeroing the key and moves focus on, so Enter walks from date to
    // description to Save.
    if (keyAscii != 13) return;
    keyAscii = 0;
    txtDesc->SetFocus();
}

void FrmHolidays::txtDesc_KeyPress(int& keyAscii) {
    if (keyAscii != 13) return;
    keyAscii = 0;
    cmdSave->SetFocus();
}

bool FrmHolidays::SaveHolidayFile() {
    try {
        // checkWhole reports and refuses the write when the last load stopped at a bad line. The
        // list box rows are written, not HolidayListLines, so row edits not yet reloaded are what
        // reaches the file.
        holidayFileRead.checkWhole();
        // The rows are the year's lines as the list reads and shows them.
        QStringList rows;
        for (int i = 0; i < lstHolidays->ListCount(); ++i)
            rows << lstHolidays->List(i);
        WriteHolidayLines(HolidayListYear, rows);
        return true;
    } catch (const RuntimeError& e) {
        ReportError(QStringLiteral("SaveHolidayFile"), e.number(), e.description());
        return false;
    }
}

void FrmHolidays::OpenForDate(Date date) {
    HolidayListYear = QString::number(year(date));
    cmbYear->setText(HolidayListYear);
    // LoadHolidayList selects the first row, so the selection is cleared after it;
    // SelectedHolidayRow is set by hand because otherwise only lstHolidays_Click sets it.
    LoadHolidayList();
    // The boxes show a new date: no row of the list stands selected for "Remove this Holiday".
    lstHolidays->setListIndex(-1);
    SelectedHolidayRow = -1;
    txtDate->setText(formatDate(date, QStringLiteral("dd mmm, yyyy")));
    txtDesc->setText(QString());
    Show();
    txtDesc->SetFocus();
}

void FrmHolidays::mnuFileSave_Click() {
    // The menu save writes the rows and repaints the view, but neither reloads the list nor sets
    // HolidayListChanged.
    if (!MayRepaintMonthIcons()) return;
    if (!SaveHolidayFile()) return;
    RepaintCurrentView();
}
