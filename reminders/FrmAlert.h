#pragma once

#include "platform/core/Dates.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/Menu.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/Timer.h"

#include <cstdint>
#include <optional>

// The alert manager: adds, edits and deletes the alerts, each change written to the alerts file at once and
// read back. Its full list holds every alert's line in the file's order; the date and message columns show
// the listed alerts (all, or the pending ones), and a hidden column gives each row's alert number.
class FrmAlert : public platform::Form {
public:
    FrmAlert();

    platform::Label* lblMain = nullptr;
    platform::ControlArray<platform::Label> lblStart;
    platform::ComboBox* cmbMonth = nullptr;
    platform::ComboBox* cmbDay = nullptr;
    platform::ComboBox* cmbYear = nullptr;
    platform::TextBox* txtDate = nullptr;
    platform::Label* Label1 = nullptr;
    platform::Frame* framAlert = nullptr;
    platform::ControlArray<platform::OptionButton> optValue;
    platform::TextBox* txtValue = nullptr;
    platform::Timer* tmrValueCheck = nullptr;
    platform::Label* lblList = nullptr;
    // 0 the full list (never seen), 1 the date column, 2 the message column, 3 each row's alert number.
    platform::ControlArray<platform::ListBox> lstAlerts;
    platform::Label* lblMessage = nullptr;
    platform::TextBox* txtMessage = nullptr;
    platform::CommandButton* cmdDelete = nullptr;
    platform::ControlArray<platform::CommandButton> cmdSave; // 0 "Save and Continue", 1 "Save and Exit"

    platform::Menu* mnuFile = nullptr;
    platform::Menu* mnuFileNew = nullptr;
    platform::Menu* mnuFileSave = nullptr;
    platform::Menu* mnuFileExit = nullptr;
    platform::Menu* mnuOptions = nullptr;
    platform::Menu* mnuOptDeleteOldAlerts = nullptr;
    platform::Menu* mnuView = nullptr;
    platform::Menu* mnuViewAll = nullptr;
    platform::Menu* mnuViewPending = nullptr;
    platform::Menu* mnuSort = nullptr;
    platform::Menu* mnuSortDate = nullptr;
    platform::Menu* mnuSortMessage = nullptr;

    // The row of the columns that Save and Delete act on; -1 for none.
    int32_t SelectedAlertRow = -1;
    bool AlertFormUnloading = false;

    void Form_Load() override;
    void Form_Unload(int& cancel) override;

    void LoadAlerts();
    void ParseAlert();
    void LoadComboBoxes();
    // Answers whether "Save and Exit" may close the window.
    bool Save();

    void lstAlerts_Click(int index);
    void cmbDate_Click();
    void txtDate_LostFocus();
    void txtValue_KeyPress(int& keyAscii);
    void txtValue_Change();
    void txtValue_LostFocus();
    void tmrValueCheck_Tick();
    void optValue_Click(int index);
    void cmdDelete_Click();
    void cmdSave_Click(int index);
    void mnuFileNew_Click();
    void mnuOptDeleteOldAlerts_Click();
    void mnuView_Click(bool pendingOnly);
    void mnuSortDate_Click();
    void mnuSortMessage_Click();

private:
    // The lists filled from AlertRecords; the fields are not touched.
    void FillLists();
    // After a change: write, read back, and show the result; a failed write shows the file as it is and
    // keeps the fields as typed.
    bool SaveAndReload();
    // The alert of a row of the columns: its number, and its line in the full list.
    int AlertNumberOfRow(int row) const;
    QString AlertLineOfRow(int row) const;
    // The day in txtDate: the full date the window put there, or what the person typed instead.
    std::optional<platform::Date> DateBoxDay() const;
    void ShowDateBox(platform::Date day);
    void ShowAlertDay(platform::Date day);
    void SelectFirstRow(int column);

    platform::Date DateBoxValue = 0;
    QString DateBoxText;
    bool SelectingQuietly = false;
    bool ValueMessageShown = false;
};

FrmAlert& frmAlert();
bool frmAlertLoaded();
