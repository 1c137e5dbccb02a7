// The six-month painter: six months' numbers from the selected month on, then the overlays of the registry
// (calendar/Overlays.h): the displayed year's, and across New Year the following year's.
#include "base/ErrorReport.h"
#include "base/MainWindowPort.h"
#include "base/MarkerPalette.h"
#include "base/SetMarkerTextColor.h"
#include "base/ShellState.h"
#include "calendar/CalendarState.h"
#include "calendar/CalendarView.h"
#include "calendar/DateGrid.h"
#include "calendar/Frm6Months.h"
#include "calendar/MonthPictureDrawing.h"
#include "calendar/Overlays.h"
#include "calendar/Painters.h"
#include "platform/core/Clock.h"
#include "platform/core/DateFormat.h"
#include "platform/core/RuntimeError.h"

using namespace platform;

namespace {

constexpr int Pictures = 6;

// The tag the overlays find a month's picture by: four-digit year, two-digit month, picture index.
QString MonthTag(Date d, int picture) {
    return QString::number(year(d)) + twoDigits(month(d)) + QString::number(picture);
}

void PaintSixMonths() {
    TemplateMode = false;
    // The notes editor closes first, after its question about a changed note; the paint goes on whatever
    // the answer.
    calendarHooks().unloadNotesEditor();
    Frm6Months& f = frm6Months();
    for (int i = 0; i < Pictures; ++i) {
        f.picMonth[i].cls();
        f.picMonth[i].setVisible(false);
    }
    CurrentView = 6;

    ShowViewButtons(1);
    DisableMonthOnlyMenus();
    mainWindow().enableDeleteMarks(false);

    SpansNextYear = false;
    PrepareThisYearsCalendar();
    SetMarkerTextColor(MarkerColors[TodaySlot]);
    ThisYear = int16_t(year(SelectedDate));
    NextYear = int16_t(ThisYear + 1);

    for (int i = 0; i < Pictures; ++i)
        DrawMonthPage(f.picMonth[i], 3, 0.05, 0);

    FirstYearShown = int16_t(year(SelectedDate));
    const Date now = today();

    const Date start = dateSerial(year(SelectedDate), month(SelectedDate), 1);
    // The last day of the sixth month.
    const Date end = dateAdd(QStringLiteral("d"), -1, dateAdd(QStringLiteral("m"), Pictures, start));

    StartMonthWalk(start);
    f.cmdView[0].setCaption(MonthButtonCaption(CellDate));
    f.picMonth[0].Tag = MonthTag(CellDate, 0);

    // All six pictures are the same size and font, so the numbers are measured once.
    const DayNumberTexts numbers(f.picMonth[0]);
    const int selectedYear = year(SelectedDate);
    for (int i = 0; i < Pictures && CellDate < end;) {
        const int y = year(CellDate);
        SpansNextYear = y != selectedYear;
        SecondYear = int16_t(SpansNextYear ? y : 0);

        PictureBox& pic = f.picMonth[i];
        const int m = month(CellDate);
        // Today by the clock at the time of painting: a view left open past midnight boxes the new day.
        const int todaysDay = ShowTodayMark && y == year(now) && m == month(now) ? day(now) : 0;
        for (int v = 1; v <= 31 && month(CellDate) == m; ++v) {
            const int c = CellColumn - 1;
            const int r = int(CellRow) - 1;
            Color colour = colors::Black;
            if (v == todaysDay) {
                DrawDayBox(pic, c, r, MarkerColors[TodaySlot]);
                colour = TextColor;
            }
            PrintAt(pic, MultiMonthNumberPlace(c, r, numbers.width(v), numbers.height(), NumbersOffset),
                    numbers.text(v), colour);
            StepToNextDay();
        }

        StartMonthWalk(CellDate);
        if (++i >= Pictures) break;
        f.cmdView[i].setCaption(MonthButtonCaption(CellDate));
        f.picMonth[i].Tag = MonthTag(CellDate, i);
    }

    for (int i = 0; i < Pictures; ++i)
        f.picMonth[i].setVisible(true);

    PaintOverlays(OverlayYear::This, sixMonthView());
    mainWindow().hideTemplateLabel();

    // Across New Year the following year's months are laid over from its own grid and files (the registry
    // paints the marks first there, then the holidays and birthdays), and that year's notes are read.
    if (SpansNextYear) {
        AssignNextYearsDateholders();
        PaintOverlays(OverlayYear::Next, sixMonthView());
        calendarHooks().readNextYearsNotes();
    }

    f.Show();
    SetCalendarCaption(QString::number(year(SelectedDate)));
}

} // namespace

void Show6MonthCalendar() {
    try {
        PaintSixMonths();
    } catch (const RuntimeError& e) {
        ReportError(QStringLiteral("Show6MonthCalendar"), e.number(), e.description());
    }
}
