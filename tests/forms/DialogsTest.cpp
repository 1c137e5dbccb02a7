#include "platform/forms/Dialogs.h"
#include "platform/core/ProgramInfo.h"
#include "platform/forms/Form.h"
#include "platform/forms/Screen.h"
#include "platform/forms/TextBox.h"
#include "support/CaseName.h"
#include "support/ProgramFixture.h"
#include "support/WindowSystem.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace platform;

namespace {

class ScriptedDialogsTest : public ::testing::Test {
protected:
    void SetUp() override { setDialogService(script); }
    void TearDown() override { setDialogService(nullptr); }

    std::shared_ptr<ScriptedDialogService> script = std::make_shared<ScriptedDialogService>();
};

// Runs `act` on the next modal dialog once it is up; the dialog is closed by `act` or, failing that, here.
void whenModalShows(std::function<void(QWidget*)> act) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act = std::move(act)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        timer->stop();
        timer->deleteLater();
        act(modal);
        if (modal->isVisible()) static_cast<QDialog*>(modal)->reject();
    });
    timer->start();
}

} // namespace

TEST_F(ScriptedDialogsTest, ProgramCallsRouteThroughTheServiceAndFillInTheProgramTitle) {
    script->answer(MsgResult::Yes);
    script->answer(MsgResult::OK);
    script->answerInput("typed");
    script->answerInput("second");

    EXPECT_EQ(MsgBox("Save?", MsgButtons::YesNo, "Notes Have Changed"), MsgResult::Yes);
    EXPECT_EQ(MsgBox("Saved."), MsgResult::OK);
    EXPECT_EQ(InputBox("Name of the list:", QString(), "List1"), "typed");
    EXPECT_EQ(InputBox("Again:", "Own Title"), "second");

    const auto& asked = script->asked();
    ASSERT_EQ(asked.size(), 4u);
    EXPECT_FALSE(asked[0].input);
    EXPECT_EQ(asked[0].text, "Save?");
    EXPECT_EQ(asked[0].title, "Notes Have Changed");
    EXPECT_EQ(asked[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(asked[1].title, programTitle());
    EXPECT_EQ(asked[1].buttons, MsgButtons::OK);
    EXPECT_TRUE(asked[2].input);
    EXPECT_EQ(asked[2].text, "Name of the list:");
    EXPECT_EQ(asked[2].title, programTitle());
    EXPECT_EQ(asked[2].defaultText, "List1");
    EXPECT_EQ(asked[3].title, "Own Title");
    EXPECT_EQ(script->texts(), QStringList({"Save?", "Saved.", "Name of the list:", "Again:"}));
    EXPECT_EQ(script->pending(), 0);
}

TEST_F(ScriptedDialogsTest, AnswersComeInTheOrderTheyWereScripted) {
    script->answer(MsgResult::No);
    script->answer(MsgResult::Cancel);
    script->answer(MsgResult::Yes);
    EXPECT_EQ(script->pending(), 3);
    EXPECT_EQ(MsgBox("1", MsgButtons::YesNoCancel), MsgResult::No);
    EXPECT_EQ(MsgBox("2", MsgButtons::OKCancel), MsgResult::Cancel);
    EXPECT_EQ(MsgBox("3", MsgButtons::YesNo), MsgResult::Yes);
    EXPECT_EQ(script->pending(), 0);
}

TEST_F(ScriptedDialogsTest, AnUnscriptedBoxFailsWithItsText) {
    try {
        MsgBox("Delete all alerts?", MsgButtons::YesNo);
        FAIL() << "no exception";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Unscripted message box: Delete all alerts?");
    }
    try {
        InputBox("New list name:");
        FAIL() << "no exception";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("New list name:"), std::string::npos) << e.what();
    }
    // Both were still recorded, so a test can see what was on screen.
    EXPECT_EQ(script->texts(), QStringList({"Delete all alerts?", "New list name:"}));
}

TEST_F(ScriptedDialogsTest, AutoAcknowledgeAnswersOnlyOkBoxesAndKeepsTheScriptForTheRest) {
    script->setAutoAcknowledge(true);
    script->answer(MsgResult::No);

    EXPECT_EQ(MsgBox("Notes Saved"), MsgResult::OK);
    EXPECT_EQ(MsgBox("Calendar Saved."), MsgResult::OK);
    EXPECT_EQ(script->pending(), 1);
    EXPECT_EQ(MsgBox("Save?", MsgButtons::YesNo), MsgResult::No);
    EXPECT_THROW(MsgBox("Continue?", MsgButtons::OKCancel), std::logic_error);
    EXPECT_EQ(script->asked().size(), 4u);

    script->setAutoAcknowledge(false);
    EXPECT_THROW(MsgBox("Done."), std::logic_error);
}

TEST_F(ScriptedDialogsTest, AnAnswerTheBoxCannotGiveIsAScriptError) {
    script->answer(MsgResult::Yes);
    EXPECT_THROW(MsgBox("Saved."), std::logic_error);
    script->answer(MsgResult::Cancel);
    EXPECT_THROW(MsgBox("Save?", MsgButtons::YesNo), std::logic_error);
    script->answer(MsgResult::OK);
    EXPECT_EQ(MsgBox("Saved."), MsgResult::OK);
}

TEST_F(ScriptedDialogsTest, OnAskSeesEachBoxBeforeItIsAnswered) {
    std::vector<QString> seen;
    script->onAsk = [&](const ScriptedDialogService::Asked& a) {
        seen.push_back(a.text + "|" + a.title);
        // The answer is still waiting while the box is up.
        EXPECT_EQ(script->pending(), 1);
    };
    script->answer(MsgResult::OK);
    MsgBox("first", MsgButtons::OK, "T");
    script->answerInput("x");
    InputBox("second");
    EXPECT_EQ(seen, (std::vector<QString>{"first|T", "second|" + programTitle()}));
}

TEST_F(ScriptedDialogsTest, ClearForgetsTheRecordAndTheScript) {
    script->answer(MsgResult::OK);
    script->answerInput("x");
    MsgBox("shown");
    script->clear();
    EXPECT_TRUE(script->asked().empty());
    EXPECT_EQ(script->pending(), 0);
    EXPECT_THROW(InputBox("prompt"), std::logic_error);
}

TEST(DialogServiceTest, NoServiceMeansQtDialogs) {
    setDialogService(nullptr);
    EXPECT_NE(dynamic_cast<QtDialogService*>(&dialogs()), nullptr);
    auto script = std::make_shared<ScriptedDialogService>();
    setDialogService(script);
    EXPECT_EQ(&dialogs(), script.get());
    setDialogService(nullptr);
    EXPECT_NE(dynamic_cast<QtDialogService*>(&dialogs()), nullptr);
}

// ---- Qt's own boxes ----

struct QtBoxCase {
    MsgButtons buttons;
    MsgIcon icon;
    QMessageBox::StandardButtons expectedButtons;
    QMessageBox::Icon expectedIcon;
    QMessageBox::StandardButton press; // NoButton: close the box without a button
    MsgResult expectedResult;
};

// Readable test names: the buttons, the icon and the button pressed.
void PrintTo(const QtBoxCase& c, std::ostream* os) {
    *os << "buttons" << int(c.buttons) << "_icon" << int(c.icon) << "_press" << int(c.press);
}

class QtMessageBoxTest : public ::testing::TestWithParam<QtBoxCase> {};

TEST_P(QtMessageBoxTest, ShowsExactlyTheAskedButtonsAndIconAndAnswersThePressedButton) {
    const QtBoxCase c = GetParam();
    QMessageBox::StandardButtons buttonsSeen;
    QMessageBox::Icon iconSeen = QMessageBox::NoIcon;
    QString titleSeen, textSeen;
    Qt::TextFormat formatSeen = Qt::AutoText;
    whenModalShows([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        buttonsSeen = box->standardButtons();
        iconSeen = box->icon();
        titleSeen = box->windowTitle();
        textSeen = box->text();
        formatSeen = box->textFormat();
        if (c.press != QMessageBox::NoButton)
            box->button(c.press)->click();
        else
            box->close();
    });

    QtDialogService qt;
    const QString text = "Line one\r\nwith < and > |";
    EXPECT_EQ(qt.msgBox(text, c.buttons, "Box Title", c.icon), c.expectedResult);
    EXPECT_EQ(buttonsSeen, c.expectedButtons);
    EXPECT_EQ(iconSeen, c.expectedIcon);
    EXPECT_EQ(titleSeen, "Box Title");
    EXPECT_EQ(textSeen, text);
    EXPECT_EQ(formatSeen, Qt::PlainText);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, QtMessageBoxTest,
    ::testing::Values(
        QtBoxCase{MsgButtons::OK, MsgIcon::None, QMessageBox::Ok, QMessageBox::NoIcon, QMessageBox::Ok, MsgResult::OK},
        QtBoxCase{MsgButtons::OK, MsgIcon::None, QMessageBox::Ok, QMessageBox::NoIcon, QMessageBox::NoButton,
                  MsgResult::OK},
        QtBoxCase{MsgButtons::OKCancel, MsgIcon::Information, QMessageBox::Ok | QMessageBox::Cancel,
                  QMessageBox::Information, QMessageBox::Cancel, MsgResult::Cancel},
        QtBoxCase{MsgButtons::YesNo, MsgIcon::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Question,
                  QMessageBox::Yes, MsgResult::Yes},
        QtBoxCase{MsgButtons::YesNo, MsgIcon::Exclamation, QMessageBox::Yes | QMessageBox::No, QMessageBox::Warning,
                  QMessageBox::No, MsgResult::No},
        QtBoxCase{MsgButtons::YesNoCancel, MsgIcon::Critical, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                  QMessageBox::Critical, QMessageBox::Cancel, MsgResult::Cancel},
        QtBoxCase{MsgButtons::YesNoCancel, MsgIcon::None, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                  QMessageBox::NoIcon, QMessageBox::NoButton, MsgResult::Cancel}),
    ReadableCaseName());

TEST(QtInputBoxTest, OkAnswersTheTextAndCancelAnEmptyText) {
    QtDialogService qt;
    QString labelSeen, titleSeen, defaultSeen;
    whenModalShows([&](QWidget* w) {
        auto* dlg = qobject_cast<QInputDialog*>(w);
        ASSERT_NE(dlg, nullptr);
        labelSeen = dlg->labelText();
        titleSeen = dlg->windowTitle();
        defaultSeen = dlg->textValue();
        dlg->setTextValue("Groceries");
        dlg->accept();
    });
    EXPECT_EQ(qt.inputBox("Name of the new list:", "New List", "List1"), "Groceries");
    EXPECT_EQ(labelSeen, "Name of the new list:");
    EXPECT_EQ(titleSeen, "New List");
    EXPECT_EQ(defaultSeen, "List1");

    whenModalShows([](QWidget* w) {
        auto* dlg = qobject_cast<QInputDialog*>(w);
        ASSERT_NE(dlg, nullptr);
        dlg->setTextValue("typed, then cancelled");
        dlg->reject();
    });
    EXPECT_EQ(qt.inputBox("Name of the new list:", "New List", "List1"), "");
}

// The input box is a single-line box: a name pasted with its line end shows and answers as one line.
TEST(QtInputBoxTest, APastedNameAnswersWithoutItsLineEnd) {
    QtDialogService qt;
    for (const char* pasted : {"Ann Smith\n", "Ann\r\nSmith", "\rAnn Smith\r"}) {
        SCOPED_TRACE(testing::PrintToString(std::string(pasted)));
        QString shown;
        whenModalShows([&](QWidget* w) {
            auto* dlg = qobject_cast<QInputDialog*>(w);
            ASSERT_NE(dlg, nullptr);
            auto* line = dlg->findChild<QLineEdit*>();
            ASSERT_NE(line, nullptr);
            QApplication::clipboard()->setText(QString::fromLatin1(pasted));
            line->selectAll();
            QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
            shown = line->text();
            dlg->accept();
        });
        EXPECT_EQ(qt.inputBox("Name of the new list:", "New List", "List1").toStdString(), "Ann Smith");
        EXPECT_EQ(shown.toStdString(), "Ann Smith");
    }
    QApplication::clipboard()->clear();
}

// ---- Boxes and dialogs over the program's windows ----

namespace {

// A window of the program, kept on top of the others or not.
class FrmPlain : public Form {
public:
    FrmPlain() : Form(QStringLiteral("frmPlain")) { Move(600, 600, 4000, 3000); }
};
class FrmOnTop : public Form {
public:
    FrmOnTop() : Form(QStringLiteral("frmOnTop")) {
        setCaption(QStringLiteral("Frequent Terms"));
        Move(6000, 600, 2800, 6000);
    }
};
// A small dialog of the program, sized as its window is specified.
class FrmSmallDialog : public Form {
public:
    FrmSmallDialog() : Form(QStringLiteral("frmSmallDialog")) {
        setCaption(QStringLiteral("Add Frequently Used Term(s)"));
        setDialogFrame();
        setClientSizeCentred(3615, 1290);
    }
};

// The borders a window of the program opened beside a window kept on top can have. A sizable one has no maximise
// button, as the managers and Find have: one that maximises is a window the person works in, which stays under it.
struct Border {
    const char* name;
    std::function<void(Form&)> give;
};
const std::vector<Border>& everyBorder() {
    static const std::vector<Border> borders{
        {"sizable", [](Form& f) { f.setMaxButton(false); }},
        {"fixed", [](Form& f) { f.setFixedBorder(true); }},
        {"dialog", [](Form& f) { f.setDialogFrame(); }},
        {"sizable tool window", [](Form& f) { f.setToolWindow(true); }},
        {"fixed tool window",
         [](Form& f) {
             f.setToolWindow(true);
             f.setFixedBorder(true);
         }},
    };
    return borders;
}
// A window of the program over the left half of the window kept on top, with the border it is given.
class FrmBordered : public Form {
public:
    explicit FrmBordered(const Border& border) : Form(QStringLiteral("frmBordered")) {
        setCaption(QStringLiteral("Birthday Management"));
        Move(5000, 900, 4000, 3000);
        border.give(*this);
    }
};

class BoxesOverWindowsTest : public ProgramFixture {
protected:
    // What a box looked like while it was up, once it stood framed on the screen: its window flags, its width
    // and its title.
    struct Seen {
        Qt::WindowFlags flags;
        int width = 0;
        QString title;
    };
    static Seen seenOnceFramed(QWidget* box) {
        EXPECT_TRUE(waitUntilFramed(box)) << "the box was never exposed and framed";
        return {box->windowFlags(), frameOnScreen(box).width(), box->windowTitle()};
    }
    static Seen messageBox(const QString& text, const QString& title, MsgButtons buttons = MsgButtons::OK) {
        Seen seen;
        whenModalShows([&](QWidget* box) { seen = seenOnceFramed(box); });
        QtDialogService().msgBox(text, buttons, title, MsgIcon::None);
        return seen;
    }
    static Seen inputBox(const QString& prompt, const QString& title) {
        Seen seen;
        whenModalShows([&](QWidget* box) { seen = seenOnceFramed(box); });
        QtDialogService().inputBox(prompt, title, QString());
        return seen;
    }
    // A message box opened now comes up framed, and where a window manager stacks the windows, above `below`.
    static void expectBoxStacksAbove(const QString& text, const QWidget* below) {
        bool framed = false;
        bool above = false;
        std::string stacking;
        whenModalShows([&](QWidget* box) {
            framed = waitUntilFramed(box);
            above = !aWindowManagerRuns() || waitUntilStackedAbove(box, below);
            stacking = stackingText();
        });
        QtDialogService().msgBox(text, MsgButtons::OK, QStringLiteral("Velmora Aster"), MsgIcon::None);
        EXPECT_TRUE(framed) << "the box was never exposed and framed";
        EXPECT_TRUE(above) << stacking;
    }
    static void showActive(Form& f) {
        f.Show();
        QApplication::setActiveWindow(f.window());
        ASSERT_TRUE(waitUntilActive(f.window()));
    }
    // The least width a title bar needs to show a title whole: the title in the title bars' font as Qt knows it
    // and in the desktop's font (the window manager's own is most likely one of them), bold as most window
    // managers draw it, and beside it the window's icon and three buttons, each as wide as a bar one and a
    // half lines of the title high.
    static int leastTitleBarWidth(const QString& title) {
        int least = 0;
        for (QFont font :
             {QApplication::font("QMdiSubWindowTitleBar"), QFontDatabase::systemFont(QFontDatabase::GeneralFont)}) {
            font.setBold(true);
            const QFontMetrics metrics(font);
            least = std::max(least, metrics.horizontalAdvance(title) + 4 * (metrics.height() * 3 / 2));
        }
        return least;
    }
    FormSlot<FrmPlain> plain;
    FormSlot<FrmOnTop> onTop;
    FormSlot<FrmSmallDialog> dialog;
};

} // namespace

// With a window kept on top of the others on the screen, every message box, input box and dialog of the program
// opens kept on top as well, above it, whichever window was active; with none, they open as ordinary windows.
TEST_F(BoxesOverWindowsTest, EveryBoxAndDialogOpensAboveAWindowKeptOnTop) {
    FrmPlain& notes = plain.get();
    showActive(notes);
    ASSERT_FALSE(messageBox(QStringLiteral("Saved."), QStringLiteral("Velmora Aster")).flags &
                 Qt::WindowStaysOnTopHint);
    FrmOnTop& terms = onTop.get();
    terms.setTopmost(true);
    terms.showWithoutActivating();

    for (Form* active : std::vector<Form*>{&notes, &terms}) {
        SCOPED_TRACE(active->name().toStdString() + " active");
        showActive(*active);
        const Seen question = messageBox(QStringLiteral("Text has been changed. Do you want to save the changes?"),
                                         QStringLiteral("Text Has Been Changed."), MsgButtons::YesNoCancel);
        EXPECT_EQ(question.title, "Text Has Been Changed.");
        EXPECT_TRUE(question.flags & Qt::WindowStaysOnTopHint);
        EXPECT_TRUE(inputBox(QStringLiteral("Name of the new list:"), QStringLiteral("New List")).flags &
                    Qt::WindowStaysOnTopHint);
    }
    FrmSmallDialog& add = dialog.get();
    add.Show();
    EXPECT_TRUE(add.window()->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(add.Visible());
    Unload(add);

    // Once no window is kept on top, a box or dialog keeps no other window from the person either.
    Unload(terms);
    showActive(notes);
    EXPECT_FALSE(messageBox(QStringLiteral("Saved."), QStringLiteral("Velmora Aster")).flags &
                 Qt::WindowStaysOnTopHint);
    FrmSmallDialog& again = dialog.get();
    again.Show();
    EXPECT_FALSE(again.window()->windowFlags() & Qt::WindowStaysOnTopHint);
    Unload(again);
    Unload(notes);
}

// Every window the program opens with one of those borders opens above a window kept on top of the others: kept on top
// as well, and on a real display in front of it where the two meet. One that opens again once none is kept on top
// is an ordinary window again.
TEST_F(BoxesOverWindowsTest, EveryWindowOpensAboveAWindowKeptOnTopWhateverItsBorder) {
    FrmOnTop& terms = onTop.get();
    terms.setTopmost(true);
    terms.showWithoutActivating();
    ASSERT_TRUE(waitUntilFramed(terms.window()));
    const bool realStacking = QGuiApplication::platformName() == QLatin1String("xcb");
    std::vector<FrmBordered*> opened;
    for (const Border& border : everyBorder()) {
        SCOPED_TRACE(border.name);
        auto* w = new FrmBordered(border);
        opened.push_back(w);
        w->Show();
        ASSERT_TRUE(waitUntilFramed(w->window()));
        EXPECT_TRUE(w->window()->windowFlags() & Qt::WindowStaysOnTopHint);
        if (realStacking) {
            const QPoint where = w->window()->geometry().intersected(terms.window()->geometry()).center();
            EXPECT_TRUE(
                QTest::qWaitFor([&] { return QApplication::topLevelAt(where) == w->window(); }, windowSystemCap))
                << "the window opened behind the one kept on top";
        }
        w->Hide();
    }

    Unload(terms);
    for (std::size_t i = 0; i < opened.size(); ++i) {
        SCOPED_TRACE(std::string(everyBorder()[i].name) + " opened again");
        opened[i]->Show();
        EXPECT_FALSE(opened[i]->window()->windowFlags() & Qt::WindowStaysOnTopHint);
        Unload(*opened[i]);
    }
}

// A window the person works in, one that maximises (the notes editor beside the terms window), opens beside a window
// kept on top and not above it: the window kept on top serves it, and stays in sight above it however it is raised.
// The boxes and dialogs opened from it still open above the window kept on top.
TEST_F(BoxesOverWindowsTest, AWindowThatMaximisesOpensUnderAWindowKeptOnTopAndItsBoxesAboveThat) {
    FrmOnTop& terms = onTop.get();
    terms.setTopmost(true);
    terms.showWithoutActivating();
    ASSERT_TRUE(waitUntilFramed(terms.window()));
    const bool stacked = aWindowManagerRuns();

    FrmPlain& notes = plain.get();
    notes.setCaption(QStringLiteral("Notes for 3/15/2010"));
    notes.setWindowState(WindowState::Maximized);
    notes.Show();
    ASSERT_TRUE(waitUntilFramed(notes.window()));
    EXPECT_FALSE(notes.Topmost()) << "the window opened kept on top, over the window that serves it";
    if (stacked) {
        // Raised and given the focus, as a click on it does, once it stands framed.
        ASSERT_TRUE(waitUntilActive(notes.window()));
        EXPECT_TRUE(stacksAbove(terms.window(), notes.window())) << stackingText();
    }

    expectBoxStacksAbove(QStringLiteral("Notes Saved."), terms.window());
    FrmSmallDialog& add = dialog.get();
    add.Show();
    ASSERT_TRUE(waitUntilFramed(add.window()));
    EXPECT_TRUE(add.Topmost());
    if (stacked) {
        EXPECT_TRUE(waitUntilStackedAbove(add.window(), terms.window())) << stackingText();
    }
    Unload(add);
    Unload(notes);
    Unload(terms);
}

namespace {
// A palette of pictures kept on top of the program's windows, without an entry of its own in the task bar, and the
// manager of one of its pictures, opened from it, with a box for its caption.
class FrmPalette : public Form {
public:
    FrmPalette() : Form(QStringLiteral("frmPalette")) {
        setCaption(QStringLiteral("Insertable Icons"));
        setDialogFrame();
        setToolWindow(true);
        setClientSizeCentred(4200, 4800);
    }
};
class FrmPictureManager : public Form {
public:
    FrmPictureManager() : Form(QStringLiteral("frmPictureManager")) {
        setCaption(QStringLiteral("Icon Manager"));
        setDialogFrame();
        caption = new TextBox(client(), QStringLiteral("txtTag"));
        caption->Move(600, 240, 2535, 315);
        setClientSizeCentred(4125, 5670);
    }
    TextBox* caption = nullptr;
};

// Opens a window kept on top as the program does (kept on top and shown as it loads, then shown and brought
// forward) and waits until it stands framed. False when it never does.
bool openedKeptOnTop(Form& f) {
    f.setTopmost(true);
    f.showWithoutActivating();
    f.Show();
    return waitUntilFramed(f.window());
}
} // namespace

// The windows and boxes opened from a tool window kept on top stand above it, under every window manager, and what
// the person types goes into the window opened, which has the focus.
TEST_F(BoxesOverWindowsTest, TheWindowsAndBoxesOpenedFromAToolWindowStandAboveIt) {
    FrmPlain& main = plain.get();
    main.setCaption(QStringLiteral("Velmora Aster"));
    showActive(main);
    FormSlot<FrmPalette> paletteSlot;
    FrmPalette& palette = paletteSlot.get();
    ASSERT_TRUE(openedKeptOnTop(palette));
    const bool stacked = aWindowManagerRuns();
    if (stacked) {
        ASSERT_TRUE(waitUntilActive(palette.window()));
    }

    FormSlot<FrmPictureManager> managerSlot;
    FrmPictureManager& manager = managerSlot.get();
    ASSERT_TRUE(openedKeptOnTop(manager));
    if (stacked) {
        EXPECT_TRUE(waitUntilStackedAbove(manager.window(), palette.window())) << stackingText();
        ASSERT_TRUE(QTest::qWaitForWindowActive(manager.window(), windowSystemCap));
        manager.caption->SetFocus();
        ASSERT_TRUE(actOnTheDisplay({QStringLiteral("type"), QStringLiteral("Dentist")})) << "xdotool types";
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return manager.caption->Text() == QLatin1String("Dentist"); }, windowSystemCap))
            << "the caption box holds \"" << manager.caption->Text().toStdString() << "\"";
    }
    Unload(manager);

    showActive(palette);
    expectBoxStacksAbove(QStringLiteral("Icons can only be inserted on the 1 Month Calendar."), palette.window());
    Unload(palette);
    Unload(main);
}

// A message box, and an input box, is at least as wide as its title needs in the title bar, beside its icon and
// buttons.
TEST_F(BoxesOverWindowsTest, AMessageBoxIsAsWideAsItsTitleNeeds) {
    struct Case {
        const char* title;
        const char* text;
    };
    for (const Case& c : {Case{"Velmora Aster", "Alert List Updated."}, Case{"Velmora Aster", "File not found."},
                          Case{"Existing Alert has been Changed", "?"}, Case{"Preparing to Clear List", "OK"}}) {
        SCOPED_TRACE(c.title);
        const QString title = QString::fromLatin1(c.title);
        const Seen box = messageBox(QString::fromLatin1(c.text), title);
        EXPECT_EQ(box.title, title);
        EXPECT_GE(box.width, leastTitleBarWidth(title));
    }
    const QString title = QStringLiteral("Starting New Frequent Terms File");
    const Seen input = inputBox(QStringLiteral("Please enter a name for the Frequent Terms File."), title);
    EXPECT_EQ(input.title, title);
    EXPECT_GE(input.width, leastTitleBarWidth(title));
}

// A dialog of the program is as wide as its window is specified, or as its title needs where that is more; its
// client area keeps its height, and a new title that needs more widens it.
TEST_F(BoxesOverWindowsTest, ADialogIsAsWideAsItsTitleNeeds) {
    FrmSmallDialog& d = dialog.get();
    d.Show();
    ASSERT_TRUE(waitUntilFramed(d.window()));
    EXPECT_GE(frameOnScreen(d.window()).width(), leastTitleBarWidth(d.Caption()));
    EXPECT_NEAR(d.ScaleHeight(), 1290, twipsPerPixelY());
    EXPECT_GE(d.ScaleWidth(), 3615 - twipsPerPixelX());

    d.setCaption(QStringLiteral("A"));
    d.setClientSizeCentred(3615, 1290);
    EXPECT_NEAR(d.ScaleWidth(), 3615, twipsPerPixelX()) << "a short title leaves the specified size";
    d.setCaption(QStringLiteral("Edit Frequently Used Term, once more and at length"));
    EXPECT_GE(frameOnScreen(d.window()).width(), leastTitleBarWidth(d.Caption()));
    Unload(d);
}
