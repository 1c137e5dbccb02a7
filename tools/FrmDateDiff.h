#pragma once

#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/TextBox.h"

// "Date Difference": the interval between a start and an end date in one of eight units. Row 0 of the
// combos and date boxes is the start date, row 1 the end date.
class FrmDateDiff : public platform::Form {
public:
    FrmDateDiff();

    platform::Label* Label2 = nullptr;
    platform::ComboBox* cmbInterval = nullptr;
    platform::Label* Label1 = nullptr;
    platform::Label* lblInterval = nullptr;
    platform::ControlArray<platform::Label> lblStart;
    platform::ControlArray<platform::Label> lblEnd;
    platform::ControlArray<platform::ComboBox> cmbMonth;
    platform::ControlArray<platform::ComboBox> cmbDay;
    platform::ControlArray<platform::ComboBox> cmbYear;
    platform::ControlArray<platform::TextBox> txtInput;
    platform::CommandButton* cmdDateDiff = nullptr;
    platform::TextBox* txtAnswer = nullptr;

    void Form_Load() override;
    void LoadComboBoxes();
    // The six combo handlers (Change and Click of month, day and year) share one behaviour.
    void cmbDate_Change(int index);
    void txtInput_KeyDown(int index, int& keyCode, int shift);
    void txtInput_LostFocus(int index);
    void cmbInterval_Click();
    void cmdDateDiff_Click();

private:
    void CopyBoxToRow(int index);
};

FrmDateDiff& frmDateDiff();
bool frmDateDiffLoaded();
