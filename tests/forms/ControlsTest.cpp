/*
 * Checks the forms controls against the program's rules for geometry in twips, mouse and key
 * events, lists, text selection, option groups, control arrays and timers. Each test gets a fresh
 * host window from ControlTest and builds its controls on it. Most tests drive the widgets
 * directly with QTest events, without showing the host. Tests that need focus or delivery through
 * the window system first show the host, or activate it and skip where the platform cannot.
 * EventLog replaces a control's mouse and click handlers to record the order in which events
 * arrive.
 */
#include "DrawingTestSupport.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Image.h"
#include "platform/forms/Label.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/Screen.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/Timer.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStyledItemDelegate>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace platform;

namespace {

// A window to put controls on; shown only where a case needs focus or real delivery.
class ControlTest : public ::testing::Test {
protected:
    // A fresh, unshown host for each test, so no focus, geometry or grouping carries over from one
    // test to the next.
    void SetUp() override {
        host = std::make_unique<QWidget>();
        host->resize(400, 300);
    }
    void TearDown() override { host.reset(); }

    // For tests that only need the widgets exposed, such as real clicks on list rows.
    void showHost() {
        host->show();
        host->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get()));
    }
    // Returns the result rather than asserting it, so a caller can skip when the platform never
    // activates a window.
    bool activateHost() {
        host->show();
        host->activateWindow();
        return QTest::qWaitForWindowActive(host.get());
    }

    std::unique_ptr<QWidget> host;
};

// One recorded event. Click and DblClick have no button, shift or point, so theirs are stored as
// zeros.
struct MouseCall {
    std::string what;
    int button;
    int shift;
    double x;
    double y;
};

// Records a control's mouse and click events in the order they arrive.
struct EventLog {
    std::vector<MouseCall> calls;
    // Event names in arrival order, for checking sequences such as MouseUp before Click.
    std::vector<std::string> names() const {
        std::vector<std::string> n;
        for (const auto& c : calls)
            n.push_back(c.what);
        return n;
    }
    int count(const std::string& what) const {
        int n = 0;
        for (const auto& c : calls)
            n += c.what == what;
        return n;
    }
    // Overwrites any handlers the control already had. Each case below attaches a new log, so only
    // that case's events land in it.
    void attach(Control& c) {
        c.MouseDown = [this](int b, int s, double x, double y) { calls.push_back({"MouseDown", b, s, x, y}); };
        c.MouseUp = [this](int b, int s, double x, double y) { calls.push_back({"MouseUp", b, s, x, y}); };
        c.Click = [this] { calls.push_back({"Click", 0, 0, 0, 0}); };
        c.DblClick = [this] { calls.push_back({"DblClick", 0, 0, 0, 0}); };
    }
};

using Names = std::vector<std::string>;

} // namespace

// ---- geometry and common properties ----

TEST_F(ControlTest, GeometryInTwipsRoundTrips) {
    // Positions set as whole multiples of twips per pixel must give exact pixel geometry and read
    // back unchanged. At 15 twips a pixel, for example, Move(150, 300, 1200, 450) gives the
    // rectangle (10, 20, 80, 30).
    const double tx = twipsPerPixelX();
    const double ty = twipsPerPixelY();
    Label lbl(host.get(), "lblTest", "x");

    lbl.Move(10 * tx, 20 * ty, 80 * tx, 30 * ty);
    EXPECT_EQ(lbl.widget()->geometry(), QRect(10, 20, 80, 30));
    EXPECT_DOUBLE_EQ(lbl.Left(), 10 * tx);
    EXPECT_DOUBLE_EQ(lbl.Top(), 20 * ty);
    EXPECT_DOUBLE_EQ(lbl.Width(), 80 * tx);
    EXPECT_DOUBLE_EQ(lbl.Height(), 30 * ty);

    // Values between pixels come back within half a pixel; each property alone keeps the others.
    lbl.Move(1000, 505, 2222, 317);
    // At 15 twips a pixel, 1000 twips falls between pixels 66 and 67. Either way, it reads back
    // within 7.5 twips of 1000.
    EXPECT_NEAR(lbl.Left(), 1000, tx / 2);
    EXPECT_NEAR(lbl.Top(), 505, ty / 2);
    EXPECT_NEAR(lbl.Width(), 2222, tx / 2);
    EXPECT_NEAR(lbl.Height(), 317, ty / 2);
    lbl.setLeft(3 * tx);
    lbl.setWidth(40 * tx);
    // setLeft and setWidth leave the top and height where the earlier Move put them: the pixels
    // for 505 and 317 twips.
    EXPECT_EQ(lbl.widget()->geometry().topLeft(), QPoint(3, twipsToPixelsY(505)));
    EXPECT_EQ(lbl.widget()->size(), QSize(40, twipsToPixelsY(317)));
    lbl.setTop(7 * ty);
    lbl.setHeight(9 * ty);
    EXPECT_EQ(lbl.widget()->geometry(), QRect(3, 7, 40, 9));

    // Move without a size keeps the size.
    lbl.Move(0, 0);
    // With only the position given, the 40 by 9 pixel size from before is kept.
    EXPECT_EQ(lbl.widget()->geometry(), QRect(0, 0, 40, 9));
    // A negative size is no size.
    lbl.setWidth(-100);
    // A negative width gives a zero-width widget.
    EXPECT_EQ(lbl.widget()->width(), 0);
}

TEST_F(ControlTest, VisibleEnabledAndToolTipAreTheControlsOwnSettings) {
    // The button is a child of the frame's widget, so the frame's visibility and enabled state
    // reach it through Qt.
    Frame fra(host.get(), "fraBox", "Box");
    CommandButton cmd(fra.widget(), "cmdOK", "OK");

    // The window has not been shown: what was set is what is read.
    EXPECT_TRUE(cmd.Visible());
    cmd.setVisible(false);
    EXPECT_FALSE(cmd.Visible());
    cmd.setVisible(true);
    EXPECT_TRUE(cmd.Visible());
    fra.setVisible(false);
    // Visible reports what was set on this control, not whether it can be seen through its
    // parents.
    EXPECT_TRUE(cmd.Visible()) << "a control inside a hidden frame keeps its own Visible";

    cmd.setEnabled(false);
    EXPECT_FALSE(cmd.Enabled());
    cmd.setEnabled(true);
    fra.setEnabled(false);
    EXPECT_TRUE(cmd.Enabled()) << "a control inside a disabled frame keeps its own Enabled";
    // Qt disables a child whose parent is disabled, so the widget cannot be used even though
    // Enabled still reads true.
    EXPECT_FALSE(cmd.widget()->isEnabled()) << "but cannot be used";

    cmd.setToolTipText("Press to go on");
    EXPECT_EQ(cmd.ToolTipText(), "Press to go on");
    EXPECT_EQ(cmd.widget()->toolTip(), "Press to go on");
}

// ---- mouse ----

TEST_F(ControlTest, MouseEventsCarryTheButtonShiftAndPointInTwips) {
    // Pixel points are turned into twips with these factors. A point at pixel x 10 must arrive as
    // 10 times tx.
    const double tx = twipsPerPixelX();
    const double ty = twipsPerPixelY();
    struct Case {
        const char* what;
        Qt::MouseButton button;
        Qt::KeyboardModifiers mods;
        QPoint at;
        int wantButton;
        int wantShift;
    };
    // The cases cover each button and each modifier, alone and combined. Ctrl with Alt must give
    // the two shift bits together.
    const std::vector<Case> cases = {
        {"left", Qt::LeftButton, Qt::NoModifier, {10, 4}, mouse::Left, 0},
        {"right", Qt::RightButton, Qt::NoModifier, {31, 17}, mouse::Right, 0},
        {"middle", Qt::MiddleButton, Qt::NoModifier, {1, 1}, mouse::Middle, 0},
        {"shift left", Qt::LeftButton, Qt::ShiftModifier, {5, 5}, mouse::Left, shiftkey::Shift},
        {"ctrl alt right",
         Qt::RightButton,
         Qt::ControlModifier | Qt::AltModifier,
         {59, 39},
         mouse::Right,
         shiftkey::Ctrl | shiftkey::Alt},
    };
    Label lbl(host.get(), "lblTest", "x");
    lbl.widget()->setGeometry(20, 30, 60, 40);
    Image img(host.get(), "imgTest");
    img.widget()->setGeometry(100, 30, 60, 40);
    // Labels and images must behave the same, so each case runs on both.
    for (Control* c : std::vector<Control*>{&lbl, &img}) {
        for (const Case& k : cases) {
            SCOPED_TRACE(c->name().toStdString() + " " + k.what);
            EventLog log;
            log.attach(*c);
            QTest::mousePress(c->widget(), k.button, k.mods, k.at);
            QTest::mouseRelease(c->widget(), k.button, k.mods, k.at);
            // At least the press and the release must arrive. A Click may follow them, and is
            // checked separately.
            ASSERT_GE(log.calls.size(), 2u);
            for (int i : {0, 1}) {
                EXPECT_EQ(log.calls[i].what, i == 0 ? "MouseDown" : "MouseUp");
                EXPECT_EQ(log.calls[i].button, k.wantButton);
                EXPECT_EQ(log.calls[i].shift, k.wantShift);
                EXPECT_DOUBLE_EQ(log.calls[i].x, k.at.x() * tx);
                EXPECT_DOUBLE_EQ(log.calls[i].y, k.at.y() * ty);
            }
            // Right and middle presses still raise MouseDown and MouseUp, but only the left button
            // gives a Click.
            EXPECT_EQ(log.count("Click"), k.button == Qt::LeftButton ? 1 : 0) << "only the left button clicks";
        }
    }
}

TEST_F(ControlTest, LabelsAndImagesClickOnReleaseOnlyWhenPressedAndReleasedInside) {
    struct Case {
        const char* what;
        bool press;
        QPoint releaseAt;
        int clicks;
    };
    // Release points are in the control's own pixels. The control is 60 by 40, so x 90 is past its
    // right edge and y -3 is above its top.
    const std::vector<Case> cases = {
        {"press and release inside", true, {30, 20}, 1},
        {"released outside", true, {90, 20}, 0},
        {"released above", true, {30, -3}, 0},
        {"release without a press", false, {30, 20}, 0},
    };
    Label lbl(host.get(), "lblTest", "x");
    lbl.widget()->setGeometry(20, 30, 60, 40);
    Image img(host.get(), "imgTest");
    img.widget()->setGeometry(100, 30, 60, 40);
    for (Control* c : std::vector<Control*>{&lbl, &img}) {
        for (const Case& k : cases) {
            SCOPED_TRACE(c->name().toStdString() + " " + k.what);
            EventLog log;
            log.attach(*c);
            // The press is always inside, at (30, 20), so only the release point and whether a
            // press came first decide the click.
            if (k.press) QTest::mousePress(c->widget(), Qt::LeftButton, {}, QPoint(30, 20));
            QTest::mouseRelease(c->widget(), Qt::LeftButton, {}, k.releaseAt);
            EXPECT_EQ(log.count("Click"), k.clicks);
            if (k.clicks) {
                // When a click does happen, it is the last event, after MouseUp.
                EXPECT_EQ(log.names().back(), "Click") << "Click comes after MouseUp";
            }
        }
    }
}

TEST_F(ControlTest, DoubleClickDeliversDblClickAndNoSecondMouseDown) {
    Label lbl(host.get(), "lblTest", "x");
    lbl.widget()->setGeometry(20, 30, 60, 40);
    EventLog log;
    log.attach(lbl);
    const QPoint at(10, 10);
    // A double-click reaches a widget as press, release, double-click, release.
    QTest::mouseClick(lbl.widget(), Qt::LeftButton, {}, at);
    // The double-click event stands in for the second press. It must raise DblClick but no second
    // MouseDown, and the release after it raises MouseUp without a second Click.
    QTest::mouseDClick(lbl.widget(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(lbl.widget(), Qt::LeftButton, {}, at);
    EXPECT_EQ(log.names(), (Names{"MouseDown", "MouseUp", "Click", "DblClick", "MouseUp"}));
}

TEST_F(ControlTest, DoubleClickThroughTheWindowSystemDeliversDblClickAndNoSecondMouseDown) {
    Label lbl(host.get(), "lblTest", "x");
    lbl.widget()->setGeometry(20, 30, 60, 40);
    showHost();
    EventLog log;
    log.attach(lbl);
    // Press, release, press, release in quick succession, as a person's double-click arrives.
    QTest::mouseDClick(host->windowHandle(), Qt::LeftButton, {}, QPoint(30, 40));
    QApplication::processEvents();
    // Through the window system the second press arrives as a double-click, so there is one
    // MouseDown and one Click for the pair, plus a DblClick.
    EXPECT_EQ(log.count("MouseDown"), 1);
    EXPECT_EQ(log.count("DblClick"), 1);
    EXPECT_EQ(log.count("Click"), 1);
}

TEST_F(ControlTest, CommandButtonClicksOncePerPress) {
    CommandButton cmd(host.get(), "cmdGo", "&Go");
    cmd.widget()->setGeometry(10, 10, 80, 30);
    EventLog log;
    log.attach(cmd);
    QTest::mouseClick(cmd.widget(), Qt::LeftButton, {}, QPoint(40, 15));
    // A real click gives the mouse events and then a single Click.
    EXPECT_EQ(log.names(), (Names{"MouseDown", "MouseUp", "Click"}));
    log.calls.clear();
    // click() from code raises only Click, with no mouse events.
    cmd.click();
    EXPECT_EQ(log.names(), (Names{"Click"}));
    // The ampersand stays in Caption; only the shown text treats it as a mnemonic.
    EXPECT_EQ(cmd.Caption(), "&Go");
}

// ---- keys ----

TEST_F(ControlTest, KeyPressGetsTheProgramsCodesAndZeroSwallowsTheKey) {
    TextBox txt(host.get(), "txtName");
    std::vector<int> seen;
    // Setting k to 0 in the handler drops the key before it reaches the box.
    txt.KeyPress = [&](int& k) {
        seen.push_back(k);
        if (k == 'x') k = 0;
    };
    QTest::keyClicks(txt.widget(), "axb");
    QTest::keyClick(txt.widget(), Qt::Key_Return);
    QTest::keyClick(txt.widget(), Qt::Key_Enter);
    QTest::keyClick(txt.widget(), Qt::Key_Escape);
    QTest::keyClick(txt.widget(), Qt::Key_Backspace);
    // Return and keypad Enter both give 13, Escape 27 and Backspace 8. After "axb", x is dropped,
    // so the box holds "ab", and Backspace leaves "a".
    EXPECT_EQ(seen, (std::vector<int>{'a', 'x', 'b', 13, 13, 27, 8}));
    EXPECT_EQ(txt.Text(), "a") << "x was swallowed; backspace removed b";

    // Keys without a character raise no KeyPress.
    seen.clear();
    QTest::keyClick(txt.widget(), Qt::Key_Left);
    QTest::keyClick(txt.widget(), Qt::Key_F5);
    // Arrow and function keys produce no character, so they raise no KeyPress.
    EXPECT_TRUE(seen.empty());
}

TEST_F(ControlTest, KeyDownGetsKeyCodesAndZeroSwallowsTheKey) {
    TextBox txt(host.get(), "txtName");
    std::vector<std::pair<int, int>> seen;
    txt.KeyDown = [&](int& code, int shift) {
        seen.emplace_back(code, shift);
        // Zeroing a code here swallows the key, so no KeyPress and no text follow it.
        if (code == 'Q') code = 0;
    };
    int presses = 0;
    txt.KeyPress = [&](int&) { ++presses; };
    QTest::keyClick(txt.widget(), 'A', Qt::ShiftModifier);
    QTest::keyClick(txt.widget(), Qt::Key_Q);
    QTest::keyClick(txt.widget(), Qt::Key_F2);
    QTest::keyClick(txt.widget(), Qt::Key_Down);
    QTest::keyClick(txt.widget(), Qt::Key_Delete, Qt::ControlModifier);
    QTest::keyClick(txt.widget(), Qt::Key_Home, Qt::AltModifier);
    std::vector<int> codes;
    // Only the codes are taken here; the shift states are checked one by one below.
    for (auto [code, shift] : seen)
        codes.push_back(code);
    // The shift keys themselves come first, with their own codes (never those of space or page up).
    EXPECT_EQ(codes, (std::vector<int>{16, 'A', 'Q', 113, 40, 17, 46, 18, 36}));
    // The nine entries are Shift, 'A', 'Q', F2, Down, Ctrl, Delete, Alt and Home, so indexes 1, 6
    // and 8 are the keys pressed with a modifier.
    ASSERT_EQ(seen.size(), 9u);
    EXPECT_EQ(seen[1].second, shiftkey::Shift);
    EXPECT_EQ(seen[2].second, 0);
    EXPECT_EQ(seen[6].second, shiftkey::Ctrl);
    EXPECT_EQ(seen[8].second, shiftkey::Alt);
    // Only 'A' makes a character that is not swallowed, so it alone raises KeyPress and is the
    // only text.
    EXPECT_EQ(presses, 1) << "a key swallowed in KeyDown raises no KeyPress";
    EXPECT_EQ(txt.Text(), "A");

    // A special key without a code of its own raises nothing, and is not swallowed.
    seen.clear();
    QTest::keyClick(txt.widget(), Qt::Key_VolumeUp);
    QTest::keyClick(txt.widget(), Qt::Key_Launch0);
    // Keys with no code of their own are passed on without any KeyDown.
    EXPECT_TRUE(seen.empty());
}

// ---- combo box ----

TEST_F(ControlTest, ComboBoxTypedTextAndEnterNeverGoIntoTheList) {
    ComboBox cmb(host.get(), "cmbMonth");
    for (const char* m : {"January", "February", "March"})
        cmb.AddItem(m);
    std::vector<int> keys;
    cmb.KeyPress = [&](int& k) { keys.push_back(k); };
    int clicks = 0;
    cmb.Click = [&] { ++clicks; };

    // The box is editable, so typing goes into its line edit rather than picking from the list.
    EXPECT_TRUE(cmb.combo()->isEditable());
    QTest::keyClicks(cmb.widget(), "Smarch");
    QTest::keyClick(cmb.widget(), Qt::Key_Return);
    EXPECT_EQ(cmb.Text(), "Smarch");
    EXPECT_EQ(cmb.ListCount(), 3);
    // Enter does not add "Smarch" to the list, and no item matches it, so no index is chosen.
    EXPECT_EQ(cmb.ListIndex(), -1);
    // Each key must be reported once, even though both the combo and its line edit see it.
    EXPECT_EQ(keys, (std::vector<int>{'S', 'm', 'a', 'r', 'c', 'h', 13})) << "each key once";

    cmb.setText("Later");
    EXPECT_EQ(cmb.Text(), "Later");
    EXPECT_EQ(cmb.ListCount(), 3);
    // Setting the text from code raises no Click and adds nothing to the list.
    EXPECT_EQ(clicks, 0);
    for (int i = 0; i < 3; ++i)
        EXPECT_NE(cmb.List(i), "Later");

    // A typed text that is in the list counts as its index.
    cmb.setText("February");
    // The index follows the text. A typed or set text equal to an item gives that item's index.
    EXPECT_EQ(cmb.ListIndex(), 1);
}

TEST_F(ControlTest, ComboBoxSetListIndexRaisesClickAndShowsTheItem) {
    ComboBox cmb(host.get(), "cmbDay");
    for (const char* d : {"1", "2", "3"})
        cmb.AddItem(d);
    std::vector<std::string> texts;
    cmb.Click = [&] { texts.push_back(cmb.Text().toStdString()); };
    // Click runs after the new item is shown, so its handler reads the new text: "3", then "1".
    cmb.setListIndex(2);
    EXPECT_EQ(cmb.Text(), "3");
    EXPECT_EQ(cmb.ListIndex(), 2);
    cmb.setListIndex(0);
    EXPECT_EQ(texts, (std::vector<std::string>{"3", "1"})) << "Click sees the new text";
}

TEST_F(ControlTest, ComboBoxPickFromTheListShowsTheItemEvenAfterTyping) {
    ComboBox cmb(host.get(), "cmbYear");
    cmb.widget()->setGeometry(10, 10, 120, 24);
    for (const char* y : {"2008", "2009", "2010"})
        cmb.AddItem(y);
    // Dropping the list down needs an active window; without one, the picks below cannot happen.
    if (!activateHost()) GTEST_SKIP() << "this platform cannot activate a window, so the list cannot drop down";
    std::vector<std::string> clicks;
    cmb.Click = [&] { clicks.push_back(cmb.Text().toStdString()); };
    cmb.setListIndex(1);
    // Clears the Click from setListIndex, so only the picks are counted.
    clicks.clear();
    // Typing "20" after row 1 was picked leaves the combo's chosen row where it was. Picking that
    // same row again must still give a Click and show the item.
    cmb.setText("20");

    // Opens the popup, clicks the center of the given row, and waits briefly so the popup can open
    // and close.
    auto pick = [&](int row) {
        cmb.combo()->showPopup();
        QTest::qWait(20);
        QAbstractItemView* view = cmb.combo()->view();
        QRect r = view->visualRect(view->model()->index(row, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
        QTest::qWait(20);
    };
    pick(1); // the item that was picked before the typing
    EXPECT_EQ(clicks, (std::vector<std::string>{"2009"}));
    EXPECT_EQ(cmb.Text(), "2009");
    pick(2);
    EXPECT_EQ(clicks, (std::vector<std::string>{"2009", "2010"}));
    EXPECT_EQ(cmb.ListCount(), 3);

    // The arrow keys walk the list, as picks.
    cmb.SetFocus();
    // From "2010", Up moves to "2009" and counts as a pick, raising Click with the new text.
    QTest::keyClick(cmb.widget(), Qt::Key_Up);
    EXPECT_EQ(cmb.Text(), "2009");
    EXPECT_EQ(clicks.back(), "2009");
}

TEST_F(ControlTest, ComboBoxAddItemAndClearKeepTheShownText) {
    ComboBox cmb(host.get(), "cmbYear");
    cmb.setText("2010");
    cmb.AddItem("2008");
    // Adding items does not replace text that was set earlier.
    EXPECT_EQ(cmb.Text(), "2010");
    cmb.AddItem("2009");
    cmb.AddItem("2010");
    EXPECT_EQ(cmb.Text(), "2010");
    // Once an item equal to the shown text is added, the index points at it: "2010" is at index 2.
    EXPECT_EQ(cmb.ListIndex(), 2);
    cmb.Clear();
    EXPECT_EQ(cmb.ListCount(), 0);
    // Clear empties the list but leaves the shown text.
    EXPECT_EQ(cmb.Text(), "2010");

    ComboBox empty(host.get(), "cmbEmpty");
    empty.AddItem("first");
    // Adding the first item to an empty combo does not select and show it.
    EXPECT_EQ(empty.Text(), "") << "adding the first item shows nothing";
}

TEST_F(ControlTest, ComboBoxGetsAndLosesFocusOnceWhenFocusComesAndGoes) {
    ComboBox cmb(host.get(), "cmbYear");
    cmb.widget()->setGeometry(10, 10, 100, 24);
    TextBox other(host.get(), "txtOther");
    other.widget()->setGeometry(10, 50, 100, 24);
    if (!activateHost()) GTEST_SKIP() << "this platform cannot activate a window, so focus never moves";
    // Focus starts on the other box, so the counts below begin from a known state.
    other.SetFocus();
    QApplication::processEvents();
    int got = 0;
    int lost = 0;
    cmb.GotFocus = [&] { ++got; };
    cmb.LostFocus = [&] { ++lost; };

    cmb.SetFocus();
    QApplication::processEvents();
    EXPECT_EQ(got, 1);
    EXPECT_EQ(lost, 0);
    other.SetFocus();
    QApplication::processEvents();
    EXPECT_EQ(got, 1);
    EXPECT_EQ(lost, 1);

    // By the mouse, too.
    QTest::mouseClick(cmb.combo()->lineEdit(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(got, 2);

    // Dropping the list down does not take the focus from the box.
    cmb.AddItem("2010");
    cmb.AddItem("2011");
    // The popup takes the keyboard while it is open. That must not raise LostFocus, nor a second
    // GotFocus when it closes.
    cmb.combo()->showPopup();
    QTest::qWait(20);
    cmb.combo()->hidePopup();
    QTest::qWait(20);
    EXPECT_EQ(got, 2);
    EXPECT_EQ(lost, 1);

    other.SetFocus();
    QApplication::processEvents();
    EXPECT_EQ(lost, 2);
    EXPECT_EQ(got, 2);
}

// ---- list box ----

TEST_F(ControlTest, SortedListBoxInsertsWithoutRegardToCase) {
    struct Case {
        const char* what;
        std::vector<QString> added;
        QStringList order;
    };
    // Items are compared without regard to case. Items that match ignoring case keep the order
    // they were added in, so A before a but b before B. Text after a tab counts in the comparison.
    const std::vector<Case> cases = {
        {"mixed case", {"banana", "Apple", "cherry", "apricot"}, {"Apple", "apricot", "banana", "cherry"}},
        {"upper after lower", {"b", "A", "a", "B"}, {"A", "a", "b", "B"}},
        {"with tabs", {"Zed\t1", "alpha\t2", "Mid\t3"}, {"alpha\t2", "Mid\t3", "Zed\t1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ListBox lst(host.get(), "lstSorted", true);
        for (const QString& s : c.added)
            lst.AddItem(s);
        QStringList got;
        for (int i = 0; i < lst.ListCount(); ++i)
            got << lst.List(i);
        EXPECT_EQ(got, c.order);
    }
    // Without sorting, items stay in the order they were added.
    ListBox plain(host.get(), "lstPlain");
    for (const char* s : {"b", "a", "C"})
        plain.AddItem(s);
    EXPECT_EQ(plain.List(0), "b");
    EXPECT_EQ(plain.List(2), "C");
}

TEST_F(ControlTest, ListBoxSetListIndexRaisesClickAndTextIsTheSelection) {
    ListBox lst(host.get(), "lstNotes");
    for (const char* s : {"one", "two", "three"})
        lst.AddItem(s);
    // A new list has no selection, and its Text is empty.
    EXPECT_EQ(lst.ListIndex(), -1);
    EXPECT_EQ(lst.Text(), "");
    std::vector<int> clicks;
    lst.Click = [&] { clicks.push_back(lst.ListIndex()); };

    lst.setListIndex(1);
    EXPECT_EQ(clicks, (std::vector<int>{1}));
    EXPECT_EQ(lst.Text(), "two");
    lst.setListIndex(1);
    // Setting the index that is already selected still raises Click.
    EXPECT_EQ(clicks.size(), 2u) << "setting the same index is still a pick";
    lst.setListIndex(-1);
    EXPECT_EQ(lst.ListIndex(), -1);
    EXPECT_EQ(lst.Text(), "");
    // Setting -1 clears the selection without raising Click.
    EXPECT_EQ(clicks.size(), 2u);

    // Adding and removing items raises nothing.
    lst.AddItem("four");
    lst.RemoveItem(0);
    lst.Clear();
    // Adding, removing and clearing items change the list without raising Click.
    EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(ControlTest, ListBoxRemovingTheSelectedItemLeavesNoSelection) {
    ListBox lst(host.get(), "lstNotes");
    for (const char* s : {"one", "two", "three"})
        lst.AddItem(s);
    int clicks = 0;
    lst.Click = [&] { ++clicks; };
    lst.setListIndex(1);
    // Resets the count after setListIndex, so only the removal is judged.
    clicks = 0;
    lst.RemoveItem(1);
    // Removing the selected row leaves no selection rather than moving it to a neighbour, and
    // raises no Click.
    EXPECT_EQ(lst.ListIndex(), -1);
    EXPECT_EQ(lst.Text(), "");
    EXPECT_EQ(lst.ListCount(), 2);
    EXPECT_EQ(clicks, 0);

    // Removing another item keeps the selection on the same item.
    lst.setListIndex(1);
    lst.RemoveItem(0);
    // After "one" is removed, "three" moves from index 1 to 0 and stays selected.
    EXPECT_EQ(lst.ListIndex(), 0);
    EXPECT_EQ(lst.Text(), "three");
    lst.Clear();
    EXPECT_EQ(lst.ListIndex(), -1);
    // The one Click came from setListIndex(1); Clear added none.
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlTest, ListBoxUserClickRaisesExactlyOneClick) {
    ListBox lst(host.get(), "lstAlerts");
    lst.widget()->setGeometry(10, 10, 200, 150);
    for (const char* s : {"one", "two", "three"})
        lst.AddItem(s);
    showHost();
    std::vector<std::string> clicks;
    lst.Click = [&] { clicks.push_back(lst.Text().toStdString()); };
    // Clicks the center of the given row in the viewport, as a person would.
    auto clickRow = [&](int row) {
        QRect r = lst.list()->visualItemRect(lst.list()->item(row));
        QTest::mouseClick(lst.list()->viewport(), Qt::LeftButton, {}, r.center());
    };

    clickRow(1);
    EXPECT_EQ(clicks, (std::vector<std::string>{"two"}));
    clickRow(1);
    // Clicking the row that is already selected still raises Click.
    EXPECT_EQ(clicks, (std::vector<std::string>{"two", "two"})) << "a click on the selected item still clicks";
    clickRow(2);
    EXPECT_EQ(clicks, (std::vector<std::string>{"two", "two", "three"}));

    // Moving by the keyboard is a pick as well.
    lst.widget()->setFocus();
    QTest::keyClick(lst.widget(), Qt::Key_Up);
    EXPECT_EQ(clicks.back(), "two");
    // Up from "three" selects "two" and adds one Click.
    EXPECT_EQ(clicks.size(), 4u);

    // The test driver's click behaves the same.
    lst.clickItem(0);
    lst.clickItem(0);
    // clickItem behaves like a mouse click, including on the row already selected: "one", then
    // "one" again.
    EXPECT_EQ(clicks, (std::vector<std::string>{"two", "two", "three", "two", "one", "one"}));
}

TEST_F(ControlTest, ListBoxShowsTheTextBeforeTheFirstTab) {
    ListBox lst(host.get(), "lstBirthdays");
    lst.AddItem("Anna Maria\t17\tmore");
    lst.AddItem("no tab");
    lst.AddItem("\tonly hidden");
    // The delegate decides what a row shows, so its displayText is checked directly.
    QAbstractItemDelegate* d = lst.list()->itemDelegate();
    auto* styled = dynamic_cast<QStyledItemDelegate*>(d);
    ASSERT_NE(styled, nullptr);
    EXPECT_EQ(styled->displayText(lst.List(0), QLocale::c()), "Anna Maria");
    EXPECT_EQ(styled->displayText(lst.List(1), QLocale::c()), "no tab");
    // Only the text before the first tab is shown. A row that starts with a tab shows nothing.
    EXPECT_EQ(styled->displayText(lst.List(2), QLocale::c()), "");
    EXPECT_EQ(lst.List(0), "Anna Maria\t17\tmore") << "the program still reads the whole item";
    lst.setListIndex(0);
    // Text gives the whole item, tabs included, just as List does.
    EXPECT_EQ(lst.Text(), "Anna Maria\t17\tmore");
}

TEST_F(ControlTest, ListBoxDoubleClickRaisesDblClickOnce) {
    ListBox lst(host.get(), "lstNotes");
    lst.widget()->setGeometry(10, 10, 200, 150);
    for (const char* s : {"one", "two"})
        lst.AddItem(s);
    showHost();
    EventLog log;
    log.attach(lst);
    QRect r = lst.list()->visualItemRect(lst.list()->item(1));
    // A click, then a double-click and a release on row 1, as in the label test above.
    QTest::mouseClick(lst.list()->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(lst.list()->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseRelease(lst.list()->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(log.count("DblClick"), 1);
    EXPECT_EQ(log.count("MouseDown"), 1);
    // The double-click must not add a second MouseDown or a second Click.
    EXPECT_EQ(log.count("Click"), 1);
    EXPECT_EQ(lst.ListIndex(), 1);
}

// ---- text box ----

TEST_F(ControlTest, SingleLineTextBoxRaisesChangeOnSetText) {
    TextBox txt(host.get(), "txtName");
    std::vector<std::string> changes;
    txt.Change = [&] { changes.push_back(txt.Text().toStdString()); };
    txt.setText("Anna");
    txt.setText("Bert");
    QTest::keyClicks(txt.widget(), "!");
    // Change runs after each setText and after typing, and its handler reads the new text.
    EXPECT_EQ(changes, (std::vector<std::string>{"Anna", "Bert", "Bert!"}));
    // The box was made without the multi-line flag.
    EXPECT_FALSE(txt.multiLine());
}

TEST_F(ControlTest, MultiLineTextBoxUsesCrLfAndCountsItAsTwoCharacters) {
    TextBox txt(host.get(), "txtNotes", true);
    int changes = 0;
    txt.Change = [&] { ++changes; };
    txt.setText("hello\r\nworld");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(txt.Text(), "hello\r\nworld");
    // The widget stores plain LF, while the program reads CR LF.
    EXPECT_EQ(txt.plainTextEdit()->toPlainText(), "hello\nworld");

    // Program positions count CR LF as two characters. Position 7 is just after "hello\r\n", which
    // is 6 in the widget.
    txt.setSelStart(7);
    EXPECT_EQ(txt.plainTextEdit()->textCursor().position(), 6);
    txt.setSelLength(5);
    EXPECT_EQ(txt.SelStart(), 7);
    EXPECT_EQ(txt.SelLength(), 5);
    EXPECT_EQ(txt.SelText(), "world");
    EXPECT_EQ(txt.plainTextEdit()->textCursor().selectedText(), "world");

    // A selection across the line break counts the break as two characters.
    txt.setSelStart(3);
    txt.setSelLength(5);
    // Five program characters from 3 are l, o, CR, LF and w. In the widget that is 3 to 7, since
    // the break is one character there.
    EXPECT_EQ(txt.SelText(), "lo\r\nw");
    EXPECT_EQ(txt.SelLength(), 5);
    EXPECT_EQ(txt.plainTextEdit()->textCursor().selectionStart(), 3);
    EXPECT_EQ(txt.plainTextEdit()->textCursor().selectionEnd(), 7);

    // Setting the start drops the selection; lengths beyond the end stop there.
    txt.setSelStart(12);
    EXPECT_EQ(txt.SelLength(), 0);
    EXPECT_EQ(txt.SelStart(), 12);
    txt.setSelStart(7);
    txt.setSelLength(100);
    // A length past the end stops at the end, so the selection is "world".
    EXPECT_EQ(txt.SelText(), "world");

    // Lines the person types end in CR LF as well; lone CR or LF from the program become line ends.
    txt.setSelStart(12);
    // Return typed by a person enters a break that reads back as CR LF.
    QTest::keyClick(txt.plainTextEdit(), Qt::Key_Return);
    QTest::keyClicks(txt.plainTextEdit(), "again");
    EXPECT_EQ(txt.Text(), "hello\r\nworld\r\nagain");
    txt.setText("a\nb\rc");
    // A lone LF or a lone CR set from code each becomes CR LF.
    EXPECT_EQ(txt.Text(), "a\r\nb\r\nc");
}

TEST_F(ControlTest, SingleLineTextBoxSelection) {
    TextBox txt(host.get(), "txtName");
    txt.setText("abcdefg");
    txt.setSelStart(2);
    txt.setSelLength(3);
    EXPECT_EQ(txt.SelStart(), 2);
    EXPECT_EQ(txt.SelLength(), 3);
    EXPECT_EQ(txt.SelText(), "cde");
    // As in the multi-line box, setting the start drops the selection.
    txt.setSelStart(4);
    EXPECT_EQ(txt.SelLength(), 0);
    EXPECT_EQ(txt.SelStart(), 4);
    // A length past the end stops at the end.
    txt.setSelLength(99);
    EXPECT_EQ(txt.SelText(), "efg");
}

// ---- check box and option buttons ----

TEST_F(ControlTest, CheckBoxValueFromCodeRaisesClick) {
    CheckBox chk(host.get(), "chkRemind", "Remind me");
    std::vector<int> clicks;
    chk.Click = [&] { clicks.push_back(chk.Value()); };
    chk.setValue(1);
    chk.setValue(1);
    chk.setValue(0);
    // Setting the value it already has raises no Click. Each real change raises one, and the
    // handler sees the new value.
    EXPECT_EQ(clicks, (std::vector<int>{1, 0})) << "Click on each change, with the new value";
    chk.widget()->setGeometry(0, 0, 120, 24);
    // A mouse click turns it from 0 back to 1, with a Click.
    QTest::mouseClick(chk.widget(), Qt::LeftButton, {}, QPoint(8, 12));
    EXPECT_EQ(clicks, (std::vector<int>{1, 0, 1}));
    EXPECT_EQ(chk.Value(), 1);
}

TEST_F(ControlTest, OptionButtonsAreExclusiveAndOnlyTheChosenOneClicks) {
    // Both buttons have the same parent, which makes them one exclusive group.
    OptionButton a(host.get(), "optView", "Month");
    OptionButton b(host.get(), "optView", "Year");
    int aClicks = 0;
    int bClicks = 0;
    a.Click = [&] { ++aClicks; };
    b.Click = [&] { ++bClicks; };
    a.setValue(true);
    EXPECT_TRUE(a.Value());
    EXPECT_EQ(aClicks, 1);
    b.setValue(true);
    EXPECT_TRUE(b.Value());
    EXPECT_FALSE(a.Value());
    // Only the button that is turned on raises Click; the one turned off by the group stays
    // silent.
    EXPECT_EQ(aClicks, 1) << "the one that goes off does not click";
    EXPECT_EQ(bClicks, 1);
}

// A group may have none on: code can turn the last one off, but a person's click never does, and the
// options of another container are a group of their own.
TEST_F(ControlTest, OptionButtonsMayAllBeOffButAClickNeverTurnsOneOff) {
    OptionButton a(host.get(), "optValue", "1 day");
    OptionButton b(host.get(), "optValue", "2 days");
    QWidget other(host.get());
    // A button in another container is in a group of its own, so the clicks below must leave it
    // on.
    OptionButton elsewhere(&other, "optOther", "Elsewhere");
    elsewhere.setValue(true);
    int bClicks = 0;
    b.Click = [&] { ++bClicks; };

    b.setValue(true);
    // Code may turn off the last button that is on, leaving none on. That raises no Click.
    b.setValue(false);
    EXPECT_FALSE(a.Value());
    EXPECT_FALSE(b.Value());
    EXPECT_EQ(bClicks, 1) << "turning one off is no click";

    host->show();
    QTest::mouseClick(b.widget(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseClick(b.widget(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // Clicking a button that is already on keeps it on, yet still raises Click.
    EXPECT_TRUE(b.Value()) << "a second click keeps it on";
    EXPECT_EQ(bClicks, 2);
    // A click on the other button moves the choice within the group and leaves the other container
    // alone.
    QTest::mouseClick(a.widget(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_TRUE(a.Value());
    EXPECT_FALSE(b.Value());
    EXPECT_TRUE(elsewhere.Value());
}

// ---- control arrays ----

TEST_F(ControlTest, ControlArrayLoadMakesElementsThroughTheFactory) {
    ControlArray<Label> lblToDo;
    auto* first = new Label(host.get(), "lblToDo", "first");
    first->Move(100, 200, 1500, 300);
    lblToDo.add(0, first);
    // Without a factory, the array can hold only the elements added to it.
    EXPECT_THROW(lblToDo.Load(1), std::logic_error) << "an array without a factory cannot grow";

    std::vector<int> made;
    // The factory gets the index to make and returns a new element. This one copies element 0 and
    // moves it 300 twips down for each index.
    lblToDo.setFactory([&](int index) {
        made.push_back(index);
        auto* l = new Label(host.get(), "lblToDo", lblToDo[0].Caption());
        l->Move(lblToDo[0].Left(), lblToDo[0].Top() + 300 * index, lblToDo[0].Width(), lblToDo[0].Height());
        return l;
    });
    Label& second = lblToDo.Load(1);
    EXPECT_EQ(&second, &lblToDo[1]);
    EXPECT_EQ(second.index(), 1);
    EXPECT_EQ(second.Caption(), "first");
    // The top can differ by up to a pixel, as a result of twips being rounded to pixels.
    EXPECT_NEAR(second.Top(), first->Top() + 300, twipsPerPixelY());
    EXPECT_EQ(lblToDo.count(), 2);
    EXPECT_EQ(lblToDo.UBound(), 1);

    // Loading an index that is already in use throws without calling the factory; made stays {1}.
    EXPECT_THROW(lblToDo.Load(1), std::logic_error);
    EXPECT_THROW(lblToDo.Load(0), std::logic_error);
    EXPECT_EQ(made, (std::vector<int>{1})) << "a refused Load makes nothing";

    // Indexes may have gaps. After loading 4, UBound is 4 while only three elements exist.
    lblToDo.Load(4);
    EXPECT_EQ(lblToDo.UBound(), 4);
    EXPECT_EQ(lblToDo.LBound(), 0);
    EXPECT_EQ(lblToDo.count(), 3);
    EXPECT_FALSE(lblToDo.exists(2));
    // A missing index throws out_of_range instead of giving an element.
    EXPECT_THROW(lblToDo[2], std::out_of_range);
    EXPECT_EQ(lblToDo(4).index(), 4);

    ControlArray<Label> none;
    // An empty array has a UBound of -1 and a count of 0.
    EXPECT_EQ(none.UBound(), -1);
    EXPECT_EQ(none.count(), 0);
}

// ---- timers ----

TEST_F(ControlTest, TimerTicksOnlyWhileEnabledWithAnInterval) {
    QObject owner;
    // The timer needs only a QObject owner, not a widget.
    Timer tmr(&owner, "tmrAlarm");
    int ticks = 0;
    tmr.Tick = [&] { ++ticks; };

    QTest::qWait(40);
    // A new timer is enabled but has an interval of 0, so it never ticks.
    EXPECT_EQ(ticks, 0) << "a new timer has no interval";

    tmr.setInterval(5);
    QTest::qWait(60);
    EXPECT_GT(ticks, 1);

    tmr.setEnabled(false);
    ticks = 0;
    QTest::qWait(40);
    EXPECT_EQ(ticks, 0);

    // An interval of 0 stops the timer even while it is enabled, and Enabled still reads true.
    tmr.setInterval(0);
    tmr.setEnabled(true);
    QTest::qWait(40);
    EXPECT_EQ(ticks, 0) << "interval 0 stops it whatever Enabled says";
    EXPECT_TRUE(tmr.Enabled());

    tmr.setInterval(5);
    QTest::qWait(60);
    EXPECT_GT(ticks, 1);
    EXPECT_EQ(tmr.Interval(), 5);
}
