#pragma once

#include "platform/forms/CommandButton.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/ScrollBar.h"

// The one-month view: a child window of the main window with the month picture, the Prev/Next strip inside
// it and, when the window is wide enough, the month's message list at its left.
class FrmMonth : public platform::Form {
public:
    FrmMonth();

    platform::PictureBox* picMonth = nullptr;
    platform::PictureBox* picNav = nullptr;
    platform::CommandButton* cmdPrev = nullptr;
    platform::CommandButton* cmdNext = nullptr;
    platform::ControlArray<platform::Label> lblDay;
    platform::ControlArray<platform::PictureBox> picIcon;
    platform::PictureBox* picLeft = nullptr;
    platform::PictureBox* picTTT = nullptr;
    platform::ControlArray<platform::Label> lblTTT;
    platform::ScrollBar* VScroll1 = nullptr;

    // Window variables: where the last hover that ran to its end was, and the message lines' last pointer.
    float LastMouseX = 0;
    float LastMouseY = 0;
    float LastTTTX = 0;
    float LastTTTY = 0;
    // The left button went down on a placed icon, so moving with it held starts a drag.
    bool IconDragArmed = false;
    // Where the icon being dragged stood: its day index and slot.
    int16_t MovedIconDay = 0;
    int16_t MovedIconSlot = 0;

    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(int& cancel) override;
    void Form_KeyDown(int& keyCode, int shift) override;
    void cmdNext_Click();
    void cmdPrev_Click();
    void VScroll1_Change();
    void lblTTT_MouseMove(int index, int button, int shift, double x, double y);
    void picMonth_MouseDown(int button, int shift, double x, double y);
    void picMonth_DblClick();
    void picMonth_MouseMove(int button, int shift, double x, double y);
    void picMonth_DragDrop(platform::Control& source, double x, double y);
    void picIcon_MouseDown(int index, int button, int shift, double x, double y);
    void picIcon_MouseMove(int index, int button, int shift, double x, double y);
    void picIcon_MouseUp(int index, int button, int shift, double x, double y);
};

FrmMonth& frmMonth();
// The month window when it is loaded, without loading it.
FrmMonth* frmMonthIfLoaded();

class CalendarView;
// The month window as a view.
CalendarView& monthView();
