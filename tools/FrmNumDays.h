#pragma once

#include "platform/forms/CheckBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/TextBox.h"

// "Number of Specific Weekdays Within a Period": every date of one weekday between two dates, both
// included, and their count. A child window of the main window.
class FrmNumDays : public platform::Form {
public:
    FrmNumDays();

    platform::Frame* framDays = nullptr;
    platform::ControlArray<platform::OptionButton> optDay; // 0 Sunday to 6 Saturday
    platform::Label* Label1 = nullptr;
    platform::TextBox* txtStart = nullptr;
    platform::Label* Label2 = nullptr;
    platform::TextBox* txtEnd = nullptr;
    platform::CommandButton* cmdGetDays = nullptr;
    platform::Label* lblOccur = nullptr;
    platform::ListBox* lstDays = nullptr;

    void Form_Load() override;
    void CheckWhichDay();
    void optDay_Click(int index);
    void txtStart_KeyDown(int& keyCode, int shift);
    void txtStart_LostFocus();
    void txtEnd_KeyDown(int& keyCode, int shift);
    void txtEnd_LostFocus();
    void cmdGetDays_Click();
};

FrmNumDays& frmNumDays();
bool frmNumDaysLoaded();
