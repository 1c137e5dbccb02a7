/*
 * Checks how the program's text boxes and combo box treat keys: which keys edit, which do nothing,
 * and which a menu shortcut takes first. FrmEditKeys builds one window with a one-line box, a
 * multi-line box and a combo box, plus an Edit menu when given shortcuts; foreignEditingKeys lists
 * Qt's desktop line-editing keys. Each case shows the window through showActive, focuses a box,
 * then sets text and selection before every key and compares Text, SelStart and SelLength
 * afterwards. The window must be active and the box focused first, or the key clicks would not be
 * handled as typed keys.
 */
#include "platform/forms/ComboBox.h"
#include "platform/forms/Form.h"
#include "platform/forms/Menu.h"
#include "platform/forms/TextBox.h"
#include "support/ProgramFixture.h"
#include "support/WindowSystem.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// These cases run on the headless platform, whose key bindings are the Windows ones, and once more on a real
// X display (see tests/CMakeLists.txt), where Qt's text boxes add the desktop's own: Ctrl+U erases the line,
// Ctrl+K the rest of it, Ctrl+E goes to its end, Ctrl+D deletes.

using namespace platform;

namespace {

// The name is a label for traces, the menu caption and the entry a menu item records; cases that
// only press keys leave it empty.
struct Key {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

// A window with a one-line and a multi-line box, and a menu whose items take the keys that Qt's text boxes
// bind for themselves.
class FrmEditKeys : public Form {
public:
    explicit FrmEditKeys(const std::vector<Key>& shortcuts) : Form(QStringLiteral("frmEditKeys")) {
        txtLine = new TextBox(client(), QStringLiteral("txtLine"));
        txtLine->Move(120, 120, 3000, 285);
        txtLines = new TextBox(client(), QStringLiteral("txtLines"), true);
        txtLines->Move(120, 600, 3000, 1200);
        cboText = new ComboBox(client(), QStringLiteral("cboText"));
        cboText->Move(120, 2000, 3000, 315);
        // With no shortcuts no menu is made, so ran stays empty and every key goes to the boxes.
        if (shortcuts.empty()) return;
        Menu& mnuEdit = menuBar().addMenu(QStringLiteral("mnuEdit"), QStringLiteral("&Edit"));
        for (const Key& k : shortcuts) {
            // Every item gets the same control name; only the caption and the key sequence tell
            // them apart.
            Menu& item = mnuEdit.addItem(QStringLiteral("mnuKey"), QString::fromLatin1(k.name),
                                         QKeySequence(k.modifiers | k.key));
            item.Click = [this, name = k.name] { ran.push_back(name); };
        }
    }
    TextBox* txtLine = nullptr;
    TextBox* txtLines = nullptr;
    ComboBox* cboText = nullptr;
    // Names of the menu items clicked, in order; cases clear it before each key.
    std::vector<std::string> ran;
};

// The keys Qt's boxes take for line editing on one desktop or another, and that the program's boxes never had.
const std::vector<Key>& foreignEditingKeys() {
    // Built once, so the reference returned stays valid for every caller.
    static const std::vector<Key> keys = {
        {"Ctrl+U", Qt::Key_U, Qt::ControlModifier},
        {"Ctrl+K", Qt::Key_K, Qt::ControlModifier},
        {"Ctrl+H", Qt::Key_H, Qt::ControlModifier},
        {"Ctrl+W", Qt::Key_W, Qt::ControlModifier},
        {"Ctrl+E", Qt::Key_E, Qt::ControlModifier},
        {"Ctrl+D", Qt::Key_D, Qt::ControlModifier},
        {"Ctrl+I", Qt::Key_I, Qt::ControlModifier},
        {"Ctrl+Y", Qt::Key_Y, Qt::ControlModifier},
        {"Ctrl+Shift+A", Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier},
        {"Ctrl+Shift+Z", Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier},
    };
    return keys;
}

// The fixture destroys the windows a case makes.
class TextBoxKeysTest : public ProgramFixture {
protected:
    // Returns false when the window never becomes active, and callers ASSERT on it, because key
    // tests mean nothing without an active window.
    static bool showActive(Form& f) {
        f.Show();
        f.window()->activateWindow();
        QApplication::setActiveWindow(f.window());
        return waitUntilActive(f.window());
    }
    // The ASSERT stops only this helper on failure (gtest returns from the function that fails),
    // so the calling case keeps going.
    static void focus(TextBox* box) {
        box->SetFocus();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), box->widget());
    }
    // Sends the key straight to the box's widget rather than to whatever holds the focus.
    static void press(TextBox* box, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(box->widget(), key, modifiers);
    }
};

// Before each key the box holds "one two three" with "two" selected (start 4, length 3); the key
// must run exactly its menu item and leave text and selection as they were.
TEST_F(TextBoxKeysTest, AMenuShortcutWinsOverTheBoxsOwnKeysAndLeavesItsTextAlone) {
    // A copy, so the extra keys below do not reach the static list the other cases use.
    std::vector<Key> shortcuts = foreignEditingKeys();
    // Even the box's own editing keys, and a plain key, belong to the menu that claims them.
    shortcuts.push_back({"Ctrl+C", Qt::Key_C, Qt::ControlModifier});
    shortcuts.push_back({"Ctrl+V", Qt::Key_V, Qt::ControlModifier});
    shortcuts.push_back({"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier});
    shortcuts.push_back({"Del", Qt::Key_Delete, Qt::NoModifier});
    shortcuts.push_back({"F2", Qt::Key_F2, Qt::NoModifier});
    FrmEditKeys& f = *new FrmEditKeys(shortcuts);
    ASSERT_TRUE(showActive(f));
    // Something to paste, so a Ctrl+V that the box handled instead of the menu would change the
    // text.
    QApplication::clipboard()->setText(QStringLiteral("pasted"));

    for (TextBox* box : {f.txtLine, f.txtLines}) {
        SCOPED_TRACE(box->name().toStdString());
        focus(box);
        for (const Key& k : shortcuts) {
            SCOPED_TRACE(k.name);
            box->setText(QStringLiteral("one two three"));
            box->setSelStart(4);
            box->setSelLength(3);
            f.ran.clear();
            press(box, k.key, k.modifiers);
            // Exactly one entry: the item for this key ran once and no other item ran.
            EXPECT_EQ(f.ran, std::vector<std::string>{k.name});
            EXPECT_EQ(box->Text(), "one two three");
            EXPECT_EQ(box->SelStart(), 4);
            EXPECT_EQ(box->SelLength(), 3);
        }
    }
}

// With no menu, each foreign key reaches the box's KeyDown as its letter but changes neither the
// text nor the selection, with a selection and with a bare caret.
TEST_F(TextBoxKeysTest, TheDesktopsLineEditingKeysDoNothingToTheTextButStillReachTheHandlers) {
    // On X11 this checks that Qt really binds these sequences, so the presses below meet real
    // bindings rather than nothing.
    if (QGuiApplication::platformName() == QStringLiteral("xcb")) {
        // On X11 these are Qt's bindings indeed, so the cases below meet them.
        ASSERT_FALSE(QKeySequence::keyBindings(QKeySequence::DeleteCompleteLine).isEmpty());
        ASSERT_FALSE(QKeySequence::keyBindings(QKeySequence::DeleteEndOfLine).isEmpty());
    }
    FrmEditKeys& f = *new FrmEditKeys({});
    ASSERT_TRUE(showActive(f));

    for (TextBox* box : {f.txtLine, f.txtLines}) {
        SCOPED_TRACE(box->name().toStdString());
        std::vector<int> seen;
        // Only letter codes are kept, which leaves out the Ctrl and Shift keys' own KeyDown; the
        // handler captures seen, which lives only for this pass of the loop.
        box->KeyDown = [&](int& code, int) {
            if (code >= 'A' && code <= 'Z') seen.push_back(code);
        };
        focus(box);
        for (const Key& k : foreignEditingKeys()) {
            SCOPED_TRACE(k.name);
            seen.clear();
            box->setText(QStringLiteral("one two three"));
            box->setSelStart(4);
            box->setSelLength(3);
            press(box, k.key, k.modifiers);
            EXPECT_EQ(box->Text(), "one two three");
            EXPECT_EQ(box->SelStart(), 4);
            EXPECT_EQ(box->SelLength(), 3);
            // Qt::Key_A to Qt::Key_Z run consecutively like ASCII capitals, so Ctrl+U gives 'A' +
            // 20 = 85, 'U'.
            EXPECT_EQ(seen, std::vector<int>{int('A' + (k.key - Qt::Key_A))}) << "the window's handler hears it";
            // With the caret alone as well (Ctrl+D, Ctrl+K and Ctrl+U act from the caret).
            box->setSelStart(4);
            press(box, k.key, k.modifiers);
            EXPECT_EQ(box->Text(), "one two three");
            EXPECT_EQ(box->SelStart(), 4);
            EXPECT_EQ(box->SelLength(), 0);
        }
        // Nothing typed and undone comes back through another key than Ctrl+Z.
        box->setText(QStringLiteral("abc"));
        box->setSelStart(3);
        QTest::keyClicks(box->widget(), QStringLiteral("d"));
        press(box, Qt::Key_Z, Qt::ControlModifier);
        ASSERT_EQ(box->Text(), "abc");
        press(box, Qt::Key_Y, Qt::ControlModifier);
        press(box, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(box->Text(), "abc");
        // Cleared before seen goes out of scope, since the handler refers to it.
        box->KeyDown = nullptr;
    }
}

// Each case starts from "one two" with the given selection and presses its keys in order; e.g.
// "Ctrl+X, End, Ctrl+V" cuts "one " (0, 4), leaving "two", moves to offset 3 and pastes, giving
// "twoone " with the caret at 7.
TEST_F(TextBoxKeysTest, TheOldTextBoxsKeysStillEdit) {
    struct Case {
        const char* name;
        int selStart, selLength;
        std::vector<Key> keys;
        const char* text;
        int selStartAfter, selLengthAfter;
    };
    const Qt::KeyboardModifiers none = Qt::NoModifier, shift = Qt::ShiftModifier, ctrl = Qt::ControlModifier;
    const std::vector<Case> cases = {
        {"Right, Right, Left",
         0,
         0,
         {{"", Qt::Key_Right, none}, {"", Qt::Key_Right, none}, {"", Qt::Key_Left, none}},
         "one two",
         1,
         0},
        {"End", 2, 0, {{"", Qt::Key_End, none}}, "one two", 7, 0},
        {"Home", 5, 0, {{"", Qt::Key_Home, none}}, "one two", 0, 0},
        {"Shift+End", 4, 0, {{"", Qt::Key_End, shift}}, "one two", 4, 3},
        {"Shift+Home", 3, 0, {{"", Qt::Key_Home, shift}}, "one two", 0, 3},
        {"Shift+Right twice", 0, 0, {{"", Qt::Key_Right, shift}, {"", Qt::Key_Right, shift}}, "one two", 0, 2},
        {"Ctrl+Right", 0, 0, {{"", Qt::Key_Right, ctrl}}, "one two", 4, 0},
        {"Ctrl+Left", 7, 0, {{"", Qt::Key_Left, ctrl}}, "one two", 4, 0},
        {"Delete", 0, 0, {{"", Qt::Key_Delete, none}}, "ne two", 0, 0},
        {"Delete a selection", 3, 4, {{"", Qt::Key_Delete, none}}, "one", 3, 0},
        {"Backspace", 3, 0, {{"", Qt::Key_Backspace, none}}, "on two", 2, 0},
        {"Ctrl+X, End, Ctrl+V",
         0,
         4,
         {{"", Qt::Key_X, ctrl}, {"", Qt::Key_End, none}, {"", Qt::Key_V, ctrl}},
         "twoone ",
         7,
         0},
        {"Ctrl+C, End, Ctrl+V",
         0,
         3,
         {{"", Qt::Key_C, ctrl}, {"", Qt::Key_End, none}, {"", Qt::Key_V, ctrl}},
         "one twoone",
         10,
         0},
        {"Backspace, Ctrl+Z", 7, 0, {{"", Qt::Key_Backspace, none}, {"", Qt::Key_Z, ctrl}}, "one two", 7, 0},
    };
    FrmEditKeys& f = *new FrmEditKeys({});
    ASSERT_TRUE(showActive(f));
    for (TextBox* box : {f.txtLine, f.txtLines}) {
        SCOPED_TRACE(box->name().toStdString());
        focus(box);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            box->setText(QStringLiteral("one two"));
            box->setSelStart(c.selStart);
            box->setSelLength(c.selLength);
            for (const Key& k : c.keys)
                press(box, k.key, k.modifiers);
            EXPECT_EQ(box->Text(), c.text);
            EXPECT_EQ(box->SelStart(), c.selStartAfter);
            EXPECT_EQ(box->SelLength(), c.selLengthAfter);
        }
        // Plain typing into an empty box must arrive whole in either kind of box.
        box->setText(QString());
        QTest::keyClicks(box->widget(), QStringLiteral("Typed Text"));
        EXPECT_EQ(box->Text(), "Typed Text");
    }
    // The lines of a multi-line box: Up and Down, and Shift with them to select.
    f.txtLines->setText(QStringLiteral("ab\r\ncd"));
    f.txtLines->setSelStart(1);
    press(f.txtLines, Qt::Key_Down);
    EXPECT_EQ(f.txtLines->SelStart(), 5);
    press(f.txtLines, Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(f.txtLines->SelStart(), 1);
    EXPECT_EQ(f.txtLines->SelLength(), 4);
    press(f.txtLines, Qt::Key_Return);
    EXPECT_EQ(f.txtLines->Text(), "a\r\nd");
}

// A combo box's typed text (the date selector's month and year) is edited with the same keys.
TEST_F(TextBoxKeysTest, AComboBoxsTypedTextHasTheSameKeys) {
    // Only Ctrl+U is claimed by the menu; the other foreign keys go to the combo box.
    FrmEditKeys& f = *new FrmEditKeys({{"Ctrl+U", Qt::Key_U, Qt::ControlModifier}});
    ASSERT_TRUE(showActive(f));
    ComboBox* box = f.cboText;
    box->SetFocus();
    QApplication::processEvents();
    // The focus may sit in the combo box's line edit, a child of its widget, so keys are sent to
    // the focused widget itself.
    QWidget* focused = QApplication::focusWidget();
    ASSERT_TRUE(focused == box->widget() || box->widget()->isAncestorOf(focused));

    box->setText(QStringLiteral("December"));
    QTest::keyClick(focused, Qt::Key_U, Qt::ControlModifier);
    EXPECT_EQ(f.ran, std::vector<std::string>{"Ctrl+U"});
    EXPECT_EQ(box->Text(), "December");

    for (const Key& k : foreignEditingKeys()) {
        SCOPED_TRACE(k.name);
        // Ctrl+U belongs to the menu here and was checked above.
        if (k.key == Qt::Key_U) continue;
        box->setText(QStringLiteral("December"));
        QTest::keyClick(focused, k.key, k.modifiers);
        EXPECT_EQ(box->Text(), "December");
    }
    // "Decembe" plus a typed "r" gives "December"; Backspace removes the "r", Home and Delete
    // remove the "D", leaving "ecembe".
    box->setText(QStringLiteral("Decembe"));
    QTest::keyClicks(focused, QStringLiteral("r"));
    QTest::keyClick(focused, Qt::Key_Backspace);
    QTest::keyClick(focused, Qt::Key_Home);
    QTest::keyClick(focused, Qt::Key_Delete);
    EXPECT_EQ(box->Text(), "ecembe");
}

} // namespace
