#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/ScrollBar.h"
#include "support/ProgramFixture.h"

#include <QApplication>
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

} // namespace
