/*
 * Runs the six-month window both as a form and as a CalendarView. The view object answers the
 * shared calendar code: how many months it shows, which view button is its own, whether it is
 * open, and which pictures show a month. It reaches the form through the slot, and the lookups
 * that must not fail go through frm6MonthsIfLoaded. The constructor builds picture and button 0
 * and registers factories, so that LoadTheMonths can make 1 to 5. Form_Load sets the open flag
 * that isOpen reports, and Form_Unload clears it. A picture is matched to its month by a tag
 * prefix of the year and a two-digit month.
 */
#include "calendar/Frm6Months.h"

#include "base/MainWindowPort.h"
#include "calendar/CalendarState.h"
#include "calendar/CalendarView.h"
#include "calendar/MonthPictureDrawing.h"
#include "calendar/Painters.h"
#include "calendar/ViewControls.h"

using namespace platform;

namespace {
FormSlot<Frm6Months> slot;

// Six months from the selected one, which may run into the following year; the pictures carry tags that
// name the month each shows.
class SixMonthView final : public CalendarView {
public:
    int months() const override { return 6; }
    int buttonIndex() const override { return 1; }
    void paint() override { Show6MonthCalendar(); }
    bool isOpen() const override { return SixMonthViewOpen; }
    void close() override {
        // Unloads only a loaded form, so closing a view that was never opened does nothing.
        if (Frm6Months* f = frm6MonthsIfLoaded()) Unload(*f);
    }
    PictureBox& picture(int index) override { return frm6Months().picMonth[index]; }
    std::vector<PictureBox*> picturesOf(int year, int monthIndex) override {
        // Callers pass a 0-based month index, but SixMonthPicturesOf takes 1 to 12. For example,
        // index 0 becomes month 1 and the tag suffix "01".
        return SixMonthPicturesOf(year, monthIndex + 1);
    }
    PictureBox* currentCellPicture() override {
        Frm6Months* f = frm6MonthsIfLoaded();
        // ClickedPicture may name an index that was never loaded, so exists is checked before
        // indexing.
        return f && f->picMonth.exists(ClickedPicture) ? &f->picMonth[ClickedPicture] : nullptr;
    }
    bool currentCellInNextYear() const override { return NextYearClicked == 1; }
    void paintDay(int year, int monthIndex, int column, int row, int day, Color colour, Color textColour) override {
        // Paints the day on every picture whose tag names that month, and on none while the window
        // is closed.
        for (PictureBox* p : picturesOf(year, monthIndex))
            PrintBoxedDay(*p, column, row, day, colour, textColour);
    }
    bool showsNumbersOffset() const override { return true; }
    bool pressTakesDateParts() const override { return true; }
    bool hoverSetsMarkCommands() const override { return true; }
};
} // namespace

Frm6Months& frm6Months() {
    return slot.get();
}
Frm6Months* frm6MonthsIfLoaded() {
    return slot.ifLoaded();
}
CalendarView& sixMonthView() {
    static SixMonthView view;
    return view;
}

std::vector<PictureBox*> SixMonthPicturesOf(int year, int month) {
    std::vector<PictureBox*> found;
    Frm6Months* f = frm6MonthsIfLoaded();
    if (!f) return found;
    // The month is zero-padded to two digits so that prefixes cannot collide. For month 1 the
    // suffix is "01"; an unpadded "1" would also prefix the tags of months 10 to 12.
    const QString tag = QString::number(year) + QStringLiteral("%1").arg(month, 2, 10, QChar('0'));
    for (int i = 0; i < 6; ++i) {
        // Pictures 1 to 5 exist only after LoadTheMonths, so they are skipped before that.
        if (!f->picMonth.exists(i)) continue;
        PictureBox& p = f->picMonth[i];
        if (p.Tag.startsWith(tag)) found.push_back(&p);
    }
    return found;
}

Frm6Months::Frm6Months() : Form(QStringLiteral("frm6Months"), FormKind::MdiChild, &mainWindow().frame()) {
    setCaption(QStringLiteral("6 Month View"));
    KeyPreview = true;

    QWidget* sheet = AddMonthSheet(*this, client());

    // Every picture and button starts at picture 0's place. LoadTheMonths moves each one to its
    // cell.
    auto makePicture = [this, sheet](int i) {
        PictureBox* p = MakeMonthPicture(*this, sheet, i, colors::WindowBackground);
        p->Move(180, 360, 3615, 3135);
        return p;
    };
    auto makeButton = [this, sheet](int i) {
        auto* b = new CommandButton(sheet, QStringLiteral("cmdView"), QStringLiteral("View this Month's Details"));
        b->Move(240, 60, 3495, 285);
        // Each button captures its own index, so its handlers know which month it stands over.
        b->Click = [this, i] { cmdView_Click(i); };
        b->KeyDown = [this, i](int& k, int s) { cmdView_KeyDown(i, k, s); };
        return b;
    };
    // The factories are set before any Load call, because Load(i) builds control i from them.
    picMonth.setFactory(makePicture);
    cmdView.setFactory(makeButton);
    picMonth.add(0, makePicture(0));
    cmdView.add(0, makeButton(0));

    // The strip is added while only picture 0 exists, so pictures 1 to 5 end up above it.
    AddNavStrip(*this, sheet, 9780, 6840);
}

void Frm6Months::Form_Load() {
    SixMonthViewOpen = true;
    picMain->Move(0, 0, 11790, 7500);
    LoadTheMonths();
    setWindowState(WindowState::Maximized);
}

void Frm6Months::LoadTheMonths() {
    // Index 0 already exists from the constructor, so loading starts at 1.
    for (int i = 1; i <= 5; ++i) {
        picMonth.Load(i);
        cmdView.Load(i);
    }
    for (int i = 0; i <= 5; ++i) {
        const bool firstRow = i < 3;
        // Lays out two rows of three, 3840 apart. For i = 4, the column is 1 and step is 3840, so
        // the button goes to left 4080, top 3660 and the picture to left 4020, top 3990.
        const double step = 3840.0 * (i % 3);
        cmdView[i].Move(240 + step, firstRow ? 60 : 3660);
        picMonth[i].Move(180 + step, firstRow ? 360 : 3990);
        cmdView[i].setVisible(true);
        picMonth[i].setVisible(true);
    }
    picNav->setHeight(285);
    // Aligns the strip's bottom-right corner with that of picture 5.
    picNav->Move(picMonth[5].Left() + picMonth[5].Width() - picNav->Width(),
                 picMonth[5].Top() + picMonth[5].Height() - picNav->Height());
    // The strip lies over the last picture, which was made after it.
    picNav->widget()->raise();
}

void Frm6Months::Form_Unload(int&) {
    SixMonthViewOpen = false;
}
