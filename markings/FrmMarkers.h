#pragma once

#include "platform/forms/CheckBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"

// "Marker Options": one box per category, ticked while the category is displayed.
class FrmMarkers : public platform::Form {
public:
    FrmMarkers();

    platform::Label* Label1 = nullptr;
    platform::ControlArray<platform::CheckBox> chkMarker;
    platform::ControlArray<platform::CommandButton> cmdCheck;
    platform::CommandButton* cmdSave = nullptr;
    platform::CommandButton* cmdExit = nullptr;

    // True while "Check All" or "Un-Check All" sets the boxes.
    bool BulkChange = false;

    void Form_Load() override;
    // Makes boxes 1-13 beside box 0 and sets all fourteen from the marker table.
    void LoadCheckBoxes();
    void chkMarker_Click(int index);
    void cmdCheck_Click(int index);
    void cmdSave_Click();
    void cmdExit_Click();
};

FrmMarkers& frmMarkers();
FrmMarkers* frmMarkersIfLoaded();
