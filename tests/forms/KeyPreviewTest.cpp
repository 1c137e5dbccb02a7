#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/Form.h"
#include "platform/forms/Menu.h"
#include "platform/forms/ScrollBar.h"
#include "support/ProgramFixture.h"
#include "support/RealBoxes.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

using namespace platform;

namespace {

// A window that sees keys first and keeps the arrows for itself, with a button that would also react.
class FrmKeys : public Form {
public:
    FrmKeys() : Form(QStringLiteral("frmKeys")) {
        KeyPreview = true;
        button = new CommandButton(client(), QStringLiteral("cmdAny"), QStringLiteral("Any"));
        button->Move(120, 120, 1200, 300);
        button->KeyDown = [this](int& k, int) { buttonKeys.push_back(k); };
    }
    void Form_KeyDown(int& keyCode, int) override {
        formKeys.push_back(keyCode);
        if (keyCode == 37 || keyCode == 39) keyCode = 0;
    }
    CommandButton* button = nullptr;
    std::vector<int> formKeys;
    std::vector<int> buttonKeys;
};

using KeyPreviewTest = ProgramFixture;

TEST_F(KeyPreviewTest, WindowSeesEachKeyOnceFirstAndCanKeepItFromTheFocusedControl) {
    FormSlot<FrmKeys> slot;
    FrmKeys& f = slot.get();
    f.Show();
    QApplication::setActiveWindow(f.window());
    f.button->SetFocus();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), f.button->widget());

    QTest::keyClick(f.button->widget(), Qt::Key_Right);
    QTest::keyClick(f.button->widget(), Qt::Key_A);

    EXPECT_EQ(f.formKeys, (std::vector<int>{39, 'A'}));
    // The arrow was kept by the window; the letter went on to the button.
    EXPECT_EQ(f.buttonKeys, (std::vector<int>{'A'}));
    EXPECT_EQ(QApplication::focusWidget(), f.button->widget());
    Unload(f);
}

TEST_F(KeyPreviewTest, ScrollBarReportsEveryChangeOfItsValue) {
    FormSlot<FrmKeys> slot;
    FrmKeys& f = slot.get();
    auto* bar = new ScrollBar(f.client(), QStringLiteral("VScroll1"));
    bar->setMax(5400);
    bar->setSmallChange(300);
    bar->setLargeChange(5400);
    std::vector<int> seen;
    bar->Change = [&] { seen.push_back(bar->Value()); };
    bar->setValue(300);
    bar->setValue(300); // no change, no event
    bar->scrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(seen, (std::vector<int>{300, 600}));
    EXPECT_EQ(bar->LargeChange(), 5400);
    Unload(f);
}

// Over a window that previews its keys, Qt's own boxes and pop-ups: each keeps the keys typed into it, and
// the window below sees none of them (a previewed Escape would close it, an arrow would never reach the box).
TEST_F(KeyPreviewTest, KeysTypedInABoxOrAPopUpAreItsAloneAndNeverReachTheWindowBelow) {
    FormSlot<FrmKeys> slot;
    FrmKeys& f = slot.get();
    Menu& mnuPop = f.menuBar().addMenu(QStringLiteral("mnuPop"), QStringLiteral("&Pop"));
    int picked = 0;
    mnuPop.addItem(QStringLiteral("mnuPopFirst"), QStringLiteral("&First")).Click = [&] { ++picked; };
    mnuPop.addItem(QStringLiteral("mnuPopSecond"), QStringLiteral("&Second")).Click = [&] { ++picked; };
    auto* combo = new ComboBox(f.client(), QStringLiteral("cmbList"));
    combo->Move(120, 600, 1500, 300);
    for (const char* item : {"one", "two", "three"})
        combo->AddItem(QString::fromLatin1(item));
    f.Show();
    QApplication::setActiveWindow(f.window());
    f.button->SetFocus();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), f.window());

    {
        SCOPED_TRACE("message box");
        QApplication::setActiveWindow(f.window());
        RealBoxes boxes({{Qt::Key_Right}, {Qt::Key_A}, {Qt::Key_Escape}}, dialogs());
        EXPECT_EQ(MsgBox(QStringLiteral("Notes Saved")), MsgResult::OK);
        EXPECT_TRUE(boxes.typed());
        EXPECT_TRUE(boxes.laterBoxes().isEmpty());
    }
    {
        SCOPED_TRACE("question");
        QApplication::setActiveWindow(f.window());
        RealBoxes boxes({{Qt::Key_Left}, {Qt::Key_Escape}}, dialogs());
        EXPECT_EQ(MsgBox(QStringLiteral("Save?"), MsgButtons::YesNoCancel), MsgResult::Cancel);
        EXPECT_TRUE(boxes.typed());
    }
    {
        SCOPED_TRACE("input box");
        QApplication::setActiveWindow(f.window());
        RealBoxes boxes({{Qt::Key_A}, {Qt::Key_Left}, {Qt::Key_B}, {Qt::Key_Return}}, dialogs());
        EXPECT_EQ(InputBox(QStringLiteral("Name of the list:")), "ba");
        EXPECT_TRUE(boxes.typed());
    }
    {
        SCOPED_TRACE("pop-up menu");
        QApplication::setActiveWindow(f.window());
        RealBoxes boxes({{Qt::Key_Down}, {Qt::Key_Escape}}, dialogs());
        PopupMenu(mnuPop);
        EXPECT_TRUE(boxes.typed());
        EXPECT_EQ(picked, 0);
    }
    EXPECT_EQ(f.formKeys, std::vector<int>{});
    EXPECT_EQ(f.buttonKeys, std::vector<int>{});

    // A list dropped down from a combo box is a pop-up too: its arrows move in the list.
    QApplication::setActiveWindow(f.window());
    combo->SetFocus();
    combo->combo()->showPopup();
    QCoreApplication::processEvents();
    QWidget* list = QApplication::focusWidget();
    ASSERT_TRUE(list && list->window() != f.window());
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Escape);
    EXPECT_EQ(f.formKeys, std::vector<int>{});
    combo->combo()->hidePopup();

    // The window's own keys are still its own.
    f.button->SetFocus();
    QTest::keyClick(f.button->widget(), Qt::Key_Left);
    EXPECT_EQ(f.formKeys, std::vector<int>{37});
    Unload(f);
}

} // namespace
