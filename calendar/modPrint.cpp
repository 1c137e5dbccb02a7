/*
 * Prints one month calendar on a single page of the printer. Print1MonthCalendar first sets the
 * page to the month picture's units, then draws the title, weekday names and grid lines. It walks
 * the month, printing each day number and gathering that month's messages, paints the visible
 * icons, and lists up to 36 messages in two columns beneath the grid before ending the document.
 * The drawing helpers all use page coordinates, so setPageScale must run before any of them. A
 * RuntimeError thrown anywhere on the way kills the document and is reported; any other exception
 * kills the document and is rethrown.
 */
#include "calendar/modPrint.h"

#include "base/ErrorReport.h"
#include "base/PrinterProbe.h"
#include "base/ShellState.h"
#include "calendar/CalendarState.h"
#include "calendar/DateGrid.h"
#include "calendar/DayMessages.h"
#include "calendar/FrmMonth.h"
#include "calendar/Overlays.h"
#include "platform/core/Dates.h"
#include "platform/core/RuntimeError.h"
#include "platform/core/Text.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/Printer.h"

using namespace platform;

namespace {

// Two columns of MessagesPerColumn lines each, so 36 messages at most.
constexpr int PrintedMessages = 36;
constexpr int MessagesPerColumn = 18;
// The grid ends at 6.75, so the messages start below it; 18 lines at 0.17 apart reach 7 + 17 ×
// 0.17 = 9.89, inside the default page bottom of 10.5.
constexpr double MessageTop = 7;
constexpr double MessageSpacing = 0.17;
constexpr double SecondColumnLeft = 3.5;
constexpr double PageRight = 7.5; // the page runs from -0.5 to 7.5
constexpr double ColumnGap = 0.1; // kept clear before the next column
constexpr Color TemplateGrey = 0xC0C0C0;

void setFont(Surface& page, double size, bool bold) {
    page.setFontName(QStringLiteral("Arial"));
    page.setFontSize(size);
    page.setFontBold(bold);
}

void printAt(Surface& page, double x, double y, const QString& text, Color color) {
    page.setForeColor(color);
    page.setCurrentX(x);
    page.setCurrentY(y);
    page.print(text);
}

// The page keeps the month picture's own units, with half a unit of margin left and top and the room for
// the day messages below the grid.
void setPageScale(Surface& page) {
    double width = 7;
    double height = 6.75;
    if (FrmMonth* month = frmMonthIfLoaded()) {
        width = month->picMonth->scaleWidth();
        height = month->picMonth->scaleHeight();
    }
    // With the default 7 by 6.75 picture this gives the page -0.5..7.5 across and -0.5..10.5 down:
    // half a unit each side of the grid, and 3.75 below it for the messages.
    page.scale(-0.5, -0.5, -0.5 + width + 1, -0.5 + height + 4.25);
}

void printGrid(Surface& page, Date shown) {
    setFont(page, 12, false);
    const QString title =
        TemplateMode ? QStringLiteral("Monthly Template") : formatDate(shown, QStringLiteral("mmmm, yyyy"));
    // The page's centre lies at -0.5 + scaleWidth / 2; for the default width of 8 that is 3.5, the
    // middle of the seven-unit grid.
    printAt(page, page.scaleWidth() / 2 - page.textWidth(title) / 2 - 0.5, 0.1, title, colors::Black);

    setFont(page, 10, false);
    if (!TemplateMode)
        for (int c = 0; c < 7; ++c) {
            const QString& name = WeekdayAbbrev[size_t(c)];
            // Column c spans c..c+1, so each name is centred on c + 0.5 and printed between the
            // header line at 0.375 and the first row line at 0.75.
            printAt(page, c + 0.5 - page.textWidth(name) / 2, 0.475, name, colors::Black);
        }
    // Eight vertical lines bound the seven columns. The horizontal lines at 0.375 and at 0.75
    // through 6.75 make a header strip and six week rows.
    for (int x = 0; x <= 7; ++x)
        page.line(x, 0.375, x, 6.75, colors::Black);
    page.line(0, 0.375, 7, 0.375, colors::Black);
    for (int r = 0; r <= 6; ++r)
        page.line(0, r + 0.75, 7, r + 0.75, colors::Black);
}

Color templateDayColor(int day) {
    // In the template, days 1-28 print black, 29 and 30 grey, and 31 red.
    if (day == 31) return colors::Red;
    return day >= 29 ? TemplateGrey : colors::Black;
}

void printDayNumber(Surface& page, int day, Color color) {
    // CellColumn and CellRow count from 1 and are read as they stand when printDays calls this
    // during its month walk. Row r then spans r + 0.75 to r + 1.75.
    const double column = CellColumn - 1;
    const double row = CellRow - 1;
    const QString number = QString::number(day);
    // When NumbersOffset is set, a small 10-point number sits at the cell's left edge, ending at
    // row + 1. Otherwise an 18-point number is centred in the column, starting at row + 1.05.
    if (NumbersOffset) {
        setFont(page, 10, true);
        printAt(page, column + 0.05, row + 1 - page.textHeight(number), number, color);
    } else {
        setFont(page, 18, true);
        printAt(page, column + 0.5 - page.textWidth(number) / 2, row + 1.05, number, color);
    }
}

// Walks the month on the page, printing each day's number in the colour of its last message; answers the
// messages gathered on the way.
std::vector<DayMessage> printDays(Surface& page, Date shown) {
    const int shownMonth = month(shown);
    std::vector<DayMessage> messages;
    const MonthMessages monthMessages(shownMonth, DayMatch::ByDateText);
    StartMonthWalk(dateSerial(year(shown), shownMonth, 1));
    // The walk stops at day 31 or as soon as it leaves the month, so a 28-day February prints 28
    // numbers.
    for (int b = 1; b <= 31 && month(CellDate) == shownMonth; ++b) {
        Color color = colors::Black;
        if (TemplateMode) {
            color = templateDayColor(b);
        } else {
            // Only messages that addDay appends for this day can colour it; with none appended,
            // the number stays black.
            const size_t before = messages.size();
            monthMessages.addDay(b, messages);
            if (messages.size() > before) color = messages.back().color;
        }
        printDayNumber(page, b, color);
        StepToNextDay();
    }
    return messages;
}

// A message longer than its column is cut where the next column (or the page) begins.
QString fittedText(const Surface& page, const QString& text, double room) {
    // Binary search for the longest prefix that fits. keep always fits and tooMany never does; the
    // whole text was just found too wide. Example: with a 40-character line whose first 25
    // characters fit, the loop narrows 0/40 to keep 25, tooMany 26.
    if (page.textWidth(text) <= room) return text;
    qsizetype keep = 0;
    qsizetype tooMany = text.size();
    while (tooMany - keep > 1) {
        const qsizetype mid = (keep + tooMany) / 2;
        if (page.textWidth(text.left(mid)) <= room)
            keep = mid;
        else
            tooMany = mid;
    }
    return text.left(keep);
}

void printMessages(Surface& page, std::vector<DayMessage> messages) {
    setFont(page, 9, false);
    // The warning is shown before cutting, and only the first 36 gathered messages print.
    if (messages.size() > size_t(PrintedMessages)) {
        MsgBox(QStringLiteral("There are more than 36 assigned messages for the month and only the") + CrLf +
               QStringLiteral("first 36 will be printed. You may wish to hide some of the marks and") + CrLf +
               QStringLiteral("print 1 or more additional calendars. Sorry for the inconvenience."));
        messages.resize(size_t(PrintedMessages));
    }
    for (size_t k = 0; k < messages.size(); ++k) {
        // Example: k = 20 falls in the second column as its third line, at x 3.5 and y 7 + 0.17 ×
        // 2 = 7.34.
        const int inColumn = int(k) % MessagesPerColumn;
        const bool first = k < size_t(MessagesPerColumn);
        const double x = first ? 0 : SecondColumnLeft;
        const QString line = QString::number(messages[k].day) + QStringLiteral(":\t") + messages[k].text;
        // The room is 3.5 - 0.1 = 3.4 in the first column and 7.5 - 0.1 - 3.5 = 3.9 in the second.
        printAt(page, x, MessageTop + MessageSpacing * inColumn,
                fittedText(page, line, (first ? SecondColumnLeft : PageRight) - ColumnGap - x), messages[k].color);
    }
}

} // namespace

// The month's icons stand on the page where they stand on the month picture, whose units the page shares.
static void printIcons(PrinterDevice& printer) {
    // Without the month form, setPageScale used the default size and there are no icon positions
    // to copy, so nothing is painted.
    FrmMonth* f = frmMonthIfLoaded();
    if (!f) return;
    const PictureBox& month = *f->picMonth;
    for (int i = 0; i < 124; ++i) {
        // Slots the hooks report unused, or that have no control, are skipped, as are hidden ones
        // below.
        if (!calendarHooks().iconControlUsed(i) || !f->picIcon.exists(i)) continue;
        const PictureBox& icon = f->picIcon[i];
        if (!icon.Visible()) continue;
        printer.paintPicture(icon.Picture(), month.childLeft(icon), month.childTop(icon), month.childWidth(icon),
                             month.childHeight(icon));
    }
}

void Print1MonthCalendar() {
    // Checked before any job is opened, so a missing printer leaves nothing to cancel.
    if (!PrinterIsAvailable()) {
        MsgBox(QStringLiteral("Printer could not be found"));
        return;
    }
    PrinterDevice* printer = nullptr;
    // A job that fails part-way is thrown away, so the next printout starts on a clean page.
    auto abandon = [&printer] {
        // A failure before Printer() was reached has no job to kill.
        if (!printer) return;
        try {
            printer->killDoc();
        } catch (const RuntimeError&) {
            // A printer that failed mid-job may refuse the cancel too; the failure is reported below.
        }
    };
    try {
        const Date shown = TemplateMode ? TemplateDate : SelectedDate;
        // The year globals are reset from the printed month before printDays walks it;
        // SpansNextYear is cleared.
        ThisYear = int16_t(year(shown));
        NextYear = int16_t(ThisYear + 1);
        SpansNextYear = false;

        // printer is set before the first drawing call, so a throw from any later step reaches a
        // job that abandon can kill.
        printer = &Printer();
        setPageScale(*printer);
        printGrid(*printer, shown);
        const std::vector<DayMessage> messages = printDays(*printer, shown);
        if (!PrintWithoutIcons) printIcons(*printer);
        printMessages(*printer, messages);
        // endDoc is reached only after every part has printed; any throw before it skips the end
        // and abandons the job instead.
        printer->endDoc();
    } catch (const RuntimeError& e) {
        abandon();
        // A RuntimeError ends here as a report, while any other exception is passed on to the
        // caller after the job is killed.
        ReportError(QStringLiteral("Print1MonthCalendar"), e.number(), e.description());
    } catch (...) {
        abandon();
        throw;
    }
}
