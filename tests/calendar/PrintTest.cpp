/*
 * Checks one-month printing by calling Print1MonthCalendar against a recording printer and reading
 * back the calls it made: the scale, the title, the weekday headings, the grid lines, the day
 * numbers and the day message lines, with their places, fonts, colours and pages. Every test
 * starts from March 2010 month data with the month view shown. print() clears the printer's record
 * first, so calls(), printsByText() and messageLines() see only the last job. The job counters are
 * not reset by that clear, so a test that prints twice counts both jobs. Other tests cover the
 * warning past 36 messages, template mode, a job that fails part way, a real PDF backend and the
 * menu command.
 */
#include "base/PrinterProbe.h"
#include "calendar/FrmMonth.h"
#include "calendar/modPrint.h"
#include "platform/core/ProgramInfo.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/Printer.h"
#include "platform/forms/RecordingPrinter.h"
#include "platform/forms/RecordingPrinterBackend.h"

#include "MonthDataFixture.h"
#include "support/PdfPrinterBackend.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <map>

using platform::Color;
using platform::dateSerial;
using platform::MsgResult;
using platform::RecordingPrinter;
using Call = platform::RecordingSurface::Call;

namespace {

// Compared exactly, CR LF breaks included; it is the one warning expected once a month holds more
// than 36 messages.
const QString TooManyPrinted = QStringLiteral("There are more than 36 assigned messages for the month and only the\r\n"
                                              "first 36 will be printed. You may wish to hide some of the marks and\r\n"
                                              "print 1 or more additional calendars. Sorry for the inconvenience.");

// Positions are in picture units computed in floating point, so they are compared within this
// margin rather than for equality.
constexpr double Tolerance = 1e-9;

// The midpoint between a text's left edge x and right edge x2, used to check centred text: a title
// spanning 3.0 to 4.0 gives 3.5, the middle of the seven columns.
double centreOf(const Call& c) {
    return (c.x + c.x2) / 2;
}

} // namespace

class PrintTest : public MonthDataFixture {
protected:
    // The order matters: the month data comes first, then CheckForPrinter sets PrinterAvailable,
    // and the assertion ends the test at once if no printer was found.
    void SetUp() override {
        MonthDataFixture::SetUp();
        CheckForPrinter();
        ASSERT_TRUE(PrinterAvailable);
        // The month view is up, as the print commands require.
        frmMonth();
    }

    // A dynamic_cast to a reference throws std::bad_cast rather than returning null, so a printer
    // of any other type stops the test at this point.
    RecordingPrinter& printer() { return dynamic_cast<RecordingPrinter&>(platform::Printer()); }

    // Prints with a fresh record of the printer's calls.
    const std::vector<Call>& print() {
        // Without this clear, calls left over from an earlier job in the same test would be mixed
        // into the record of this one.
        printer().surface().clearCalls();
        Print1MonthCalendar();
        return printer().calls();
    }

    // The print calls of the job, by text; a text printed twice fails the test.
    std::map<QString, Call> printsByText() {
        // emplace returns false in .second when the text is already a key; the expectation then
        // fails and the first call is kept.
        std::map<QString, Call> out;
        for (const Call& c : printer().calls("print"))
            EXPECT_TRUE(out.emplace(c.text, c).second) << c.text.toStdString();
        return out;
    }

    // The day messages printed, in order.
    std::vector<Call> messageLines() {
        std::vector<Call> out;
        // Only day messages carry a tab, as in "17:\tHoliday: St Patrick"; the title, the headings
        // and the day numbers have none.
        for (const Call& c : printer().calls("print"))
            if (c.text.contains('\t')) out.push_back(c);
        return out;
    }

    // The day number printed for day d, which in these printouts is the only print of that text.
    Call dayNumber(int d) { return printsByText().at(QString::number(d)); }
};

TEST_F(PrintTest, WithoutAPrinterNothingIsPrinted) {
    // Overrides what SetUp found, so the print takes its no-printer path; the OK answer is queued
    // for the one message it shows.
    PrinterAvailable = false;
    dialogs().answer(MsgResult::OK);
    EXPECT_TRUE(print().empty());
    ASSERT_EQ(dialogs().asked().size(), 1u);
    EXPECT_EQ(dialogs().asked()[0].text, "Printer could not be found");
    EXPECT_EQ(dialogs().asked()[0].buttons, platform::MsgButtons::OK);
    EXPECT_EQ(dialogs().asked()[0].title, platform::programTitle());
    // Neither an ended nor a killed job means no job was ever started.
    EXPECT_EQ(printer().jobsEnded() + printer().jobsKilled(), 0);
}

TEST_F(PrintTest, AQuietMonthPrintsTitleHeadingsGridAndNumbersOnOnePage) {
    const std::vector<Call>& calls = print();

    // The month picture's units, half a unit of margin, both axes stretched to the page.
    const auto scales = printer().calls("scale");
    // A single scale call: x runs from -0.5 to 7.5, half a unit of margin on each side of the
    // seven columns; y starts at -0.5 and runs to 10.5, which leaves room below the grid for the
    // messages.
    ASSERT_EQ(scales.size(), 1u);
    EXPECT_EQ(std::tuple(scales[0].x, scales[0].y, scales[0].x2, scales[0].y2), std::tuple(-0.5, -0.5, 7.5, 10.5));

    auto texts = printsByText();
    const Call& title = texts.at("March, 2010");
    EXPECT_NEAR(centreOf(title), 3.5, Tolerance);
    EXPECT_NEAR(title.y, 0.1, Tolerance);
    EXPECT_EQ(std::tuple(title.fontName, title.fontSize, title.fontBold, title.color),
              std::tuple(QString("Arial"), 12.0, false, platform::colors::Black));
    const char* days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    // Each heading is centred in its column, so Wed, with c = 3, sits at 3.5.
    for (int c = 0; c < 7; ++c) {
        const Call& h = texts.at(days[c]);
        EXPECT_NEAR(centreOf(h), c + 0.5, Tolerance) << days[c];
        EXPECT_NEAR(h.y, 0.475, Tolerance);
        EXPECT_EQ(std::tuple(h.fontName, h.fontSize, h.fontBold), std::tuple(QString("Arial"), 10.0, false));
    }

    std::vector<std::tuple<double, double, double, double>> lines;
    for (const Call& l : printer().calls("line")) {
        lines.emplace_back(l.x, l.y, l.x2, l.y2);
        EXPECT_EQ(l.color, platform::colors::Black);
    }
    // The order counts, because vectors compare element by element: eight verticals at x = 0 to 7,
    // then the top line at 0.375, then seven horizontals from 0.75 to 6.75, sixteen lines in all.
    std::vector<std::tuple<double, double, double, double>> expected;
    for (int x = 0; x <= 7; ++x)
        expected.emplace_back(x, 0.375, x, 6.75);
    expected.emplace_back(0, 0.375, 7, 0.375);
    for (int r = 0; r <= 6; ++r)
        expected.emplace_back(0, r + 0.75, 7, r + 0.75);
    EXPECT_EQ(lines, expected);

    // Each number is centred in its column and placed 1.05 below its cell's row index, so a day in
    // row 2 has y = 3.05.
    for (int d = 1; d <= 31; ++d) {
        const Call n = texts.at(QString::number(d));
        const Cell cell = cellOf(3, d);
        EXPECT_NEAR(centreOf(n), cell.column + 0.5, Tolerance) << d;
        EXPECT_NEAR(n.y, cell.row + 1.05, Tolerance) << d;
        EXPECT_EQ(std::tuple(n.fontName, n.fontSize, n.fontBold, n.color),
                  std::tuple(QString("Arial"), 18.0, true, platform::colors::Black));
    }
    EXPECT_EQ(texts.count("32"), 0u);
    EXPECT_TRUE(messageLines().empty());

    // One page, sent once.
    EXPECT_EQ(calls.back().op, "endDoc");
    EXPECT_EQ(printer().calls("newPage").size(), 0u);
    EXPECT_EQ(printer().calls("killDoc").size(), 0u);
    EXPECT_EQ(printer().jobsEnded(), 1);
    // Every text and every line of the job lands on page 1.
    for (const Call& c : calls)
        if (c.op == "print" || c.op == "line") {
            EXPECT_EQ(c.page, 1) << c.toString().toStdString();
        }
    EXPECT_TRUE(dialogs().asked().empty());
    // The day walk stops on the first day it finds outside March, which leaves CellDate one day
    // past March 31.
    EXPECT_EQ(CellDate, dateSerial(2010, 4, 1)) << "the walk ends past the month";
}

TEST_F(PrintTest, OffsetNumbersAreSmallInTheirCellsUpperLeftCorner) {
    NumbersOffset = true;
    print();
    for (int d : {1, 6, 7, 28, 31}) {
        const Call n = dayNumber(d);
        const Cell cell = cellOf(3, d);
        // Offset numbers start 0.05 in from the cell's left edge, and their bottom edge y2 meets
        // the cell's row + 1.
        EXPECT_NEAR(n.x, cell.column + 0.05, Tolerance) << d;
        EXPECT_NEAR(n.y2, cell.row + 1, Tolerance) << d;
        EXPECT_EQ(std::tuple(n.fontName, n.fontSize, n.fontBold), std::tuple(QString("Arial"), 10.0, true));
    }
}

// Two holidays on the 17th list only the first. The mark whose category is hidden (day 12), the
// mark whose colour matches no category (day 13) and the April mark are not listed, and those days
// stay black. A mark with no text prints as "Cat 13" with no colon.
TEST_F(PrintTest, DayMessagesAreListedInDayOrderAndTheNumberTakesTheLastOnesColour) {
    addHoliday(3, 17, "St Patrick");
    addHoliday(3, 17, "Second holiday of the day");
    addHoliday(3, 2, "Market day");
    addMark(3, 2, categoryColor(2), "Dentist");
    addBirthday(3, 5, "Ann");
    addBirthday(3, 5, "Bob");
    addMark(3, 9, categoryColor(13));
    addMark(3, 12, categoryColor(6), "Hidden category");
    addMark(3, 13, platform::rgb(1, 2, 3), "No category has this colour");
    addMark(4, 2, categoryColor(2), "April");
    MarkerHidden[6] = true;

    print();
    std::vector<std::pair<QString, Color>> lines;
    for (const Call& c : messageLines())
        lines.emplace_back(c.text, c.color);
    const std::vector<std::pair<QString, Color>> expected = {{"2:\tHoliday: Market day", categoryColor(8)},
                                                             {"2:\tCat 2: Dentist", categoryColor(2)},
                                                             {"5:\tBirthday: Ann", categoryColor(4)},
                                                             {"5:\tBirthday: Bob", categoryColor(4)},
                                                             {"9:\tCat 13", categoryColor(13)},
                                                             {"17:\tHoliday: St Patrick", categoryColor(8)}};
    EXPECT_EQ(lines, expected);
    const std::vector<Call> calls = messageLines();
    for (size_t k = 0; k < calls.size(); ++k) {
        EXPECT_NEAR(calls[k].x, 0, Tolerance);
        // Lines are 0.17 apart from y = 7, so the third line (k = 2) sits at 7.34.
        EXPECT_NEAR(calls[k].y, 7 + 0.17 * double(k), Tolerance);
        EXPECT_EQ(std::tuple(calls[k].fontName, calls[k].fontSize, calls[k].fontBold),
                  std::tuple(QString("Arial"), 9.0, false));
    }

    const std::map<int, Color> numberColors = {{2, categoryColor(2)},         {5, categoryColor(4)},
                                               {9, categoryColor(13)},        {17, categoryColor(8)},
                                               {12, platform::colors::Black}, {13, platform::colors::Black},
                                               {1, platform::colors::Black}};
    // Day 2 lists a holiday and then Dentist, and its number takes Dentist's colour. Day 1 has
    // nothing and stays black.
    for (const auto& [d, color] : numberColors)
        EXPECT_EQ(dayNumber(d).color, color) << d;

    // With their categories hidden, holidays and birthdays are neither listed nor colour a number.
    MarkerHidden[HolidaySlot] = true;
    MarkerHidden[BirthdaySlot] = true;
    print();
    lines.clear();
    for (const Call& c : messageLines())
        lines.emplace_back(c.text, c.color);
    EXPECT_EQ(lines, (std::vector<std::pair<QString, Color>>{{"2:\tCat 2: Dentist", categoryColor(2)},
                                                             {"9:\tCat 13", categoryColor(13)}}));
    EXPECT_EQ(dayNumber(5).color, platform::colors::Black);
    EXPECT_EQ(dayNumber(17).color, platform::colors::Black);
    EXPECT_TRUE(dialogs().asked().empty());
}

TEST_F(PrintTest, MessagesFillTwoColumnsOf18AndA37thIsLeftOutAfterAWarning) {
    // Eighteen days with two messages each make exactly 36, the most that fit, with each day's
    // holiday listed before its mark.
    for (int d = 1; d <= 18; ++d) {
        addHoliday(3, d, QStringLiteral("H%1").arg(d));
        addMark(3, d, categoryColor(1), QStringLiteral("M%1").arg(d));
    }
    print();
    std::vector<Call> lines = messageLines();
    ASSERT_EQ(lines.size(), 36u);
    for (size_t k = 0; k < 36; ++k) {
        // The first 18 lines go in the column at x = 0 and the rest at x = 3.5, each column
        // starting again at y = 7: k = 18 lies at (3.5, 7).
        EXPECT_NEAR(lines[k].x, k < 18 ? 0 : 3.5, Tolerance) << k;
        EXPECT_NEAR(lines[k].y, 7 + 0.17 * double(k % 18), Tolerance) << k;
    }
    // Index 17 is the 18th line, M9, because the lines alternate H1, M1, H2, M2 and so on; H10
    // then opens the second column.
    EXPECT_EQ(lines[17].text, "9:\tCat 1: M9");
    EXPECT_EQ(lines[18].text, "10:\tHoliday: H10");
    EXPECT_TRUE(dialogs().asked().empty());

    // A 37th message, on day 31, goes past the limit.
    addMark(3, 31, categoryColor(1), "Last");
    dialogs().answer(MsgResult::OK);
    // The calendar is already on the page while the warning is up; the messages follow it.
    size_t printedWhileAsked = 0;
    dialogs().onAsk = [&](const auto&) { printedWhileAsked = printer().calls("print").size(); };
    print();
    ASSERT_EQ(dialogs().asked().size(), 1u);
    EXPECT_EQ(dialogs().asked()[0].text, TooManyPrinted);
    EXPECT_EQ(dialogs().asked()[0].title, platform::programTitle());
    // When the warning is asked, the prints so far are 1 title, 7 headings and 31 numbers, and no
    // message line yet.
    EXPECT_EQ(printedWhileAsked, 1u + 7u + 31u);
    lines = messageLines();
    ASSERT_EQ(lines.size(), 36u);
    EXPECT_EQ(lines[35].text, "18:\tCat 1: M18");
    EXPECT_EQ(dayNumber(31).color, categoryColor(1)) << "the left-out message still colours its day";
    // Two, because this test has printed twice and clearCalls does not reset the job counters.
    EXPECT_EQ(printer().jobsEnded(), 2);
}

// Neither the March holiday nor the January mark may appear, since a template prints no messages.
TEST_F(PrintTest, TheTemplatePrintsJanuaryWithoutHeadingsOrMessages) {
    addHoliday(3, 2, "Not on a template");
    showYearOf(dateSerial(2010, 3, 15));
    addMark(1, 5, categoryColor(1), "Not on a template either");
    TemplateMode = true;
    TemplateDate = dateSerial(2010, 1, 1);

    print();
    auto texts = printsByText();
    EXPECT_EQ(texts.count("Monthly Template"), 1u);
    EXPECT_NEAR(centreOf(texts.at("Monthly Template")), 3.5, Tolerance);
    EXPECT_EQ(texts.count("Sun"), 0u);
    EXPECT_TRUE(messageLines().empty());
    // Only the "Monthly Template" title and the 31 numbers; no headings.
    EXPECT_EQ(texts.size(), 1u + 31u);
    // 1 January 2010 is a Friday.
    const Call one = texts.at("1");
    // Friday is column 5, so the centre is 5.5; row 0 gives y = 1.05.
    EXPECT_NEAR(centreOf(one), 5.5, Tolerance);
    EXPECT_NEAR(one.y, 1.05, Tolerance);
    for (int d = 1; d <= 31; ++d) {
        // Day 31 is red, days 29 and 30 take colour 0xC0C0C0, and all the others are black.
        const Color expected = d == 31 ? platform::colors::Red : d >= 29 ? Color(0xC0C0C0) : platform::colors::Black;
        EXPECT_EQ(texts.at(QString::number(d)).color, expected) << d;
    }
    EXPECT_EQ(printer().jobsEnded(), 1);
}

TEST_F(PrintTest, AFailurePartWayAbortsTheJobAndTheNextPrintoutStartsClean) {
    addHoliday(3, 2, "Market day");
    // A mark line that the print fails on while it works through the month's marks.
    addMarkLine(QStringLiteral("02:03:01:red"));
    dialogs().answer(MsgResult::OK);
    const std::vector<Call> failed = print();
    EXPECT_EQ(errorReportsOf("Print1MonthCalendar"), 1);
    EXPECT_TRUE(dialogs().asked().back().text.contains("Error Number: 13"));
    // The failed job is killed, not ended: the last call recorded is killDoc.
    EXPECT_EQ(failed.back().op, "killDoc");
    EXPECT_EQ(printer().calls("endDoc").size(), 0u);
    EXPECT_EQ(printer().jobsKilled(), 1);
    EXPECT_EQ(printer().jobsEnded(), 0);

    // Removing the bad line gives a normal printout whose record starts with the title on page 1,
    // and the one holiday gives the one message line.
    MarkLines.pop_back();
    const std::vector<Call> good = print();
    EXPECT_EQ(good.back().op, "endDoc");
    EXPECT_EQ(printer().jobsEnded(), 1);
    EXPECT_EQ(printer().calls("print").front().text, "March, 2010");
    EXPECT_EQ(printer().calls("print").front().page, 1);
    EXPECT_EQ(messageLines().size(), 1u);

    // A printer that has gone since start-up is reported the same way, and nothing is left open.
    platform::setPrinterBackend(std::make_shared<platform::RecordingPrinterBackend>(QStringList{}, QString()));
    dialogs().answer(MsgResult::OK);
    Print1MonthCalendar();
    EXPECT_EQ(errorReportsOf("Print1MonthCalendar"), 2);
    EXPECT_TRUE(dialogs().asked().back().text.contains("Error Number: 482"));
}

TEST_F(PrintTest, ARealPrintoutIsAOnePagePdf) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("month.pdf");
    // A backend that writes a real PDF file into the temporary directory, which is deleted with
    // dir at the end of the test.
    platform::setPrinterBackend(std::make_shared<PdfPrinterBackend>(pdf));
    // Checked again so that PrinterAvailable reflects the new backend.
    CheckForPrinter();
    ASSERT_TRUE(PrinterAvailable);
    addHoliday(3, 17, "St Patrick");
    addMark(3, 2, categoryColor(2), "Dentist");

    Print1MonthCalendar();
    EXPECT_TRUE(dialogs().asked().empty());
    EXPECT_EQ(pdfPageCount(pdf), 1);
}

TEST_F(PrintTest, ThePrintCommandOfTheMonthViewPrintsTheMonthShown) {
    FrmMain& f = frmMain();
    f.Show();
    // The menu clicks need the main window to be active first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.window()));
    ASSERT_TRUE(f.mnuCalOneMonth->click());
    ASSERT_EQ(CurrentView, 1);
    ASSERT_TRUE(f.mnuFilePrintCalendar->Enabled());
    addHoliday(3, 17, "St Patrick");

    // Cleared so that the record holds only the job started by the menu item.
    printer().surface().clearCalls();
    ASSERT_TRUE(f.mnuFilePrintCalendar->click());
    EXPECT_EQ(printer().calls("print").front().text, "March, 2010");
    const std::vector<Call> lines = messageLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "17:\tHoliday: St Patrick");
    EXPECT_EQ(printer().calls().back().op, "endDoc");
    EXPECT_EQ(printer().jobsEnded(), 1);
    EXPECT_TRUE(dialogs().asked().empty());
}

TEST_F(PrintTest, AMessageStaysInItsColumnAndItsTabIsAShortGap) {
    // 120 characters, far wider than a column.
    const QString longText(120, QChar('W'));
    addMark(3, 2, categoryColor(2), longText);
    for (int d = 3; d <= 19; ++d)
        addMark(3, d, categoryColor(1), QStringLiteral("M%1").arg(d));
    addMark(3, 20, categoryColor(2), longText);
    print();
    const std::vector<Call> lines = messageLines();
    // 19 lines: day 2, days 3 to 19 (17 lines) and day 20. Index 18, the day 20 line, is the first
    // line of the second column.
    ASSERT_EQ(lines.size(), 19u);

    platform::RecordingSurface& page = printer().surface();
    // Sets the surface to the message lines' font, Arial 9 and not bold, so textWidth measures
    // text as it was printed.
    page.setFontName("Arial");
    page.setFontSize(9);
    page.setFontBold(false);
    // The text after the tab starts two spaces after the day, not at a far tab stop.
    EXPECT_NEAR(page.textWidth("3:\tM3"), page.textWidth("3:") + 2 * page.textWidth(" ") + page.textWidth("M3"),
                Tolerance);
    EXPECT_EQ(lines[1].text, "3:\tCat 1: M3");

    // The long ones are cut where the next column, or the page, begins.
    EXPECT_TRUE(lines[0].text.startsWith("2:\tCat 2: WWW")) << lines[0].text.toStdString();
    // "2:\tCat 2: " is 10 characters long, so anything shorter than 10 plus the full text means
    // the text was cut.
    EXPECT_LT(lines[0].text.size(), 10 + longText.size());
    EXPECT_LE(lines[0].x2, 3.5);
    EXPECT_GT(lines[0].x2, 3.0) << "as much as fits is printed";
    // The second column starts at 3.5, and its cut stops at the page edge of 7.5.
    EXPECT_NEAR(lines[18].x, 3.5, Tolerance);
    EXPECT_LE(lines[18].x2, 7.5);
    EXPECT_GT(lines[18].x2, 7.0);
}
