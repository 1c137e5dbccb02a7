#pragma once

#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/TextBox.h"

// Changes a term: "Save Changes" replaces the term selected in the terms window when it is pressed.
class FrmEditFUT : public platform::Form {
public:
    FrmEditFUT();

    platform::Label* lblEditFUT = nullptr;
    platform::TextBox* txtEditFUT = nullptr;
    platform::CommandButton* cmdSave = nullptr;
    platform::CommandButton* cmdExit = nullptr;

    void cmdSave_Click();
    void cmdExit_Click();
};

FrmEditFUT& frmEditFUT();
FrmEditFUT* frmEditFUTIfLoaded();
