#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/DirListBox.h"
#include "platform/forms/DriveListBox.h"
#include "platform/forms/FileListBox.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/ScrollBar.h"
#include "platform/forms/TextBox.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// A part of a window deleted with the focus on one of its controls destroys that control while Qt takes the focus from
// it: the control's own filter still hears the widget's last events, from a widget half destroyed. Under the
// sanitizers any use of it as the Qt box it was is reported here.

using namespace platform;

namespace {

struct Kind {
    const char* name;
    std::function<Control*(QWidget*)> make;
};

const std::vector<Kind>& kinds() {
    static const std::vector<Kind> k = {
        {"combo box", [](QWidget* p) { return new ComboBox(p, QStringLiteral("cboBox")); }},
        {"single-line box", [](QWidget* p) { return new TextBox(p, QStringLiteral("txtLine")); }},
        {"multi-line box", [](QWidget* p) { return new TextBox(p, QStringLiteral("txtLines"), true); }},
        {"list box", [](QWidget* p) { return new ListBox(p, QStringLiteral("lstItems")); }},
        {"folder list", [](QWidget* p) { return new DirListBox(p, QStringLiteral("dirFolders")); }},
        {"file list", [](QWidget* p) { return new FileListBox(p, QStringLiteral("filFiles")); }},
        {"drive list", [](QWidget* p) { return new DriveListBox(p, QStringLiteral("drvDrives")); }},
        {"check box", [](QWidget* p) { return new CheckBox(p, QStringLiteral("chkOn"), QStringLiteral("On")); }},
        {"option button",
         [](QWidget* p) { return new OptionButton(p, QStringLiteral("optOne"), QStringLiteral("One")); }},
        {"command button",
         [](QWidget* p) { return new CommandButton(p, QStringLiteral("cmdOk"), QStringLiteral("OK")); }},
        {"scroll bar", [](QWidget* p) { return new ScrollBar(p, QStringLiteral("vsbDays")); }},
        {"picture box", [](QWidget* p) { return new PictureBox(p, QStringLiteral("picDay")); }},
    };
    return k;
}

// The program's handlers of a control, each counting into `runs`.
void countHandlers(Control& c, int& runs) {
    for (std::function<void()>* h : {&c.Click, &c.DblClick, &c.Change, &c.GotFocus, &c.LostFocus})
        *h = [&runs] { ++runs; };
    c.KeyDown = [&runs](int&, int) { ++runs; };
    c.KeyUp = [&runs](int&, int) { ++runs; };
    c.MouseUp = [&runs](int, int, double, double) { ++runs; };
}

// The window stays; a part of it (a panel, a child window of the main window) is deleted with the focus in it.
TEST(DestroyedWithFocusTest, APanelDeletedWhileOneOfItsControlsHasTheFocusRunsNoHandlerOfIt) {
    QWidget window;
    window.resize(320, 260);
    // The focus can go elsewhere in the window, as in every window.
    auto* outside = new TextBox(&window, QStringLiteral("txtOutside"));
    outside->widget()->setGeometry(10, 220, 100, 24);
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        GTEST_SKIP() << "this platform cannot activate a window, so no control has the focus";
    for (const Kind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        auto* panel = new QWidget(&window);
        panel->setGeometry(0, 0, 320, 200);
        auto* neighbour = new TextBox(panel, QStringLiteral("txtOther"));
        neighbour->widget()->setGeometry(10, 150, 100, 24);
        Control* control = kind.make(panel);
        control->widget()->setGeometry(10, 10, 200, 120);
        panel->show();
        control->SetFocus();
        QApplication::processEvents();
        QWidget* focused = QApplication::focusWidget();
        ASSERT_TRUE(focused == control->widget() || control->widget()->isAncestorOf(focused));

        int runs = 0;
        countHandlers(*control, runs);
        countHandlers(*neighbour, runs);
        countHandlers(*outside, runs);
        delete panel;
        EXPECT_EQ(runs, 0);
    }
}

} // namespace
