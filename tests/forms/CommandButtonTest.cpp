/*
 * Checks CommandButton against the key and paint rules of the program's forms. A form with
 * KeyPreview on gets each key in Form_KeyDown before the focused button does, and may zero it
 * there. A focused button turns Enter, keypad Enter and Space into a Click, after its own key
 * handlers have seen the key. The paint cases check that a stored back colour, with red in the
 * lowest byte, paints the button's whole inside in that one colour, both at rest and pressed. A
 * button given no colour keeps the style's shaded look.
 */
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/QtColor.h"
#include "support/ProgramFixture.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace platform;

namespace {

// A window that previews its keys, with two buttons.
class FrmButtons : public Form {
public:
    // Both buttons share the form's client area, one above the other, and each records its name
    // into clicks when clicked.
    FrmButtons() : Form(QStringLiteral("frmButtons")) {
        // With KeyPreview on, Form_KeyDown sees each key before the focused control, which lets
        // keepEnter take Enter away from both buttons.
        KeyPreview = true;
        cmdSave = new CommandButton(client(), QStringLiteral("cmdSave"), QStringLiteral("&Save"));
        cmdSave->Move(120, 120, 1500, 375);
        cmdSave->Click = [this] { clicks.push_back("cmdSave"); };
        cmdOther = new CommandButton(client(), QStringLiteral("cmdOther"), QStringLiteral("Other"));
        cmdOther->Move(120, 600, 1500, 375);
        cmdOther->Click = [this] { clicks.push_back("cmdOther"); };
    }
    // Setting keyCode to 0 here swallows the key, so the button never hears it and no Click
    // follows.
    void Form_KeyDown(int& keyCode, int) override {
        if (keepEnter && keyCode == 13) keyCode = 0;
    }
    CommandButton* cmdSave = nullptr;
    CommandButton* cmdOther = nullptr;
    bool keepEnter = false;
    std::vector<std::string> clicks;
};

using CommandButtonTest = ProgramFixture;
using Clicks = std::vector<std::string>;

TEST_F(CommandButtonTest, AFocusedButtonTakesEnterAndSpaceAsAClick) {
    // The form is made with new and never deleted here.
    FrmButtons& f = *new FrmButtons;
    f.Show();
    // The window must be active, or SetFocus does not make the button the focus widget that the
    // key events below need.
    QApplication::setActiveWindow(f.window());
    f.cmdSave->SetFocus();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), f.cmdSave->widget());

    std::vector<int> pressed;
    f.cmdSave->KeyPress = [&](int& k) { pressed.push_back(k); };
    // Return reaches KeyPress as code 13 first, and only then becomes the Click.
    QTest::keyClick(f.cmdSave->widget(), Qt::Key_Return);
    EXPECT_EQ(f.clicks, Clicks{"cmdSave"});
    EXPECT_EQ(pressed, std::vector<int>{13}) << "the button's handlers hear the key before the click";
    // Keypad Enter and Space each click as well, giving three clicks in all.
    QTest::keyClick(f.cmdSave->widget(), Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(f.cmdSave->widget(), Qt::Key_Space);
    EXPECT_EQ(f.clicks, (Clicks{"cmdSave", "cmdSave", "cmdSave"}));

    // Only the focused button, and not when a handler keeps the key from it.
    f.clicks.clear();
    f.cmdOther->SetFocus();
    QTest::keyClick(f.cmdOther->widget(), Qt::Key_Return);
    EXPECT_EQ(f.clicks, Clicks{"cmdOther"});
    // The first Return below is kept by the form and the second by the button's own KeyDown.
    // Neither may click, so the list stays at one click.
    f.keepEnter = true;
    QTest::keyClick(f.cmdOther->widget(), Qt::Key_Return);
    f.keepEnter = false;
    f.cmdOther->KeyDown = [](int& k, int) {
        if (k == 13) k = 0;
    };
    QTest::keyClick(f.cmdOther->widget(), Qt::Key_Return);
    EXPECT_EQ(f.clicks, Clicks{"cmdOther"});

    // A disabled button clicks no more than it could be clicked.
    f.cmdSave->setEnabled(false);
    // A disabled button gets no click from a key sent straight to its widget.
    QTest::keyClick(f.cmdSave->widget(), Qt::Key_Return);
    EXPECT_EQ(f.clicks, Clicks{"cmdOther"});
}

// Compares colours by their "#rrggbb" names, so a failure prints readable values.
std::string nameOf(const QColor& c) {
    return c.name().toStdString();
}

// The colours of a button as it is painted, all over its inside (its edges are the raised frame), in turn.
std::vector<std::string> insideColours(CommandButton& b) {
    // The grab paints the button offscreen, so the test needs no shown window.
    const QImage image = b.widget()->grab().toImage();
    std::vector<std::string> out;
    // The 3-pixel margin skips the raised frame. Only the inside is scanned, row by row.
    for (int y = 3; y < image.height() - 3; ++y)
        for (int x = 3; x < image.width() - 3; ++x) {
            const std::string c = nameOf(image.pixelColor(x, y));
            // Only changes are recorded, so a flat face gives exactly one entry, while a shaded or
            // bordered face gives more.
            if (out.empty() || out.back() != c) out.push_back(c);
        }
    return out;
}

// The table pairs each stored value with the colour it must paint. For example, 0x0080FF has red
// 0xFF in its lowest byte, green 0x80 and blue 0, so it paints as (255, 128, 0).
TEST_F(CommandButtonTest, AButtonGivenABackColourIsPaintedFlatInExactlyThatColour) {
    struct Case {
        Color stored;
        QColor shown;
    };
    // The program stores red in the lowest byte.
    const std::vector<Case> cases = {
        {0x0000FF, QColor(255, 0, 0)},
        {0x000080, QColor(128, 0, 0)},
        {0x0080FF, QColor(255, 128, 0)},
        {0x004080, QColor(128, 64, 0)},
        {0x00FFFF, QColor(255, 255, 0)},
        {0x008080, QColor(128, 128, 0)},
        {0x00FF00, QColor(0, 255, 0)},
        {0x008000, QColor(0, 128, 0)},
        {0xFFFF00, QColor(0, 255, 255)},
        {0x808000, QColor(0, 128, 128)},
        {0xFF0000, QColor(0, 0, 255)},
        {0x800000, QColor(0, 0, 128)},
        {0xFF00FF, QColor(255, 0, 255)},
        {0x800080, QColor(128, 0, 128)},
        {0xC0C0C0, QColor(192, 192, 192)},
        {0x808080, QColor(128, 128, 128)},
        {colors::ButtonFace, QColor(240, 240, 240)},
    };
    QWidget host;
    host.resize(400, 300);
    // A new button per case, so no colour or pressed state carries over into the next case.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stored));
        // The button is not shown. Its look comes only from grab().
        CommandButton b(&host, QStringLiteral("cmdColor"));
        b.Move(60, 60, 375, 375);
        b.setBackColor(c.stored);
        EXPECT_EQ(b.BackColor(), c.stored);
        EXPECT_EQ(insideColours(b), std::vector<std::string>{nameOf(c.shown)});
        // Pressed, it stays its colour.
        b.button()->setDown(true);
        EXPECT_EQ(insideColours(b), std::vector<std::string>{nameOf(c.shown)});
    }
    // With a caption the face around it is still the colour; a button given no colour keeps the style's look.
    CommandButton start(&host, QStringLiteral("cmdStart"), QStringLiteral("Start"));
    start.Move(60, 60, 1215, 255);
    start.setBackColor(colors::Green);
    const QImage face = start.widget()->grab().toImage();
    // Pixels 4 in from each side, at half height, sit beside the caption and must still be pure
    // green.
    EXPECT_EQ(nameOf(face.pixelColor(4, face.height() / 2)), "#00ff00");
    EXPECT_EQ(nameOf(face.pixelColor(face.width() - 5, face.height() / 2)), "#00ff00");
    CommandButton plain(&host, QStringLiteral("cmdPlain"), QStringLiteral("Plain"));
    plain.Move(60, 60, 1215, 255);
    // More than one colour inside shows that the style's shading was kept when no back colour was
    // given.
    EXPECT_GT(insideColours(plain).size(), 1u);
}

} // namespace
