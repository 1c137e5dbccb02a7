/*
 * Drives the month, six-month and year view windows as a person would, through the main window's
 * selector boxes, menu items, buttons, arrow and Escape keys, function keys and mouse presses. It
 * then checks the shared globals those views keep (SelectedDate, TaskListDate, CurrentView,
 * CurrentCellRow, IconsChanged), the main window's captions and which view forms are loaded. The
 * helpers type into the selector combos, send keys to whatever widget holds the focus, and deliver
 * pointer moves at exact points. loadedViews cross-checks the MonthViewOpen, SixMonthViewOpen and
 * YearViewOpen flags against the forms that actually exist. The fixture's openView must come
 * before each step: it sets CurrentCellRow to 2, so expectAt can see a step reset it to -1.
 */
#include "base/ShellState.h"
#include "calendar/CalendarState.h"
#include "calendar/Frm6Months.h"
#include "calendar/FrmMonth.h"
#include "calendar/FrmYear.h"
#include "markings/MarkingsState.h"
#include "platform/core/Dates.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/Form.h"
#include "shell/FrmMain.h"
#include "support/ProgramFixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <functional>
#include <ostream>

using platform::Date;
using platform::dateSerial;
using platform::MsgResult;

// gtest uses this overload to print QString values in failure messages, quoted, instead of as raw
// bytes.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace {

// The colour that tests paint a spot with and read back; only its equality with what is read
// matters.
constexpr platform::Color Red = 255;

// Whether a person can reach the button: it is what lies under its own centre on the window's sheet.
bool onTop(platform::PictureBox& sheet, platform::CommandButton& b) {
    // The button's centre is mapped into the sheet's coordinates, and childAt returns the topmost
    // widget at that point, so a button covered by a sibling picture fails the check.
    const QPoint centre = b.widget()->mapTo(sheet.widget(), b.widget()->rect().center());
    return sheet.widget()->childAt(centre) == b.widget();
}

QString dateText(Date d) {
    // Dates are compared as text so that a failure prints a readable day, month and year.
    return platform::formatDate(d, QStringLiteral("dd mmm yyyy"));
}

// Clicks into a selector box and replaces its text by typing.
void typeInto(platform::ComboBox* box, const QString& text) {
    QLineEdit* e = box->combo()->lineEdit();
    // Clicking in the edit gives it the focus, Ctrl+A selects everything and Backspace clears it,
    // so the typed text replaces the old text instead of being added to it.
    QTest::mouseClick(e, Qt::LeftButton, Qt::NoModifier, QPoint(5, e->height() / 2));
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(e, Qt::Key_Backspace);
    QTest::keyClicks(e, text);
}

void typeSelector(FrmMain& f, Date d) {
    // Typed month first, then day, then year, each box replaced in turn.
    typeInto(f.cmbMonth, platform::monthName(platform::month(d)));
    typeInto(f.cmbDay, QString::number(platform::day(d)));
    typeInto(f.cmbYear, QString::number(platform::year(d)));
}

// A key pressed by the person: it goes to whatever has the focus.
void pressKey(Qt::Key key) {
    // The key goes to the real focus widget, so the test follows the same route as a person's key
    // press; the assertion returns only from this helper.
    QWidget* w = QApplication::focusWidget();
    ASSERT_NE(w, nullptr) << "nothing has the focus";
    QTest::keyClick(w, key);
}

void focusOn(platform::Control& c) {
    // processEvents lets the focus change take effect before the check that it arrived.
    c.SetFocus();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), c.widget());
}

// A pointer move over a widget at exactly this point.
void movePointer(QWidget* w, QPoint local) {
    // sendEvent delivers the move directly at this exact local point, with no real cursor
    // involved, which the tooltip test needs to repeat a position precisely.
    QMouseEvent move(QEvent::MouseMove, QPointF(local), QPointF(w->mapToGlobal(local)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(w, &move);
}

void clickButton(platform::CommandButton& b) {
    // A left click at the button's horizontal middle, 4 pixels below its top edge.
    QTest::mouseClick(b.widget(), Qt::LeftButton, Qt::NoModifier, QPoint(b.widget()->width() / 2, 4));
}

// Which view windows exist, and whether their flags agree.
struct Views {
    bool month, six, year;
    // The defaulted == compares the three flags member by member.
    bool operator==(const Views&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Views& v) {
    return os << "{month " << v.month << ", six " << v.six << ", year " << v.year << "}";
}
Views loadedViews() {
    // Each expectation ties a view-open flag to whether its form exists, and the result is built
    // from the forms alone.
    EXPECT_EQ(MonthViewOpen, frmMonthIfLoaded() != nullptr);
    EXPECT_EQ(SixMonthViewOpen, frm6MonthsIfLoaded() != nullptr);
    EXPECT_EQ(YearViewOpen, frmYearIfLoaded() != nullptr);
    return {frmMonthIfLoaded() != nullptr, frm6MonthsIfLoaded() != nullptr, frmYearIfLoaded() != nullptr};
}

} // namespace

class ViewWindowsTest : public ProgramFixture {
protected:
    // The program as it starts: the main window shown and active, the year view inside it.
    FrmMain& start() { return showMainWindow(); }

    // The person picks a date in the selector and chooses the view from the "Calendar View" menu.
    void openView(FrmMain& f, int view, Date d) {
        typeSelector(f, d);
        // 1 picks the month item, 6 the six-month item, and any other value the year item.
        platform::Menu* item = view == 1 ? f.mnuCalOneMonth : view == 6 ? f.mnuCalSixMonths : f.mnuCalOneYear;
        ASSERT_TRUE(item->click());
        ASSERT_EQ(CurrentView, view);
        // A day pressed earlier, which a step must leave behind.
        CurrentCellRow = 2;
    }

    // What a step or a month button promises about the date it went to.
    void expectAt(FrmMain& f, Date d) {
        // The selected date and the task list date both move to the target day.
        EXPECT_EQ(dateText(SelectedDate), dateText(d));
        EXPECT_EQ(dateText(TaskListDate), dateText(d));
        EXPECT_EQ(f.cmbMonth->Text(), platform::monthName(platform::month(d)));
        // The day box shows the day as two digits, for example "01" after a step.
        EXPECT_EQ(f.cmbDay->Text(), platform::formatDate(d, QStringLiteral("dd")));
        EXPECT_EQ(f.cmbYear->Text(), QString::number(platform::year(d)));
        EXPECT_EQ(f.framTasks->Caption(), "Defined Tasks for " + platform::monthName(platform::month(d)));
        EXPECT_EQ(CurrentCellRow, -1) << "no day is selected after a step";
    }
};

// ---- The month view ----

struct StepCase {
    const char* name;
    Date from;
    std::function<void(FrmMonth&)> act;
    Date to;
};

// Each case reopens the month view at its from date. A step lands on the 1st of the next or
// previous month whatever the starting day: 31 Dec 2009 with Right gives 1 Jan 2010. Right on Next
// and Left on Prev must also move only one month.
TEST_F(ViewWindowsTest, MonthViewStepsOneMonthByButtonOrArrowKeyExactlyOnce) {
    FrmMain& f = start();
    const StepCase cases[] = {
        {"Next from December", dateSerial(2009, 12, 15), [](FrmMonth& m) { clickButton(*m.cmdNext); },
         dateSerial(2010, 1, 1)},
        {"Prev from January", dateSerial(2010, 1, 1), [](FrmMonth& m) { clickButton(*m.cmdPrev); },
         dateSerial(2009, 12, 1)},
        {"Right in the picture", dateSerial(2009, 12, 31),
         [](FrmMonth& m) {
             focusOn(*m.picMonth);
             pressKey(Qt::Key_Right);
         },
         dateSerial(2010, 1, 1)},
        {"Left in the picture", dateSerial(2010, 3, 31),
         [](FrmMonth& m) {
             focusOn(*m.picMonth);
             pressKey(Qt::Key_Left);
         },
         dateSerial(2010, 2, 1)},
        {"Right while Next has the focus", dateSerial(2010, 6, 10),
         [](FrmMonth& m) {
             focusOn(*m.cmdNext);
             pressKey(Qt::Key_Right);
         },
         dateSerial(2010, 7, 1)},
        {"Left while Prev has the focus", dateSerial(2010, 6, 10),
         [](FrmMonth& m) {
             focusOn(*m.cmdPrev);
             pressKey(Qt::Key_Left);
         },
         dateSerial(2010, 5, 1)},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.name);
        openView(f, 1, c.from);
        FrmMonth& m = frmMonth();

        c.act(m);

        expectAt(f, c.to);
        EXPECT_TRUE(dialogs().asked().empty());
        EXPECT_EQ(CurrentView, 1);
        EXPECT_EQ(loadedViews(), (Views{true, false, false}));
        // The main window's caption names the shown month as "mmm yyyy", e.g. "Jan 2010".
        EXPECT_EQ(f.Caption(), "Velmora Aster: " + platform::formatDate(c.to, "mmm yyyy") + " Calendar");
        // After any step, by button or by key, the focus goes to the month picture.
        EXPECT_EQ(QApplication::focusWidget(), m.picMonth->widget()) << "the focus goes to the month";
    }
}

TEST_F(ViewWindowsTest, MonthViewAsksAboutChangedIconsBeforeAStepAndCancelStaysPut) {
    FrmMain& f = start();
    // The same question applies to a button click and to an arrow key on the button.
    const std::function<void(FrmMonth&)> steps[] = {
        [](FrmMonth& m) { clickButton(*m.cmdNext); },
        [](FrmMonth& m) {
            focusOn(*m.cmdNext);
            pressKey(Qt::Key_Right);
        },
    };
    for (const auto& step : steps) {
        openView(f, 1, dateSerial(2010, 4, 20));
        FrmMonth& m = frmMonth();
        const QString caption = f.Caption();
        // Clears the record of questions so the count below covers only this step.
        dialogs().clear();
        IconsChanged = true;
        // With changed icons the step asks first, and Cancel must leave the date, the boxes, the
        // caption, the selected cell and IconsChanged exactly as they were.
        dialogs().answer(MsgResult::Cancel);

        step(m);

        ASSERT_EQ(dialogs().asked().size(), 1u);
        EXPECT_EQ(dialogs().asked()[0].title, "Month Has Changed");
        EXPECT_EQ(dateText(SelectedDate), dateText(dateSerial(2010, 4, 20)));
        EXPECT_EQ(f.cmbMonth->Text(), "April");
        EXPECT_EQ(f.cmbDay->Text(), "20");
        EXPECT_EQ(f.framTasks->Caption(), "Defined Tasks for April");
        EXPECT_EQ(f.Caption(), caption);
        EXPECT_EQ(CurrentCellRow, 2) << "the selected day stays";
        EXPECT_TRUE(IconsChanged);
        EXPECT_FALSE(CancelPressed);

        // Answering No lets the step go ahead and clears IconsChanged; the count of 2 means one
        // more question was asked.
        dialogs().answer(MsgResult::No);
        step(m);

        EXPECT_EQ(dialogs().asked().size(), 2u);
        EXPECT_FALSE(IconsChanged);
        expectAt(f, dateSerial(2010, 5, 1));
    }
}

TEST_F(ViewWindowsTest, EscapeInTheMonthViewAsksFirstThenGoesToTheYearView) {
    FrmMain& f = start();
    openView(f, 1, dateSerial(2011, 8, 9));
    // Escape with changed icons asks first, and Cancel keeps the month view open.
    IconsChanged = true;
    dialogs().answer(MsgResult::Cancel);
    focusOn(*frmMonth().picMonth);

    pressKey(Qt::Key_Escape);

    ASSERT_EQ(dialogs().asked().size(), 1u);
    EXPECT_EQ(loadedViews(), (Views{true, false, false})) << "Cancel keeps the month view";
    EXPECT_EQ(CurrentView, 1);
    EXPECT_TRUE(IconsChanged);
    EXPECT_FALSE(CancelPressed);

    dialogs().answer(MsgResult::No);
    // The second Escape is pressed on Prev, so Escape works from the view's buttons too, not only
    // from the picture.
    focusOn(*frmMonth().cmdPrev);
    pressKey(Qt::Key_Escape);

    EXPECT_EQ(dialogs().asked().size(), 2u);
    EXPECT_EQ(loadedViews(), (Views{false, false, true}));
    EXPECT_EQ(CurrentView, 12);
    EXPECT_EQ(dateText(SelectedDate), dateText(dateSerial(2011, 8, 9)));
    EXPECT_EQ(f.Caption(), "Velmora Aster: 2011 Calendar");
    // Leaving the month view leaves no icon controls behind.
    EXPECT_EQ(IconControlCount, 0);

    // Nothing changed: no question at all.
    openView(f, 1, dateSerial(2011, 8, 9));
    dialogs().clear();
    focusOn(*frmMonth().picMonth);
    pressKey(Qt::Key_Escape);
    EXPECT_TRUE(dialogs().asked().empty());
    EXPECT_EQ(loadedViews(), (Views{false, false, true}));
}

TEST_F(ViewWindowsTest, MonthWindowShowsTheMessageListOnlyWhenWiderThan11500Twips) {
    FrmMain& f = start();
    openView(f, 1, dateSerial(2010, 3, 15));
    FrmMonth& m = frmMonth();
    m.setWindowState(platform::WindowState::Normal);
    // Something drawn on the month, which no resize may take away.
    m.picMonth->box(6.2, 6.0, 6.8, 6.5, Red, true);

    // Widths in whole pixels (15 twips) on each side of 11500.
    m.Move(0, 0, 11490, 8000);
    ASSERT_EQ(m.Width(), 11490);
    EXPECT_FALSE(m.picLeft->Visible());
    EXPECT_NEAR(m.picMonth->Width(), 8900, 15);
    EXPECT_NEAR(m.picMonth->Height(), 7000, 15);
    // Without the list, the 8900 by 7000 picture is centred in the form's width, 120 down from the
    // top.
    EXPECT_NEAR(m.picMonth->Left(), (m.ScaleWidth() - 8900) / 2, 15);
    EXPECT_EQ(m.picMonth->Top(), 120);

    m.Move(0, 0, 11505, 8000);
    ASSERT_EQ(m.Width(), 11505);
    EXPECT_TRUE(m.picLeft->Visible());
    // With the list, the picture moves to 2700 and the list panel takes the left side, as tall as
    // the picture.
    EXPECT_EQ(m.picMonth->Left(), 2700);
    EXPECT_EQ(m.picLeft->Left(), 120);
    EXPECT_EQ(m.picLeft->Top(), 120);
    EXPECT_EQ(m.picLeft->Height(), m.picMonth->Height());
    // The scroll bar steps 300 at a time, and one page step covers the whole range of 5400.
    EXPECT_EQ(m.VScroll1->Max(), 5400);
    EXPECT_EQ(m.VScroll1->SmallChange(), 300);
    EXPECT_EQ(m.VScroll1->LargeChange(), 5400);
    EXPECT_EQ(m.picTTT->Height(), 10800);
    EXPECT_NEAR(m.picTTT->Width() + m.VScroll1->Width(), m.picLeft->Width(), 15);
    // The strip lies on the right end of the last week row.
    EXPECT_NEAR(m.picNav->Left() + m.picNav->Width(), m.picMonth->Width(), 15);
    // 6.4 of the picture's 6.75 units of height over 7000 gives about 6637.
    EXPECT_NEAR(m.picNav->Top(), 6.4 * 7000 / 6.75, 15);

    // Scrolling moves the sheet up and takes the focus there; a new layout puts the bar back at the top.
    m.VScroll1->scrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    m.VScroll1->scrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(m.VScroll1->Value(), 600);
    EXPECT_EQ(m.picTTT->Top(), -600);
    EXPECT_EQ(QApplication::focusWidget(), m.picTTT->widget());
    // A resize lays the window out again and puts the bar back at 0.
    m.Move(0, 0, 12000, 8000);
    EXPECT_EQ(m.VScroll1->Value(), 0);
    EXPECT_EQ(m.picTTT->Top(), 0);

    // The template editor keeps the list hidden.
    TemplateMode = true;
    // Hidden by hand first; the resize that follows must keep it hidden and keep the picture at
    // 2700 rather than centring it.
    m.picLeft->setVisible(false);
    m.Move(0, 0, 12500, 8000);
    EXPECT_FALSE(m.picLeft->Visible());
    EXPECT_EQ(m.picMonth->Left(), 2700);

    EXPECT_EQ(m.picMonth->point(6.5, 6.25), Red) << "the drawing survives every resize";
    EXPECT_EQ(CurrentView, 1);
    EXPECT_TRUE(dialogs().asked().empty());
}

TEST_F(ViewWindowsTest, AMessageLineShowsItsWholeTextAsTooltipWhenThePointerMoves) {
    FrmMain& f = start();
    openView(f, 1, dateSerial(2010, 3, 15));
    FrmMonth& m = frmMonth();
    m.setWindowState(platform::WindowState::Normal);
    m.Move(0, 0, 12000, 8000);
    ASSERT_TRUE(m.picLeft->Visible());
    // 36 message labels, the same number as the message limit of a printout.
    ASSERT_EQ(m.lblTTT.count(), 36);
    platform::Label& five = m.lblTTT[5];
    platform::Label& six = m.lblTTT[6];
    five.setCaption("15: A message longer than the panel is wide");
    six.setCaption("16: Another message");
    five.setVisible(true);
    six.setVisible(true);
    // Tooltips are cleared so that only a pointer move can set them.
    five.setToolTipText("");
    six.setToolTipText("");

    // A pointer move over a line sets its tooltip to its full caption.
    movePointer(five.widget(), QPoint(3, 3));
    EXPECT_EQ(five.ToolTipText(), "15: A message longer than the panel is wide");

    // One recorded position serves every line: the same spot of the next line counts as no move.
    movePointer(six.widget(), QPoint(3, 3));
    EXPECT_EQ(six.ToolTipText(), "");
    movePointer(six.widget(), QPoint(7, 3));
    EXPECT_EQ(six.ToolTipText(), "16: Another message");
}

// ---- The six-month view ----

struct SixStepCase {
    Date from;
    bool next;
    Date to;
};

// A step counts six months from the selected month and lands on the 1st: 20 Jul 2009 with Next
// gives 1 Jan 2010, and 3 Mar 2009 with Prev gives 1 Sep 2008.
TEST_F(ViewWindowsTest, SixMonthViewStepsSixMonthsFromTheSelectedMonthWithoutAsking) {
    FrmMain& f = start();
    const SixStepCase cases[] = {
        {dateSerial(2009, 7, 20), true, dateSerial(2010, 1, 1)},
        {dateSerial(2009, 6, 30), true, dateSerial(2009, 12, 1)},
        {dateSerial(2009, 12, 1), true, dateSerial(2010, 6, 1)},
        {dateSerial(2009, 3, 3), false, dateSerial(2008, 9, 1)},
        {dateSerial(2009, 7, 3), false, dateSerial(2009, 1, 1)},
        {dateSerial(2010, 12, 31), false, dateSerial(2010, 6, 1)},
    };
    int k = 0;
    for (const SixStepCase& c : cases) {
        SCOPED_TRACE((dateText(c.from) + (c.next ? " Next" : " Prev")).toStdString());
        openView(f, 6, c.from);
        Frm6Months& s = frm6Months();
        IconsChanged = true; // the six-month view never asks
        // Buttons, arrow keys in the window and arrow keys on a month button all step once.
        switch (k++ % 3) {
        case 0:
            clickButton(c.next ? *s.cmdNext : *s.cmdPrev);
            break;
        case 1:
            focusOn(*s.picMain);
            pressKey(c.next ? Qt::Key_Right : Qt::Key_Left);
            break;
        default:
            focusOn(s.cmdView[2]);
            pressKey(c.next ? Qt::Key_Right : Qt::Key_Left);
            break;
        }

        expectAt(f, c.to);
        EXPECT_TRUE(dialogs().asked().empty());
        EXPECT_EQ(CurrentView, 6);
        EXPECT_EQ(loadedViews(), (Views{false, true, false}));
        EXPECT_EQ(s.cmdView[0].Caption(), platform::formatDate(c.to, "mmmm, yyyy"));
        // Whatever was used to step, the focus ends on the sheet.
        EXPECT_EQ(QApplication::focusWidget(), s.picMain->widget());
        // Cleared so that the next case's openView switches views with no changed icons to ask
        // about.
        IconsChanged = false;
    }
}

TEST_F(ViewWindowsTest, SixMonthNextCountsFromTheDayPressedNotFromTheFirstMonth) {
    FrmMain& f = start();
    openView(f, 6, dateSerial(2010, 1, 15));
    Frm6Months& s = frm6Months();
    ASSERT_EQ(s.cmdView[3].Caption(), "April, 2010");
    // 14 April 2010 is a Wednesday in the third week row.
    platform::PictureBox& april = s.picMonth[3];
    // April 2010 begins on a Thursday, so the 14th sits in row 2; (3.5, 3.25) is the middle of
    // column 3 in that row, past the 0.75 heading band.
    QTest::mousePress(april.widget(), Qt::LeftButton, Qt::NoModifier, april.toPixel(3.5, 3.25));
    QTest::mouseRelease(april.widget(), Qt::LeftButton, Qt::NoModifier, april.toPixel(3.5, 3.25));
    ASSERT_EQ(dateText(SelectedDate), dateText(dateSerial(2010, 4, 14)));

    // Six months on from April, the selected month, is October, not July, which would count from
    // January, the first month shown.
    clickButton(*s.cmdNext);

    expectAt(f, dateSerial(2010, 10, 1));
    EXPECT_EQ(s.cmdView[0].Caption(), "October, 2010");
    // The six buttons then run from October 2010 to March 2011.
    EXPECT_EQ(s.cmdView[5].Caption(), "March, 2011");
}

TEST_F(ViewWindowsTest, SixMonthLayoutAndEscapeBackToTheYearView) {
    FrmMain& f = start();
    openView(f, 6, dateSerial(2010, 10, 15));
    Frm6Months& s = frm6Months();
    const struct {
        double buttonLeft, buttonTop, pictureLeft, pictureTop;
    } places[] = {{240, 60, 180, 360},    {4080, 60, 4020, 360},    {7920, 60, 7860, 360},
                  {240, 3660, 180, 3990}, {4080, 3660, 4020, 3990}, {7920, 3660, 7860, 3990}};
    // Two rows of three months; every button and picture must sit at its place within one pixel
    // step and be visible.
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(s.cmdView[i].Left(), places[i].buttonLeft, 15);
        EXPECT_NEAR(s.cmdView[i].Top(), places[i].buttonTop, 15);
        EXPECT_NEAR(s.picMonth[i].Left(), places[i].pictureLeft, 15);
        EXPECT_NEAR(s.picMonth[i].Top(), places[i].pictureTop, 15);
        EXPECT_TRUE(s.picMonth[i].Visible());
        EXPECT_TRUE(s.cmdView[i].Visible());
    }
    EXPECT_NEAR(s.picNav->Left(), 9780, 15);
    EXPECT_NEAR(s.picNav->Top(), 6840, 15);
    EXPECT_TRUE(onTop(*s.picMain, *s.cmdPrev) && onTop(*s.picMain, *s.cmdNext)) << "the strip lies over picture 5";
    EXPECT_EQ(s.picMain->Width(), 11790);
    EXPECT_EQ(s.picMain->Height(), 7500);

    focusOn(s.cmdView[1]);
    // Escape on a month button goes back to the year view, with no question even when icons have
    // changed.
    pressKey(Qt::Key_Escape);

    EXPECT_TRUE(dialogs().asked().empty());
    EXPECT_EQ(loadedViews(), (Views{false, false, true}));
    EXPECT_EQ(CurrentView, 12);
    EXPECT_EQ(dateText(SelectedDate), dateText(dateSerial(2010, 10, 15)));
    EXPECT_EQ(f.Caption(), "Velmora Aster: 2010 Calendar");
}

TEST_F(ViewWindowsTest, SixMonthButtonOpensItsMonthAndClosesTheSixMonthWindow) {
    FrmMain& f = start();
    openView(f, 6, dateSerial(2010, 10, 15));
    IconsChanged = true; // no question here either
    Frm6Months& s = frm6Months();
    // Starting from October 2010, button 4 is the fifth month, February 2011.
    ASSERT_EQ(s.cmdView[4].Caption(), "February, 2011");

    // The month button opens the month view on the 1st of its month and closes the six-month
    // window, without asking about changed icons.
    clickButton(s.cmdView[4]);

    expectAt(f, dateSerial(2011, 2, 1));
    EXPECT_TRUE(dialogs().asked().empty());
    EXPECT_EQ(CurrentView, 1);
    EXPECT_EQ(loadedViews(), (Views{true, false, false}));
    EXPECT_EQ(f.Caption(), "Velmora Aster: Feb 2011 Calendar");
}

// ---- The year view ----

TEST_F(ViewWindowsTest, YearViewStepsAWholeYearAndEscapeDoesNothing) {
    FrmMain& f = start();
    struct Case {
        Date from;
        std::function<void(FrmYear&)> act;
        Date to;
    };
    // A step moves a whole year and lands on 1 January: 20 Jun 2009 with Next gives 1 Jan 2010,
    // and 29 Feb 2012 with Left on month button 5 gives 1 Jan 2011.
    const Case cases[] = {
        {dateSerial(2009, 6, 20), [](FrmYear& y) { clickButton(*y.cmdNext); }, dateSerial(2010, 1, 1)},
        {dateSerial(2009, 12, 31), [](FrmYear& y) { clickButton(*y.cmdPrev); }, dateSerial(2008, 1, 1)},
        {dateSerial(2009, 2, 2),
         [](FrmYear& y) {
             focusOn(*y.picMain);
             pressKey(Qt::Key_Right);
         },
         dateSerial(2010, 1, 1)},
        {dateSerial(2012, 2, 29),
         [](FrmYear& y) {
             focusOn(y.cmdMonth[5]);
             pressKey(Qt::Key_Left);
         },
         dateSerial(2011, 1, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(dateText(c.from).toStdString());
        openView(f, 12, c.from);
        FrmYear& y = frmYear();

        c.act(y);

        expectAt(f, c.to);
        EXPECT_EQ(CurrentView, 12);
        EXPECT_EQ(loadedViews(), (Views{false, false, true}));
        EXPECT_EQ(f.Caption(), "Velmora Aster: " + QString::number(platform::year(c.to)) + " Calendar");
        EXPECT_EQ(QApplication::focusWidget(), y.picMain->widget());
    }

    // In the year view Escape changes nothing: the view stays open and the selected date is kept.
    const Date before = SelectedDate;
    focusOn(frmYear().cmdMonth[0]);
    pressKey(Qt::Key_Escape);
    EXPECT_EQ(loadedViews(), (Views{false, false, true}));
    EXPECT_EQ(SelectedDate, before);
    EXPECT_TRUE(dialogs().asked().empty());
}

TEST_F(ViewWindowsTest, YearLayoutPlacesFourMonthsToARowAtEveryResize) {
    FrmMain& f = start();
    openView(f, 12, dateSerial(2010, 3, 15));
    FrmYear& y = frmYear();
    // A spot on December's picture; a relayout on resize must not repaint it away.
    y.picMonth[11].box(6.2, 6.0, 6.8, 6.5, Red, true);
    y.setWindowState(platform::WindowState::Normal);
    // A Normal resize followed by Maximize, so the positions checked are those of the maximized
    // layout.
    y.Move(0, 0, 9000, 6000);
    y.setWindowState(platform::WindowState::Maximized);
    // Four months to a row, with rows at 120, 2460 and 4800, 2340 apart.
    const double buttons[12][2] = {{360, 120},   {3270, 120},  {6195, 120}, {9120, 120},  {360, 2460},  {3285, 2460},
                                   {6210, 2460}, {9135, 2460}, {360, 4800}, {3285, 4800}, {6210, 4800}, {9135, 4800}};
    const double pictures[12][2] = {{150, 450},   {3060, 450},  {5985, 450}, {8910, 450},  {150, 2790},  {3075, 2790},
                                    {6000, 2790}, {8925, 2790}, {150, 5130}, {3075, 5130}, {6000, 5130}, {8925, 5130}};
    for (int k = 0; k < 12; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(y.cmdMonth[k].Left(), buttons[k][0], 15);
        EXPECT_NEAR(y.cmdMonth[k].Top(), buttons[k][1], 15);
        EXPECT_NEAR(y.picMonth[k].Left(), pictures[k][0], 15);
        EXPECT_NEAR(y.picMonth[k].Top(), pictures[k][1], 15);
        EXPECT_TRUE(y.picMonth[k].Visible());
        EXPECT_EQ(y.cmdMonth[k].Caption(), platform::formatDate(dateSerial(2010, k + 1, 1), "mmmm, yyyy"));
    }
    EXPECT_NEAR(y.picNav->Left(), 9930, 15);
    EXPECT_NEAR(y.picNav->Top(), 6765, 15);
    EXPECT_TRUE(onTop(*y.picMain, *y.cmdPrev) && onTop(*y.picMain, *y.cmdNext)) << "the strip lies over December";
    EXPECT_EQ(y.picMonth[11].point(6.5, 6.25), Red) << "the drawing survives the resizes";
}

TEST_F(ViewWindowsTest, YearMonthButtonOpensThatMonthOfTheYearInTheYearBox) {
    FrmMain& f = start();
    openView(f, 12, dateSerial(2010, 3, 15));
    IconsChanged = true; // no question here
    // The year box now reads 2013 while the view still shows 2010.
    typeInto(f.cmbYear, "2013");

    FrmYear& y = frmYear();
    ASSERT_EQ(y.cmdMonth[4].Caption(), "May, 2010");
    // The tooltip is set when the pointer moves over the button and uses the button's caption.
    QTest::mouseMove(y.cmdMonth[4].widget(), QPoint(10, 5));
    EXPECT_EQ(y.cmdMonth[4].ToolTipText(), "Go to May, 2010's Calendar");
    clickButton(y.cmdMonth[4]);

    // The month comes from the button and the year from the year box: May 2013. CurrentCellMonth 4
    // is the index of that button.
    expectAt(f, dateSerial(2013, 5, 1));
    EXPECT_EQ(CurrentCellMonth, 4);
    EXPECT_TRUE(dialogs().asked().empty());
    EXPECT_EQ(CurrentView, 1);
    EXPECT_EQ(loadedViews(), (Views{true, false, false}));
    EXPECT_EQ(f.Caption(), "Velmora Aster: May 2013 Calendar");
}

TEST_F(ViewWindowsTest, YearMonthButtonWithAYearBoxThatNamesNoYearChangesNothing) {
    FrmMain& f = start();
    // Leaving the year box for the button completes or empties a text that is not four characters long.
    const struct { const char *typed, *left; } cases[] = {{"", ""}, {"abcd", "abcd"}, {"20x3", "20x3"}, {"12345", ""}};
    for (const auto& c : cases) {
        const char* typed = c.typed;
        SCOPED_TRACE(typed);
        openView(f, 12, dateSerial(2010, 3, 15));
        typeInto(f.cmbYear, typed);
        dialogs().clear();
        // The dialog acknowledges itself, so the Invalid Date message does not wait for an answer.
        dialogs().setAutoAcknowledge(true);
        // Set beforehand so the test can see that the failed button changes none of the cell
        // state.
        CurrentCellMonth = 7;

        clickButton(frmYear().cmdMonth[1]);

        EXPECT_EQ(dialogs().texts(), QStringList{"Invalid Date"});
        EXPECT_EQ(dialogs().asked()[0].title, "Velmora Aster");
        EXPECT_EQ(loadedViews(), (Views{false, false, true}));
        EXPECT_EQ(CurrentView, 12);
        EXPECT_EQ(dateText(SelectedDate), dateText(dateSerial(2010, 3, 15)));
        EXPECT_EQ(CurrentCellMonth, 7);
        EXPECT_EQ(CurrentCellRow, 2);
        EXPECT_EQ(f.cmbYear->Text(), c.left);
    }
}

// ---- The main window's commands for the views ----

TEST_F(ViewWindowsTest, TheProgramStartsInTheYearViewWithTheMonthsTasks) {
    FrmMain& f = start();
    // At start-up only the year view is loaded, on March 2010.
    EXPECT_EQ(loadedViews(), (Views{false, false, true}));
    EXPECT_EQ(CurrentView, 12);
    EXPECT_EQ(f.Caption(), "Velmora Aster: 2010 Calendar");
    EXPECT_EQ(f.framTasks->Caption(), "Defined Tasks for March");
    EXPECT_TRUE(frmYear().picMonth[2].Visible());
}

TEST_F(ViewWindowsTest, TheViewSwitchLeavesOnlyTheTargetViewOpen) {
    FrmMain& f = start();
    struct Case {
        const char* name;
        Qt::Key key;
        int view;
        Views open;
    };
    const Case cases[] = {
        {"F6", Qt::Key_F6, 6, {false, true, false}},
        {"F1", Qt::Key_F1, 1, {true, false, false}},
        {"F1 again", Qt::Key_F1, 1, {true, false, false}},
        {"F12", Qt::Key_F12, 12, {false, false, true}},
        {"F1 from the year", Qt::Key_F1, 1, {true, false, false}},
        {"F6 again", Qt::Key_F6, 6, {false, true, false}},
        {"F12 from six", Qt::Key_F12, 12, {false, false, true}},
    };
    // Each case types a different September 2011 day, so every switch can be seen to pick up the
    // new selected date.
    int day = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Date d = dateSerial(2011, 9, day++);
        typeSelector(f, d);
        // The target form from before the key is captured; if it already existed, the same object
        // must still be there afterwards.
        platform::Form* before = c.view == 1   ? static_cast<platform::Form*>(frmMonthIfLoaded())
                                 : c.view == 6 ? static_cast<platform::Form*>(frm6MonthsIfLoaded())
                                               : static_cast<platform::Form*>(frmYearIfLoaded());

        // The function key is sent to the day box's edit, so it reaches the views from inside the
        // selector.
        QTest::keyClick(f.cmbDay->combo()->lineEdit(), c.key);

        EXPECT_EQ(CurrentView, c.view);
        EXPECT_EQ(loadedViews(), c.open);
        EXPECT_EQ(dateText(SelectedDate), dateText(d));
        EXPECT_EQ(f.framTasks->Caption(), "Defined Tasks for September");
        if (before) {
            platform::Form* after = c.view == 1   ? static_cast<platform::Form*>(frmMonthIfLoaded())
                                    : c.view == 6 ? static_cast<platform::Form*>(frm6MonthsIfLoaded())
                                                  : static_cast<platform::Form*>(frmYearIfLoaded());
            EXPECT_EQ(after, before) << "the target's own window is repainted, not closed";
        }
    }
    EXPECT_TRUE(dialogs().asked().empty());

    // Cancel at the save question closes nothing.
    typeSelector(f, dateSerial(2012, 1, 5));
    IconsChanged = true;
    dialogs().answer(MsgResult::Cancel);
    // Pressing imgCal[0] with changed icons asks to save; Cancel leaves the year view open and the
    // task caption still on September, although the selector reads January 2012.
    QTest::mousePress(f.imgCal[0].widget(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(loadedViews(), (Views{false, false, true}));
    EXPECT_EQ(CurrentView, 12);
    EXPECT_EQ(f.framTasks->Caption(), "Defined Tasks for September");
}

TEST_F(ViewWindowsTest, AdvanceRepaintsTheCurrentViewAndOpenNotesOnlyListsTheTasks) {
    FrmMain& f = start();
    for (int view : {1, 6, 12}) {
        SCOPED_TRACE(view);
        openView(f, view, dateSerial(2010, 3, 15));
        typeSelector(f, dateSerial(2011, 6, 5));
        // imgOpt[0] takes the selector's date and repaints the view that is open, so
        // FirstYearShown becomes 2011.
        QTest::mouseClick(f.imgOpt[0].widget(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));

        EXPECT_EQ(CurrentView, view);
        EXPECT_EQ(dateText(SelectedDate), dateText(dateSerial(2011, 6, 5)));
        EXPECT_EQ(f.framTasks->Caption(), "Defined Tasks for June");
        EXPECT_EQ(FirstYearShown, 2011) << "the view shows the selected date";
        EXPECT_EQ(f.Caption(),
                  view == 1 ? QString("Velmora Aster: Jun 2011 Calendar") : QString("Velmora Aster: 2011 Calendar"));

        typeSelector(f, dateSerial(2012, 8, 7));
        // imgOpt[1] updates the selected date and the task list, but FirstYearShown stays 2011,
        // which shows the view was not repainted.
        QTest::mouseClick(f.imgOpt[1].widget(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        EXPECT_EQ(dateText(SelectedDate), dateText(dateSerial(2012, 8, 7)));
        EXPECT_EQ(f.framTasks->Caption(), "Defined Tasks for August");
        EXPECT_EQ(FirstYearShown, 2011) << "the view is not repainted";
        EXPECT_EQ(CurrentView, view);
    }
}

TEST_F(ViewWindowsTest, ShowNumbersOffsetRepaintsTheMonthAndSixMonthViewsOnly) {
    FrmMain& f = start();
    struct Case {
        int view;
        bool offered; // only the month view enables "Calendar Options"
        bool repainted;
    };
    // January 2010 ends on a Sunday in row 5, so the cell at (6.5, 6.25), column 6 of that row, is
    // empty and keeps the red spot until the month is painted again.
    for (const Case c : {Case{1, true, true}, Case{6, false, true}, Case{12, false, false}}) {
        SCOPED_TRACE(c.view);
        openView(f, c.view, dateSerial(2010, 1, 15));
        // A spot on the empty last cell of the first month, gone only when the month is painted again.
        platform::PictureBox& p = c.view == 1   ? *frmMonth().picMonth
                                  : c.view == 6 ? frm6Months().picMonth[0]
                                                : frmYear().picMonth[0];
        p.box(6.2, 6.0, 6.8, 6.5, Red, true);

        // The menu item can be reached only from the month view; elsewhere the handler is called
        // directly.
        EXPECT_EQ(f.mnuOptCalNumbersOffset->reachable(), c.offered);
        // Where the menu does not offer it, the command itself still decides what is repainted.
        if (c.offered)
            ASSERT_TRUE(f.mnuOptCalNumbersOffset->click());
        else
            f.mnuOptCalNumbersOffset_Click();

        EXPECT_TRUE(NumbersOffset);
        EXPECT_TRUE(f.mnuOptCalNumbersOffset->Checked());
        // Only the month and six-month views repaint, which removes the red spot.
        EXPECT_EQ(p.point(6.5, 6.25) != Red, c.repainted) << "painted again or not";
        EXPECT_EQ(CurrentView, c.view);
        // A second call turns the option off again, so every case starts with it off.
        f.mnuOptCalNumbersOffset_Click();
        EXPECT_FALSE(NumbersOffset);
    }
}

TEST_F(ViewWindowsTest, ThePrintItemsSayWhetherTheIconsArePrinted) {
    FrmMain& f = start();
    openView(f, 1, dateSerial(2010, 3, 15));
    // Any message that printing shows is acknowledged by itself.
    dialogs().setAutoAcknowledge(true);
    ASSERT_TRUE(f.mnuFilePrintCalendarNoIcons->click());
    EXPECT_TRUE(PrintWithoutIcons);
    ASSERT_TRUE(f.mnuFilePrintCalendar->click());
    EXPECT_FALSE(PrintWithoutIcons);
}

// ---- The edges of time and the focus ----

TEST_F(ViewWindowsTest, AStepPastTheYearsTheGridCanHoldDoesNothing) {
    FrmMain& f = start();
    struct Case {
        const char* name;
        int view;
        Date from;
        bool next;
    };
    // Each case starts at the edge of the years the grid can hold (100 and 9998 here); a step past
    // that edge changes neither the date nor the caption and shows no message.
    const Case cases[] = {
        {"year view after 9998", 12, dateSerial(9998, 5, 1), true},
        {"year view before 100", 12, dateSerial(100, 5, 1), false},
        {"month view after December 9998", 1, dateSerial(9998, 12, 3), true},
        {"month view before January 100", 1, dateSerial(100, 1, 3), false},
        {"six months reaching into 9999", 6, dateSerial(9998, 3, 3), true},
        {"six months before 100", 6, dateSerial(100, 4, 3), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openView(f, c.view, c.from);
        const QString caption = f.Caption();
        platform::CommandButton* b = c.view == 1   ? (c.next ? frmMonth().cmdNext : frmMonth().cmdPrev)
                                     : c.view == 6 ? (c.next ? frm6Months().cmdNext : frm6Months().cmdPrev)
                                                   : (c.next ? frmYear().cmdNext : frmYear().cmdPrev);
        clickButton(*b);
        EXPECT_EQ(dateText(SelectedDate), dateText(c.from));
        EXPECT_EQ(f.Caption(), caption);
        EXPECT_TRUE(dialogs().asked().empty()) << dialogs().texts().join(" | ").toStdString();
    }
    // Inside the range the same buttons still step.
    openView(f, 12, dateSerial(9997, 5, 1));
    clickButton(*frmYear().cmdNext);
    EXPECT_EQ(dateText(SelectedDate), dateText(dateSerial(9998, 1, 1)));
}

TEST_F(ViewWindowsTest, ASelectorYearWhoseGridCannotBeBuiltIsNoDate) {
    FrmMain& f = start();
    const Date before = SelectedDate;
    const QString caption = f.Caption();
    // Years 9999 and 0099 lie outside the grid, so choosing the year view gives Invalid Date and
    // leaves the selected date and the caption as they were.
    for (const char* year : {"9999", "0099"}) {
        SCOPED_TRACE(year);
        typeInto(f.cmbMonth, "March");
        typeInto(f.cmbDay, "1");
        typeInto(f.cmbYear, year);
        dialogs().clear();
        dialogs().answer(MsgResult::OK);
        ASSERT_TRUE(f.mnuCalOneYear->click());
        EXPECT_EQ(dialogs().texts(), QStringList{"Invalid Date"});
        EXPECT_EQ(SelectedDate, before);
        EXPECT_EQ(f.Caption(), caption);
    }
}

TEST_F(ViewWindowsTest, KeysReachTheViewAgainOnceOneOfItsPicturesIsPressed) {
    FrmMain& f = start();
    struct Case {
        int view;
        Date from;
        std::function<platform::CommandButton&()> next;
        std::function<platform::PictureBox&()> picture;
        Date afterRight;
    };
    // For the year view, Next goes from 2010 to 2011, then pressing March 2011 and Right gives 1
    // Jan 2012. For the six-month view, Next gives September 2010, the press selects a day in
    // October, and Right goes six months on to April 2011. For the month view, Next gives April
    // and Right gives May.
    const Case cases[] = {
        {12, dateSerial(2010, 3, 15), []() -> platform::CommandButton& { return *frmYear().cmdNext; },
         []() -> platform::PictureBox& { return frmYear().picMonth[2]; }, dateSerial(2012, 1, 1)},
        {6, dateSerial(2010, 3, 15), []() -> platform::CommandButton& { return *frm6Months().cmdNext; },
         []() -> platform::PictureBox& { return frm6Months().picMonth[1]; }, dateSerial(2011, 4, 1)},
        {1, dateSerial(2010, 3, 15), []() -> platform::CommandButton& { return *frmMonth().cmdNext; },
         []() -> platform::PictureBox& { return *frmMonth().picMonth; }, dateSerial(2010, 5, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        openView(f, c.view, c.from);
        clickButton(c.next());
        QLineEdit* yearBox = f.cmbYear->combo()->lineEdit();
        // Clicking the year box takes the focus away from the view.
        QTest::mouseClick(yearBox, Qt::LeftButton, Qt::NoModifier, QPoint(5, yearBox->height() / 2));
        platform::PictureBox& pic = c.picture();
        const QPoint day = pic.toPixel(3.5, 3.25);
        // Pressing a day in a picture must give the keys back to the view, or the Right below
        // would go to the year box.
        QTest::mousePress(pic.widget(), Qt::LeftButton, Qt::NoModifier, day);
        QTest::mouseRelease(pic.widget(), Qt::LeftButton, Qt::NoModifier, day);
        QCoreApplication::processEvents();

        pressKey(Qt::Key_Right);

        EXPECT_EQ(dateText(SelectedDate), dateText(c.afterRight));
        if (c.view == 1) {
            // Escape now also reaches the month view and goes to the year view; with no changed
            // icons there is no question.
            pressKey(Qt::Key_Escape);
            EXPECT_EQ(loadedViews(), (Views{false, false, true})) << "Escape in the month view goes to the year";
        }
    }
}
