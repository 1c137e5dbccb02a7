/*
 * Drives the main frame through simulated mouse, keyboard and menu input and checks the state the
 * program keeps in globals such as `SelectedDate`, `CurrentView` and `IconsChanged`. Small helpers
 * type into the month, day and year combo boxes, press or click the button images, and move the
 * pointer onto a widget from off-screen. `Command` tables list every input that reads the date
 * selector, so one test body runs each input in turn and resets the shared dates between runs.
 * Derived fixtures compare button pictures against the stored normal, raised and pressed images,
 * and drag the panel edges in pixels while checking panel sizes in twips.
 */
#include "base/ShellState.h"
#include "calendar/CalendarState.h"
#include "markings/MarkingsState.h"
#include "platform/core/Clock.h"
#include "platform/core/Dates.h"
#include "platform/forms/Form.h"
#include "platform/forms/Screen.h"
#include "shell/FrmMain.h"
#include "support/ProgramFixture.h"
#include "tools/ToolsState.h"

#include <QAction>
#include <QCursor>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QTest>
#include <functional>
#include <map>

using platform::ComboBox;
using platform::Date;
using platform::dateSerial;
using platform::MsgButtons;
using platform::MsgResult;
using platform::samePicture;
using platform::timeSerial;

namespace {

// Converts a twip position to pixels on the test screen; `px(150, 150)` is the point every button
// press and click below uses.
QPoint px(double xTwips, double yTwips) {
    return {platform::twipsToPixelsX(xTwips), platform::twipsToPixelsY(yTwips)};
}

// Brings the pointer onto a widget from outside the window, so that it arrives there as a move even when
// it rested on that very spot before.
void pointAt(QWidget* w, QPoint local) {
    // Parking the pointer off-screen and flushing events makes the next move an entry from
    // outside, so hover code runs even if the pointer was already on that spot.
    QCursor::setPos(-200, -200);
    QCoreApplication::processEvents();
    QTest::mouseMove(w, local);
}

// The date selector's boxes are editable combos, so key presses go to their line edits.
QLineEdit* editOf(ComboBox* box) {
    return box->combo()->lineEdit();
}

// Clicks into the box and replaces its text by typing.
void typeInto(ComboBox* box, const QString& text) {
    // The click puts focus in the box, and Ctrl+A followed by Backspace clears old text, so the
    // typed text fully replaces it.
    QLineEdit* e = editOf(box);
    QTest::mouseClick(e, Qt::LeftButton, Qt::NoModifier, QPoint(5, e->height() / 2));
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(e, Qt::Key_Backspace);
    QTest::keyClicks(e, text);
}

// Fills the selector in month, day, year order; no key that commits the date is sent, so only the
// boxes change.
void typeSelector(FrmMain& f, const QString& month, const QString& day, const QString& year) {
    typeInto(f.cmbMonth, month);
    typeInto(f.cmbDay, day);
    typeInto(f.cmbYear, year);
}

// Reads the box's drop-down entries, so tests can check that typing or committing adds none.
QStringList listOf(const ComboBox& box) {
    QStringList items;
    for (int i = 0; i < box.ListCount(); ++i)
        items << box.List(i);
    return items;
}

void pressImage(platform::Image& img, Qt::MouseButton button) {
    QTest::mousePress(img.widget(), button, Qt::NoModifier, px(150, 150));
}
void releaseImage(platform::Image& img, Qt::MouseButton button) {
    QTest::mouseRelease(img.widget(), button, Qt::NoModifier, px(150, 150));
}
void clickImage(platform::Image& img) {
    QTest::mouseClick(img.widget(), Qt::LeftButton, Qt::NoModifier, px(150, 150));
}

// Walks the menu tree depth-first, each item before its children, so every nested submenu item is
// included.
std::vector<platform::Menu*> allItems(platform::Menu& m) {
    std::vector<platform::Menu*> out;
    for (platform::Menu* item : m.items()) {
        out.push_back(item);
        for (platform::Menu* below : allItems(*item))
            out.push_back(below);
    }
    return out;
}

} // namespace

// Tests built on this fixture start from the fixture's default date, `dateSerial(2010, 3, 15)`;
// several tests reset the globals back to it so each loop pass starts the same way.
class MainWindowFrameTest : public ProgramFixture {
protected:
    FrmMain& shown() { return showMainWindow(); }
};

// ---- View switch, action buttons and the date selector ----

struct Command {
    // Used with `SCOPED_TRACE`, so a failure names the input that caused it.
    const char* name;
    std::function<void(FrmMain&)> run;
};

// Every input that switches the view: a press of any mouse button on each view button, the three
// view menu items, and F1, F6 and F12 in each selector box.
const std::vector<Command>& viewSwitches() {
    static const std::vector<Command> commands = {
        {"left press on the month button", [](FrmMain& f) { pressImage(f.imgCal[0], Qt::LeftButton); }},
        {"right press on the six-month button", [](FrmMain& f) { pressImage(f.imgCal[1], Qt::RightButton); }},
        {"middle press on the year button", [](FrmMain& f) { pressImage(f.imgCal[2], Qt::MiddleButton); }},
        {"Show 1 Month Calendar", [](FrmMain& f) { EXPECT_TRUE(f.mnuCalOneMonth->click()); }},
        {"Show 6 Month Calendar", [](FrmMain& f) { EXPECT_TRUE(f.mnuCalSixMonths->click()); }},
        {"Show 1 Year Calendar", [](FrmMain& f) { EXPECT_TRUE(f.mnuCalOneYear->click()); }},
        {"F1 in the day box", [](FrmMain& f) { QTest::keyClick(editOf(f.cmbDay), Qt::Key_F1); }},
        {"F6 in the month box", [](FrmMain& f) { QTest::keyClick(editOf(f.cmbMonth), Qt::Key_F6); }},
        {"F12 in the year box", [](FrmMain& f) { QTest::keyClick(editOf(f.cmbYear), Qt::Key_F12); }},
    };
    return commands;
}

// Everything that reads the selector and then offers to save.
const std::vector<Command>& selectorCommandsWithSaveQuestion() {
    // Built once, as a copy of the view switches plus the two action-button clicks and Enter or
    // keypad Enter in each box.
    static std::vector<Command> commands = [] {
        std::vector<Command> c = viewSwitches();
        c.push_back({"click on Advance Calendar", [](FrmMain& f) { clickImage(f.imgOpt[0]); }});
        c.push_back({"click on Open Notes", [](FrmMain& f) { clickImage(f.imgOpt[1]); }});
        c.push_back(
            {"Enter in the month box", [](FrmMain& f) { QTest::keyClick(editOf(f.cmbMonth), Qt::Key_Return); }});
        c.push_back({"Enter in the day box", [](FrmMain& f) { QTest::keyClick(editOf(f.cmbDay), Qt::Key_Return); }});
        c.push_back(
            {"keypad Enter in the year box", [](FrmMain& f) { QTest::keyClick(editOf(f.cmbYear), Qt::Key_Enter); }});
        return c;
    }();
    return commands;
}

TEST_F(MainWindowFrameTest, TheViewSwitchTakesTheSelectorsDateOnThePressAfterTheSaveQuestion) {
    FrmMain& f = shown();
    int k = 0;
    for (const Command& c : viewSwitches()) {
        SCOPED_TRACE(c.name);
        dialogs().clear();
        // Each command gets a different day (10, 11, 12, and so on), so a date left over from the
        // previous command cannot pass the check.
        const int day = 10 + k++;
        typeSelector(f, "October", QString::number(day), "2008");
        // The selection left by Ctrl+A must be cleared by the command, as the later `SelLength`
        // check shows.
        QTest::keyClick(editOf(f.cmbMonth), Qt::Key_A, Qt::ControlModifier); // a selection left in a box
        IconsChanged = true;
        std::vector<Date> selectedWhileAsked;
        // The date recorded while the question is open shows whether the selector was read before
        // or after asking.
        dialogs().onAsk = [&](const platform::ScriptedDialogService::Asked&) {
            selectedWhileAsked.push_back(SelectedDate);
        };
        dialogs().answer(MsgResult::No);

        // Answering No skips saving and goes ahead, so the typed date must be taken and
        // `IconsChanged` cleared.
        c.run(f);

        ASSERT_EQ(dialogs().asked().size(), 1u);
        EXPECT_EQ(dialogs().asked()[0].title, "Month Has Changed");
        EXPECT_EQ(selectedWhileAsked, std::vector<Date>{dateSerial(2010, 3, 15)}) << "the question comes first";
        EXPECT_EQ(SelectedDate, dateSerial(2008, 10, day));
        EXPECT_EQ(TaskListDate, dateSerial(2008, 10, day));
        EXPECT_EQ(SelectedYear, 2008);
        EXPECT_FALSE(IconsChanged);
        EXPECT_EQ(f.cmbMonth->SelLength(), 0);
        EXPECT_FALSE(CancelPressed);

        // Releasing the button adds nothing.
        for (int i = 0; i < 3; ++i) {
            // Releasing every button on every view button must not ask again or act a second time.
            releaseImage(f.imgCal[i], Qt::LeftButton);
            releaseImage(f.imgCal[i], Qt::RightButton);
            releaseImage(f.imgCal[i], Qt::MiddleButton);
        }
        EXPECT_EQ(dialogs().asked().size(), 1u);

        // Both dates are set back to the starting date, so the next command's question again sees
        // it while it waits.
        SelectedDate = TaskListDate = dateSerial(2010, 3, 15);
    }
}

// Cancel at the YesNoCancel question must leave the dates, the year, the unsaved-icons flag and
// the typed selector text as they were.
TEST_F(MainWindowFrameTest, CancelAtTheSaveQuestionChangesNothing) {
    FrmMain& f = shown();
    for (const Command& c : selectorCommandsWithSaveQuestion()) {
        SCOPED_TRACE(c.name);
        dialogs().clear();
        typeSelector(f, "July", "4", "2012");
        IconsChanged = true;
        dialogs().answer(MsgResult::Cancel);

        c.run(f);

        ASSERT_EQ(dialogs().asked().size(), 1u);
        EXPECT_EQ(dialogs().asked()[0].buttons, MsgButtons::YesNoCancel);
        EXPECT_EQ(SelectedDate, dateSerial(2010, 3, 15));
        EXPECT_EQ(TaskListDate, dateSerial(2010, 3, 15));
        EXPECT_EQ(SelectedYear, 2010);
        EXPECT_FALSE(CancelPressed);
        EXPECT_TRUE(IconsChanged) << "the icons are still unsaved";
        // The selector is not reset on Cancel, so the user can still commit the typed date.
        EXPECT_EQ(f.cmbMonth->Text(), "July") << "the selector keeps what was typed";
    }
}

// Each of these selector texts fails to name a real day: a 31st of April, a 29th of February in a
// non-leap year, day zero, a misspelt month, a non-numeric day, or an empty or non-numeric year or
// month.
TEST_F(MainWindowFrameTest, ASelectorThatNamesNoDayIsReportedOnceAndChangesNothing) {
    FrmMain& f = shown();
    struct Selector {
        const char *month, *day, *year;
    };
    const Selector selectors[] = {
        {"April", "31", "2010"}, {"February", "29", "2010"}, {"March", "0", "2010"},
        {"Marsh", "15", "2010"}, {"March", "1x", "2010"},    {"March", "15", ""},
        {"March", "15", "abcd"}, {"", "15", "2010"},         {"March", "", "2010"},
    };
    // The Open Notes menu item is added here because it also reads the selector, even though it
    // never asks to save.
    std::vector<Command> commands = selectorCommandsWithSaveQuestion();
    commands.push_back(
        {"Open Notes for Selected Date", [](FrmMain& f) { EXPECT_TRUE(f.mnuOptDateOpenNotes->click()); }});
    for (const Selector& s : selectors) {
        for (const Command& c : commands) {
            SCOPED_TRACE(std::string(c.name) + " with " + s.month + "/" + s.day + "/" + s.year);
            typeSelector(f, s.month, s.day, s.year);
            dialogs().clear();
            IconsChanged = true;
            dialogs().setAutoAcknowledge(true);
            dialogs().answer(MsgResult::No); // would be taken by a save question, which must not come

            c.run(f);

            ASSERT_EQ(dialogs().texts(), QStringList{"Invalid Date"});
            EXPECT_EQ(dialogs().asked()[0].title, "Velmora Aster");
            EXPECT_EQ(dialogs().asked()[0].buttons, MsgButtons::OK);
            // The No answer is still queued, which proves the save question was never asked before
            // the date was rejected.
            EXPECT_EQ(dialogs().pending(), 1);
            EXPECT_TRUE(IconsChanged);
            EXPECT_EQ(SelectedDate, dateSerial(2010, 3, 15));
            EXPECT_EQ(TaskListDate, dateSerial(2010, 3, 15));
            EXPECT_EQ(SelectedYear, 2010);
        }
    }
}

// Enter in a box commits the typed date without asking to save when no icons changed, and never
// adds typed texts to the drop-down lists.
TEST_F(MainWindowFrameTest, EnterInTheSelectorGoesToTheTypedDateWithoutAddingToTheLists) {
    FrmMain& f = shown();
    const QStringList months = listOf(*f.cmbMonth), days = listOf(*f.cmbDay), years = listOf(*f.cmbYear);
    // The view had moved elsewhere since.
    SelectedDate = TaskListDate = dateSerial(2009, 1, 1);

    typeSelector(f, "March", "15", "2010");
    EXPECT_EQ(SelectedDate, dateSerial(2009, 1, 1)) << "typing alone does nothing";
    QTest::keyClick(editOf(f.cmbDay), Qt::Key_Return);

    EXPECT_TRUE(dialogs().asked().empty());
    EXPECT_EQ(SelectedDate, dateSerial(2010, 3, 15));
    EXPECT_EQ(TaskListDate, dateSerial(2010, 3, 15));
    EXPECT_EQ(SelectedMonth, 3);

    // Texts that the lists do not hold, as typed.
    typeSelector(f, "nov", "7", "11");
    // An abbreviated month name and a two-digit year are accepted: "nov", "7", "11" gives day 7 of
    // month 11 in 2011, and the boxes keep the text as typed.
    QTest::keyClick(editOf(f.cmbYear), Qt::Key_Return);
    EXPECT_EQ(SelectedDate, dateSerial(2011, 11, 7));
    EXPECT_EQ(f.cmbMonth->Text(), "nov");
    EXPECT_EQ(f.cmbYear->Text(), "11");

    // A month name with extra letters is rejected, not read by its prefix.
    typeSelector(f, "Mayday", "7", "2011");
    dialogs().setAutoAcknowledge(true);
    QTest::keyClick(editOf(f.cmbMonth), Qt::Key_Return);
    EXPECT_EQ(dialogs().texts(), QStringList{"Invalid Date"});

    EXPECT_EQ(listOf(*f.cmbMonth), months);
    EXPECT_EQ(listOf(*f.cmbDay), days);
    EXPECT_EQ(listOf(*f.cmbYear), years);
}

TEST_F(MainWindowFrameTest, TheActionButtonsActOnTheClickNotOnThePress) {
    FrmMain& f = shown();
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        typeSelector(f, "June", QString::number(20 + i), "2013");
        // The action buttons act only when the left button is released over them, unlike the view
        // buttons, which act on the press.
        pressImage(f.imgOpt[i], Qt::LeftButton);
        EXPECT_EQ(SelectedDate, dateSerial(2010, 3, 15)) << "a press alone does nothing";
        releaseImage(f.imgOpt[i], Qt::LeftButton);
        EXPECT_EQ(SelectedDate, dateSerial(2013, 6, 20 + i));
        EXPECT_EQ(TaskListDate, dateSerial(2013, 6, 20 + i));

        typeSelector(f, "June", "1", "2014");
        // A right click presses and releases but must not act.
        QTest::mouseClick(f.imgOpt[i].widget(), Qt::RightButton, Qt::NoModifier, px(150, 150));
        EXPECT_EQ(SelectedDate, dateSerial(2013, 6, 20 + i)) << "only the left button clicks";
        SelectedDate = TaskListDate = dateSerial(2010, 3, 15);
    }
    EXPECT_TRUE(dialogs().asked().empty());
}

TEST_F(MainWindowFrameTest, OpenNotesFromTheMenuTakesTheDateWithoutASaveQuestion) {
    FrmMain& f = shown();
    typeSelector(f, "August", "9", "2015");
    IconsChanged = true;

    EXPECT_TRUE(f.mnuOptDateOpenNotes->click());

    EXPECT_TRUE(dialogs().asked().empty());
    EXPECT_EQ(SelectedDate, dateSerial(2015, 8, 9));
    EXPECT_EQ(SelectedYear, 2015);
    // Opening notes from the menu moves `SelectedDate` but leaves `TaskListDate` and the
    // unsaved-icons flag unchanged.
    EXPECT_EQ(TaskListDate, dateSerial(2010, 3, 15)) << "the task list stays on its month";
    EXPECT_TRUE(IconsChanged);
}

// Completion happens when focus leaves the year box: two-digit years 0 to 29 go to the 2000s and
// 30 goes to 1930; `abcd` is kept, `abc` is emptied.
TEST_F(MainWindowFrameTest, LeavingTheYearBoxCompletesOrEmptiesIt) {
    FrmMain& f = shown();
    const struct {
        const char* typed;
        const char* after;
    } cases[] = {
        {"10", "2010"}, {"2010", "2010"}, {"abcd", "abcd"}, {"abc", ""},      {"9", "2009"}, {"09", "2009"},
        {"20", "2020"}, {"29", "2029"},   {"30", "1930"},   {"1999", "1999"}, {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        typeInto(f.cmbYear, c.typed);
        EXPECT_EQ(f.cmbYear->Text(), c.typed) << "nothing happens while typing";

        QLineEdit* day = editOf(f.cmbDay);
        // Clicking the day box moves the focus away from the year box, which triggers completion.
        QTest::mouseClick(day, Qt::LeftButton, Qt::NoModifier, QPoint(5, day->height() / 2));
        ASSERT_TRUE(day->hasFocus());

        EXPECT_EQ(f.cmbYear->Text(), c.after);
    }
    EXPECT_TRUE(dialogs().asked().empty());
    // After all the cases the year list must hold 13 entries.
    EXPECT_EQ(f.cmbYear->ListCount(), 13);
}

// ---- Button pictures ----

class MainWindowPicturesTest : public MainWindowFrameTest {
protected:
    // The three looks are matched to `imgCalNoFocus`, `imgCalUp` and `imgCalDown` in
    // `expectViewButtons`.
    enum Look { N, U, D }; // normal, raised, pressed

    void expectViewButtons(FrmMain& f, Look a, Look b, Look c) {
        const Look want[] = {a, b, c};
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE("imgCal(" + std::to_string(i) + ")");
            // `samePicture` compares the pixmap contents, so the button must show a copy of the
            // stored look, not just any picture.
            const QPixmap& expected = want[i] == N   ? f.imgCalNoFocus[i].Picture()
                                      : want[i] == U ? f.imgCalUp[i].Picture()
                                                     : f.imgCalDown[i].Picture();
            EXPECT_TRUE(samePicture(f.imgCal[i].Picture(), expected));
        }
    }
    void pointAtView(FrmMain& f, int i) { pointAt(f.imgCal[i].widget(), px(150, 150)); }
};

// If two looks were the same, the look checks in the later tests could not tell them apart.
TEST_F(MainWindowPicturesTest, TheThreeLooksOfEveryButtonDiffer) {
    FrmMain& f = frmMain();
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(samePicture(f.imgCalNoFocus[i].Picture(), f.imgCalUp[i].Picture()));
        EXPECT_FALSE(samePicture(f.imgCalNoFocus[i].Picture(), f.imgCalDown[i].Picture()));
        EXPECT_FALSE(samePicture(f.imgCalUp[i].Picture(), f.imgCalDown[i].Picture()));
    }
    for (int i = 0; i < 2; ++i)
        EXPECT_FALSE(samePicture(f.imgOptNoFocus[i].Picture(), f.imgOptUp[i].Picture()));
    // The notes button's note-exists look is compared only with its normal look.
    EXPECT_FALSE(samePicture(f.imgOptNoFocus[1].Picture(), f.imgOptExists[1].Picture()));
    // The program starts in the year view: its button is pressed, the others normal.
    expectViewButtons(f, N, N, D);
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(samePicture(f.imgOpt[i].Picture(), f.imgOptNoFocus[i].Picture()));
}

// With `CurrentView` at 0 no view is current, so hovering raises no view button, and leaving one
// resets a raised button put there by hand.
TEST_F(MainWindowPicturesTest, BeforeTheFirstViewNoViewButtonIsRaised) {
    FrmMain& f = shown();
    CurrentView = 0;
    f.imgCal[0].setPicture(f.imgCalUp[0].Picture());
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        pointAtView(f, i);
        expectViewButtons(f, N, N, N);
    }
}

// `CurrentView` values 1, 6 and 12 map to buttons 0, 1 and 2, as the cases show: view 6 presses
// the middle button, view 1 the first.
TEST_F(MainWindowPicturesTest, PointingAtAViewButtonRaisesItWhileTheCurrentViewStaysPressed) {
    FrmMain& f = shown();
    CurrentView = 12;
    pointAtView(f, 0);
    expectViewButtons(f, U, N, D);
    pointAtView(f, 1);
    expectViewButtons(f, N, U, D);

    // The current view's own button changes nothing, not even the raised neighbour.
    pointAtView(f, 2);
    // Hovering the pressed button leaves the other button raised, so hover updates must skip the
    // current view's button completely.
    expectViewButtons(f, N, U, D);

    CurrentView = 6;
    pointAtView(f, 0);
    expectViewButtons(f, U, D, N);
    CurrentView = 1;
    pointAtView(f, 2);
    expectViewButtons(f, D, N, U);
}

TEST_F(MainWindowPicturesTest, WhileTheTemplateIsEditedTheMonthButtonLooksNormal) {
    FrmMain& f = shown();
    CurrentView = 1;
    // In template mode, view 1 counts as no current view for the pictures, so the month button is
    // normal and can be raised; leaving another button over it still changes nothing.
    TemplateMode = true;
    pointAtView(f, 2);
    expectViewButtons(f, N, N, U);
    pointAtView(f, 1);
    expectViewButtons(f, N, U, N);
    pointAtView(f, 0); // its own button: nothing changes
    expectViewButtons(f, N, U, N);
}

// Only the hovered action button is raised; the other goes back to normal.
TEST_F(MainWindowPicturesTest, TheActionButtonUnderThePointerIsRaised) {
    FrmMain& f = shown();
    pointAt(f.imgOpt[1].widget(), px(150, 150));
    EXPECT_TRUE(samePicture(f.imgOpt[1].Picture(), f.imgOptUp[1].Picture()));
    EXPECT_TRUE(samePicture(f.imgOpt[0].Picture(), f.imgOptNoFocus[0].Picture()));
    pointAt(f.imgOpt[0].widget(), px(150, 150));
    EXPECT_TRUE(samePicture(f.imgOpt[0].Picture(), f.imgOptUp[0].Picture()));
    EXPECT_TRUE(samePicture(f.imgOpt[1].Picture(), f.imgOptNoFocus[1].Picture()));
}

// Moving onto bare top-bar space resets every button: the view buttons take the look the current
// view and template mode give them, and both action buttons go back to normal, replacing even the
// note-exists look.
TEST_F(MainWindowPicturesTest, TheBareTopBarPutsEveryButtonBackAsTheCurrentViewGives) {
    FrmMain& f = shown();
    // Between the notes button and the alert button.
    const QPoint bare = px(6450, 225);
    // The point must hit no child widget, or the move would go to a button instead of the bar.
    ASSERT_EQ(f.picTop->widget()->childAt(bare), nullptr);
    struct Case {
        int view;
        bool templateMode;
        Look a, b, c;
    };
    const Case cases[] = {
        {0, false, N, N, N}, {1, false, D, N, N}, {1, true, N, N, N}, {6, false, N, D, N}, {12, false, N, N, D},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.view) + (c.templateMode ? " template" : ""));
        CurrentView = uint8_t(c.view);
        TemplateMode = c.templateMode;
        // Every button starts raised, so the expected looks can only come from the reset.
        for (int i = 0; i < 3; ++i)
            f.imgCal[i].setPicture(f.imgCalUp[i].Picture());
        f.imgOpt[0].setPicture(f.imgOptUp[0].Picture());
        f.imgOpt[1].setPicture(f.imgOptExists[1].Picture()); // the note-exists look a view put up

        pointAt(f.picTop->widget(), bare);

        expectViewButtons(f, c.a, c.b, c.c);
        EXPECT_TRUE(samePicture(f.imgOpt[0].Picture(), f.imgOptNoFocus[0].Picture()));
        EXPECT_TRUE(samePicture(f.imgOpt[1].Picture(), f.imgOptNoFocus[1].Picture()));
    }
}

// ---- Resize rule and splitters ----

TEST_F(MainWindowFrameTest, ThePanelsShowOnlyWhenTheWindowHasRoomForThem) {
    // The right panel appears from a width of 15390 twips and the lower panel from a height of
    // 10770; one pixel less (15 twips here) hides them, and the status strip is always shown.
    FrmMain& f = shown();
    struct Case {
        double w, h;
        bool right, lower;
    };
    const Case cases[] = {
        {12000, 9000, false, false}, {15390, 9000, true, false},   {15375, 9000, false, false},
        {12000, 10770, false, true}, {12000, 10755, false, false}, {15390, 10770, true, true},
        {16500, 11520, true, true},  {12000, 9000, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.w)) + " x " + std::to_string(int(c.h)));
        // `Move` sets the size exactly, so the visibility rule is tested right at its limits.
        f.Move(0, 0, c.w, c.h);
        ASSERT_EQ(f.Width(), c.w);
        ASSERT_EQ(f.Height(), c.h);
        EXPECT_EQ(f.picRight->Visible(), c.right);
        EXPECT_EQ(f.picBottom[1].Visible(), c.lower);
        EXPECT_TRUE(f.picBottom[0].Visible());
        if (c.right) {
            // The task frame takes the width left after 11535 + 600 twips: at 15390 that is 3255,
            // and the list inside it is 300 less, 2955.
            EXPECT_EQ(f.framTasks->Width(), c.w - (11535 + 600));
            EXPECT_EQ(f.lstTasks->Width(), c.w - (11535 + 600) - 300);
        }
    }
}

class MainWindowSplitterTest : public MainWindowFrameTest {
protected:
    // Sizes of the calendar area, converted to twips so they can be compared with the panel sizes.
    double mdiWidth(FrmMain& f) { return platform::pixelsToTwipsX(f.mdiArea()->width()); }
    double mdiHeight(FrmMain& f) { return platform::pixelsToTwipsY(f.mdiArea()->height()); }
    // The four controls that a right-panel drag may resize.
    std::vector<double> helpWidths(FrmMain& f) {
        return {f.cmbHelp->Width(), f.txtHelp->Width(), f.lstAlerts->Width(), f.lstBirthdays[1].Width()};
    }
};

// The sizing arrow shows only within the first few pixels of each panel's inner edge; outside that
// zone the pointer is the default arrow, and a drag on the status strip changes nothing.
TEST_F(MainWindowSplitterTest, ThePointerShowsTheSizingArrowOnlyAtThePanelsEdge) {
    FrmMain& f = shown();
    f.Move(0, 0, 15390, 10770);
    QWidget* right = f.picRight->widget();
    QWidget* lower = f.picBottom[1].widget();
    QWidget* status = f.picBottom[0].widget();

    // The edge zone lies strictly between 0 and 75 twips: pixels 1 to 4 on this screen.
    const struct {
        int pixelsIn;
        bool sizing;
    } zone[] = {{0, false}, {1, true}, {4, true}, {5, false}, {20, false}, {2, true}};
    for (const auto& z : zone) {
        SCOPED_TRACE(z.pixelsIn);
        // 75 twips at 15 twips per pixel is 5 pixels, and both ends are excluded, so only pixel
        // offsets 1 to 4 give the sizing pointer.
        pointAt(right, QPoint(z.pixelsIn, 200));
        EXPECT_EQ(f.picRight->mousePointer(),
                  z.sizing ? platform::MousePointer::SizeWE : platform::MousePointer::Default);
        EXPECT_EQ(right->cursor().shape(), z.sizing ? Qt::SizeHorCursor : Qt::ArrowCursor);
        pointAt(lower, QPoint(400, z.pixelsIn));
        EXPECT_EQ(f.picBottom[1].mousePointer(),
                  z.sizing ? platform::MousePointer::SizeNS : platform::MousePointer::Default);
        EXPECT_EQ(lower->cursor().shape(), z.sizing ? Qt::SizeVerCursor : Qt::ArrowCursor);
    }

    // The status strip has no splitter.
    pointAt(status, QPoint(400, 2));
    EXPECT_EQ(f.picBottom[0].mousePointer(), platform::MousePointer::Default);
    const double statusHeight = f.picBottom[0].Height();
    // The status strip has no drag handling, so this press and upward drag must leave its height
    // unchanged.
    QTest::mousePress(status, Qt::LeftButton, Qt::NoModifier, QPoint(400, 2));
    QTest::mouseMove(status, QPoint(400, -40));
    QTest::mouseRelease(status, Qt::LeftButton, Qt::NoModifier, QPoint(400, -40));
    EXPECT_EQ(f.picBottom[0].Height(), statusHeight);
}

TEST_F(MainWindowSplitterTest, DraggingTheRightPanelsEdgeWidensItAndTheHelpAndListsTakeTheWidthBeforeEachMove) {
    FrmMain& f = shown();
    f.Move(0, 0, 15390, 9000);
    ASSERT_TRUE(f.picRight->Visible());
    ASSERT_EQ(f.picRight->Width(), 3600);
    QWidget* right = f.picRight->widget();
    // The grab point is kept in screen coordinates because the panel widget moves during the drag.
    const QPoint grab = right->mapToGlobal(QPoint(2, 200));
    // Pointer moves are given relative to the grab point; each move is mapped back into the
    // panel's current position.
    auto dragTo = [&](int dx) { QTest::mouseMove(right, right->mapFromGlobal(grab + QPoint(dx, 0))); };
    auto edge = [&] { return right->mapToGlobal(QPoint(0, 0)).x(); };

    // A press away from the edge starts no drag.
    pointAt(right, QPoint(10, 200));
    QTest::mousePress(right, Qt::LeftButton, Qt::NoModifier, QPoint(10, 200));
    EXPECT_FALSE(f.ResizingRightPanel);
    QTest::mouseMove(right, QPoint(-50, 200));
    QTest::mouseRelease(right, Qt::LeftButton, Qt::NoModifier, QPoint(-50, 200));
    EXPECT_EQ(f.picRight->Width(), 3600);

    pointAt(right, QPoint(2, 200));
    QTest::mousePress(right, Qt::RightButton, Qt::NoModifier, QPoint(2, 200));
    EXPECT_TRUE(f.ResizingRightPanel) << "any button starts the drag";

    // Each move at or below 5370 gives the controls the panel's width before that move, less 240.
    dragTo(-98);
    EXPECT_EQ(f.picRight->Width(), 5055);
    EXPECT_EQ(edge(), grab.x() - 98 - 1) << "the edge follows the pointer";
    EXPECT_EQ(helpWidths(f), std::vector<double>(4, 3600 - 240));
    EXPECT_EQ(f.imgHelp->Left() + f.imgHelp->Width(), f.cmbHelp->Left() + f.cmbHelp->Width());

    // 119 pixels gives 3600 + 1785 = 5385, over 5370, so the controls stay at 3360.
    dragTo(-120); // past 5370: the controls keep what the last move at or below it gave them
    EXPECT_EQ(f.picRight->Width(), 5385);
    EXPECT_EQ(helpWidths(f), std::vector<double>(4, 3600 - 240));
    dragTo(-300);
    EXPECT_EQ(edge(), grab.x() - 300 - 1);
    EXPECT_EQ(helpWidths(f), std::vector<double>(4, 3600 - 240));
    EXPECT_EQ(f.imgHelp->Left() + f.imgHelp->Width(), 120 + 3600 - 240);

    // 49 pixels gives 4335 for the panel, but the controls take the previous width of 3600 + 299 ×
    // 15 = 8085, less 240: 7845.
    dragTo(-50); // back below 5370: they follow again
    EXPECT_EQ(edge(), grab.x() - 50 - 1);
    EXPECT_EQ(f.picRight->Width(), 3600 + 15 * 49);
    EXPECT_EQ(helpWidths(f), std::vector<double>(4, 3600 + 15 * 299 - 240));
    EXPECT_EQ(f.imgHelp->Left() + f.imgHelp->Width(), f.cmbHelp->Left() + f.cmbHelp->Width());

    // After releasing any button, the drag ends and later moves near the edge do not resize.
    QTest::mouseRelease(right, Qt::RightButton, Qt::NoModifier, right->mapFromGlobal(grab + QPoint(-50, 0)));
    EXPECT_FALSE(f.ResizingRightPanel);
    const double after = f.picRight->Width();
    pointAt(right, QPoint(1, 200));
    QTest::mouseMove(right, QPoint(3, 200));
    EXPECT_EQ(f.picRight->Width(), after) << "moves after the release resize nothing";
}

// Drags far past either side are limited: the panel and the help controls keep at least 300 twips,
// the calendar area keeps 300, and the help picture stays in line with the help box.
TEST_F(MainWindowSplitterTest, TheRightPanelIsKeptWithinUsableWidths) {
    FrmMain& f = shown();
    f.Move(0, 0, 15390, 9000);
    QWidget* right = f.picRight->widget();
    const QPoint grab = right->mapToGlobal(QPoint(2, 200));
    auto dragTo = [&](int dx) { QTest::mouseMove(right, right->mapFromGlobal(grab + QPoint(dx, 0))); };

    pointAt(right, QPoint(2, 200));
    QTest::mousePress(right, Qt::LeftButton, Qt::NoModifier, QPoint(2, 200));
    dragTo(2000); // far past the window's right edge
    EXPECT_GE(f.picRight->Width(), 300);
    EXPECT_TRUE(f.picRight->Visible());
    for (double w : helpWidths(f))
        EXPECT_GE(w, 300);
    EXPECT_GE(f.imgHelp->Left(), 0);
    EXPECT_EQ(f.imgHelp->Left() + f.imgHelp->Width(), f.cmbHelp->Left() + f.cmbHelp->Width());

    dragTo(-3000); // far past the window's left edge
    // The panel can grow only to the frame's inner width less 300.
    EXPECT_LE(f.picRight->Width(), f.ScaleWidth() - 300);
    EXPECT_GE(mdiWidth(f), 300) << "the calendar area keeps room";
    for (double w : helpWidths(f))
        EXPECT_GE(w, 300);

    dragTo(2000);
    EXPECT_GE(f.picRight->Width(), 300);
    for (double w : helpWidths(f))
        EXPECT_GE(w, 300);
    QTest::mouseRelease(right, Qt::LeftButton, Qt::NoModifier, right->mapFromGlobal(grab + QPoint(2000, 0)));
}

// Dragging the lower panel's top edge changes only its height and leaves the to-do and task frames
// inside it where they were.
TEST_F(MainWindowSplitterTest, DraggingTheLowerPanelsTopEdgeChangesOnlyItsHeight) {
    FrmMain& f = shown();
    f.Move(0, 0, 12000, 10770);
    ASSERT_TRUE(f.picBottom[1].Visible());
    ASSERT_EQ(f.picBottom[1].Height(), 2475);
    QWidget* lower = f.picBottom[1].widget();
    const QPoint grab = lower->mapToGlobal(QPoint(400, 2));
    auto dragTo = [&](int dy) { QTest::mouseMove(lower, lower->mapFromGlobal(grab + QPoint(0, dy))); };
    auto edge = [&] { return lower->mapToGlobal(QPoint(0, 0)).y(); };
    const QRect todo = f.framToDo->widget()->geometry();
    const QRect tasks = f.framTasks->widget()->geometry();

    pointAt(lower, QPoint(400, 2));
    QTest::mousePress(lower, Qt::LeftButton, Qt::NoModifier, QPoint(400, 2));
    EXPECT_TRUE(f.ResizingBottomPanel);
    // A 30-pixel upward move from 2 pixels inside lifts the edge 29 pixels: 2475 + 29 × 15 = 2910.
    dragTo(-30);
    EXPECT_EQ(f.picBottom[1].Height(), 2475 + 15 * 29);
    EXPECT_EQ(edge(), grab.y() - 30 - 1);
    dragTo(20);
    EXPECT_EQ(edge(), grab.y() + 20 - 1);
    EXPECT_EQ(f.framToDo->widget()->geometry(), todo) << "nothing inside the panel is rearranged";
    EXPECT_EQ(f.framTasks->widget()->geometry(), tasks);

    dragTo(-2000);
    EXPECT_GE(mdiHeight(f), 300) << "the calendar area keeps room";
    // The height limit leaves room for 495 twips at the top, for the status strip, and 300 twips
    // for the calendar area.
    EXPECT_LE(f.picBottom[1].Height(), f.ScaleHeight() - 495 - f.picBottom[0].Height() - 300);
    dragTo(2000);
    EXPECT_GE(f.picBottom[1].Height(), 300);
    EXPECT_TRUE(f.picBottom[1].Visible());

    QTest::mouseRelease(lower, Qt::LeftButton, Qt::NoModifier, lower->mapFromGlobal(grab + QPoint(0, 2000)));
    EXPECT_FALSE(f.ResizingBottomPanel);
    const double after = f.picBottom[1].Height();
    pointAt(lower, QPoint(400, 1));
    QTest::mouseMove(lower, QPoint(400, 3));
    EXPECT_EQ(f.picBottom[1].Height(), after);
}

// ---- Menu commands of the frame ----

TEST_F(MainWindowFrameTest, ShowNumbersOffsetTogglesItsTickAndTheMode) {
    // The day-number option is not reachable from the year or six-month view; in the month view
    // each click toggles both the tick and the `NumbersOffset` global, with no dialog.
    FrmMain& f = shown();
    // Only the month view offers the day-number option.
    EXPECT_FALSE(f.mnuOptCalNumbersOffset->reachable());
    ASSERT_TRUE(f.mnuCalSixMonths->click());
    EXPECT_FALSE(f.mnuOptCalNumbersOffset->reachable());
    ASSERT_TRUE(f.mnuCalOneMonth->click());
    // Two full rounds show that the toggle works from either state and not only once.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(f.mnuOptCalNumbersOffset->click());
        EXPECT_TRUE(f.mnuOptCalNumbersOffset->Checked());
        EXPECT_TRUE(NumbersOffset);
        ASSERT_TRUE(f.mnuOptCalNumbersOffset->click());
        EXPECT_FALSE(f.mnuOptCalNumbersOffset->Checked());
        EXPECT_FALSE(NumbersOffset);
    }
    EXPECT_TRUE(dialogs().asked().empty());
}

// Each date-difference item belongs to the `mnuDateDiff` submenu and stores its interval code in
// `DateDiffInterval`.
TEST_F(MainWindowFrameTest, EachTimeIntervalItemSetsItsIntervalCode) {
    FrmMain& f = shown();
    const struct {
        platform::Menu* item;
        const char* caption;
        const char* code;
    } items[] = {
        {f.mnuDateDiffSYears, "In Years", "yyyy"},  {f.mnuDateDiffSQuarters, "In Quarters", "q"},
        {f.mnuDateDiffSMonths, "In Months", "m"},   {f.mnuDateDiffSWeeks, "In Weeks", "w"},
        {f.mnuDateDiffSDays, "In Days", "d"},       {f.mnuDateDiffSHours, "In Hours", "h"},
        {f.mnuDateDiffSMinutes, "In Minutes", "n"}, {f.mnuDateDiffSSeconds, "In Seconds", "s"},
    };
    // The caption is checked as well as the code, so a swapped code and item would fail.
    for (const auto& it : items) {
        SCOPED_TRACE(it.caption);
        EXPECT_EQ(it.item->Caption(), it.caption);
        EXPECT_EQ(it.item->parentMenu(), f.mnuDateDiff);
        ASSERT_TRUE(it.item->click());
        EXPECT_EQ(DateDiffInterval, it.code);
    }
}

// Setting the hidden date box's text updates `PointedCellDate` only when the text is a valid
// day/month/two-digit-year date; any other text leaves the last valid date.
TEST_F(MainWindowFrameTest, ThePointedDateFollowsTheHiddenDateBoxWhenItNamesADay) {
    FrmMain& f = shown();
    // `FirstYearShown` decides the century of the two-digit year.
    FirstYearShown = 2010;
    struct Case {
        const char* text;
        Date expected;
    };
    // An impossible day, non-date text and empty text must each keep the previous value.
    const Case cases[] = {
        {"20/03/10", dateSerial(2010, 3, 20)},
        {"05/01/11", dateSerial(2011, 1, 5)}, // a month of the next year in the
                                              // six-month view
        {"not a date", dateSerial(2011, 1, 5)},
        {"31/04/10", dateSerial(2011, 1, 5)},
        {"", dateSerial(2011, 1, 5)},
        {"28/02/10", dateSerial(2010, 2, 28)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        f.txtDate->setText(c.text);
        EXPECT_EQ(PointedCellDate, c.expected);
    }

    // A grid of the 2030s keeps its century.
    FirstYearShown = 2031;
    // With the grid starting at 2031, "31" means 2031, whereas the year box turns a typed "30"
    // into 1930.
    f.txtDate->setText("14/06/31");
    EXPECT_EQ(PointedCellDate, dateSerial(2031, 6, 14));
    EXPECT_TRUE(dialogs().asked().empty());
}

// Pointing at the status date builds its tooltip from the current clock time, in 12-hour form with
// AM or PM and a trailing space; midnight reads as 12 AM and the hour after noon as 12 PM.
TEST_F(MainWindowFrameTest, TheStatusDateTellsTheTimeWhenPointedAt) {
    FrmMain& f = shown();
    const struct {
        Date now;
        const char* tip;
    } cases[] = {
        {dateSerial(2010, 3, 15) + timeSerial(9, 30, 0), "The time is now 09:30:00 AM "},
        {dateSerial(2010, 3, 15) + timeSerial(15, 5, 9), "The time is now 03:05:09 PM "},
        {dateSerial(2010, 3, 16) + timeSerial(0, 0, 1), "The time is now 12:00:01 AM "},
        {dateSerial(2010, 3, 16) + timeSerial(12, 59, 0), "The time is now 12:59:00 PM "},
    };
    QWidget* label = f.lblDate->widget();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tip);
        // The clock is moved forward, even past midnight, while the label's caption must keep the
        // day it showed.
        setNow(c.now);
        pointAt(label, QPoint(label->width() / 2, label->height() / 2));
        EXPECT_EQ(f.lblDate->ToolTipText(), c.tip);
    }
    // Only the tooltip uses the moved clock; the caption still names the first day.
    EXPECT_EQ(f.lblDate->Caption(), "Today is Monday, 15 March 2010") << "the date itself is not advanced";
}

// F1, F6 and F12 are the view items' shortcuts, so the Help contents item must not also use F1.
TEST_F(MainWindowFrameTest, TheViewItemsOwnF1F6AndF12) {
    FrmMain& f = shown();
    EXPECT_EQ(f.mnuCalOneMonth->action()->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(f.mnuCalSixMonths->action()->shortcut(), QKeySequence(Qt::Key_F6));
    EXPECT_EQ(f.mnuCalOneYear->action()->shortcut(), QKeySequence(Qt::Key_F12));
    EXPECT_EQ(f.mnuHelpContents->action()->shortcut(), QKeySequence()) << "F1 is not help";
    // Every shortcut of the menus, and nothing else.
    std::map<QString, QKeySequence> shortcuts;
    // Only items whose actions have a shortcut are collected, keyed by name, so an unexpected
    // extra shortcut makes the maps differ.
    for (platform::Menu* m : allItems(f.menuBar()))
        if (m->action() && !m->action()->shortcut().isEmpty()) shortcuts[m->name()] = m->action()->shortcut();
    const std::map<QString, QKeySequence> expected = {
        {"mnuFileSaveTemplate", QKeySequence(Qt::CTRL | Qt::Key_T)},
        {"mnuFileSaveCalendar", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"mnuFilePrintCalendar", QKeySequence(Qt::CTRL | Qt::Key_P)},
        {"mnuEditFind", QKeySequence(Qt::CTRL | Qt::Key_F)},
        {"mnuOptDateQuickMark", QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {"mnuCalOneMonth", QKeySequence(Qt::Key_F1)},
        {"mnuCalSixMonths", QKeySequence(Qt::Key_F6)},
        {"mnuCalOneYear", QKeySequence(Qt::Key_F12)},
    };
    EXPECT_EQ(shortcuts, expected);
    // The menu bar in its order.
    QStringList bar;
    for (platform::Menu* m : f.menuBar().items())
        bar << m->Caption();
    EXPECT_EQ(bar, QStringList({"&File", "&Edit", "Calendar &View", "&Options", "&Manage", "&Date Functions", "&Tools",
                                "&Help"}));

    // F1 in the selector switches the view and opens no help.
    typeSelector(f, "May", "2", "2011");
    // F1 in the year box commits the typed date and switches to the month view.
    QTest::keyClick(editOf(f.cmbYear), Qt::Key_F1);
    EXPECT_EQ(SelectedDate, dateSerial(2011, 5, 2));
    QStringList windows;
    // The loaded forms are listed in order; no help window may be among them.
    for (platform::Form* form : platform::loadedForms())
        windows << form->name();
    // The marker editors are loaded unseen by the start-up's read of the marker table.
    EXPECT_EQ(windows, QStringList({"frmMain", "frmColors", "frmMarkers", "frmMonth"}));
}

// This menu item must change nothing: no dialog, no new window, the same preferences file contents
// and the same selected date.
TEST_F(MainWindowFrameTest, ChangeFrequentlyUsedTermsOptionsDoesNothing) {
    FrmMain& f = shown();
    // The form count and the preference file bytes are taken before the click so they can be
    // compared afterwards.
    const size_t windows = platform::loadedForms().size();
    const QByteArray prefs = readFile("UserPreferences.txt");

    ASSERT_TRUE(f.mnuOptUserShowFUTPref->click());

    EXPECT_TRUE(dialogs().asked().empty());
    EXPECT_EQ(platform::loadedForms().size(), windows);
    EXPECT_EQ(readFile("UserPreferences.txt"), prefs);
    EXPECT_EQ(SelectedDate, dateSerial(2010, 3, 15));
}
