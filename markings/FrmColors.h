#pragma once

#include "platform/forms/CommandButton.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/TextBox.h"

// "Available Marker Colors": the categories' captions and colours, renamed and recoloured from a palette of
// the sixteen standard colours.
class FrmColors : public platform::Form {
public:
    FrmColors();

    platform::Label* lblMain = nullptr;
    platform::ControlArray<platform::Label> lblMarker;
    platform::PictureBox* picColors = nullptr;
    platform::ControlArray<platform::CommandButton> cmdColor;
    platform::Label* lblCaption = nullptr;
    platform::TextBox* txtEdit = nullptr;
    platform::CommandButton* cmdSave = nullptr;
    platform::CommandButton* cmdExit = nullptr;

    // The slot whose label is selected for editing.
    int16_t SelectedMarker = 0;

    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void lblMarker_Click(int index);
    void txtEdit_Change();
    void cmdColor_Click(int index);
    void cmdExit_Click();
    void cmdSave_Click();
};

FrmColors& frmColors();
FrmColors* frmColorsIfLoaded();

// The palette: button k's colour.
platform::Color PaletteColor(int index);
