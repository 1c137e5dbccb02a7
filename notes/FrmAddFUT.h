#pragma once

#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/TextBox.h"

// Adds terms to the current list, one press of "Save" at a time; stays open for the next.
class FrmAddFUT : public platform::Form {
public:
    FrmAddFUT();

    platform::Label* lblAddFUT = nullptr;
    platform::TextBox* txtAddFUT = nullptr;
    platform::CommandButton* cmdSave = nullptr;
    platform::CommandButton* cmdClear = nullptr;
    platform::CommandButton* cmdExit = nullptr;

    void cmdSave_Click();
    void cmdClear_Click();
    void cmdExit_Click();
};

FrmAddFUT& frmAddFUT();
FrmAddFUT* frmAddFUTIfLoaded();

// Puts a typed term, blanks trimmed, into the terms window's list and saves and re-reads the list.
void AddTermToList(const QString& typed);
