/*
 * Tests the Form wrapper's window behaviour on top-level and MDI windows, and also beeps, the
 * screen-wide busy pointer and held timers. Each test takes its forms from the FormSlot globals,
 * drives them through Form calls, and runs settle() before checking Qt's state or the counters.
 * FrmView and FrmTool are MDI children of the FrmArea frame. FrmCounted counts its resize
 * handler's runs and its window's Hide events, so a test can tell whether a call re-created or
 * resized the window.
 */
#include "platform/forms/Beep.h"
#include "platform/forms/Form.h"
#include "platform/forms/ScreenPointer.h"
#include "platform/forms/Timer.h"
#include "support/ProgramFixture.h"
#include "support/WindowSystem.h"

#include <QApplication>
#include <QBackingStore>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// A top-level window that counts its resize handler's runs and its hides.
class FrmCounted : public Form {
public:
    // Filters its own top-level window, so eventFilter sees the real widget's Hide events.
    FrmCounted() : Form(QStringLiteral("frmCounted")) { window()->installEventFilter(this); }
    int resizes = 0;
    int hides = 0;
    void Form_Resize() override { ++resizes; }

protected:
    // Only counts and returns false, so every event still reaches the window.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Hide) ++hides;
        return false;
    }
};
FormSlot<FrmCounted> countedSlot;

class FrmArea : public Form {
public:
    FrmArea() : Form(QStringLiteral("frmArea"), FormKind::MdiFrame) {}
};
FormSlot<FrmArea> areaSlot;

class FrmView : public Form {
public:
    // Constructing either child calls areaSlot.get(), so the frame is obtained before the child
    // that is placed in it.
    FrmView() : Form(QStringLiteral("frmView"), FormKind::MdiChild, &areaSlot.get()) {}
};
FormSlot<FrmView> viewSlot;

class FrmTool : public Form {
public:
    FrmTool() : Form(QStringLiteral("frmTool"), FormKind::MdiChild, &areaSlot.get()) {}
};
FormSlot<FrmTool> toolSlot;

class WindowStateTest : public ProgramFixture {
protected:
    // Three rounds of processEvents, so events posted while earlier ones were handled are also
    // delivered before a test checks.
    static void settle() {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }
};

} // namespace

TEST_F(WindowStateTest, ResizeHandlerRunsOncePerChangeOfStateOrSize) {
    FrmCounted& f = countedSlot.get();
    f.Move(600, 600, 4800, 3600);
    f.Show();
    settle();
    // Minimising and restoring bring Qt no resize of their own; a change of size is one resize. (Maximising
    // is heard too, through the resizes that the window system sends on its way, as many as it sends.)
    struct Step {
        const char* what;
        std::function<void()> act;
    };
    // The counter is reset before each step and each step must run the handler exactly once, so a
    // double run shows up against the step's name.
    const Step steps[] = {
        {"minimise", [&] { f.setWindowState(WindowState::Minimized); }},
        {"restore", [&] { f.setWindowState(WindowState::Normal); }},
        {"a new size", [&] { f.Move(600, 600, 5200, 3000); }},
        {"minimise again", [&] { f.setWindowState(WindowState::Minimized); }},
        {"restore again", [&] { f.setWindowState(WindowState::Normal); }},
    };
    for (const Step& s : steps) {
        f.resizes = 0;
        s.act();
        settle();
        EXPECT_EQ(f.resizes, 1) << s.what;
    }
    // Setting the state the window already has must not run the handler.
    f.resizes = 0;
    f.setWindowState(WindowState::Normal);
    settle();
    EXPECT_EQ(f.resizes, 0) << "no change, no run";
    f.setWindowState(WindowState::Maximized);
    settle();
    // Only at least one run, since the window system may send several resizes on the way to
    // maximised.
    EXPECT_GE(f.resizes, 1) << "maximise";
}

TEST_F(WindowStateTest, AWindowMaximisedBeforeItFirstShowsHasItsBackingStoreMadeAtThatSize) {
    FrmCounted& f = countedSlot.get();
    // The window must not have been shown yet, so this checks what happens to a hidden window.
    ASSERT_FALSE(f.Visible());
    f.setWindowState(WindowState::Maximized);
    QBackingStore* store = f.window()->backingStore();
    ASSERT_NE(store, nullptr) << "made before the window shows";
    EXPECT_EQ(store->size(), f.window()->size());
    const auto* image = dynamic_cast<const QImage*>(store->paintDevice());
    ASSERT_NE(image, nullptr);
    // Keeps the address of the image memory, so after showing it can be compared to see that the
    // first paint used the same buffer.
    const uchar* pixels = image->constBits();
    const QSize maximised = f.window()->size();

    f.Show();
    // Exposed, the window has had its first paint.
    ASSERT_TRUE(waitUntilFramed(f.window())) << "the window was never exposed";
    ASSERT_TRUE(f.Visible());
    EXPECT_EQ(f.windowState(), WindowState::Maximized);
    EXPECT_EQ(f.window()->backingStore(), store);
    EXPECT_EQ(store->size(), f.window()->size());
    // The headless platform takes its pretend frame off a maximised window once it exists; an X server
    // without a window manager leaves the size as it was given.
    if (f.window()->size() == maximised) {
        // Fetched again because the store's paint device is read afresh after showing.
        image = dynamic_cast<const QImage*>(store->paintDevice());
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->constBits(), pixels) << "the first paint draws into the memory made ready for it";
    }
}

TEST_F(WindowStateTest, TopmostChangesTheWindowOnlyWhenTheFlagChanges) {
    FrmCounted& f = countedSlot.get();
    f.Show();
    settle();
    f.setTopmost(true);
    settle();
    EXPECT_TRUE(f.Topmost());
    EXPECT_TRUE(f.Visible());
    // Snapshot taken after the flag is already true, so setting it true again must add no hide and
    // no resize.
    const int hides = f.hides, resizes = f.resizes;
    f.setTopmost(true);
    settle();
    EXPECT_EQ(f.hides, hides) << "Qt re-creates a window whose flags are set again";
    EXPECT_EQ(f.resizes, resizes);
    // Clearing the flag must leave the window shown.
    f.setTopmost(false);
    EXPECT_FALSE(f.Topmost());
    EXPECT_TRUE(f.Visible());
}

TEST_F(WindowStateTest, ShowingWithoutActivatingLeavesTheActiveWindowActive) {
    FrmCounted& f = countedSlot.get();
    FrmArea& other = areaSlot.get();
    other.Show();
    // Skips where the platform cannot activate windows, since the check below would mean nothing.
    if (!QTest::qWaitForWindowActive(other.window())) GTEST_SKIP() << "this platform cannot activate a window";
    {
        // A plain widget shown with WA_ShowWithoutActivating tells whether the platform honours
        // it; the scope destroys it before the real check.
        QWidget probe;
        probe.setAttribute(Qt::WA_ShowWithoutActivating);
        probe.show();
        settle();
        if (probe.isActiveWindow()) GTEST_SKIP() << "this platform activates every window it shows";
    }
    // Activated again, since showing the probe may have taken activation away.
    other.window()->activateWindow();
    settle();
    f.showWithoutActivating();
    settle();
    EXPECT_TRUE(f.Visible());
    EXPECT_TRUE(other.window()->isActiveWindow());
    EXPECT_FALSE(f.window()->isActiveWindow());
}

TEST_F(WindowStateTest, FixedBorderAndMinimiseButton) {
    FrmCounted& f = countedSlot.get();
    f.setFixedBorder(true);
    f.setMinButton(false);
    f.setMaxButton(false);
    f.Move(600, 600, 5070, 3000);
    f.Show();
    settle();
    QWidget* w = f.frameWidget();
    // A fixed border shows as equal minimum and maximum sizes.
    EXPECT_EQ(w->minimumSize(), w->maximumSize()) << "the person cannot size it";
    EXPECT_FALSE(w->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(w->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    // Code still sizes it.
    f.Move(600, 600, 6000, 3600);
    EXPECT_NEAR(f.Width(), 6000, 2 * 15);
    EXPECT_EQ(w->minimumSize(), w->size());

    // Turning the minimise button back on after showing updates the flags on the live frame
    // widget.
    f.setMinButton(true);
    EXPECT_TRUE(f.frameWidget()->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
}

TEST_F(WindowStateTest, FixedSizeChildOpensAtItsSizeOverAMaximisedView) {
    FrmArea& area = areaSlot.get();
    area.Move(0, 0, 12000, 9000);
    area.Show();
    FrmView& view = viewSlot.get();
    view.Show();
    // The view is maximised after showing, so the tool below opens over a maximised sibling.
    view.setWindowState(WindowState::Maximized);
    settle();
    ASSERT_EQ(view.windowState(), WindowState::Maximized);

    FrmTool& tool = toolSlot.get();
    tool.setFixedBorder(true);
    tool.Move(300, 300, 5310, 4395);
    tool.Show();
    settle();
    EXPECT_EQ(tool.windowState(), WindowState::Normal);
    EXPECT_NEAR(tool.Width(), 5310, 2 * 15);
    EXPECT_NEAR(tool.Height(), 4395, 2 * 15);
    EXPECT_EQ(view.windowState(), WindowState::Maximized) << "the view stays maximised behind it";
    // Clearing both buttons must leave the close button in place.
    tool.setMinButton(false);
    tool.setMaxButton(false);
    EXPECT_FALSE(tool.subWindow()->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(tool.subWindow()->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(tool.subWindow()->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    // The tool that opened last is the active subwindow.
    EXPECT_EQ(area.mdiArea()->activeSubWindow(), tool.subWindow());
}

TEST_F(WindowStateTest, BeepsAreCounted) {
    // Reset first so beeps from earlier tests do not count.
    resetBeepCount();
    Beep();
    Beep();
    EXPECT_EQ(beepCount(), 2);
    resetBeepCount();
    EXPECT_EQ(beepCount(), 0);
}

TEST_F(WindowStateTest, HourglassCoversTheScreenUntilTheNormalPointerIsBack) {
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    // Set twice to check the override does not stack.
    setScreenMousePointer(MousePointer::Hourglass);
    setScreenMousePointer(MousePointer::Hourglass);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    EXPECT_EQ(screenMousePointer(), MousePointer::Hourglass);
    setScreenMousePointer(MousePointer::Default);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "set twice, restored by one";
    // A second Default with no override set changes nothing.
    setScreenMousePointer(MousePointer::Default);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(WindowStateTest, HeldTimersTickOnlyWhenATestCallsThem) {
    QObject owner;
    Timer tmr(&owner, "Timer1");
    int ticks = 0;
    tmr.Tick = [&] { ++ticks; };
    tmr.setInterval(5);
    Timer::setAllHeld(true);
    // A timer of the same interval that nothing holds ticks meanwhile: the held one has had its chances.
    QTimer beside;
    int besideTicks = 0;
    QObject::connect(&beside, &QTimer::timeout, [&] { ++besideTicks; });
    beside.start(5);
    ASSERT_TRUE(QTest::qWaitFor([&] { return besideTicks >= 8; }, windowSystemCap));
    EXPECT_EQ(ticks, 0);
    // Holding does not disable the timer.
    EXPECT_TRUE(tmr.Enabled()) << "held is not off";
    Timer::setAllHeld(false);
    // Releasing all timers lets the held one tick again without being restarted.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks > 0; }, windowSystemCap)) << "released, it runs again";
}
