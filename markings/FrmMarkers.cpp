/*
 * Builds the "Marker Options" form. Box 0 is made in the constructor; the others are made on load
 * by the control array's factory, hidden at box 0's place, then laid out in two columns and set
 * from MarkerHidden. Clicking a box updates MarkerHidden and the main window's category tick, then
 * paints the year's markings again. BulkChange keeps the box handlers from acting while code sets
 * the boxes. Check All and Un-Check All set every box and the table at once, and Save rereads the
 * marker colours only when saving them succeeds.
 */
#include "markings/FrmMarkers.h"

#include "base/MainWindowPort.h"
#include "base/ShellState.h"
#include "calendar/CalendarState.h"
#include "calendar/CalendarView.h"
#include "calendar/MonthSummaries.h"
#include "calendar/Painters.h"
#include "markings/DateMarks.h"
#include "markings/Holidays.h"
#include "markings/MarkerTable.h"
#include "markings/MarkingsState.h"
#include "markings/MonthIcons.h"
#include "reminders/BirthdayMarks.h"

using namespace platform;

namespace {
FormSlot<FrmMarkers> slot;

// The year's holidays, birthdays and marks painted again over the open view, each year in that order.
void RedrawMarkings() {
    DisplayThisYearsHolidays();
    ReadAndMarkBirthdays();
    ReadAndDisplayThisYearsMarks();
    // The following year's markings are painted only while the shown range reaches into it.
    if (SpansNextYear) {
        DisplayNextYearsHolidays();
        ReadAndMarkNextYearsBirthdays();
        ReadAndDisplayNextYearsMarks();
    }
}
} // namespace

FrmMarkers& frmMarkers() {
    return slot.get();
}
FrmMarkers* frmMarkersIfLoaded() {
    return slot.ifLoaded();
}

FrmMarkers::FrmMarkers() : Form(QStringLiteral("frmMarkers")) {
    setCaption(QStringLiteral("Marker Options"));
    setMaxButton(false);

    Label1 = new Label(client(), QStringLiteral("Label1"), QStringLiteral("Check Which Markers to Display"));
    Label1->Move(120, 120, 3915, 195);

    auto* first = new CheckBox(client(), QStringLiteral("chkMarker"));
    first->Move(120, 480, 2415, 255);
    chkMarker.add(0, first);
    first->Click = [this] { chkMarker_Click(0); };
    // chkMarker.Load(i) calls this factory, so each new box copies box 0's size and position and
    // starts hidden until LoadCheckBoxes places it.
    chkMarker.setFactory([this](int i) {
        auto* b = new CheckBox(client(), QStringLiteral("chkMarker"));
        b->Move(chkMarker[0].Left(), chkMarker[0].Top(), chkMarker[0].Width(), chkMarker[0].Height());
        b->setVisible(false);
        b->Click = [this, i] { chkMarker_Click(i); };
        return b;
    });

    struct Button {
        const char* caption;
        double left, width;
    };
    const Button checks[] = {{"Check All", 60, 1215}, {"Un-Check All", 1380, 1515}};
    for (int i = 0; i < 2; ++i) {
        auto* b = new CommandButton(client(), QStringLiteral("cmdCheck"), QString::fromLatin1(checks[i].caption));
        b->Move(checks[i].left, 2880, checks[i].width, 255);
        cmdCheck.add(i, b);
        b->Click = [this, i] { cmdCheck_Click(i); };
    }
    cmdSave = new CommandButton(client(), QStringLiteral("cmdSave"), QStringLiteral("Save This Setting"));
    cmdSave->Move(3000, 2880, 1755, 255);
    cmdSave->Click = [this] { cmdSave_Click(); };
    cmdExit = new CommandButton(client(), QStringLiteral("cmdExit"), QStringLiteral("Exit"));
    cmdExit->Move(4860, 2880, 555, 255);
    cmdExit->Click = [this] { cmdExit_Click(); };

    setClientSizeCentred(5490, 3195);
}

void FrmMarkers::Form_Load() {
    LoadCheckBoxes();
}

void FrmMarkers::LoadCheckBoxes() {
    const double w = chkMarker[0].Width();
    const double x = chkMarker[0].Left();
    for (int i = 1; i < MarkerSlotCount; ++i)
        chkMarker.Load(i);
    // Boxes 1 to 6 stack 300 below each other; with box 0 at 480, box 6 sits at 480 + 6 × 300 =
    // 2280.
    for (int i = 1; i <= 6; ++i)
        chkMarker[i].setTop(chkMarker[i - 1].Top() + 300);
    // Box 7 onward form a second column at w + x + 150 = 2415 + 120 + 150 = 2685, each level with
    // the box seven before it (box 7 with box 0, box 13 with box 6).
    for (int i = 7; i < MarkerSlotCount; ++i) {
        chkMarker[i].setLeft(w + x + 150);
        chkMarker[i].setTop(chkMarker[i - 7].Top());
    }
    // The boxes show the table as it stands, as Check All sets them: no box's handler acts on it.
    const bool wasBulk = BulkChange;
    // The earlier value is restored afterwards rather than cleared, so a load inside a bulk change
    // keeps BulkChange set.
    BulkChange = true;
    for (int i = 0; i < MarkerSlotCount; ++i) {
        chkMarker[i].setCaption(MarkerNames[size_t(i)]);
        chkMarker[i].setVisible(true);
        chkMarker[i].setValue(MarkerHidden[size_t(i)] ? 0 : 1);
    }
    BulkChange = wasBulk;
}

void FrmMarkers::chkMarker_Click(int index) {
    if (BulkChange) return;
    // Value already holds the state the click produced.
    const bool ticked = chkMarker[index].Value() == 1;
    // For the category that decides today's mark, the repaint must be allowed first; a refusal
    // leaves MarkerHidden and the tick as they were.
    if (DecidesTodaysMark(index) && !MayRepaintMonthIcons()) {
        // Cancelled: the box goes back to what it showed.
        BulkChange = true;
        chkMarker[index].setValue(ticked ? 0 : 1);
        BulkChange = false;
        return;
    }
    // Hidden is the inverse of ticked.
    MarkerHidden[size_t(index)] = !ticked;
    mainWindow().tickCategory(index, ticked);
    // During start-up the markings are not repainted here.
    if (!StartingUp) RedrawMarkings();
    if (DecidesTodaysMark(index)) {
        ShowTodayMark = !MarkerHidden[size_t(index)];
        RepaintCurrentView();
    }
    // The open view's message list is rebuilt to match the new visibility.
    if (CalendarView* view = currentView()) view->listMessages();
}

void FrmMarkers::cmdCheck_Click(int index) {
    const bool show = index == 0;
    // A refusal returns before any box or table entry changes.
    if (!MayRepaintMonthIcons()) return;
    // Set so the box handlers fired by setValue below return at once.
    BulkChange = true;
    MainWindowPort& main = mainWindow();
    for (int i = 0; i < MarkerSlotCount; ++i) {
        chkMarker[i].setValue(show ? 1 : 0);
        main.tickCategory(i, show);
        MarkerHidden[size_t(i)] = !show;
    }
    // Today's mark follows the bulk choice without asking DecidesTodaysMark.
    ShowTodayMark = show;
    RepaintCurrentView();
    RedrawMarkings();
    // Cleared outright after the redraw, not restored to an earlier value.
    BulkChange = false;
    if (CalendarView* view = currentView()) view->listMessages();
}

void FrmMarkers::cmdSave_Click() {
    SaveHiddenMarkers = true;
    // The colours are read back only when SaveMarkerColors reports success.
    if (SaveMarkerColors()) ReadMarkerColors();
}

void FrmMarkers::cmdExit_Click() {
    Unload(*this);
}
