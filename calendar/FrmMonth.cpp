/*
 * Runs the one-month window as a form and as a CalendarView. The view offers its single picture
 * only for the selected month. It paints day numbers in colour, without boxes, and not at all in
 * template mode. The constructor builds the month picture with the nav strip inside it, hidden
 * weekday labels, the icon factory, and a left panel of message labels with a scroll bar.
 * Form_Load loads the rest of the labels and tells calendarHooks. Form_Resize fixes the picture's
 * size and scale, then shows or hides the left panel by the window's width. Drops and icon mouse
 * events are all handed to calendarHooks.
 */
#include "calendar/FrmMonth.h"

#include "base/MainWindowPort.h"
#include "calendar/CalendarState.h"
#include "calendar/CalendarView.h"
#include "calendar/MonthPictureDrawing.h"
#include "calendar/MonthSummaries.h"
#include "calendar/Overlays.h"
#include "calendar/Painters.h"
#include "calendar/ViewControls.h"

using namespace platform;

namespace {
FormSlot<FrmMonth> slot;

// The one month: the day numbers take the marks' colours, and the view carries the icons and the message list.
class MonthView final : public CalendarView {
public:
    int months() const override { return 1; }
    int buttonIndex() const override { return 0; }
    void paint() override { Show1MonthCalendar(); }
    bool isOpen() const override { return MonthViewOpen; }
    void close() override {
        if (FrmMonth* f = frmMonthIfLoaded()) Unload(*f);
    }
    // The index is ignored because there is only one picture, and frmMonth() is used here rather
    // than the IfLoaded lookup.
    PictureBox& picture(int) override { return *frmMonth().picMonth; }
    std::vector<PictureBox*> picturesOf(int, int monthIndex) override {
        FrmMonth* f = frmMonthIfLoaded();
        // Compares the 0-based index with the 1-based SelectedMonth, so SelectedMonth 5 matches
        // index 4. The year is not checked.
        if (!f || monthIndex + 1 != SelectedMonth) return {};
        return {f->picMonth};
    }
    PictureBox* currentCellPicture() override {
        FrmMonth* f = frmMonthIfLoaded();
        return f ? f->picMonth : nullptr;
    }
    // The text colour is ignored, because this view prints the number itself in the mark's colour.
    void paintDay(int year, int monthIndex, int column, int row, int day, Color colour, Color) override {
        // The template shows January in the selected month's cells: nothing of the month belongs there.
        if (TemplateMode) return;
        for (PictureBox* p : picturesOf(year, monthIndex))
            PrintMonthViewDay(*p, column, row, day, colour);
    }
    bool boxesDays() const override { return false; }
    bool showsTemplate() const override { return TemplateMode; }
    bool hasIcons() const override { return true; }
    bool showsNumbersOffset() const override { return true; }
    void listMessages() override { DisplayTTTLabels(); }
    bool hoverShowsIdleOptions() const override { return false; }
};
} // namespace

FrmMonth& frmMonth() {
    return slot.get();
}
FrmMonth* frmMonthIfLoaded() {
    return slot.ifLoaded();
}
CalendarView& monthView() {
    static MonthView view;
    return view;
}

FrmMonth::FrmMonth() : Form(QStringLiteral("frmMonth"), FormKind::MdiChild, &mainWindow().frame()) {
    setCaption(QStringLiteral("1 Month View"));
    KeyPreview = true;

    picMonth = new PictureBox(client(), QStringLiteral("picMonth"));
    picMonth->Move(840, 120, 9060, 7140);
    picMonth->setBackColor(colors::White);
    SetUpMonthPicture(*picMonth);
    picMonth->MouseDown = [this](int b, int s, double x, double y) { picMonth_MouseDown(b, s, x, y); };
    picMonth->MouseMove = [this](int b, int s, double x, double y) { picMonth_MouseMove(b, s, x, y); };
    picMonth->DblClick = [this] { picMonth_DblClick(); };
    picMonth->DragDrop = [this](Control& source, double x, double y) { picMonth_DragDrop(source, x, y); };

    // The strip is placed at 0,0 here. Form_Resize moves it into the last week row.
    AddNavStrip(*this, picMonth->widget(), 0, 0);

    // Weekday names held unseen, as the window always had them.
    static const char* days[] = {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};
    // The factory hides each label it makes. Label 0 is made directly with add, which bypasses the
    // factory, so it is hidden separately just after.
    lblDay.setFactory([this](int i) {
        auto* l = new Label(picMonth->widget(), QStringLiteral("lblDay"), QString::fromLatin1(days[i]));
        l->setVisible(false);
        return l;
    });
    lblDay.add(0, new Label(picMonth->widget(), QStringLiteral("lblDay"), QString::fromLatin1(days[0])));
    lblDay[0].setVisible(false);

    // The icons on the days: pictures that size themselves to their 16 x 16 picture in a one-pixel border.
    picIcon.setFactory([this](int i) {
        auto* p = new PictureBox(picMonth->widget(), QStringLiteral("picIcon"));
        p->Move(0, 0, 270, 270);
        p->setBorder(true);
        p->setAutoSize(true);
        p->setVisible(false);
        // Each icon captures its index, so the hooks are told which icon was pressed, moved or
        // released.
        p->MouseDown = [this, i](int b, int s, double x, double y) { picIcon_MouseDown(i, b, s, x, y); };
        p->MouseMove = [this, i](int b, int s, double x, double y) { picIcon_MouseMove(i, b, s, x, y); };
        p->MouseUp = [this, i](int b, int s, double x, double y) { picIcon_MouseUp(i, b, s, x, y); };
        return p;
    });
    // Icon 0 goes through the factory with Load, unlike the labels' index 0.
    picIcon.Load(0);

    picLeft = new PictureBox(client(), QStringLiteral("picLeft"));
    picLeft->Move(120, 120, 2460, 7000);
    picLeft->setBackColor(colors::White);
    picLeft->setVisible(false);
    picTTT = new PictureBox(picLeft->widget(), QStringLiteral("picTTT"));
    picTTT->Move(0, 0, 2205, 10800);
    picTTT->setBackColor(colors::White);
    lblTTT.setFactory([this](int i) {
        auto* l = new Label(picTTT->widget(), QStringLiteral("lblTTT"));
        l->setAutoSize(true);
        // Label i is placed 300 below label 0, so label 0 must be added before any Load. For
        // example, label 3 goes to top 60 + 900 = 960.
        l->Move(lblTTT[0].Left(), lblTTT[0].Top() + 300 * i);
        l->MouseMove = [this, i](int b, int s, double x, double y) { lblTTT_MouseMove(i, b, s, x, y); };
        return l;
    });
    auto* first = new Label(picTTT->widget(), QStringLiteral("lblTTT"));
    first->setAutoSize(true);
    first->Move(60, 60);
    first->MouseMove = [this](int b, int s, double x, double y) { lblTTT_MouseMove(0, b, s, x, y); };
    lblTTT.add(0, first);
    VScroll1 = new ScrollBar(picLeft->widget(), QStringLiteral("VScroll1"));
    VScroll1->Move(2205, 0, 255, 7000);
    VScroll1->Change = [this] { VScroll1_Change(); };
}

void FrmMonth::Form_Load() {
    MonthViewOpen = true;
    // Adds labels 1 to 6, giving seven weekday labels in all.
    for (int i = 1; i <= 6; ++i)
        lblDay.Load(i);
    for (int i = 1; i <= 35; ++i)
        lblTTT.Load(i);
    calendarHooks().monthWindowLoaded();
    setWindowState(WindowState::Maximized);
}

void FrmMonth::Form_Resize() {
    picMonth->setWidth(8900);
    picMonth->setHeight(7000);
    // Sets the shared 7 x 6.75 user scale, which the drawing code and CellAtPoint work in.
    picMonth->scale(0, 0, 7, 6.75);
    // The strip sits over the right end of the last week row, where no month has a day.
    picNav->Move(picMonth->Width() - picNav->Width(), 6.4 * picMonth->Height() / 6.75);
    // At 11500 wide or less, the panel is hidden and the picture is centred. For example, a
    // ScaleWidth of 10000 gives left (10000 - 8900) / 2 = 550.
    if (Width() <= 11500) {
        picLeft->setVisible(false);
        picMonth->setLeft((ScaleWidth() - picMonth->Width()) / 2);
        return;
    }
    picLeft->Move(120, picLeft->Top(), 2460, picMonth->Height());
    // Puts the picture 120 to the right of the panel, whose right edge is 120 + 2460 = 2580.
    picMonth->setLeft(2700);
    VScroll1->Move(picLeft->Width() - 255, 0, 255, picLeft->Height());
    VScroll1->setMin(0);
    VScroll1->setMax(5400);
    // Every resize resets the message list to its top.
    VScroll1->setValue(0);
    VScroll1->setSmallChange(300);
    VScroll1->setLargeChange(5400);
    // Stops picTTT at the scroll bar's left edge, 2460 - 255 = 2205, so the lines never run under
    // the bar.
    picTTT->Move(0, 0, VScroll1->Left(), 10800);
    // The template editor keeps the panel hidden.
    if (!TemplateMode) picLeft->setVisible(true);
}

void FrmMonth::Form_Unload(int&) {
    MonthViewOpen = false;
    // The icon pictures go with the window.
    calendarHooks().monthWindowUnloaded();
}

void FrmMonth::picMonth_DragDrop(Control&, double x, double y) {
    // Hands the drop to calendarHooks with this form and the drop point in picture units.
    calendarHooks().monthDrop(*this, x, y);
}

void FrmMonth::picIcon_MouseDown(int index, int button, int, double, double) {
    calendarHooks().iconPressed(*this, index, button);
}

void FrmMonth::picIcon_MouseMove(int index, int button, int, double, double) {
    calendarHooks().iconMoved(*this, index, button);
}

void FrmMonth::picIcon_MouseUp(int, int, int, double, double) {
    calendarHooks().iconReleased(*this);
}
