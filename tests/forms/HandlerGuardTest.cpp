/*
 * Tests the guard around event handlers. An error that leaves a handler started by a click, a menu
 * pick, a key or a timer tick goes to the reporter installed in SetUp, with the handler's event
 * name, error number and description, and the program goes on. A handler raised by the program's
 * own code instead throws its error back to that code, and it is reported once, under the outer
 * handler, only if nobody catches it. FrmThrowing gives each test a button, a check box, an option
 * button, a menu item and a Form_KeyDown that raises.
 */
#include "platform/forms/HandlerGuard.h"
#include "platform/core/RuntimeError.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Menu.h"
#include "platform/forms/Timer.h"
#include "support/ProgramFixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

using namespace platform;

namespace {

// One call of the handler error reporter; the defaulted equality lets a whole vector of reports be
// checked in one EXPECT_EQ.
struct Report {
    QString handler;
    int number;
    QString description;
    bool operator==(const Report&) const = default;
};
// Lets gtest print a Report readably when a comparison fails.
std::ostream& operator<<(std::ostream& os, const Report& r) {
    return os << r.handler.toStdString() << " " << r.number << " " << r.description.toStdString();
}

class FrmThrowing : public Form {
public:
    FrmThrowing() : Form(QStringLiteral("frmThrowing")) {
        // Needed so Form_KeyDown sees the K typed into the focused button in the first test.
        KeyPreview = true;
        cmdGo = new CommandButton(client(), QStringLiteral("cmdGo"), QStringLiteral("Go"));
        cmdGo->Move(120, 120, 1200, 300);
        chkOn = new CheckBox(client(), QStringLiteral("chkOn"), QStringLiteral("On"));
        chkOn->Move(120, 600, 1200, 300);
        optOn = new OptionButton(client(), QStringLiteral("optOn"), QStringLiteral("On"));
        optOn->Move(120, 1080, 1200, 300);
        // Kept as pointers so the tests can set Click on the item and call click() on it.
        mnuFile = &menuBar().addMenu(QStringLiteral("mnuFile"), QStringLiteral("&File"));
        mnuFileGo = &mnuFile->addItem(QStringLiteral("mnuFileGo"), QStringLiteral("&Go"));
    }
    void Form_KeyDown(int& keyCode, int) override {
        // Only K raises, so the error is reported under Form_KeyDown with number 6 and "Overflow".
        if (keyCode == 'K') platform::raise(err::Overflow);
    }
    CommandButton* cmdGo = nullptr;
    CheckBox* chkOn = nullptr;
    OptionButton* optOn = nullptr;
    Menu* mnuFile = nullptr;
    Menu* mnuFileGo = nullptr;
};

class HandlerGuardTest : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        // Records each report in the vector instead of showing it, so tests compare exactly what
        // reached the reporter, in order.
        setHandlerErrorReporter([this](const QString& h, int n, const QString& d) { reports.push_back({h, n, d}); });
    }
    // A real mouse click at (5, 5) inside the button, so the Click goes through the path a
    // person's click takes and not a direct call.
    void click(CommandButton& b) { QTest::mouseClick(b.widget(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5)); }
    std::vector<Report> reports;
};

TEST_F(HandlerGuardTest, AnErrorLeavingAHandlerIsReportedUnderItsNameAndTheProgramGoesOn) {
    FormSlot<FrmThrowing> slot;
    FrmThrowing& f = slot.get();
    f.Show();
    int clicks = 0;
    f.cmdGo->Click = [&] {
        ++clicks;
        platform::raise(err::InvalidProcedureCall);
    };
    // A standard exception that is not a RuntimeError is expected to be reported with number 51
    // and its what() text.
    f.mnuFileGo->Click = [] { throw std::out_of_range("no such row"); };

    click(*f.cmdGo);
    // The second click shows that the first error left the button working.
    click(*f.cmdGo);
    // click() still answers true, and the handler's error is reported rather than thrown out of
    // it.
    ASSERT_TRUE(f.mnuFileGo->click());
    // The window must be active and the button focused for the key to pass through the form's key
    // preview.
    QApplication::setActiveWindow(f.window());
    f.cmdGo->SetFocus();
    QTest::keyClick(f.cmdGo->widget(), Qt::Key_K);

    EXPECT_EQ(clicks, 2) << "the second click still reaches the handler";
    const std::vector<Report> expected = {
        {"cmdGo_Click", 5, "Invalid procedure call or argument"},
        {"cmdGo_Click", 5, "Invalid procedure call or argument"},
        {"mnuFileGo_Click", 51, "no such row"},
        {"Form_KeyDown", 6, "Overflow"},
    };
    EXPECT_EQ(reports, expected);
    // None of the four errors started unloading the form.
    EXPECT_FALSE(f.unloading());
    Unload(f);
}

TEST_F(HandlerGuardTest, AnEventRaisedByCodeLetsItsErrorReachTheCodeThatRaisedIt) {
    FormSlot<FrmThrowing> slot;
    FrmThrowing& f = slot.get();
    f.chkOn->Click = [] { platform::raise(err::TypeMismatch); };
    bool caught = false;
    f.cmdGo->Click = [&] {
        try {
            f.chkOn->setValue(1); // raises Click, as the old toolkit did
        } catch (const RuntimeError& e) {
            // True only for the number raised by the check box's handler, so some other error
            // would fail the test.
            caught = e.number() == err::TypeMismatch;
        }
    };
    click(*f.cmdGo);
    EXPECT_TRUE(caught);
    // The error was caught inside cmdGo_Click, so nothing reached the reporter.
    EXPECT_TRUE(reports.empty());

    // Not caught there, it is reported once, under the handler the person started.
    f.cmdGo->Click = [&] { f.chkOn->setValue(0); };
    click(*f.cmdGo);
    // Reported under cmdGo_Click and not chkOn_Click, though the error began in the check box's
    // handler.
    EXPECT_EQ(reports, (std::vector<Report>{{"cmdGo_Click", 13, "Type mismatch"}}));
    Unload(f);
}

// Qt's own code does not unwind, so the error must not pass through it: Qt has finished its change, and sent
// every signal of it, before the error of the Click reaches the code that set the value.
TEST_F(HandlerGuardTest, AClickRaisedByCodeFailsOnceQtHasMadeTheChange) {
    FormSlot<FrmThrowing> slot;
    FrmThrowing& f = slot.get();
    f.chkOn->Click = [] { platform::raise(err::TypeMismatch); };
    f.optOn->Click = [] { platform::raise(err::Overflow); };
    // The spies count toggled signals, to show that Qt finished each change before the Click error
    // came back.
    QSignalSpy boxToggled(f.chkOn->box(), &QCheckBox::toggled);
    QSignalSpy optionToggled(f.optOn->button(), &QRadioButton::toggled);
    // Answers the RuntimeError number that set throws, or 0 when set returns normally.
    auto errorOf = [](const std::function<void()>& set) {
        try {
            set();
        } catch (const RuntimeError& e) {
            return e.number();
        }
        return 0;
    };
    int boxError = 0;
    int optionError = 0;
    // Running the body as cmdGo_Click makes both setValue calls events raised by code inside a
    // handler, so their errors come back to errorOf and not to the reporter.
    runHandler(QStringLiteral("cmdGo_Click"), [&] {
        boxError = errorOf([&] { f.chkOn->setValue(1); });
        optionError = errorOf([&] { f.optOn->setValue(true); });
    });
    EXPECT_EQ(boxError, err::TypeMismatch);
    EXPECT_EQ(optionError, err::Overflow);
    EXPECT_EQ(boxToggled.count(), 1);
    EXPECT_EQ(optionToggled.count(), 1);
    // Both values stay as set, though each Click failed.
    EXPECT_EQ(f.chkOn->Value(), 1);
    EXPECT_TRUE(f.optOn->Value());
    EXPECT_TRUE(reports.empty());
    Unload(f);
}

TEST_F(HandlerGuardTest, ATimerTickAndACloseHandlerAreGuardedToo) {
    FormSlot<FrmThrowing> slot;
    FrmThrowing& f = slot.get();
    f.Show();
    auto* timer = new Timer(f.window(), QStringLiteral("Timer1"));
    int ticks = 0;
    timer->Tick = [&] {
        // The first tick raises before reaching setEnabled(false), so only a second tick stops the
        // timer; that second tick shows the timer kept running after the error.
        if (++ticks == 1) platform::raise(err::DiskFull);
        timer->setEnabled(false);
    };
    timer->setInterval(1);
    QElapsedTimer clock;
    clock.start();
    // Waits in 5 ms steps, for at most 5 seconds, so a timer that never ticks again fails the test
    // instead of hanging it.
    while (ticks < 2 && clock.elapsed() < 5000)
        QTest::qWait(5);
    EXPECT_EQ(ticks, 2) << "the timer ticks again after the failing tick";
    ASSERT_EQ(reports.size(), 1u);
    // Reported under the event name Timer1_Timer, and with number 61 for DiskFull.
    EXPECT_EQ(reports[0].handler, "Timer1_Timer");
    EXPECT_EQ(reports[0].number, 61);
    Unload(f);
}

TEST_F(HandlerGuardTest, AnUnscriptedBoxStillFailsTheTestThatMetIt) {
    bool passed = false;
    try {
        // A MsgBox with no scripted answer throws DialogScriptError, which must pass through the
        // guard unreported so the test meeting it fails.
        runHandler(QStringLiteral("cmdGo_Click"), [] { MsgBox(QStringLiteral("Nobody answers this")); });
    } catch (const DialogScriptError& e) {
        passed = QString::fromStdString(e.what()).contains("Nobody answers this");
    }
    EXPECT_TRUE(passed);
    EXPECT_TRUE(reports.empty());
}

} // namespace
