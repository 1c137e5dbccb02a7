/*
 * Runs the twelve-month window as a form and as a CalendarView whose picture k shows month k of
 * the displayed year, so month lookups index picMonth directly. The constructor builds picture and
 * button 0, hidden, and registers factories. LoadTheMonths then uses these to load 1 to 11.
 * Form_Load sizes the sheet, loads the months and sets the open flag, which Form_Unload clears.
 * Form_Resize does the layout: three rows of four, with the nav strip in the bottom-right corner
 * of December's picture.
 */
#include "calendar/FrmYear.h"

#include "base/MainWindowPort.h"
#include "calendar/CalendarState.h"
#include "calendar/CalendarView.h"
#include "calendar/MonthPictureDrawing.h"
#include "calendar/Painters.h"
#include "calendar/ViewControls.h"

using namespace platform;

namespace {
FormSlot<FrmYear> slot;

// The twelve months of the displayed year, picture k showing month k.
class YearView final : public CalendarView {
public:
    int months() const override { return 12; }
    int buttonIndex() const override { return 2; }
    void paint() override { Show1YearCalendar(); }
    bool isOpen() const override { return YearViewOpen; }
    void close() override {
        if (FrmYear* f = frmYearIfLoaded()) Unload(*f);
    }
    PictureBox& picture(int index) override { return frmYear().picMonth[index]; }
    std::vector<PictureBox*> picturesOf(int, int monthIndex) override {
        FrmYear* f = frmYearIfLoaded();
        if (!f) return {};
        // There is no exists check here. It relies on LoadTheMonths having made all twelve once
        // the form is loaded.
        return {&f->picMonth[monthIndex]};
    }
    PictureBox* currentCellPicture() override {
        FrmYear* f = frmYearIfLoaded();
        // CurrentCellMonth may name a picture that does not exist, so it is checked first.
        return f && f->picMonth.exists(CurrentCellMonth) ? &f->picMonth[CurrentCellMonth] : nullptr;
    }
    void paintDay(int year, int monthIndex, int column, int row, int day, Color colour, Color textColour) override {
        for (PictureBox* p : picturesOf(year, monthIndex))
            PrintBoxedDay(*p, column, row, day, colour, textColour);
    }
    // Only this view asks for the date to be cleared while the pointer is over the heading band.
    bool clearsDateOnHeadingBand() const override { return true; }
};
} // namespace

FrmYear& frmYear() {
    return slot.get();
}
FrmYear* frmYearIfLoaded() {
    return slot.ifLoaded();
}
CalendarView& yearView() {
    static YearView view;
    return view;
}

FrmYear::FrmYear() : Form(QStringLiteral("frmYear"), FormKind::MdiChild, &mainWindow().frame()) {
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
        // Each button captures its index, so a click names the month it stands over.
        b->Click = [this, i] { cmdMonth_Click(i); };
        b->MouseMove = [this, i](int bt, int s, double x, double y) { cmdMonth_MouseMove(i, bt, s, x, y); };
        return b;
    };
    picMonth.setFactory(makePicture);
    cmdMonth.setFactory(makeButton);
    picMonth.add(0, makePicture(0));
    cmdMonth.add(0, makeButton(0));

    // The strip is added while only picture 0 exists, which is why LoadTheMonths raises it
    // afterwards.
    AddNavStrip(*this, sheet, 9930, 6765);
}

void FrmYear::Form_Load() {
    YearViewOpen = true;
    picMain->Move(0, 0, 11790, 7500);
    LoadTheMonths();
    setWindowState(WindowState::Maximized);
}

void FrmYear::LoadTheMonths() {
    // Index 0 comes from the constructor, so loading starts at 1.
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
    // Lays out the pictures after picture 0 in steps of 2925, wrapping after every fourth. Picture
    // 0 ends at 2850, so k = 1 goes to left 3060, k = 2 to 5985 and k = 3 to 8910. Then (3 + 1) %
    // 4 == 0 resets left to 150 and top to 2460, so k = 4 starts row two at top 2790.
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
    // Aligns the strip's bottom-right corner with that of picture 11.
    picNav->Move(picMonth[11].Left() + picMonth[11].Width() - picNav->Width(),
                 picMonth[11].Top() + picMonth[11].Height() - picNav->Height());
}

void FrmYear::Form_Unload(int&) {
    YearViewOpen = false;
}
