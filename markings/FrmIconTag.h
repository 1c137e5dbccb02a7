/*
 * Declares the "Icon Manager" form. A right click on the icon palette fills its text box with that
 * slot's caption and its picture with the slot's picture, then shows it. Its handlers for picking
 * a picture and for saving are declared here.
 */
#pragma once

#include "platform/forms/CommandButton.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/Form.h"
#include "platform/forms/Image.h"
#include "platform/forms/Label.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/TextBox.h"

// "Icon Manager": gives one palette slot another of the 144 pictures and another caption.
class FrmIconTag : public platform::Form {
public:
    FrmIconTag();

    platform::Image* imgSelectedIcon = nullptr;
    platform::TextBox* txtTag = nullptr;
    platform::CommandButton* cmdSave = nullptr;
    platform::Label* lblSelect = nullptr;
    platform::PictureBox* picMain = nullptr;
    platform::ControlArray<platform::Image> imgIcon;

    void Form_Load() override;
    void LoadMyIcons();
    void imgIcon_Click(int index);
    void cmdSave_Click();
};

FrmIconTag& frmIconTag();
FrmIconTag* frmIconTagIfLoaded();
