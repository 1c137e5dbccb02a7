#include "support/CaseName.h"
#include "platform/forms/Dialogs.h"
#include "platform/core/ProgramInfo.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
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
                  QMessageBox::NoIcon, QMessageBox::NoButton, MsgResult::Cancel}), ReadableCaseName());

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
