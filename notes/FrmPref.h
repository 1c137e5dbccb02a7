#pragma once

#include "platform/forms/CheckBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/TextBox.h"

// The preferences of the frequent terms: whether the editor opens the terms window, the minimised start,
// whether typed words are completed and after how many keystrokes.
class FrmPref : public platform::Form {
public:
    FrmPref();

    platform::ControlArray<platform::Label> lblAutoStartPos; // 0 before the number box, 1 after it
    platform::TextBox* txtStartPos = nullptr;
    platform::CheckBox* chkShowFUT = nullptr;
    platform::CheckBox* chkMinimizeFUT = nullptr;
    platform::CheckBox* chkACEnable = nullptr;
    platform::CommandButton* cmdExit = nullptr;
    platform::CommandButton* cmdSave = nullptr;

    void Form_Load() override;
    void txtStartPos_KeyPress(int& keyAscii);
    void txtStartPos_Change();
    void cmdSave_Click();
    void cmdExit_Click();
};

FrmPref& frmPref();
FrmPref* frmPrefIfLoaded();
