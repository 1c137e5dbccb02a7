/*
 * Tests menus built on a form. The tests cover captions with access keys, shortcuts that work
 * anywhere in the window, Click running only while the item and every menu above it are enabled
 * and visible, ticks, lookup by name and index, and pop-up menus. FrmMenus is an MDI frame. Its
 * constructor builds a File menu, a View menu with a Months submenu of three indexed items, and a
 * Help command on the bar, and each picked command appends its name to picked. FrmPad is an MDI
 * child of that frame. Both forms live in FormSlots at namespace scope. destroyAllForms lets a
 * test start again from a newly built frame.
 */
#include "platform/forms/Menu.h"
#include "platform/forms/Form.h"
#include "platform/forms/TextBox.h"
#include "support/ProgramFixture.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QShortcutEvent>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace platform;

namespace {

class FrmMenus : public Form {
public:
    // An MDI frame so FrmPad can be its child and use its menu shortcuts.
    FrmMenus() : Form(QStringLiteral("frmMenus"), FormKind::MdiFrame) {
        mnuFile = &menuBar().addMenu("mnuFile", "&File");
        mnuNew = &mnuFile->addItem("mnuNew", "&New", QKeySequence(Qt::CTRL | Qt::Key_N));
        mnuFile->addSeparator();
        mnuExit = &mnuFile->addItem("mnuExit", "E&xit");
        mnuView = &menuBar().addMenu("mnuView", "&View");
        mnuViewMonths = &mnuView->addMenu("mnuViewMonths", "&Months");
        for (int i = 0; i < 3; ++i) {
            // All three share the name mnuMonths and differ only by setIndex, forming an array
            // that find(name, index) reaches.
            Menu& m = mnuViewMonths->addItem("mnuMonths", QString("%1 Month").arg(i + 1));
            m.setIndex(i);
            // i is captured by value so each item records its own index.
            m.Click = [this, i] { picked.push_back("mnuMonths(" + std::to_string(i) + ")"); };
        }
        // Made on the bar itself, so Help is a command with no submenu, with F1 as its shortcut.
        mnuHelp = &menuBar().addItem("mnuHelp", "&Help", QKeySequence(Qt::Key_F1));
        mnuNew->Click = [this] { picked.push_back("mnuNew"); };
        mnuExit->Click = [this] { picked.push_back("mnuExit"); };
        mnuHelp->Click = [this] { picked.push_back("mnuHelp"); };
        txtNote = new TextBox(client(), "txtNote");
        txtNote->Move(0, 0, 1500, 300);
    }
    Menu* mnuFile;
    Menu* mnuNew;
    Menu* mnuExit;
    Menu* mnuView;
    Menu* mnuViewMonths;
    Menu* mnuHelp;
    TextBox* txtNote;
    std::vector<std::string> picked;
};
FormSlot<FrmMenus> menusSlot;
// Reads the slot on every call, so a frame built again after destroyAllForms is the one returned.
FrmMenus& frmMenus() {
    return menusSlot.get();
}

class FrmPad : public Form {
public:
    // The third argument makes the pad an MDI child of the frame reached through frmMenus().
    FrmPad() : Form(QStringLiteral("frmPad"), FormKind::MdiChild, &frmMenus()) {
        txtPad = new TextBox(client(), "txtPad", true);
        txtPad->Move(0, 0, 3000, 1500);
    }
    TextBox* txtPad;
};
FormSlot<FrmPad> padSlot;
FrmPad& frmPad() {
    return padSlot.get();
}

class MenuTest : public ProgramFixture {
protected:
    using Picks = std::vector<std::string>;

    // Shows the window and gives it the focus; answers false where the platform cannot.
    bool showActive(Form& f) {
        f.Show();
        f.window()->activateWindow();
        return QTest::qWaitForWindowActive(f.window());
    }
};

} // namespace

TEST_F(MenuTest, CaptionsKeepTheirAccessKeys) {
    FrmMenus& f = frmMenus();
    EXPECT_EQ(f.mnuFile->Caption(), "&File");
    EXPECT_EQ(f.mnuExit->Caption(), "E&xit");
    // mnemonic reads the & in the Qt action text, showing that the caption reaches Qt unchanged.
    EXPECT_EQ(QKeySequence::mnemonic(f.mnuFile->action()->text()), QKeySequence(Qt::ALT | Qt::Key_F));
    EXPECT_EQ(QKeySequence::mnemonic(f.mnuExit->action()->text()), QKeySequence(Qt::ALT | Qt::Key_X));
    f.mnuExit->setCaption("&Quit");
    EXPECT_EQ(f.mnuExit->Caption(), "&Quit");
    EXPECT_EQ(f.mnuExit->action()->text(), "&Quit");

    // The bar shows the top menus in the order they were made.
    const QList<QAction*> top = f.window()->menuBar()->actions();
    // Exactly three top entries: File, View and the Help command.
    ASSERT_EQ(top.size(), 3);
    EXPECT_EQ(top[0], f.mnuFile->action());
    EXPECT_EQ(top[1], f.mnuView->action());
    EXPECT_EQ(top[2], f.mnuHelp->action());
    EXPECT_TRUE(f.mnuFile->menu()->actions().contains(f.mnuNew->action()));
}

TEST_F(MenuTest, ShortcutsWorkAnywhereInTheWindow) {
    FrmMenus& f = frmMenus();
    EXPECT_EQ(f.mnuNew->action()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    // WindowShortcut lets the key fire while any widget of the window has the focus, which the
    // later focus tests rely on.
    EXPECT_EQ(f.mnuNew->action()->shortcutContext(), Qt::WindowShortcut);
    EXPECT_EQ(f.mnuHelp->action()->shortcutContext(), Qt::WindowShortcut);
    EXPECT_TRUE(f.mnuExit->action()->shortcut().isEmpty());
    f.mnuExit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    EXPECT_EQ(f.mnuExit->action()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    // A shortcut set later gets the same context.
    EXPECT_EQ(f.mnuExit->action()->shortcutContext(), Qt::WindowShortcut);
}

TEST_F(MenuTest, ClickRunsOnlyWhenTheItemAndEveryMenuAboveItCanBePicked) {
    struct Case {
        const char* what;
        std::function<void(FrmMenus&)> change;
        // A pointer to member, so each case finds its item on the frame built for that case.
        Menu* FrmMenus::*item;
        bool runs;
    };
    const std::vector<Case> cases = {
        {"all enabled", [](FrmMenus&) {}, &FrmMenus::mnuNew, true},
        {"item disabled", [](FrmMenus& f) { f.mnuNew->setEnabled(false); }, &FrmMenus::mnuNew, false},
        {"item hidden", [](FrmMenus& f) { f.mnuNew->setVisible(false); }, &FrmMenus::mnuNew, false},
        {"its menu disabled", [](FrmMenus& f) { f.mnuFile->setEnabled(false); }, &FrmMenus::mnuNew, false},
        {"its menu hidden", [](FrmMenus& f) { f.mnuFile->setVisible(false); }, &FrmMenus::mnuNew, false},
        {"a sibling disabled", [](FrmMenus& f) { f.mnuExit->setEnabled(false); }, &FrmMenus::mnuNew, true},
        {"another menu disabled", [](FrmMenus& f) { f.mnuView->setEnabled(false); }, &FrmMenus::mnuNew, true},
        {"top item on the bar", [](FrmMenus&) {}, &FrmMenus::mnuHelp, true},
        {"top item disabled", [](FrmMenus& f) { f.mnuHelp->setEnabled(false); }, &FrmMenus::mnuHelp, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Builds the frame again so that a menu one case disabled or hid does not carry into the
        // next case.
        destroyAllForms();
        FrmMenus& f = frmMenus();
        c.change(f);
        Menu* item = f.*(c.item);
        EXPECT_EQ(item->reachable(), c.runs);
        // click() must agree with reachable(): it runs the handler and answers true only when the
        // item can be picked.
        EXPECT_EQ(item->click(), c.runs);
        EXPECT_EQ(f.picked.size(), c.runs ? 1u : 0u);
    }

    // Two levels down, the middle menu counts as well.
    destroyAllForms();
    FrmMenus& f = frmMenus();
    // Looked up from mnuView, above the Months submenu, so find must search deeper than direct
    // children.
    Menu* twoMonths = f.mnuView->find("mnuMonths", 1);
    ASSERT_NE(twoMonths, nullptr);
    // A hidden middle menu blocks the item, as a disabled top menu does next.
    f.mnuViewMonths->setVisible(false);
    EXPECT_FALSE(twoMonths->click());
    f.mnuViewMonths->setVisible(true);
    f.mnuView->setEnabled(false);
    EXPECT_FALSE(twoMonths->click());
    f.mnuView->setEnabled(true);
    EXPECT_TRUE(twoMonths->click());
    EXPECT_EQ(f.picked, (Picks{"mnuMonths(1)"}));

    // A submenu is opened, not clicked.
    EXPECT_FALSE(f.mnuFile->click());
}

TEST_F(MenuTest, CheckedTicksAnItem) {
    FrmMenus& f = frmMenus();
    Menu* m = f.mnuViewMonths->find("mnuMonths", 0);
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(m->Checked());
    m->setChecked(true);
    EXPECT_TRUE(m->Checked());
    EXPECT_TRUE(m->action()->isCheckable());
    EXPECT_TRUE(m->action()->isChecked());
    m->setChecked(false);
    EXPECT_FALSE(m->Checked());
    // Picking a ticked item runs its command and leaves the tick to the program.
    m->setChecked(true);
    // Picking runs the command and leaves the tick as it was.
    EXPECT_TRUE(m->click());
    EXPECT_TRUE(m->Checked());
    EXPECT_EQ(f.picked, (Picks{"mnuMonths(0)"}));
}

TEST_F(MenuTest, FindLooksEverywhereBelowByNameAndIndex) {
    FrmMenus& f = frmMenus();
    Menu& bar = f.menuBar();
    EXPECT_EQ(bar.find("mnuNew"), f.mnuNew);
    EXPECT_EQ(bar.find("mnuViewMonths"), f.mnuViewMonths);
    Menu* third = bar.find("mnuMonths", 2);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->index(), 2);
    EXPECT_EQ(third->Caption(), "3 Month");
    EXPECT_EQ(third->parentMenu(), f.mnuViewMonths);
    ASSERT_NE(bar.find("mnuMonths"), nullptr);
    EXPECT_EQ(bar.find("mnuMonths")->index(), 0) << "without an index, the first of the array";
    EXPECT_EQ(bar.find("mnuMonths", 3), nullptr);
    EXPECT_EQ(bar.find("mnuNothing"), nullptr);
    EXPECT_EQ(f.mnuFile->find("mnuMonths"), nullptr) << "only below the menu asked";
}

TEST_F(MenuTest, PopupMenuRunsTheChosenCommandBeforeItReturns) {
    FrmMenus& f = frmMenus();
    std::vector<Menu*> shown;
    // The handler replaces showing a real menu: it gets the menu asked for and picks item 2
    // itself, before PopupMenu returns.
    setPopupHandler([&](Menu& m) {
        shown.push_back(&m);
        m.find("mnuMonths", 2)->click();
    });
    PopupMenu(*f.mnuViewMonths);
    EXPECT_EQ(shown, (std::vector<Menu*>{f.mnuViewMonths}));
    EXPECT_EQ(f.picked, (Picks{"mnuMonths(2)"}));

    // A pop-up closed without a choice runs nothing.
    setPopupHandler([&](Menu& m) { shown.push_back(&m); });
    PopupMenu(*f.mnuFile);
    EXPECT_EQ(shown.size(), 2u);
    EXPECT_EQ(f.picked.size(), 1u);
    // Cleared so that a handler capturing the local vector is not left installed after the test.
    setPopupHandler(nullptr);
}

TEST_F(MenuTest, ShortcutTypedIntoAChildWidgetTriggersTheItem) {
    FrmMenus& f = frmMenus();
    if (!showActive(f)) GTEST_SKIP() << "this platform cannot activate a window, and shortcuts need one";
    f.txtNote->SetFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), f.txtNote->widget());

    // Sent to the focused box; the shortcut must run mnuNew and leave the box empty.
    QTest::keyClick(f.txtNote->widget(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(f.picked, (Picks{"mnuNew"}));
    EXPECT_EQ(f.txtNote->Text(), "") << "the shortcut is not typed into the box";
    QTest::keyClick(f.txtNote->widget(), Qt::Key_F1);
    EXPECT_EQ(f.picked, (Picks{"mnuNew", "mnuHelp"}));

    // Not while the item cannot be picked.
    f.mnuNew->setEnabled(false);
    // A disabled item, then a disabled or hidden File menu, each make the same Ctrl+N do nothing.
    QTest::keyClick(f.txtNote->widget(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(f.picked.size(), 2u);
    f.mnuNew->setEnabled(true);
    f.mnuFile->setEnabled(false);
    QTest::keyClick(f.txtNote->widget(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(f.picked.size(), 2u) << "nor while its menu is disabled";
    f.mnuFile->setEnabled(true);
    f.mnuFile->setVisible(false);
    QTest::keyClick(f.txtNote->widget(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(f.picked.size(), 2u) << "nor while its menu is hidden";
    f.mnuFile->setVisible(true);
    // With everything restored, Ctrl+N runs mnuNew again.
    QTest::keyClick(f.txtNote->widget(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(f.picked, (Picks{"mnuNew", "mnuHelp", "mnuNew"}));
}

TEST_F(MenuTest, ShortcutTypedIntoAnMdiChildTriggersTheFramesItem) {
    FrmMenus& f = frmMenus();
    if (!showActive(f)) GTEST_SKIP() << "this platform cannot activate a window, and shortcuts need one";
    FrmPad& pad = frmPad();
    pad.Show();
    pad.txtPad->SetFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), pad.txtPad->widget());

    // Typed into a box in the child window, the key still runs the frame's mnuNew.
    QTest::keyClick(pad.txtPad->widget(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(f.picked, (Picks{"mnuNew"}));
}
