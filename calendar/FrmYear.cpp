#include "calendar/FrmYear.h"

#include "calendar/CalendarState.h"
#include "calendar/ViewControls.h"
#include "shell/FrmMain.h"

using namespace platform;

namespace {
FormSlot<FrmYear> slot;
} // namespace

FrmYear& frmYear() {
    return slot.get();
}
FrmYear* frmYearIfLoaded() {
    return slot.ifLoaded();
}

FrmYear::FrmYear() : Form(QStringLiteral("frmYear"), FormKind::MdiChild, &frmMain()) {
    setCaption(QStringLiteral("12 Month View"));
    KeyPreview = true;

    QWidget* sheet = AddMonthSheet(*this, client());

    auto makePicture = [this, sheet](int i) {
        PictureBox* p = MakeMonthPicture(*this, sheet, i, colors::White);
        p->Move(150, 450, 2700, 1920);
        p->setVisible(false);
        return p;
    };
    auto makeButton = [this, sheet](int i) {
        auto* b = new CommandButton(sheet, QStringLiteral("cmdMonth"));
        b->Move(360, 120, 2355, 255);
        b->setVisible(false);
        b->Click = [this, i] { cmdMonth_Click(i); };
        b->MouseMove = [this, i](int bt, int s, double x, double y) { cmdMonth_MouseMove(i, bt, s, x, y); };
        return b;
    };
    picMonth.setFactory(makePicture);
    cmdMonth.setFactory(makeButton);
    picMonth.add(0, makePicture(0));
    cmdMonth.add(0, makeButton(0));

    AddNavStrip(*this, sheet, 9930, 6765);
}

void FrmYear::Form_Load() {
    YearViewOpen = true;
    picMain->Move(0, 0, 11790, 7500);
    LoadTheMonths();
    setWindowState(WindowState::Maximized);
}

void FrmYear::LoadTheMonths() {
    for (int i = 1; i <= 11; ++i) {
        picMonth.Load(i);
        cmdMonth.Load(i);
    }
    // The strip lies over December's picture, which was made after it.
    picNav->widget()->raise();
}

void FrmYear::Form_Resize() {
    cmdMonth[0].Move(360, 120, 2355, 255);
    picMonth[0].Move(150, 450, 2700, 1920);
    picMonth[0].scale(0, 0, 7, 6.75);
    double left = picMonth[0].Left() + picMonth[0].Width() + 210;
    double top = cmdMonth[0].Top();
    for (int k = 1; k <= 11; ++k) {
        cmdMonth[k].Move(left + 210, top);
        picMonth[k].Move(left, top + 330);
        left += 2925;
        if ((k + 1) % 4 == 0) {
            left = 150;
            top += 2340;
        }
    }
    picNav->setHeight(285);
    picNav->Move(picMonth[11].Left() + picMonth[11].Width() - picNav->Width(),
                 picMonth[11].Top() + picMonth[11].Height() - picNav->Height());
}

void FrmYear::Form_Unload(int&) {
    YearViewOpen = false;
}
