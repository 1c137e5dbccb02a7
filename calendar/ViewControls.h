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

// The Prev/Next strip at (left, top) of parent, wired to the view's two step handlers.
template <class View> void AddNavStrip(View& view, QWidget* parent, double left, double top) {
    const NavStrip s = MakeNavStrip(parent, left, top);
    view.picNav = s.picNav;
    view.cmdPrev = s.cmdPrev;
    view.cmdNext = s.cmdNext;
    view.cmdPrev->Click = [&view] { view.cmdPrev_Click(); };
    view.cmdNext->Click = [&view] { view.cmdNext_Click(); };
}

// The background sheet of a six- or twelve-month view, which holds the months and the strip.
template <class View> QWidget* AddMonthSheet(View& view, QWidget* client) {
    view.picMain = new platform::PictureBox(client, QStringLiteral("picMain"));
    view.picMain->Move(0, 0, 11790, 7500);
    view.picMain->setBackColor(platform::colors::ButtonFace);
    view.picMain->MouseMove = [&view](int, int, double, double) { view.picMain_MouseMove(); };
    return view.picMain->widget();
}

// Month picture `index` of a six- or twelve-month view, its mouse wired to the view's handlers.
template <class View>
platform::PictureBox* MakeMonthPicture(View& view, QWidget* sheet, int index, platform::Color background) {
    auto* p = new platform::PictureBox(sheet, QStringLiteral("picMonth"));
    p->setBackColor(background);
    SetUpMonthPicture(*p);
    p->MouseDown = [&view, index](int b, int s, double x, double y) { view.picMonth_MouseDown(index, b, s, x, y); };
    p->MouseMove = [&view, index](int b, int s, double x, double y) { view.picMonth_MouseMove(index, b, s, x, y); };
    p->DblClick = [&view, index] { view.picMonth_DblClick(index); };
    return p;
}
