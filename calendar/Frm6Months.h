#pragma once

#include "platform/forms/CommandButton.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/Form.h"
#include "platform/forms/PictureBox.h"
#include <vector>

// The six-month view: six month pictures with a button above each and the Prev/Next strip.
class Frm6Months : public platform::Form {
public:
    Frm6Months();

    platform::PictureBox* picMain = nullptr;
    platform::ControlArray<platform::PictureBox> picMonth;
    platform::ControlArray<platform::CommandButton> cmdView;
    platform::PictureBox* picNav = nullptr;
    platform::CommandButton* cmdPrev = nullptr;
    platform::CommandButton* cmdNext = nullptr;

    float LastMouseX = 0;
    float LastMouseY = 0;

    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void Form_KeyDown(int& keyCode, int shift) override;
    void LoadTheMonths();
    void cmdNext_Click();
    void cmdPrev_Click();
    void cmdView_KeyDown(int index, int& keyCode, int shift);
    void cmdView_Click(int index);
    void picMonth_MouseDown(int index, int button, int shift, double x, double y);
    void picMonth_DblClick(int index);
    void picMonth_MouseMove(int index, int button, int shift, double x, double y);
    void picMain_MouseMove();
};

Frm6Months& frm6Months();
Frm6Months* frm6MonthsIfLoaded();

class CalendarView;
// The six-month window as a view.
CalendarView& sixMonthView();

// The six-month view's pictures that show `month` (1-12) of `year`, found by their tags; none while that view
// is closed.
std::vector<platform::PictureBox*> SixMonthPicturesOf(int year, int month);
