// The twelve-month painter: the year's numbers with today boxed, then the overlays of the registry
// (calendar/Overlays.h) over them.
#include "base/ErrorReport.h"
#include "base/MainWindowPort.h"
#include "base/MarkerPalette.h"
#include "base/SetMarkerTextColor.h"
#include "base/ShellState.h"
#include "calendar/CalendarState.h"
#include "calendar/CalendarView.h"
#include "calendar/DateGrid.h"
#include "calendar/FrmYear.h"
#include "calendar/MonthPictureDrawing.h"
#include "calendar/Overlays.h"
#include "calendar/Painters.h"
#include "platform/core/RuntimeError.h"

using namespace platform;

namespace {

constexpr int Months = 12;

void PaintYear() {
    TemplateMode = false;
    // The notes editor closes first, after its question about a changed note; the paint goes on whatever
    // the answer.
    calendarHooks().unloadNotesEditor();
    // The window itself carries no drawing; touching it loads it, and a loaded view shows itself.
    FrmYear& f = frmYear();
    if (!f.Visible()) f.Show();
    SpansNextYear = false;
    PrepareThisYearsCalendar();
    CurrentView = 12;

    ShowViewButtons(2);
    DisableMonthOnlyMenus();
    mainWindow().enableDeleteMarks(true);

    ThisYear = int16_t(year(SelectedDate));
    FirstYearShown = ThisYear;
    NextYear = int16_t(ThisYear + 1);
    SecondYear = NextYear;
    SpansNextYear = false;
    SetMarkerTextColor(MarkerColors[TodaySlot]);

    // The months stay hidden while they are drawn and overlaid, and appear together at the end.
    for (int k = 0; k < Months; ++k) {
        f.picMonth[k].cls();
        f.picMonth[k].setVisible(false);
        f.cmdMonth[k].setVisible(false);
    }
    for (int k = 0; k < Months; ++k)
        DrawMonthPage(f.picMonth[k], 2, 0, 0);

    // Today as it was at start-up: a program left running past midnight keeps boxing that day here.
    const int todaysMonth = ShowTodayMark && year(TodaysDate) == ThisYear ? month(TodaysDate) - 1 : -1;
    const int todaysDay = day(TodaysDate);
    const DayNumberTexts numbers(f.picMonth[0]);
    for (int k = 0; k < Months; ++k) {
        PictureBox& pic = f.picMonth[k];
        for (int c = 0; c < 7; ++c) {
            for (int r = 0; r < 6; ++r) {
                const QString& cell = ThisYearsDateHolders[size_t(k)][size_t(c)][size_t(r)];
                if (cell.at(0) == QChar(0)) continue;
                const int v = cell.left(2).toInt();
                Color colour = colors::Black;
                if (k == todaysMonth && v == todaysDay) {
                    DrawDayBox(pic, c, r, MarkerColors[TodaySlot]);
                    colour = TextColor;
                }
                PrintAt(pic, MultiMonthNumberPlace(c, r, numbers.width(v), numbers.height(), false), numbers.text(v),
                        colour);
            }
        }
    }

    // Row 3 of column 3 holds a day in every month.
    for (int k = 0; k < Months; ++k)
        f.cmdMonth[k].setCaption(MonthButtonCaption(cDateInYear(ThisYearsDateHolders[size_t(k)][3][3], ThisYear)));

    PaintOverlays(OverlayYear::This, yearView());

    mainWindow().hideTemplateLabel();
    for (int k = 0; k < Months; ++k) {
        f.picMonth[k].setVisible(true);
        f.cmdMonth[k].setVisible(true);
    }
    SetCalendarCaption(QString::number(year(SelectedDate)));
}

} // namespace

void Show1YearCalendar() {
    try {
        PaintYear();
    } catch (const RuntimeError& e) {
        ReportError(QStringLiteral("Show1YearCalendar"), e.number(), e.description());
    }
}
