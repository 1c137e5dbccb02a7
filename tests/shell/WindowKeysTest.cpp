#include "ProgramWindows.h"
#include "base/ShellState.h"
#include "calendar/CalendarState.h"
#include "calendar/DateGrid.h"
#include "calendar/Frm6Months.h"
#include "calendar/FrmMonth.h"
#include "calendar/FrmYear.h"
#include "calendar/Painters.h"
#include "markings/FrmHolidays.h"
#include "markings/FrmIcons.h"
#include "markings/MarkingsState.h"
#include "notes/DisplayThisNote.h"
#include "notes/FrmFUT.h"
#include "notes/FrmNotes.h"
#include "notes/FrmPref.h"
#include "notes/FrmSearch.h"
#include "notes/FrmToDo.h"
#include "notes/NotesState.h"
#include "platform/core/Dates.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/Form.h"
#include "platform/forms/Menu.h"
#include "platform/forms/TextBox.h"
#include "reminders/FrmAlert.h"
#include "reminders/FrmBDay.h"
#include "shell/FrmHelp.h"
#include "shell/FrmMain.h"
#include "support/ProgramFixture.h"
#include "support/RealBoxes.h"
#include "support/WindowSystem.h"
#include "tools/FrmAlarm.h"
#include "tools/FrmDateDiff.h"
#include "tools/FrmNumDays.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// The shortcut cases run on the headless platform and once more on a real X display (see tests/CMakeLists.txt),
// where Qt's text boxes bind Ctrl+U and other keys of the menus for themselves.

using platform::ComboBox;
using platform::Control;
using platform::Form;
using platform::Menu;
using platform::MsgResult;
using platform::TextBox;

namespace {

QByteArray toDoRow(const QByteArray& text) {
    return QByteArray(1, '\xF5') + text + "\r\n";
}

// The window whose client a widget sits in (a child window's own, not the frame's).
QWidget* formWindowOf(QWidget* w) {
    for (w = w->parentWidget(); w; w = w->parentWidget())
        if (qobject_cast<QMainWindow*>(w)) return w;
    return nullptr;
}

// The items of a window's menus that have a shortcut and that a shortcut can reach: in shown menus, or in an
// unseen command menu whose shortcuts the window itself carries.
std::vector<Menu*> shortcutItems(Form& f) {
    std::vector<Menu*> out;
    for (QMenuBar* bar : f.window()->findChildren<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly))
        for (QObject* o : bar->findChildren<QObject*>()) {
            // The layer's objects are plain QObjects to Qt's own casts.
            auto* m = dynamic_cast<Menu*>(o);
            if (!m || m->menu() || !m->action() || m->action()->shortcut().isEmpty()) continue;
            bool shown = true;
            for (Menu* p = m->parentMenu(); p && p->action(); p = p->parentMenu())
                shown = shown && p->Visible();
            if (m->Visible() && (shown || f.window()->actions().contains(m->action()))) out.push_back(m);
        }
    return out;
}

// The text boxes of a window that a person can click into.
std::vector<TextBox*> textBoxes(Form& f) {
    std::vector<TextBox*> out;
    for (QObject* o : f.window()->findChildren<QObject*>())
        if (auto* t = dynamic_cast<TextBox*>(o);
            t && formWindowOf(t->widget()) == f.window() && t->widget()->isVisible() && t->widget()->isEnabled())
            out.push_back(t);
    return out;
}

// Shows a window in front, the active one (a child window: its frame).
void activate(Form& f) {
    f.Show();
    QWidget* top = f.window()->window();
    top->activateWindow();
    QApplication::setActiveWindow(top);
    ASSERT_TRUE(waitUntilActive(top));
}

class MenuShortcutsInTextBoxTest : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        dialogs().setAutoAcknowledge(true);
        showMainWindow();
    }
    static void focus(TextBox& box) {
        box.SetFocus();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), box.widget());
    }
    static void press(TextBox& box, const QKeySequence& keys) {
        const QKeyCombination k = keys[0];
        QTest::keyClick(box.widget(), k.key(), k.keyboardModifiers());
    }
};

// Every shortcut of every window's menus, pressed with the focus in each of the window's text boxes, runs the
// command of its menu item and leaves the box's text as it was. The commands are stood in for: each is tested
// where its window is; here only where the key goes counts.
TEST_F(MenuShortcutsInTextBoxTest, EveryShortcutOfAWindowActsFromEachOfItsTextBoxes) {
    struct Row {
        const char* window;
        std::function<Form&()> open;            // the window with the text boxes
        std::function<Form&()> menus = nullptr; // the window whose menus serve them, when another one's
    };
    writeFile("To Do.dat", QByteArray().append(toDoRow("")).repeated(10));
    const std::vector<Row> rows = {
        {"frmToDo",
         []() -> Form& {
             frmMain().mnuManageToDo->click();
             return frmToDo();
         }},
        {"frmBDay", []() -> Form& { return frmBDay(); }},
        {"frmAlert", []() -> Form& { return frmAlert(); }},
        {"frmNotes",
         []() -> Form& {
             openNote();
             return frmNotes();
         }},
        {"frmHolidays",
         []() -> Form& {
             frmMain().mnuManageHolidays->click();
             return frmHolidays();
         }},
        // A child window's keys are the main window's menus'.
        {"frmNumDays", []() -> Form& { return frmNumDays(); }, []() -> Form& { return frmMain(); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.window);
        Form& f = row.open();
        Form& served = row.menus ? row.menus() : f;
        activate(f);
        const std::vector<Menu*> items = shortcutItems(served);
        const std::vector<TextBox*> boxes = textBoxes(f);
        ASSERT_FALSE(items.empty());
        ASSERT_FALSE(boxes.empty());
        std::vector<std::string> ran;
        for (Menu* item : items) {
            for (Menu* m = item; m; m = m->parentMenu())
                m->setEnabled(true);
            item->Click = [&ran, item] { ran.push_back(item->name().toStdString()); };
        }
        for (TextBox* box : boxes) {
            SCOPED_TRACE(box->name().toStdString() + "(" + std::to_string(box->index()) + ")");
            focus(*box);
            box->setText(QStringLiteral("Kept 12"));
            const QString text = box->Text();
            for (Menu* item : items) {
                SCOPED_TRACE(item->action()->shortcut().toString().toStdString());
                ran.clear();
                box->setSelStart(2);
                press(*box, item->action()->shortcut());
                EXPECT_EQ(ran, std::vector<std::string>{item->name().toStdString()});
                EXPECT_EQ(box->Text(), text);
            }
        }
    }
}

// The to-do editor's Ctrl+U in the focused row moves the rows up, and Save writes them moved.
TEST_F(MenuShortcutsInTextBoxTest, CtrlUInAToDoRowMovesTheRowsUpAndSaveWritesThem) {
    writeFile("To Do.dat", toDoRow("") + toDoRow("A") + toDoRow("B") + QByteArray().append(toDoRow("")).repeated(7));
    frmMain().mnuManageToDo->click();
    FrmToDo& e = frmToDo();
    activate(e);
    focus(e.txt[1]);
    press(e.txt[1], QKeySequence(Qt::ControlModifier | Qt::Key_U));
    EXPECT_EQ(e.txt[0].Text(), "A");
    EXPECT_EQ(e.txt[1].Text(), "B");
    EXPECT_EQ(e.txt[2].Text(), "");
    press(e.txt[1], QKeySequence(Qt::ControlModifier | Qt::Key_S));
    EXPECT_EQ(dialogs().texts().last(), "To Do List Saved.");
    EXPECT_EQ(readFile("To Do.dat"), toDoRow("A") + toDoRow("B") + QByteArray().append(toDoRow("")).repeated(8));
}

// The birthday manager's Ctrl+U from its name box shows the upcoming birthdays.
TEST_F(MenuShortcutsInTextBoxTest, CtrlUInTheBirthdayNameBoxShowsTheUpcomingOnes) {
    FrmBDay& f = frmBDay();
    ASSERT_EQ(f.Caption(), "Birthday Management - Viewing All");
    activate(f);
    focus(f.txt[0]);
    f.txt[0].setText(QStringLiteral("Ann"));
    press(f.txt[0], QKeySequence(Qt::ControlModifier | Qt::Key_U));
    EXPECT_EQ(f.Caption(), "Birthday Management - Viewing Pending");
}

class KeysInBoxesOverWindowsTest : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        showMainWindow();
    }
};

// Over each window that previews its keys, a key that a person types into one of Qt's own boxes is the box's:
// the window's key handler never hears it (Escape would close the window, an arrow step its view).
TEST_F(KeysInBoxesOverWindowsTest, AKeyTypedInABoxNeverReachesTheWindowBelow) {
    struct Row {
        const char* window;
        std::function<Form&()> open;
        RealBoxes::Keystroke key;
        std::function<void()> box;            // shows the box over the window
        std::function<void(Form&)> unchanged; // what the key would have changed
    };
    const auto notesSaved = [] {
        frmNotes().txtNotes->setText(QStringLiteral("Dentist"));
        ASSERT_TRUE(frmNotes().mnuFileSave_Click());
    };
    const auto saved = [] { platform::MsgBox(QStringLiteral("Calendar Saved.")); };
    const std::vector<Row> rows = {
        {"notes editor, Notes Saved",
         []() -> Form& {
             openNote();
             return frmNotes();
         },
         {Qt::Key_Escape},
         notesSaved,
         [](Form& f) {
             EXPECT_EQ(frmNotesIfLoaded(), &f);
             EXPECT_TRUE(NotesFormOpen);
         }},
        {"notes editor, closing with changes",
         []() -> Form& {
             openNote();
             NotesChanged = true;
             return frmNotes();
         },
         {Qt::Key_Escape},
         [] { EXPECT_FALSE(Unload(frmNotes())); },
         [](Form& f) {
             EXPECT_EQ(frmNotesIfLoaded(), &f);
             EXPECT_TRUE(NotesChanged);
         }},
        {"month view",
         []() -> Form& {
             Show1MonthCalendar();
             return frmMonth();
         },
         {Qt::Key_Escape},
         saved,
         [](Form& f) { EXPECT_EQ(frmMonthIfLoaded(), &f); }},
        {"six-month view",
         []() -> Form& {
             Show6MonthCalendar();
             return frm6Months();
         },
         {Qt::Key_Escape},
         saved,
         [](Form& f) { EXPECT_EQ(frm6MonthsIfLoaded(), &f); }},
        {"year view",
         []() -> Form& {
             Show1YearCalendar();
             return frmYear();
         },
         {Qt::Key_Right},
         saved,
         [](Form&) { EXPECT_EQ(SelectedYear, 2010); }},
        {"palette in the template editor",
         [this]() -> Form& {
             dialogs().answer(MsgResult::OK); // the instructions
             frmMain().mnuFileCreateTemplate->click();
             return frmIcons();
         },
         {Qt::Key_T, Qt::ControlModifier},
         saved,
         [](Form& f) {
             EXPECT_EQ(frmIconsIfLoaded(), &f);
             EXPECT_TRUE(TemplateMode);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.window);
        Form& f = row.open();
        activate(f);
        const uint8_t view = CurrentView;
        {
            RealBoxes boxes({row.key}, dialogs());
            row.box();
            EXPECT_TRUE(boxes.typed()) << "the box came up and took the key";
            EXPECT_EQ(boxes.laterBoxes(), QStringList{});
        }
        row.unchanged(f);
        EXPECT_EQ(CurrentView, view);
        // The next row opens its window afresh.
        NotesChanged = false;
        if (frmNotesIfLoaded() == &f) Unload(f);
    }
}

class TabInWindowsTest : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        dialogs().setAutoAcknowledge(true);
        showMainWindow();
    }
};

// The controls of a window that Tab reaches and that a key filter or a multi-line box stands on: those with key
// handlers, the multi-line boxes, and in a window that previews its keys every one of them.
std::vector<Control*> keyedControls(Form& f) {
    std::vector<Control*> out;
    for (QObject* o : f.window()->findChildren<QObject*>()) {
        auto* c = dynamic_cast<Control*>(o);
        if (!c || formWindowOf(c->widget()) != f.window()) continue;
        const QWidget* w = c->widget();
        if (!w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus)) continue;
        const auto* box = dynamic_cast<TextBox*>(c);
        if (c->KeyDown || c->KeyPress || c->KeyUp || (box && box->multiLine()) || f.KeyPreview) out.push_back(c);
    }
    return out;
}

// Whether a control is the only one of its window that Tab reaches.
bool aloneInItsWindow(const Control& c) {
    QWidget* window = formWindowOf(c.widget());
    for (QWidget* w : window->findChildren<QWidget*>())
        if (w != c.widget() && !c.widget()->isAncestorOf(w) && formWindowOf(w) == window && w->isVisible() &&
            w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
            return false;
    return true;
}

bool holdsFocus(const Control& c) {
    QWidget* w = QApplication::focusWidget();
    return w && (w == c.widget() || c.widget()->isAncestorOf(w));
}

QString textOf(const Control& c) {
    if (const auto* box = dynamic_cast<const TextBox*>(&c)) return box->Text();
    if (const auto* combo = dynamic_cast<const ComboBox*>(&c)) return combo->Text();
    return QString();
}

// In every window with a key filter or a multi-line box, Tab walks on from each such control and Shift+Tab
// comes back to it; no handler of the control hears Tab, and a box keeps its text.
TEST_F(TabInWindowsTest, TabAndShiftTabMoveOnFromEveryControlWithAKeyFilterOrSeveralLines) {
    std::vector<ProgramWindow> rows{{"frmMain", []() -> Form& { return frmMain(); }}};
    for (const ProgramWindow& w :
         programWindowsNamed({"frmAlert", "frmBDay", "frmToDo", "frmHolidays", "frmNotes", "frmPref", "frmSearch",
                              "frmHelp", "frmAlarm", "frmDateDiff", "frmNumDays", "frmMonth", "frm6Months", "frmYear"}))
        rows.push_back(w);
    // The terms window as it opens beside a note.
    rows.push_back({"frmFUT", []() -> Form& {
                        openNote();
                        return frmFUT();
                    }});
    for (const ProgramWindow& row : rows) {
        SCOPED_TRACE(row.window);
        Form& f = row.open();
        activate(f);
        const std::vector<Control*> controls = keyedControls(f);
        EXPECT_FALSE(controls.empty());
        for (Control* c : controls) {
            SCOPED_TRACE(c->name().toStdString() + "(" + std::to_string(c->index()) + ")");
            std::vector<int> heard; // code 9, the code of Tab, as a handler heard it
            const auto keyDown = c->KeyDown;
            const auto keyPress = c->KeyPress;
            const auto keyUp = c->KeyUp;
            if (keyDown)
                c->KeyDown = [&heard, keyDown](int& k, int s) {
                    if (k == 9) heard.push_back(k);
                    keyDown(k, s);
                };
            if (keyPress)
                c->KeyPress = [&heard, keyPress](int& k) {
                    if (k == 9) heard.push_back(k);
                    keyPress(k);
                };
            if (keyUp)
                c->KeyUp = [&heard, keyUp](int& k, int s) {
                    if (k == 9) heard.push_back(k);
                    keyUp(k, s);
                };
            c->SetFocus();
            QApplication::processEvents();
            ASSERT_TRUE(holdsFocus(*c));
            const QString text = textOf(*c);

            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QApplication::processEvents();
            // A control alone in its window (the notes editor's box) keeps the focus.
            EXPECT_EQ(holdsFocus(*c), aloneInItsWindow(*c)) << "Tab walks on";
            EXPECT_EQ(textOf(*c), text);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            QApplication::processEvents();
            EXPECT_TRUE(holdsFocus(*c)) << "Shift+Tab comes back";
            EXPECT_EQ(textOf(*c), text);
            EXPECT_EQ(heard, std::vector<int>{});
            c->KeyDown = keyDown;
            c->KeyPress = keyPress;
            c->KeyUp = keyUp;
        }
        // The next row opens its window afresh.
        NotesChanged = false;
        if (&f != &frmMain()) Unload(f);
        if (frmNotesIfLoaded()) Unload(*frmNotesIfLoaded());
    }
}

} // namespace
