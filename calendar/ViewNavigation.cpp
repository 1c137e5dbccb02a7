// Stepping through time in the three view windows, their keys, and the month buttons that open one month.

#include "base/MainWindowPort.h"
#include "base/ShellState.h"
#include "calendar/CalendarState.h"
#include "calendar/DateGrid.h"
#include "calendar/DaySelection.h"
#include "calendar/Frm6Months.h"
#include "calendar/FrmMonth.h"
#include "calendar/FrmYear.h"
#include "calendar/MonthSummaries.h"
#include "calendar/Painters.h"
#include "platform/core/Dates.h"
#include "platform/forms/Dialogs.h"

#include <functional>
#include <optional>

using namespace platform;

namespace {

constexpr int KeyEscape = 27;
constexpr int KeyLeft = 37;
constexpr int KeyRight = 39;

// The date a step or a month button went to: the task list follows it and the selector shows it. No day
// is selected until the person presses one, so a mark command cannot act on a cell of the old date.
void TakeViewDate(Date d) {
    SelectedDate = d;
    TaskListDate = SelectedDate;
    CurrentCellRow = -1;
    ShowDateInCombos();
}

// Right and Left step as the buttons do. The key is kept from the focused control, so that a button with
// the focus does not step a second time.
void StepByArrow(int& keyCode, const std::function<void()>& next, const std::function<void()>& prev) {
    if (keyCode == KeyRight) {
        keyCode = 0;
        next();
    } else if (keyCode == KeyLeft) {
        keyCode = 0;
        prev();
    }
}

} // namespace

// ---- One month ----

// The first of the month `months` after SelectedDate's, when the grids of the `span` months from there on
// can be built; else no step is made.
static std::optional<Date> StepTarget(int months, int span) {
    const int first = year(SelectedDate) * 12 + month(SelectedDate) - 1 + months;
    const int last = first + span - 1;
    if (!GridHoldsYear(first / 12) || !GridHoldsYear(last / 12)) return std::nullopt;
    return dateSerial(first / 12, first % 12 + 1, 1);
}

static void StepMonth(FrmMonth& f, int months) {
    std::optional<Date> target = StepTarget(months, 1);
    if (!target) return;
    if (!SaveQuestionsLetGoOn()) return;
    if (frmMonthIfLoaded() != &f) {
        // Saving the template at the question closed this window for the twelve-month view of today: the
        // step goes on from there in a new month window, the only view open.
        target = StepTarget(months, 1);
        if (!target) return;
        if (FrmYear* y = frmYearIfLoaded()) Unload(*y);
    }
    TakeViewDate(*target);
    Show1MonthCalendar();
    ListMonthTasks();
    frmMonth().picMonth->SetFocus();
}

void FrmMonth::cmdNext_Click() {
    StepMonth(*this, 1);
}
void FrmMonth::cmdPrev_Click() {
    StepMonth(*this, -1);
}

void FrmMonth::Form_KeyDown(int& keyCode, int) {
    if (keyCode == KeyEscape) {
        keyCode = 0;
        // Unsaved icons belong to this month: leaving without the question would later save them elsewhere.
        if (!SaveQuestionsLetGoOn()) return;
        Unload(*this);
        Show1YearCalendar();
        return;
    }
    StepByArrow(
        keyCode, [this] { cmdNext_Click(); }, [this] { cmdPrev_Click(); });
}

void FrmMonth::VScroll1_Change() {
    picTTT->setTop(-VScroll1->Value());
    picTTT->SetFocus();
}

void FrmMonth::lblTTT_MouseMove(int index, int, int, double x, double y) {
    // Qt repeats a move where the pointer rests; only a real move sets the tooltip.
    if (float(x) == LastTTTX && float(y) == LastTTTY) return;
    Label& line = lblTTT[index];
    line.setToolTipText(line.Caption());
    LastTTTX = float(x);
    LastTTTY = float(y);
}

// ---- Six months ----

static void StepSixMonths(Frm6Months& f, int months) {
    const std::optional<Date> target = StepTarget(months, 6);
    if (!target) return;
    TakeViewDate(*target);
    Show6MonthCalendar();
    ListMonthTasks();
    f.picMain->SetFocus();
}

void Frm6Months::cmdNext_Click() {
    StepSixMonths(*this, 6);
}
void Frm6Months::cmdPrev_Click() {
    StepSixMonths(*this, -6);
}

void Frm6Months::Form_KeyDown(int& keyCode, int) {
    if (keyCode == KeyEscape) {
        keyCode = 0;
        Unload(*this);
        Show1YearCalendar();
        return;
    }
    StepByArrow(
        keyCode, [this] { cmdNext_Click(); }, [this] { cmdPrev_Click(); });
}

void Frm6Months::cmdView_KeyDown(int, int& keyCode, int) {
    StepByArrow(
        keyCode, [this] { cmdNext_Click(); }, [this] { cmdPrev_Click(); });
}

void Frm6Months::cmdView_Click(int index) {
    // The painter names the month on the button; before a paint the button names none.
    int m = 0;
    int y = 0;
    if (!MonthOfViewCaption(cmdView[index].Caption(), m, y)) return;
    TakeViewDate(dateSerial(y, m, 1));
    SixMonthViewOpen = false;
    Show1MonthCalendar();
    ListMonthTasks();
    Unload(*this);
}

// ---- Twelve months ----

static void StepYear(FrmYear& f, int years) {
    if (!GridHoldsYear(SelectedYear + years)) return;
    TakeViewDate(dateSerial(SelectedYear + years, 1, 1));
    Show1YearCalendar();
    ListMonthTasks();
    f.picMain->SetFocus();
}

void FrmYear::cmdNext_Click() {
    StepYear(*this, 1);
}
void FrmYear::cmdPrev_Click() {
    StepYear(*this, -1);
}

void FrmYear::Form_KeyDown(int& keyCode, int) {
    StepByArrow(
        keyCode, [this] { cmdNext_Click(); }, [this] { cmdPrev_Click(); });
}

void FrmYear::cmdMonth_Click(int index) {
    // The month comes from the button, the year from the main window's year box as it stands now.
    const QString caption = cmdMonth[index].Caption();
    const std::optional<Date> first = SelectorTextsDate(caption.left(caption.indexOf(QChar(','))), QStringLiteral("1"),
                                                        mainWindow().selectorTexts().year);
    if (!first) {
        MsgBox(QStringLiteral("Invalid Date"));
        return;
    }
    CurrentCellMonth = int16_t(month(*first) - 1);
    TakeViewDate(*first);
    YearViewOpen = false;
    Show1MonthCalendar();
    ListMonthTasks();
    Unload(*this);
}

void FrmYear::cmdMonth_MouseMove(int index, int, int, double, double) {
    CommandButton& b = cmdMonth[index];
    b.setToolTipText(QStringLiteral("Go to ") + b.Caption() + QStringLiteral("'s Calendar"));
}
