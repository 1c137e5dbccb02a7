/*
 * Tests the key-up, key-change and drag-and-drop events of controls, each test on a fresh host
 * widget. The key tests send real Qt key events to a TextBox and check what its KeyDown and KeyUp
 * handlers get: codes in the program's numbering, the shift state, one key up per physical release
 * even while auto-repeat sends press and release pairs, and a code changed in KeyDown acted on as
 * the new key. The drag tests use dropOnto and check that DragDrop gets the source control and
 * that a control with no DragDrop handler refuses the drop.
 */
#include "platform/forms/Label.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/TextBox.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace platform;

namespace {

// Each test gets a new parent widget; the test's local controls are destroyed before TearDown
// frees it.
class KeyUpAndDragTest : public ::testing::Test {
protected:
    void SetUp() override { host = std::make_unique<QWidget>(); }
    void TearDown() override { host.reset(); }
    std::unique_ptr<QWidget> host;
};

TEST_F(KeyUpAndDragTest, KeyUpComesOnceAtTheReleaseWithTheProgramsCodeAndShift) {
    TextBox box(host.get(), "txt", true);
    std::vector<std::pair<int, int>> ups;
    int downs = 0;
    box.KeyDown = [&](int&, int) { ++downs; };
    box.KeyUp = [&](int& code, int shift) { ups.push_back({code, shift}); };
    QWidget* w = box.widget();
    QTest::keyClick(w, Qt::Key_A);
    QTest::keyClick(w, Qt::Key_Right, Qt::ShiftModifier);
    // A held key repeats its press and release; only the last release is a key up.
    for (int i = 0; i < 3; ++i) {
        // The final true marks the event as auto-repeated; these three pairs must give key downs
        // but no key up.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, "b", true);
        QCoreApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_B, Qt::NoModifier, "b", true);
        QCoreApplication::sendEvent(w, &release);
    }
    // A release that is not a repeat ends the hold and gives the one key up for B.
    QKeyEvent last(QEvent::KeyRelease, Qt::Key_B, Qt::NoModifier, "b", false);
    QCoreApplication::sendEvent(w, &last);
    // Shift+Right lets go of Right with Shift still down, then of Shift itself.
    std::vector<std::pair<int, int>> expected = {{'A', 0}, {39, 1}, {16, 0}, {'B', 0}};
    EXPECT_EQ(ups, expected);
    // Six downs: A, then Shift and Right from the shifted click, then the three repeated B
    // presses.
    EXPECT_EQ(downs, 6);
}

TEST_F(KeyUpAndDragTest, AKeyTurnedIntoAnotherIsHandledAsThatKey) {
    TextBox box(host.get(), "txt", true);
    box.setText("ab");
    box.setSelStart(0);
    std::vector<int> seen;
    box.KeyDown = [&](int& code, int) {
        seen.push_back(code);
        if (code == 13) code = 39; // Enter moves on like Right
    };
    QTest::keyClick(box.widget(), Qt::Key_Return);
    // Enter changed to 39 inserts no line break and moves the caret from 0 to 1, as Right would.
    EXPECT_EQ(box.Text(), "ab") << "no line break";
    EXPECT_EQ(box.SelStart(), 1);
    // The replaced key is not passed to the handler a second time.
    EXPECT_EQ(seen, std::vector<int>({13})) << "the handler sees the key once";
}

TEST_F(KeyUpAndDragTest, ADropReachesTheTargetWithItsSourceAndLeavesTheTextAlone) {
    ListBox source(host.get(), "lstFUT", true);
    source.AddItem("term");
    TextBox box(host.get(), "txtNotes", true);
    box.Move(0, 0, 3000, 1500);
    box.setText("note");
    Control* from = nullptr;
    box.DragDrop = [&](Control& s, double, double) { from = &s; };
    EXPECT_FALSE(source.DragIcon().isNull()) << "a control drags an icon even without one of its own";
    source.Drag(); // off a display the drag ends at once
    EXPECT_FALSE(source.Dragging());
    // Drops the list onto the box at (300, 300), with the list as the dragged source.
    dropOnto(source, box, 300, 300);
    EXPECT_EQ(from, &source);
    EXPECT_EQ(box.Text(), "note") << "the box's own text drop takes no part";
}

TEST_F(KeyUpAndDragTest, AControlWithoutADropHandlerRefusesTheDrop) {
    Label source(host.get(), "lbl", "x");
    TextBox single(host.get(), "txt");
    single.setText("a");
    // With no DragDrop handler set, the box refuses the drop and its text stays "a".
    dropOnto(source, single);
    EXPECT_EQ(single.Text(), "a");
    int drops = 0;
    single.DragDrop = [&](Control&, double, double) { ++drops; };
    dropOnto(source, single);
    // With a handler set, the same drop reaches it exactly once.
    EXPECT_EQ(drops, 1);
}

} // namespace
