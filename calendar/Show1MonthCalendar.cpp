// The one-month painter: the month's numbers, then the overlays of the registry (calendar/Overlays.h) over
// them; or the month template, whose icons the markings show.
#include "base/ErrorReport.h"
#include "base/MainWindowPort.h"
#include "base/MarkerPalette.h"
#include "base/ShellState.h"
#include "calendar/CalendarState.h"
#include "calendar/CalendarView.h"
#include "calendar/DateGrid.h"
#include "calendar/FrmMonth.h"
#include "calendar/MonthPictureDrawing.h"
#include "calendar/MonthSummaries.h"
#include "calendar/Overlays.h"
#include "calendar/Painters.h"
#include "platform/core/Clock.h"
#include "platform/core/RuntimeError.h"

using namespace platform;

namespace {

constexpr Color LightGrey = 0xC0C0C0;

// The template month marks the days that not every month has.
Color TemplateDayColour(int day) {
    if (day == 31) return colors::Red;
    if (day >= 29) return LightGrey;
    return colors::Black;
}

void PaintMonth() {
    // The notes editor closes first, after its question about a changed note; the paint goes on whatever
    // the answer.
    calendarHooks().unloadNotesEditor();
    FrmMonth& f = frmMonth();
    if (!f.Visible()) f.Show();
    PictureBox& pic = *f.picMonth;
    MainWindowPort& main = mainWindow();

    pic.cls();
    pic.setForeColor(colors::Black);
    calendarHooks().clearMonthIcons();
    SpansNextYear = false;

    PrepareThisYearsCalendar();
    CurrentView = 1;

    ShowViewButtons(TemplateMode ? -1 : 0);

    const Date shown = TemplateMode ? TemplateDate : SelectedDate;
    if (!TemplateMode) calendarHooks().chooseMonthIconsFile();
    main.enableMonthCommands(TemplateMode);
    main.enableDeleteMarks(false);

    ThisYear = int16_t(year(shown));
    FirstYearShown = ThisYear;
    NextYear = int16_t(ThisYear + 1);
    SecondYear = NextYear;
    SpansNextYear = false;

    if (TemplateMode) main.showCaption(QStringLiteral("Velmora Aster - ") + QStringLiteral("Modifying Template"));

    StartMonthWalk(dateSerial(year(shown), month(shown), 1));

    const QString title =
        TemplateMode ? QStringLiteral("Monthly Template") : formatDate(shown, QStringLiteral("mmmm, yyyy"));
    pic.setFontSize(10);
    PrintAt(pic, {pic.scaleWidth() / 2 - pic.textWidth(title) / 2, 0.1}, title, colors::Black);

    DrawMonthPage(pic, TemplateMode ? 0 : -1, 0.475, 0.375);
    pic.line(0, 0.375, 7, 0.3755, colors::Black);

    // Today's number takes the today colour only in the month that holds today by the clock.
    const Date now = today();
    const bool todaysMonth = !TemplateMode && SelectedYear == year(now) && SelectedMonth == month(now);
    const int todaysDay = todaysMonth && ShowTodayMark ? day(now) : 0;
    f.picNav->setVisible(!TemplateMode);

    // The numbers' font is the same for every day of one paint, so they are measured once.
    if (NumbersOffset) {
        pic.setFontSize(10);
    } else {
        pic.setFontName(QStringLiteral("MS Sans Serif"));
        pic.setFontSize(18);
        pic.setFontBold(true);
    }
    const DayNumberTexts numbers(pic);
    const int shownMonth = month(shown);
    const int monthIndex = SelectedMonth - 1;
    for (int v = 1; v <= 31 && month(CellDate) == shownMonth; ++v) {
        Color colour = colors::Black;
        if (TemplateMode)
            colour = TemplateDayColour(v);
        else if (v == todaysDay)
            colour = MarkerColors[TodaySlot];
        const int c = CellColumn - 1;
        const int r = int(CellRow) - 1;
        PrintAt(pic, MonthViewNumberPlace(c, r, numbers.width(v), numbers.height(), NumbersOffset), numbers.text(v),
                colour);
        // In template mode the template month's days take the selected month's cells, where the press and the
        // drop on the picture look for them.
        ThisYearsDateHolders[size_t(monthIndex)][size_t(c)][size_t(r)] =
            DateCellText(year(CellDate), month(CellDate), day(CellDate));
        StepToNextDay();
    }

    if (TemplateMode) {
        calendarHooks().showTemplateIcons();
        pic.setVisible(true);
        return;
    }

    // Holidays, birthdays, marks, then the month's icons.
    PaintOverlays(OverlayYear::This, monthView());
    pic.setVisible(true);

    SetCalendarCaption(formatDate(SelectedDate, QStringLiteral("mmm yyyy")));
    if (f.Width() > 10000) DisplayTTTLabels();
}

} // namespace

void Show1MonthCalendar() {
    try {
        PaintMonth();
    } catch (const RuntimeError& e) {
        ReportError(QStringLiteral("Show1MonthCalendar"), e.number(), e.description());
    }
}
