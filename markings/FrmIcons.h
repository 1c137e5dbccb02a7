#pragma once

#include "platform/forms/ControlArray.h"
#include "platform/forms/Form.h"
#include "platform/forms/Image.h"
#include "platform/forms/Label.h"
#include "platform/forms/PictureBox.h"

// "Available Icons": the 96 palette pictures that are dragged onto the month view's days.
class FrmIcons : public platform::Form {
public:
    FrmIcons();

    platform::ControlArray<platform::Label> lblMain;
    platform::PictureBox* picMain = nullptr;
    platform::ControlArray<platform::Image> imgIcon;
    platform::Label* lblBills = nullptr;
    platform::Label* lblTransportation = nullptr;
    platform::Label* lblMisc = nullptr;
    platform::Label* lblAlpha = nullptr;

    // The left button went down on a palette picture, so moving with it held starts a drag.
    bool PaletteDragArmed = false;

    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void Form_KeyDown(int& keyCode, int shift) override;
    void imgIcon_MouseDown(int index, int button, int shift, double x, double y);
    void imgIcon_MouseMove(int index, int button, int shift, double x, double y);
    void imgIcon_MouseUp(int index, int button, int shift, double x, double y);
};

// Touching the palette loads it (unseen while LoadingIcons is set).
FrmIcons& frmIcons();
FrmIcons* frmIconsIfLoaded();
