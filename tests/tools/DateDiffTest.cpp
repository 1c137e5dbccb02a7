/*
 * Tests the date difference window opened from the main window's "In <unit>" menu items. It covers
 * the answer for each unit, how typed dates and combo picks fill the start and end rows, the
 * interval list, the focus order, the layout, closing, and locales whose month names contain the
 * month's number. openWith finds a menu item by name and clicks it. calculate types into both
 * boxes, presses the button and reads the answer. The fixture's fixed today is the date each
 * opening starts from. Answers appear with thousands separators, and a zero shows as an empty box.
 */
#include "ToolsFixture.h"
#include "platform/core/Dates.h"
#include "tools/FrmDateDiff.h"
#include "tools/ToolsState.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QRect>
#include <QStyle>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace platform;

namespace {

class DateDiffTest : public ToolsFixture {
protected:
    // Opens the window through the main window's menu item "In <unit>".
    FrmDateDiff& openWith(const QString& unit) {
        // Items are named "mnuDateDiffS" followed by the unit, for example mnuDateDiffSDays.
        Menu* item = frmMain().mnuDateDiff->find(QStringLiteral("mnuDateDiffS") + unit);
        EXPECT_NE(item, nullptr) << unit.toStdString();
        // A missing item is reported, and the window is still read as it stands.
        if (item) {
            EXPECT_TRUE(item->click());
        }
        settle();
        return frmDateDiff();
    }
    static int textWidth(QWidget* box, const QString& text) {
        // Measured in the box's own font, so it matches what the box draws.
        return QFontMetrics(box->font()).horizontalAdvance(text);
    }
    // The width a text box shows its text in: inside its frame and the margins it keeps beside the text.
    static int textRoom(QWidget* box) {
        auto* edit = qobject_cast<QLineEdit*>(box);
        const int frame = edit && edit->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
        // Subtracts the frame (only for a framed line edit) and two pixels of margin on each side.
        // A 100-pixel box with a 1-pixel frame leaves 100 - 2 - 4 = 94 pixels.
        return box->width() - 2 * frame - 2 * 2;
    }
    static QString calculate(FrmDateDiff& f, const QString& start, const QString& end) {
        // Enter in each box is what moves a typed date into its row before the calculation.
        typeAndEnter(f.txtInput[0], start);
        typeAndEnter(f.txtInput[1], end);
        f.cmdDateDiff->click();
        return f.txtAnswer->Text();
    }
};

struct Interval {
    const char* name;
    const char* start;
    const char* end;
    // Appended to the menu item's name prefix by openWith.
    const char* unit; // the menu item "In <unit>"
    const char* answer;
};

class DateDiffAnswers : public DateDiffTest, public ::testing::WithParamInterface<Interval> {};

} // namespace

TEST_P(DateDiffAnswers, CountsFromTheStartBoxToTheEndBox) {
    const Interval& c = GetParam();
    FrmDateDiff& f = openWith(QString::fromLatin1(c.unit));
    EXPECT_EQ(calculate(f, QString::fromLatin1(c.start), QString::fromLatin1(c.end)), QString::fromLatin1(c.answer));
}

// Most units count boundaries crossed rather than elapsed time. One day across a new year is 1
// year, 1 quarter and 1 month, but 0 weeks, which shows empty. Weeks are whole weeks truncated
// toward zero, so 13 days backwards is -1 week, and -13 days is -312 hours. Across two centuries,
// 73,049 days times 86,400 gives 6,311,433,600 seconds, beyond the 4,294,967,295 of 32 unsigned
// bits.
INSTANTIATE_TEST_SUITE_P(
    Units, DateDiffAnswers,
    ::testing::Values(Interval{"NewYearYears", "Dec 31, 2010", "Jan 01, 2011", "Years", "1"},
                      Interval{"NewYearQuarters", "Dec 31, 2010", "Jan 01, 2011", "Quarters", "1"},
                      Interval{"NewYearMonths", "Dec 31, 2010", "Jan 01, 2011", "Months", "1"},
                      Interval{"NewYearWeeksIsEmpty", "Dec 31, 2010", "Jan 01, 2011", "Weeks", ""},
                      Interval{"NewYearDays", "Dec 31, 2010", "Jan 01, 2011", "Days", "1"},
                      Interval{"NewYearHours", "Dec 31, 2010", "Jan 01, 2011", "Hours", "24"},
                      Interval{"NewYearMinutes", "Dec 31, 2010", "Jan 01, 2011", "Minutes", "1,440"},
                      Interval{"NewYearSeconds", "Dec 31, 2010", "Jan 01, 2011", "Seconds", "86,400"},
                      Interval{"WholeYearYearsIsEmpty", "Jan 01, 2010", "Dec 31, 2010", "Years", ""},
                      Interval{"WholeYearQuarters", "Jan 01, 2010", "Dec 31, 2010", "Quarters", "3"},
                      Interval{"WholeYearMonths", "Jan 01, 2010", "Dec 31, 2010", "Months", "11"},
                      Interval{"WholeYearWeeks", "Jan 01, 2010", "Dec 31, 2010", "Weeks", "52"},
                      Interval{"WholeYearDays", "Jan 01, 2010", "Dec 31, 2010", "Days", "364"},
                      Interval{"QuarterEndQuarters", "Mar 31, 2010", "Apr 01, 2010", "Quarters", "1"},
                      Interval{"QuarterEndMonths", "Mar 31, 2010", "Apr 01, 2010", "Months", "1"},
                      Interval{"QuarterEndWeeksIsEmpty", "Mar 31, 2010", "Apr 01, 2010", "Weeks", ""},
                      Interval{"LeapDayYears", "Feb 29, 2012", "Feb 28, 2013", "Years", "1"},
                      Interval{"LeapDayQuarters", "Feb 29, 2012", "Feb 28, 2013", "Quarters", "4"},
                      Interval{"LeapDayMonths", "Feb 29, 2012", "Feb 28, 2013", "Months", "12"},
                      Interval{"LeapDayWeeks", "Feb 29, 2012", "Feb 28, 2013", "Weeks", "52"},
                      Interval{"LeapDayDays", "Feb 29, 2012", "Feb 28, 2013", "Days", "365"},
                      Interval{"BackwardsWeeksTruncateTowardZero", "Jan 14, 2010", "Jan 01, 2010", "Weeks", "-1"},
                      Interval{"BackwardsDays", "Jan 14, 2010", "Jan 01, 2010", "Days", "-13"},
                      Interval{"BackwardsHours", "Jan 14, 2010", "Jan 01, 2010", "Hours", "-312"},
                      Interval{"MonthEndMonths", "Jan 31, 2010", "Feb 01, 2010", "Months", "1"},
                      Interval{"TwoCenturiesDays", "Jan 01, 1900", "Jan 01, 2100", "Days", "73,049"},
                      Interval{"TwoCenturiesSecondsPass32Bits", "Jan 01, 1900", "Jan 01, 2100", "Seconds",
                               "6,311,433,600"}),
    [](const ::testing::TestParamInfo<Interval>& i) { return std::string(i.param.name); });

TEST_F(DateDiffTest, OpensOnTodayWithTheMenusUnitAndAnOpenWindowKeepsItsList) {
    FrmDateDiff& f = openWith("Days");
    EXPECT_TRUE(f.Visible());
    EXPECT_EQ(f.Caption(), "Date Difference");
    // The menu's unit is kept as the one-letter code "d" in DateDiffInterval.
    EXPECT_EQ(DateDiffInterval, "d");
    EXPECT_EQ(f.lblInterval->Caption(), "Days");
    EXPECT_EQ(f.cmbInterval->Text(), "Days");
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(f.cmbMonth[i].Text(), "March");
        EXPECT_EQ(f.cmbDay[i].Text(), "15") << "the load writes the day without a leading zero";
        EXPECT_EQ(f.cmbYear[i].Text(), "2010");
        EXPECT_EQ(f.txtInput[i].Text(), "Mar 15, 2010");
    }
    // The year list runs from 2008 to 2020.
    EXPECT_EQ(f.cmbYear[0].List(0), "2008");
    EXPECT_EQ(f.cmbYear[0].List(f.cmbYear[0].ListCount() - 1), "2020");
    // Nine entries, of which the second, "Day of Year", is not a unit the window counts in.
    EXPECT_EQ(f.cmbInterval->ListCount(), 9);
    EXPECT_EQ(f.cmbInterval->List(1), "Day of Year");
    f.cmdDateDiff->click();
    // Start and end are both today, and zero shows as an empty answer.
    EXPECT_EQ(f.txtAnswer->Text(), "") << "zero days";

    // Already open: only the code and the label change, and the window comes forward.
    typeAndEnter(f.txtInput[1], "Mar 16, 2010");
    f.cmdDateDiff->click();
    openWith("Hours");
    EXPECT_EQ(&frmDateDiff(), &f) << "not reloaded";
    EXPECT_EQ(f.lblInterval->Caption(), "Hours");
    // The list still shows Days even though the unit in force is now hours.
    EXPECT_EQ(f.cmbInterval->Text(), "Days");
    EXPECT_EQ(f.txtAnswer->Text(), "1") << "the result stays until the next calculation";
    f.cmdDateDiff->click();
    // One day in hours is 24.
    EXPECT_EQ(f.txtAnswer->Text(), "24");
}

TEST_F(DateDiffTest, TheIntervalListSetsTheUnitOnlyForAPickAndDayOfYearSelectsNothing) {
    FrmDateDiff& f = openWith("Months");
    typeAndEnter(f.txtInput[0], "Jan 01, 2010");
    typeAndEnter(f.txtInput[1], "Dec 31, 2010");

    // Picking "Day of Year" changes neither the label nor the code, and the calculation stays in
    // months.
    f.cmbInterval->setListIndex(1);
    EXPECT_EQ(f.cmbInterval->Text(), "Day of Year");
    EXPECT_EQ(f.lblInterval->Caption(), "Months");
    EXPECT_EQ(DateDiffInterval, "m");
    f.cmdDateDiff->click();
    EXPECT_EQ(f.txtAnswer->Text(), "11");

    f.cmbInterval->setListIndex(6);
    EXPECT_EQ(f.lblInterval->Caption(), "Hours");
    EXPECT_EQ(DateDiffInterval, "h");
    // Changing the unit does not recalculate.
    EXPECT_EQ(f.txtAnswer->Text(), "11") << "changing the unit keeps the result";

    // Typing an entry's name and pressing Enter is no pick.
    f.cmbInterval->setText("Days");
    QTest::keyClick(f.cmbInterval->widget(), Qt::Key_Return);
    EXPECT_EQ(DateDiffInterval, "h");
    f.cmdDateDiff->click();
    // The unit is still hours: 364 days times 24 is 8,736.
    EXPECT_EQ(f.txtAnswer->Text(), "8,736");
}

TEST_F(DateDiffTest, ATypedDateGoesIntoItsRowOnEnterOrOnLeaving) {
    FrmDateDiff& f = openWith("Days");
    // Focus checks run only where the platform could activate the window.
    const bool active = windowActive(f);
    focusOn(f.txtInput[0]);
    // Read day first, so 05/03 becomes the fifth of March.
    typeAndEnter(f.txtInput[0], "05/03/2024");
    EXPECT_EQ(f.cmbMonth[0].Text(), "March");
    EXPECT_EQ(f.cmbDay[0].Text(), "05");
    EXPECT_EQ(f.cmbYear[0].Text(), "2024");
    EXPECT_EQ(f.txtInput[0].Text(), "Mar 05, 2024");
    if (active) {
        EXPECT_TRUE(hasFocus(f.txtInput[1])) << "Enter goes on to the end box";
    }
    if (active) {
        // Also day first: 7/4 becomes the seventh of April.
        typeAndEnter(f.txtInput[1], "7/4/2030");
        EXPECT_TRUE(hasFocus(*f.cmdDateDiff)) << "and from there to the button";
        EXPECT_EQ(f.txtInput[1].Text(), "Apr 07, 2030");

        // Leaving instead sets the same and moves the focus nowhere else.
        focusOn(f.txtInput[0]);
        // The text is set without Enter, so only leaving the box applies it.
        f.txtInput[0].setText("29/2/2012");
        focusOn(*f.txtAnswer);
        EXPECT_EQ(f.cmbMonth[0].Text(), "February");
        EXPECT_EQ(f.cmbDay[0].Text(), "29");
        EXPECT_EQ(f.cmbYear[0].Text(), "2012");
        EXPECT_EQ(f.txtInput[0].Text(), "Feb 29, 2012") << "the box ends on the typed date";
        EXPECT_TRUE(hasFocus(*f.txtAnswer));
    }

    // A text that is no date changes nothing and says nothing.
    typeAndEnter(f.txtInput[1], "31/4/2010");
    // The end row keeps its earlier day: "07" from the April date when the active branch ran,
    // otherwise "15" from the load.
    EXPECT_EQ(f.cmbDay[1].Text(), active ? "07" : "15");
    EXPECT_TRUE(dialogs().asked().empty());
}

TEST_F(DateDiffTest, ComboPicksRebuildTheBoxOnlyWhenTheyNameADay) {
    FrmDateDiff& f = openWith("Days");
    // Only the month changes; the day 15 and the year are kept.
    f.cmbMonth[0].setListIndex(1); // February 15
    EXPECT_EQ(f.txtInput[0].Text(), "Feb 15, 2010");
    f.cmbDay[0].setListIndex(29); // "30"
    EXPECT_EQ(f.txtInput[0].Text(), "Feb 15, 2010") << "February 30 is no day and is not reported";
    EXPECT_TRUE(dialogs().asked().empty());
    // Setting the year's text does not rebuild the box yet; the next day pick uses the new year.
    f.cmbYear[0].setText("2012");
    f.cmbDay[0].setListIndex(28);
    EXPECT_EQ(f.txtInput[0].Text(), "Feb 29, 2012");
    // The calculation uses the box, not the combos.
    f.cmbDay[0].setListIndex(29);
    f.cmdDateDiff->click();
    // The start box still holds the 29th of February 2012, not the invalid 30th. That date minus
    // the end box's load date gives -716 days.
    EXPECT_EQ(f.txtAnswer->Text(), "-716");
}

TEST_F(DateDiffTest, BoxesWithoutADayAreReportedByTheCalculationStartFirst) {
    FrmDateDiff& f = openWith("Days");
    typeAndEnter(f.txtInput[1], "Mar 18, 2010");
    f.cmdDateDiff->click();
    // The end box is three days after the start box.
    ASSERT_EQ(f.txtAnswer->Text(), "3");

    f.txtInput[0].setText("soon");
    f.txtInput[1].setText("later");
    f.cmdDateDiff->click();
    // With both boxes invalid, only the start is reported and the calculation stops there.
    EXPECT_EQ(dialogs().texts(), QStringList{"Start Date is not a valid date."});
    f.txtInput[0].setText("Mar 15, 2010");
    f.cmdDateDiff->click();
    EXPECT_EQ(dialogs().texts().last(), "End Date is not a valid date.");
    EXPECT_EQ(dialogs().asked().back().title, "Velmora Aster");
    // The earlier answer stays in the box.
    EXPECT_EQ(f.txtAnswer->Text(), "3") << "a failed calculation keeps the last result";
}

TEST_F(DateDiffTest, TheFocusFollowsTheFiveLinesAndStartsInTheIntervalList) {
    FrmDateDiff& f = openWith("Days");
    // The focus cannot be checked without an active window.
    if (!windowActive(f)) GTEST_SKIP() << "this platform cannot activate a window";
    // A combo's focus may sit on the combo itself or on its line edit.
    EXPECT_TRUE(f.cmbInterval->widget()->hasFocus() || f.cmbInterval->combo()->lineEdit()->hasFocus());
    std::vector<Control*> order = {f.cmbInterval,  &f.cmbMonth[0], &f.cmbDay[0], &f.cmbYear[0],
                                   &f.txtInput[0], &f.cmbMonth[1], &f.cmbDay[1], &f.cmbYear[1],
                                   &f.txtInput[1], f.cmdDateDiff,  f.txtAnswer};
    for (size_t i = 0; i + 1 < order.size(); ++i) {
        focusOn(*order[i]);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        settle();
        QWidget* now = QApplication::focusWidget();
        // After Tab, the focus may land on the next control or on its child line edit, so either
        // counts.
        EXPECT_TRUE(now == order[i + 1]->widget() || now->parentWidget() == order[i + 1]->widget())
            << "after " << order[i]->name().toStdString() << " " << i;
    }
}

// A person reads the window in five lines, top to bottom: the interval list with its caption, the unit in force
// with its caption, the start row, the end row, the button with the result. No control may cover another or
// leave the window, and every caption and entry must show whole.
TEST_F(DateDiffTest, ItsControlsStandInFiveLinesAndNoneCoversAnother) {
    FrmDateDiff& f = openWith("Days");
    settle();
    const std::vector<std::vector<Control*>> lines = {
        {f.Label2, f.cmbInterval},
        {f.Label1, f.lblInterval},
        {&f.lblStart[0], &f.lblStart[1], &f.cmbMonth[0], &f.cmbDay[0], &f.cmbYear[0], &f.txtInput[0]},
        {&f.lblEnd[0], &f.lblEnd[1], &f.cmbMonth[1], &f.cmbDay[1], &f.cmbYear[1], &f.txtInput[1]},
        {f.cmdDateDiff, f.txtAnswer},
    };
    // All positions are checked against the client area's own rectangle.
    const QRect client = f.client()->rect();
    std::vector<Control*> all;
    int lineBottom = client.top();
    for (size_t n = 0; n < lines.size(); ++n) {
        // Starts inverted, so the first control's edges replace both values.
        int top = client.bottom(), bottom = client.top();
        for (Control* c : lines[n]) {
            const QRect r = c->widget()->geometry();
            EXPECT_TRUE(c->widget()->isVisibleTo(f.window())) << c->name().toStdString();
            EXPECT_TRUE(client.contains(r)) << c->name().toStdString() << " leaves the window";
            top = std::min(top, r.top());
            bottom = std::max(bottom, r.bottom());
            all.push_back(c);
        }
        // Each line's highest top must lie strictly below the previous line's lowest bottom.
        EXPECT_GT(top, lineBottom) << "line " << n + 1 << " does not stand below line " << n;
        lineBottom = bottom;
    }
    // Every pair of the twenty controls is compared, across lines as well as within them.
    for (size_t a = 0; a < all.size(); ++a)
        for (size_t b = a + 1; b < all.size(); ++b)
            EXPECT_FALSE(all[a]->widget()->geometry().intersects(all[b]->widget()->geometry()))
                << all[a]->name().toStdString() << " " << all[a]->index() << " covers " << all[b]->name().toStdString()
                << " " << all[b]->index();

    // Every caption whole, the unit's name for each unit the window can show.
    for (Label* l : {f.Label2, f.Label1, &f.lblStart[0], &f.lblStart[1], &f.lblEnd[0], &f.lblEnd[1]})
        EXPECT_LE(l->widget()->sizeHint().width(), l->widget()->width()) << l->Caption().toStdString() << " is cut";
    // The window is already open, so each menu pick only changes the unit label, which must fit
    // its width.
    for (const char* unit : {"Years", "Quarters", "Months", "Weeks", "Days", "Hours", "Minutes", "Seconds"}) {
        openWith(QString::fromLatin1(unit));
        EXPECT_LE(f.lblInterval->widget()->sizeHint().width(), f.lblInterval->widget()->width()) << unit << " is cut";
    }
    EXPECT_LE(f.cmdDateDiff->widget()->sizeHint().width(), f.cmdDateDiff->widget()->width());
    // The entries of each list, and the longest texts the boxes hold.
    for (ComboBox* c : {f.cmbInterval, &f.cmbMonth[0], &f.cmbDay[0], &f.cmbYear[0]})
        for (int i = 0; i < c->ListCount(); ++i)
            EXPECT_LE(textWidth(c->combo()->lineEdit(), c->List(i)), textRoom(c->combo()->lineEdit()))
                << c->List(i).toStdString() << " is cut";
    // Taken as the widest date text, and the answer's widest text is the largest value in the
    // answer table.
    EXPECT_LE(textWidth(f.txtInput[0].widget(), "Sep 30, 2010"), textRoom(f.txtInput[0].widget()));
    EXPECT_LE(textWidth(f.txtAnswer->widget(), "6,311,433,600"), textRoom(f.txtAnswer->widget()));
}

TEST_F(DateDiffTest, ClosingDestroysTheWindowAndTheUnitOutlivesIt) {
    FrmDateDiff& f = openWith("Weeks");
    typeAndEnter(f.txtInput[0], "Jan 01, 2010");
    EXPECT_TRUE(Unload(f, UnloadMode::ControlMenu));
    settle();
    // Closing destroys the window, not just hides it.
    EXPECT_FALSE(frmDateDiffLoaded());
    // The unit code outlives the window.
    EXPECT_EQ(DateDiffInterval, "w");
    FrmDateDiff& again = openWith("Weeks");
    // A reopened window takes today again rather than the date typed before closing.
    EXPECT_EQ(again.txtInput[0].Text(), "Mar 15, 2010") << "every opening starts from today";
}

namespace {

// The window in a locale whose month names hold the month's number ("3月").
class DateDiffInLocale : public DateDiffTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        DateDiffTest::SetUp();
        // Set after the fixture's own setup, so the locale is in force before the window opens.
        QLocale::setDefault(QLocale(QString::fromLatin1(GetParam())));
    }
};

} // namespace

TEST_P(DateDiffInLocale, OpensOnTodayAndCountsFromItsOwnBoxes) {
    FrmDateDiff& f = openWith("Days");
    EXPECT_TRUE(f.Visible());
    // Expected texts are built through formatDate in the same locale, so they follow its month
    // names.
    const QString today = formatDate(dateSerial(2010, 3, 15), QStringLiteral("mmm dd, yyyy"));
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(f.cmbMonth[i].Text(), formatDate(dateSerial(2010, 3, 15), QStringLiteral("mmmm")));
        EXPECT_EQ(f.txtInput[i].Text(), today);
    }
    f.cmdDateDiff->click();
    EXPECT_EQ(f.txtAnswer->Text(), "") << "zero days";
    // A pick in the end row's day list rebuilds its box: 11 March, not 3 November.
    f.cmbDay[1].setListIndex(10);
    EXPECT_EQ(f.txtInput[1].Text(), formatDate(dateSerial(2010, 3, 11), QStringLiteral("mmm dd, yyyy")));
    f.cmdDateDiff->click();
    // The 11th is four days before the start date.
    EXPECT_EQ(f.txtAnswer->Text(), "-4");
    typeAndEnter(f.txtInput[0], formatDate(dateSerial(2010, 1, 10), QStringLiteral("mmm dd, yyyy")));
    EXPECT_EQ(f.cmbDay[0].Text(), "10");
    f.cmdDateDiff->click();
    // From the 10th of January to the 11th of March is 21 + 28 + 11 = 60 days.
    EXPECT_EQ(f.txtAnswer->Text(), "60");
    EXPECT_TRUE(dialogs().asked().empty()) << dialogs().texts().join(u'|').toStdString();
}

// Both locales write month names with the month's number, and each runs as its own case.
INSTANTIATE_TEST_SUITE_P(Locales, DateDiffInLocale, ::testing::Values("ja_JP", "zh_CN"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });
