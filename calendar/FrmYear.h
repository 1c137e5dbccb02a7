/*
 * Declares the twelve-month window: picMonth and cmdMonth are indexed by month 0 to 11, plus the
 * nav strip and its buttons. Only index 0 exists after construction. Form_Load has LoadTheMonths
 * make 1 to 11, and Form_Resize places them, so handlers indexing 1 to 11 need a loaded form.
 */
#pragma once

#include "platform/forms/CommandButton.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/Form.h"
#include "platform/forms/PictureBox.h"

// The twelve-month view: the year's months in three rows of four, a button above each, and the Prev/Next
// strip.
class FrmYear : public platform::Form {
public:
    FrmYear();

    platform::PictureBox* picMain = nullptr;
    platform::ControlArray<platform::PictureBox> picMonth;
    platform::ControlArray<platform::CommandButton> cmdMonth;
    platform::PictureBox* picNav = nullptr;
    platform::CommandButton* cmdPrev = nullptr;
    platform::CommandButton* cmdNext = nullptr;

    // Where the hover last ran. One pair serves all twelve pictures, and a move to the same point
    // is skipped.
    float LastMouseX = 0;
    float LastMouseY = 0;

    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(int& cancel) override;
    void Form_KeyDown(int& keyCode, int shift) override;
    void LoadTheMonths();
    void cmdNext_Click();
    void cmdPrev_Click();
    void cmdMonth_Click(int index);
    void cmdMonth_MouseMove(int index, int button, int shift, double x, double y);
    void picMonth_MouseDown(int index, int button, int shift, double x, double y);
    void picMonth_DblClick(int index);
    void picMonth_MouseMove(int index, int button, int shift, double x, double y);
    void picMain_MouseMove();
};

FrmYear& frmYear();
FrmYear* frmYearIfLoaded();

class CalendarView;
// The twelve-month window as a view.
CalendarView& yearView();
