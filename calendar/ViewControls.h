#pragma once

#include "platform/forms/CommandButton.h"
#include "platform/forms/PictureBox.h"

// What the three view windows build alike.
struct NavStrip {
    platform::PictureBox* picNav = nullptr;
    platform::CommandButton* cmdPrev = nullptr;
    platform::CommandButton* cmdNext = nullptr;
};

// The borderless Prev/Next strip, 1695 x 375 twips at (left, top) of parent.
NavStrip MakeNavStrip(QWidget* parent, double left, double top);
// A month picture's own font and its 7 x 6.75 user scale.
void SetUpMonthPicture(platform::PictureBox& picture);
