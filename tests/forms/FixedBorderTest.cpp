/*
 * Checks a form's fixed border and its title-bar buttons. A form from a slot is moved, shown and
 * then resized from outside, and its size is compared with the sizes its own Move gives. The
 * window flags are read after each button setter.
 */
#include "platform/forms/Form.h"
#include "platform/forms/Screen.h"
#include "support/ProgramFixture.h"

#include <QMainWindow>
#include <QTest>

using namespace platform;

namespace {

class FrmFixed : public Form {
public:
    FrmFixed() : Form(QStringLiteral("frmFixed")) {}
};
FormSlot<FrmFixed> fixedSlot;

class FixedBorderTest : public ProgramFixture {};

TEST_F(FixedBorderTest, AFixedWindowKeepsTheSizesTheProgramGivesItAndNoOther) {
    FrmFixed& f = fixedSlot.get();
    // Move takes twips, so the width check below converts each width on its own and subtracts the
    // results, which leaves room for rounding.
    f.Move(300, 300, 6000, 4500);
    f.setFixedBorder(true);
    f.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.window()));
    const QSize fixed = f.window()->size();

    // What a person's drag of the border would ask for is refused.
    f.window()->resize(fixed + QSize(80, 60));
    EXPECT_EQ(f.window()->size(), fixed);
    // The program's own sizes still apply, and hold.
    f.Move(300, 300, 7500, 5250);
    const QSize moved = f.window()->size();
    EXPECT_EQ(moved.width() - fixed.width(), twipsToPixelsX(7500) - twipsToPixelsX(6000));
    f.window()->resize(moved - QSize(50, 50));
    EXPECT_EQ(f.window()->size(), moved);

    // With the fixed border off again, the same outside resize that was refused before now goes
    // through.
    f.setFixedBorder(false);
    f.window()->resize(moved - QSize(50, 50));
    EXPECT_EQ(f.window()->size(), moved - QSize(50, 50));
}

TEST_F(FixedBorderTest, MinimiseAndMaximiseButtonsComeAndGo) {
    FrmFixed& f = fixedSlot.get();
    f.setMinButton(false);
    f.setMaxButton(false);
    EXPECT_FALSE(f.window()->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(f.window()->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(f.window()->windowFlags() & Qt::WindowCloseButtonHint);
    f.setMinButton(true);
    EXPECT_TRUE(f.window()->windowFlags() & Qt::WindowMinimizeButtonHint);
}

} // namespace
