#include "platform/forms/ComboBox.h"
#include "platform/forms/TextBox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

using namespace platform;

namespace {

// Two windows of the program: a box and a neighbour in the first, a box in the second.
class FocusTest : public ::testing::Test {
protected:
    void SetUp() override {
        host = std::make_unique<QWidget>();
        host->resize(400, 300);
        box = new TextBox(host.get(), "txtStart");
        box->widget()->setGeometry(10, 10, 100, 24);
        next = new TextBox(host.get(), "txtEnd");
        next->widget()->setGeometry(10, 50, 100, 24);
        plain = new QLineEdit(host.get()); // a widget the program has no control for, like a box's button
        plain->setGeometry(10, 90, 100, 24);
    }
    void TearDown() override {
        other.reset();
        host.reset();
    }
    bool activate(QWidget* w) {
        w->show();
        w->activateWindow();
        return QTest::qWaitForWindowActive(w);
    }
    void focus(Control& c) {
        c.SetFocus();
        QApplication::processEvents();
    }

    std::unique_ptr<QWidget> host;
    std::unique_ptr<QWidget> other;
    TextBox* box = nullptr;
    TextBox* next = nullptr;
    QLineEdit* plain = nullptr;
};

} // namespace

TEST_F(FocusTest, LostFocusComesOnlyWhenAnotherControlOfTheProgramTakesTheFocus) {
    if (!activate(host.get())) GTEST_SKIP() << "this platform cannot activate a window, so focus never moves";
    focus(*box);
    int lost = 0, got = 0;
    box->LostFocus = [&] { ++lost; };
    box->GotFocus = [&] { ++got; };

    // A widget that is no control of the program (a box's button) borrows the focus.
    plain->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(lost, 0);
    box->SetFocus();
    QApplication::processEvents();
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(got, 0) << "the box never lost the focus as the program sees it";

    // Another window of the system takes over and gives the focus back.
    other = std::make_unique<QWidget>();
    other->resize(200, 100);
    if (activate(other.get())) {
        EXPECT_EQ(lost, 0) << "deactivation is no leaving";
        activate(host.get());
        box->SetFocus();
        QApplication::processEvents();
        EXPECT_EQ(lost, 0);
    }

    focus(*next);
    EXPECT_EQ(lost, 1);
    focus(*box);
    EXPECT_EQ(got, 1);
}

TEST_F(FocusTest, ABoxShownByTheLeaveHandlerDoesNotRunItAgain) {
    if (!activate(host.get())) GTEST_SKIP() << "this platform cannot activate a window, so focus never moves";
    focus(*box);
    int lost = 0, nextGot = 0;
    next->GotFocus = [&] { ++nextGot; };
    box->LostFocus = [&] {
        ++lost;
        // What a message box does: it takes the focus while it is up, then gives it back to the control
        // that had just got it.
        plain->setFocus();
        QApplication::processEvents();
        next->SetFocus();
        QApplication::processEvents();
    };
    focus(*next);
    EXPECT_EQ(lost, 1);
    EXPECT_EQ(nextGot, 1);
}

TEST_F(FocusTest, ComboBoxClicksOnlyForAPickFromItsList) {
    auto* cmb = new ComboBox(host.get(), "cmbInterval");
    cmb->widget()->setGeometry(150, 10, 120, 24);
    for (const char* u : {"Years", "Day of Year", "Quarters"})
        cmb->AddItem(u);
    if (!activate(host.get())) GTEST_SKIP() << "this platform cannot activate a window, so the list cannot drop down";
    int clicks = 0;
    cmb->Click = [&] { ++clicks; };

    // Typing an item's text, then Enter or leaving the box, is typing.
    cmb->SetFocus();
    QTest::keyClicks(cmb->widget(), "Quarters");
    QTest::keyClick(cmb->widget(), Qt::Key_Return);
    focus(*box);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(cmb->Text(), "Quarters");

    // A pick with the mouse, and the arrow keys, are picks.
    cmb->combo()->showPopup();
    QTest::qWait(20);
    QAbstractItemView* view = cmb->combo()->view();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(1, 0)).center());
    QTest::qWait(20);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(cmb->Text(), "Day of Year");
    cmb->SetFocus();
    QTest::keyClick(cmb->widget(), Qt::Key_Down);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(cmb->Text(), "Quarters");
}
