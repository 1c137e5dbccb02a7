#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/TextBox.h"
#include "support/ProgramFixture.h"
#include "support/WindowSystem.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// These cases run on the headless platform and once more on a real X display (see tests/CMakeLists.txt), whose
// Shift+Tab comes as a key of its own.

using namespace platform;

namespace {

// A window that previews its keys, with a box that takes digits alone (its key filter drops every other typed
// key), a multi-line box, a combo box, a list and two buttons, each with key handlers that note what they hear.
class FrmTabs : public Form {
public:
    FrmTabs() : Form(QStringLiteral("frmTabs")) {
        KeyPreview = true;
        txtDigits = new TextBox(client(), QStringLiteral("txtDigits"));
        txtDigits->Move(120, 120, 1200, 285);
        txtDigits->KeyPress = [this](int& k) {
            heard.push_back("txtDigits_KeyPress " + std::to_string(k));
            if ((k < '0' || k > '9') && k != 8) k = 0;
        };
        txtLines = new TextBox(client(), QStringLiteral("txtLines"), true);
        txtLines->Move(120, 600, 3000, 900);
        cboPick = new ComboBox(client(), QStringLiteral("cboPick"));
        cboPick->Move(120, 1600, 1500, 315);
        lstItems = new ListBox(client(), QStringLiteral("lstItems"));
        lstItems->Move(120, 2000, 1500, 600);
        lstItems->AddItem(QStringLiteral("one"));
        cmdOK = new CommandButton(client(), QStringLiteral("cmdOK"), QStringLiteral("OK"));
        cmdOK->Move(120, 2700, 1200, 315);
        cmdCancel = new CommandButton(client(), QStringLiteral("cmdCancel"), QStringLiteral("Cancel"));
        cmdCancel->Move(1440, 2700, 1200, 315);
        for (Control* c : order()) {
            const std::string name = c->name().toStdString();
            c->KeyDown = [this, name](int& k, int) { heard.push_back(name + "_KeyDown " + std::to_string(k)); };
            c->KeyUp = [this, name](int& k, int) { heard.push_back(name + "_KeyUp " + std::to_string(k)); };
        }
        txtLines->KeyPress = [this](int& k) { heard.push_back("txtLines_KeyPress " + std::to_string(k)); };
    }
    void Form_KeyDown(int& keyCode, int) override { heard.push_back("Form_KeyDown " + std::to_string(keyCode)); }
    // What the handlers heard of code 9, the code of Tab.
    std::vector<std::string> heardTab() const {
        std::vector<std::string> tabs;
        for (const std::string& h : heard)
            if (h.size() > 2 && h.compare(h.size() - 2, 2, " 9") == 0) tabs.push_back(h);
        return tabs;
    }
    std::vector<Control*> order() const { return {txtDigits, txtLines, cboPick, lstItems, cmdOK, cmdCancel}; }

    TextBox* txtDigits = nullptr;
    TextBox* txtLines = nullptr;
    ComboBox* cboPick = nullptr;
    ListBox* lstItems = nullptr;
    CommandButton* cmdOK = nullptr;
    CommandButton* cmdCancel = nullptr;
    std::vector<std::string> heard;
};

// The control of the window that holds the focus (a combo box's line edit is the box's).
Control* focusedOf(const FrmTabs& f) {
    QWidget* w = QApplication::focusWidget();
    for (Control* c : f.order())
        if (w && (w == c->widget() || c->widget()->isAncestorOf(w))) return c;
    return nullptr;
}

std::string nameOf(const Control* c) {
    return c ? c->name().toStdString() : std::string("(none)");
}

class TabKeyTest : public ProgramFixture {};

// Tab and Shift+Tab (as either key the desktop sends for it) walk the controls in their order and back, from
// every kind of control; no key handler, not even the window's preview, hears Tab (the Shift key alone is heard
// as ever), and neither box takes a character from it.
TEST_F(TabKeyTest, TabAndShiftTabMoveTheFocusAndNeverReachAKeyHandlerOrABox) {
    struct Back {
        const char* name;
        Qt::Key key;
    };
    FormSlot<FrmTabs> slot;
    FrmTabs& f = slot.get();
    f.Show();
    QApplication::setActiveWindow(f.window());
    if (!waitUntilActive(f.window())) GTEST_SKIP() << "this platform cannot activate a window";
    f.txtDigits->setText(QStringLiteral("12"));
    f.txtLines->setText(QStringLiteral("two\r\nlines"));
    const std::vector<Control*> order = f.order();

    for (size_t i = 0; i < order.size(); ++i) {
        SCOPED_TRACE("Tab from " + nameOf(order[i]));
        order[i]->SetFocus();
        QApplication::processEvents();
        ASSERT_EQ(focusedOf(f), order[i]);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(nameOf(focusedOf(f)), nameOf(order[(i + 1) % order.size()]));
    }
    for (const Back& back : {Back{"Shift+Tab", Qt::Key_Tab}, Back{"Shift+Backtab", Qt::Key_Backtab}}) {
        for (size_t i = 0; i < order.size(); ++i) {
            SCOPED_TRACE(std::string(back.name) + " from " + nameOf(order[i]));
            order[i]->SetFocus();
            QApplication::processEvents();
            QTest::keyClick(QApplication::focusWidget(), back.key, Qt::ShiftModifier);
            EXPECT_EQ(nameOf(focusedOf(f)), nameOf(order[(i + order.size() - 1) % order.size()]));
        }
    }
    EXPECT_EQ(f.heardTab(), std::vector<std::string>{});
    EXPECT_EQ(f.txtDigits->Text(), "12");
    EXPECT_EQ(f.txtLines->Text(), "two\r\nlines");

    // Every other key still reaches the handlers, the window's first.
    f.heard.clear();
    f.txtDigits->SetFocus();
    QApplication::processEvents();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A);
    EXPECT_EQ(f.heard, (std::vector<std::string>{"Form_KeyDown 65", "txtDigits_KeyDown 65", "txtDigits_KeyPress 97",
                                                 "txtDigits_KeyUp 65"}));
    EXPECT_EQ(f.txtDigits->Text(), "12");
    Unload(f);
}

} // namespace
