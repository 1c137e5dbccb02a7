#include "base/WindowPlacement.h"
#include "platform/forms/Form.h"
#include "platform/forms/Menu.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/Screen.h"
#include "support/Desktops.h"
#include "support/ProgramFixture.h"
#include "support/WindowSystem.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMoveEvent>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace platform;

namespace {

// What the test windows' handlers did, in order.
std::vector<std::string>& events() {
    static std::vector<std::string> e;
    return e;
}

// How the next test window behaves; reset before every case.
struct Behaviour {
    int cancelQuery = 0;
    int cancelUnload = 0;
    bool touchBetaOnLoad = false;
    bool unloadSelfInUnload = false;
    bool unloadSelfInQuery = false;
    UnloadMode lastMode = UnloadMode::Code;
    int resizes = 0;
};
Behaviour& behaviour() {
    static Behaviour b;
    return b;
}

int nextSerial = 0;

class FrmBeta;
FrmBeta& frmBeta();

class FrmAlpha : public Form {
public:
    FrmAlpha() : Form(QStringLiteral("frmAlpha")), serial(++nextSerial) {}
    const int serial;
    int loads = 0;

    void Form_Load() override {
        ++loads;
        events().push_back("Alpha.Load");
        if (behaviour().touchBetaOnLoad) (void)frmBeta();
    }
    void Form_QueryUnload(int& cancel, UnloadMode mode) override {
        events().push_back("Alpha.QueryUnload");
        behaviour().lastMode = mode;
        if (behaviour().unloadSelfInQuery) {
            EXPECT_TRUE(Unload(*this));
        }
        cancel = behaviour().cancelQuery;
    }
    void Form_Unload(int& cancel) override {
        events().push_back("Alpha.Unload");
        if (behaviour().unloadSelfInUnload) {
            EXPECT_TRUE(Unload(*this));
        }
        cancel = behaviour().cancelUnload;
    }
    void Form_Resize() override { ++behaviour().resizes; }
};

class FrmBeta : public Form {
public:
    FrmBeta() : Form(QStringLiteral("frmBeta")) {}
    void Form_Load() override { events().push_back("Beta.Load"); }
};

FormSlot<FrmAlpha> alphaSlot;
FormSlot<FrmBeta> betaSlot;
FrmAlpha& frmAlpha() {
    return alphaSlot.get();
}
FrmBeta& frmBeta() {
    return betaSlot.get();
}

class FrmFrame : public Form {
public:
    FrmFrame() : Form(QStringLiteral("frmFrame"), FormKind::MdiFrame) {}
};
FormSlot<FrmFrame> frameSlot;
FrmFrame& frmFrame() {
    return frameSlot.get();
}

class FrmChild : public Form {
public:
    FrmChild() : Form(QStringLiteral("frmChild"), FormKind::MdiChild, &frmFrame()) {}
    void Form_QueryUnload(int& cancel, UnloadMode mode) override {
        events().push_back("Child.QueryUnload");
        behaviour().lastMode = mode;
        cancel = behaviour().cancelQuery;
    }
    void Form_Unload(int&) override { events().push_back("Child.Unload"); }
};
FormSlot<FrmChild> childSlot;
FrmChild& frmChild() {
    return childSlot.get();
}

class WindowFormsTest : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        events().clear();
        behaviour() = Behaviour();
    }
    static std::vector<std::string> loadedNames() {
        std::vector<std::string> names;
        for (Form* f : loadedForms())
            names.push_back(f->name().toStdString());
        return names;
    }
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

// A stand-in for a window manager while it lives: every window's frame is `frame`, none to start with.
struct StandInFrame {
    QMargins frame;
    StandInFrame() {
        setFrameExtentSource([this](const QWidget&) { return frame; });
    }
    ~StandInFrame() { setFrameExtentSource(nullptr); }
    StandInFrame(const StandInFrame&) = delete;
    StandInFrame& operator=(const StandInFrame&) = delete;
};

} // namespace

TEST_F(WindowFormsTest, FirstTouchCreatesAndLoadsOnceWithoutShowing) {
    EXPECT_FALSE(alphaSlot.loaded());
    EXPECT_EQ(alphaSlot.ifLoaded(), nullptr);
    EXPECT_TRUE(events().empty()) << "asking whether a window is loaded must not load it";
    EXPECT_TRUE(loadedForms().empty());

    FrmAlpha& a = frmAlpha();
    EXPECT_EQ(a.loads, 1);
    EXPECT_FALSE(a.Visible());
    EXPECT_FALSE(a.window()->isVisible());
    EXPECT_TRUE(alphaSlot.loaded());
    EXPECT_EQ(alphaSlot.ifLoaded(), &a);

    FrmAlpha& again = frmAlpha();
    EXPECT_EQ(&again, &a);
    EXPECT_EQ(a.loads, 1);
    EXPECT_EQ(events(), (std::vector<std::string>{"Alpha.Load"}));
    EXPECT_EQ(loadedNames(), (std::vector<std::string>{"frmAlpha"}));
}

TEST_F(WindowFormsTest, LoadedFormsKeepLoadOrderWithAWindowTouchedDuringAnothersLoadAfterIt) {
    behaviour().touchBetaOnLoad = true;
    frmAlpha();
    EXPECT_EQ(events(), (std::vector<std::string>{"Alpha.Load", "Beta.Load"}));
    EXPECT_EQ(loadedNames(), (std::vector<std::string>{"frmAlpha", "frmBeta"}));

    // Unloading the first and loading it again puts it at the end.
    ASSERT_TRUE(Unload(frmAlpha()));
    behaviour().touchBetaOnLoad = false;
    frmAlpha();
    EXPECT_EQ(loadedNames(), (std::vector<std::string>{"frmBeta", "frmAlpha"}));
}

TEST_F(WindowFormsTest, UnloadRunsQueryUnloadThenUnloadAndEitherMayCancel) {
    struct Case {
        const char* what;
        int cancelQuery;
        int cancelUnload;
        std::vector<std::string> handlers;
        bool stays;
    };
    const std::vector<Case> cases = {
        {"nobody cancels", 0, 0, {"Alpha.QueryUnload", "Alpha.Unload"}, false},
        {"query-unload cancels", 1, 0, {"Alpha.QueryUnload"}, true},
        {"unload cancels", 0, 1, {"Alpha.QueryUnload", "Alpha.Unload"}, true},
        {"any non-zero cancels", -1, 0, {"Alpha.QueryUnload"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        destroyAllForms();
        behaviour() = Behaviour();
        FrmAlpha& a = frmAlpha();
        a.Show();
        const int serial = a.serial;
        QPointer<QMainWindow> window = a.window();
        events().clear();
        behaviour().cancelQuery = c.cancelQuery;
        behaviour().cancelUnload = c.cancelUnload;

        EXPECT_EQ(Unload(a), !c.stays);
        EXPECT_EQ(events(), c.handlers);
        EXPECT_EQ(behaviour().lastMode, UnloadMode::Code);
        EXPECT_EQ(alphaSlot.loaded(), c.stays);
        if (c.stays) {
            EXPECT_EQ(frmAlpha().serial, serial) << "a cancelled unload keeps the same window";
            EXPECT_EQ(frmAlpha().loads, 1);
            EXPECT_TRUE(frmAlpha().Visible());
            EXPECT_EQ(loadedNames(), (std::vector<std::string>{"frmAlpha"}));
            // A later unload that nobody cancels still works.
            behaviour() = Behaviour();
            EXPECT_TRUE(Unload(frmAlpha()));
            EXPECT_FALSE(alphaSlot.loaded());
        } else {
            EXPECT_TRUE(loadedForms().empty());
            EXPECT_FALSE(window && window->isVisible());
            flushDeletes();
            EXPECT_TRUE(window.isNull()) << "the unloaded window's widgets are freed";
            // The next touch makes a new window, which loads again.
            events().clear();
            FrmAlpha& b = frmAlpha();
            EXPECT_NE(b.serial, serial);
            EXPECT_EQ(b.loads, 1);
            EXPECT_FALSE(b.Visible());
            EXPECT_EQ(events(), (std::vector<std::string>{"Alpha.Load"}));
        }
    }
}

TEST_F(WindowFormsTest, UnloadFromInsideTheWindowsOwnUnloadIsHarmless) {
    for (bool inQuery : {false, true}) {
        SCOPED_TRACE(inQuery ? "from query-unload" : "from unload");
        destroyAllForms();
        behaviour() = Behaviour();
        behaviour().unloadSelfInQuery = inQuery;
        behaviour().unloadSelfInUnload = !inQuery;
        frmAlpha().Show();
        events().clear();
        EXPECT_TRUE(Unload(frmAlpha()));
        EXPECT_EQ(events(), (std::vector<std::string>{"Alpha.QueryUnload", "Alpha.Unload"}));
        EXPECT_FALSE(alphaSlot.loaded());
        EXPECT_TRUE(loadedForms().empty());
        flushDeletes();
    }
}

namespace {
class FrmGone : public Form {
public:
    FrmGone() : Form(QStringLiteral("frmGone")) {}
    void Form_Load() override {
        events().push_back("Gone.Load");
        Unload(*this);
    }
    void Form_Unload(int&) override { events().push_back("Gone.Unload"); }
};
FormSlot<FrmGone> goneSlot;
} // namespace

TEST_F(WindowFormsTest, WindowThatUnloadsItselfWhileLoadingIsGoneAfterTheTouch) {
    FrmGone& g = goneSlot.get();
    EXPECT_EQ(g.name(), "frmGone") << "the touch still hands back the window it made";
    EXPECT_EQ(events(), (std::vector<std::string>{"Gone.Load", "Gone.Unload"}));
    EXPECT_FALSE(goneSlot.loaded());
    EXPECT_TRUE(loadedForms().empty());
    flushDeletes();
    goneSlot.get();
    EXPECT_EQ(events().size(), 4u) << "the next touch loads a new one";
    flushDeletes();
}

TEST_F(WindowFormsTest, ClosingTheWindowGoesThroughTheSameHandlers) {
    for (int cancel : {1, 0}) {
        SCOPED_TRACE(cancel ? "cancelled" : "not cancelled");
        destroyAllForms();
        behaviour() = Behaviour();
        FrmAlpha& a = frmAlpha();
        a.Show();
        const int serial = a.serial;
        events().clear();
        behaviour().cancelQuery = cancel;

        const bool closed = a.window()->close();
        EXPECT_EQ(closed, cancel == 0);
        EXPECT_EQ(events().front(), "Alpha.QueryUnload");
        EXPECT_EQ(behaviour().lastMode, UnloadMode::ControlMenu);
        if (cancel) {
            EXPECT_EQ(events().size(), 1u);
            ASSERT_TRUE(alphaSlot.loaded());
            EXPECT_EQ(frmAlpha().serial, serial);
            EXPECT_TRUE(frmAlpha().Visible());
        } else {
            EXPECT_EQ(events(), (std::vector<std::string>{"Alpha.QueryUnload", "Alpha.Unload"}));
            EXPECT_FALSE(alphaSlot.loaded());
            EXPECT_TRUE(loadedForms().empty());
        }
        flushDeletes();
    }
}

TEST_F(WindowFormsTest, EndCallsTheInstalledHandlerAndIsRemembered) {
    int calls = 0;
    setEndHandler([&] { ++calls; });
    End();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(endRequested());
    setEndHandler([] {});
}

TEST_F(WindowFormsTest, ShowMakesTheWindowVisibleAndHideHidesIt) {
    FrmAlpha& a = frmAlpha();
    a.Show();
    EXPECT_TRUE(a.Visible());
    EXPECT_TRUE(a.window()->isVisible());
    EXPECT_EQ(a.loads, 1) << "showing a loaded window does not load it again";
    a.Hide();
    EXPECT_FALSE(a.Visible());
    EXPECT_TRUE(alphaSlot.loaded()) << "hiding is not unloading";
}

TEST_F(WindowFormsTest, GeometryInTwipsRoundTripsAtTheScreensTwipsPerPixel) {
    const double tx = twipsPerPixelX();
    const double ty = twipsPerPixelY();
    FrmAlpha& a = frmAlpha();

    struct Case {
        const char* what;
        bool shown;
    };
    for (const Case& c : {Case{"hidden", false}, Case{"shown", true}}) {
        SCOPED_TRACE(c.what);
        if (c.shown) a.Show();
        // Whole pixels come back exactly.
        a.Move(40 * tx, 30 * ty, 400 * tx, 300 * ty);
        if (c.shown) QApplication::processEvents();
        EXPECT_DOUBLE_EQ(a.Left(), 40 * tx);
        EXPECT_DOUBLE_EQ(a.Top(), 30 * ty);
        EXPECT_DOUBLE_EQ(a.Width(), 400 * tx);
        EXPECT_DOUBLE_EQ(a.Height(), 300 * ty);

        // Anything else comes back within half a pixel.
        a.Move(1000, 700, 6100, 4210);
        if (c.shown) QApplication::processEvents();
        EXPECT_NEAR(a.Left(), 1000, tx / 2);
        EXPECT_NEAR(a.Top(), 700, ty / 2);
        EXPECT_NEAR(a.Width(), 6100, tx / 2);
        EXPECT_NEAR(a.Height(), 4210, ty / 2);

        // Each property alone leaves the others as they were.
        a.setWidth(500 * tx);
        a.setHeight(250 * ty);
        a.setLeft(12 * tx);
        a.setTop(9 * ty);
        if (c.shown) QApplication::processEvents();
        EXPECT_DOUBLE_EQ(a.Left(), 12 * tx);
        EXPECT_DOUBLE_EQ(a.Top(), 9 * ty);
        EXPECT_DOUBLE_EQ(a.Width(), 500 * tx);
        EXPECT_DOUBLE_EQ(a.Height(), 250 * ty);
    }
}

TEST_F(WindowFormsTest, WindowKeepsTheSizeItWasGivenBeforeItWasFirstShown) {
    const double tx = twipsPerPixelX();
    const double ty = twipsPerPixelY();
    FrmAlpha& a = frmAlpha();
    a.Move(50 * tx, 40 * ty, 420 * tx, 310 * ty);
    a.Show();
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(a.Width(), 420 * tx);
    EXPECT_DOUBLE_EQ(a.Height(), 310 * ty);
    EXPECT_DOUBLE_EQ(a.Left(), 50 * tx);
    EXPECT_DOUBLE_EQ(a.Top(), 40 * ty);
}

// Under a window manager a window's frame is known only once the manager has framed it, a moment after the
// window first shows. Here the frame is what a stand-in for the manager says: none until it frames the
// window, then 1 pixel at the sides and the bottom and 24 above; it tells of it by moving the window into the
// frame, or not at all. The window's frame is not the old toolkit's, and takes nothing from its inside.
TEST_F(WindowFormsTest, AWindowFramedAfterItFirstShowsHasTheOuterSizeItWasGivenRoundAfterRound) {
    const double tx = twipsPerPixelX();
    const double ty = twipsPerPixelY();
    StandInFrame standIn;
    QMargins& frame = standIn.frame;

    for (const bool moved : {true, false}) {
        SCOPED_TRACE(moved ? "framed with a move" : "framed without a word");
        // The outer size as saved, then opened with, saved again, and so on.
        double width = 2805;
        double height = 6345;
        for (int round = 1; round <= 3; ++round) {
            SCOPED_TRACE(round);
            frame = QMargins();
            FrmAlpha& a = frmAlpha();
            a.Move(1200, 900, width, height);
            a.Show();
            QApplication::processEvents();
            frame = QMargins(1, 24, 1, 1);
            if (moved) {
                QMoveEvent into(a.window()->pos(), a.window()->pos());
                QCoreApplication::sendEvent(a.window(), &into);
                QApplication::processEvents();
            } else {
                (void)QTest::qWaitFor([&] { return a.window()->height() != twipsToPixelsY(6345); }, 2000);
            }
            EXPECT_NEAR(a.Width(), 2805, tx / 2);
            EXPECT_NEAR(a.Height(), 6345, ty / 2);
            EXPECT_EQ(a.window()->width(), twipsToPixelsX(2805) - 8) << "the old toolkit's sizable frame comes off";
            EXPECT_EQ(a.window()->height(), twipsToPixelsY(6345) - 27);
            width = a.Width();
            height = a.Height();
            ASSERT_TRUE(Unload(a));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

// A rectangle as a failure shows it.
std::string rectText(const QRect& r) {
    return std::to_string(r.width()) + " by " + std::to_string(r.height()) + " at " + std::to_string(r.x()) + "," +
           std::to_string(r.y());
}

// A size as a failure shows it.
std::string sizeText(QSize s) {
    return std::to_string(s.width()) + " by " + std::to_string(s.height());
}

// The borders a window of the program can have, with the frame the old toolkit drew for each: its inside is the size
// the program gives the window less that frame, whatever frame the window manager draws outside it.
struct OldBorder {
    const char* name;
    bool child; // a child window inside the MDI frame, whose frame is Qt's own
    std::function<void(Form&)> give;
    QSize oldFrame; // the old toolkit's frame, sides and bottom together, and with the title bar
};
const std::vector<OldBorder>& everyOldBorder() {
    static const std::vector<OldBorder> borders{
        {"sizable", false, [](Form&) {}, QSize(8, 27)},
        {"fixed", false, [](Form& f) { f.setFixedBorder(true); }, QSize(6, 25)},
        {"dialog", false, [](Form& f) { f.setDialogFrame(); }, QSize(6, 25)},
        {"sizable tool window", false, [](Form& f) { f.setToolWindow(true); }, QSize(8, 23)},
        {"fixed tool window", false,
         [](Form& f) {
             f.setToolWindow(true);
             f.setFixedBorder(true);
         },
         QSize(6, 21)},
        {"sizable child window", true, [](Form&) {}, QSize(8, 27)},
        {"fixed child window", true, [](Form& f) { f.setFixedBorder(true); }, QSize(6, 25)},
    };
    return borders;
}

// Frames of the window managers people run: 1,1,20,1 (left, right, top, bottom), 5,5,29,5, 0,0,35,0 and 0,0,41,0. A
// window given its size and then places before it first shows, framed a moment after it shows, has the same inside
// under each, the old toolkit's; its Width and Height read back as given, its Left and Top are its frame's corner.
TEST_F(WindowFormsTest, TheInsideIsTheOldToolkitsUnderEveryWindowManagersFrame) {
    const double tx = twipsPerPixelX();
    const double ty = twipsPerPixelY();
    StandInFrame standIn;
    QMargins& frame = standIn.frame;
    const std::vector<QMargins> frames{QMargins(1, 20, 1, 1), QMargins(5, 29, 5, 5), QMargins(0, 35, 0, 0),
                                       QMargins(0, 41, 0, 0)};
    struct Given {
        const char* what;
        bool borderFirst; // the border given before the size, as the program's windows do, or after
    };
    for (const OldBorder& border : everyOldBorder()) {
        for (const Given given : {Given{"border, then size", true}, Given{"size, then border", false}}) {
            for (const QMargins& m : frames) {
                SCOPED_TRACE(std::string(border.name) + ", " + given.what + ", frame " + std::to_string(m.left()) +
                             "," + std::to_string(m.right()) + "," + std::to_string(m.top()) + "," +
                             std::to_string(m.bottom()));
                frame = QMargins();
                if (border.child) frmFrame().Show();
                Form& a = border.child ? static_cast<Form&>(frmChild()) : frmAlpha();
                if (given.borderFirst) border.give(a);
                a.Move(1200, 900, 4800, 3600);
                if (!given.borderFirst) border.give(a);
                const QSize inside(twipsToPixelsX(4800) - border.oldFrame.width(),
                                   twipsToPixelsY(3600) - border.oldFrame.height());
                // A hidden child window's inside is laid out in its frame only as it shows.
                const auto unchanged = [&] {
                    EXPECT_NEAR(a.Width(), 4800, tx / 2) << "a place changes no size";
                    EXPECT_NEAR(a.Height(), 3600, ty / 2);
                    if (!border.child) {
                        EXPECT_EQ(sizeText(a.window()->size()), sizeText(inside));
                    }
                };
                a.Move(0, 0);
                unchanged();
                // Away from the screen's edges, where the headless platform moves a window its own frame would
                // take off the screen.
                a.setLeft(30 * tx);
                a.setTop(40 * ty);
                unchanged();
                a.Show();
                QApplication::processEvents();
                frame = m;
                QMoveEvent into(a.window()->pos(), a.window()->pos());
                QCoreApplication::sendEvent(a.window(), &into);
                QApplication::processEvents();
                EXPECT_EQ(sizeText(a.window()->size()), sizeText(inside))
                    << "the window manager's frame comes outside the inside";
                EXPECT_NEAR(a.Width(), 4800, tx / 2);
                EXPECT_NEAR(a.Height(), 3600, ty / 2);
                const QWidget* f = a.frameWidget();
                const QPoint corner = f->geometry().topLeft() - (border.child ? QPoint() : QPoint(m.left(), m.top()));
                EXPECT_EQ(corner.x(), 30);
                EXPECT_EQ(corner.y(), 40);
                EXPECT_DOUBLE_EQ(a.Left(), corner.x() * tx);
                EXPECT_DOUBLE_EQ(a.Top(), corner.y() * ty);
                ASSERT_TRUE(Unload(a));
                flushDeletes();
            }
        }
    }
}

// A window whose own controls reach past the inside its size leaves grows to hold them once it shows: a control that
// cannot be seen is of no use. One that is hidden, or that fits, changes nothing.
TEST_F(WindowFormsTest, AWindowGrowsToHoldTheControlsThatReachPastItsInside) {
    struct Case {
        const char* what;
        QRect control; // in pixels, in the client area of 300 by 200
        bool hidden;
        QSize grown; // what the client area grows by
    };
    const std::vector<Case> cases{
        {"a control that fits", QRect(10, 10, 100, 30), false, QSize(0, 0)},
        {"one at the bottom right corner", QRect(200, 170, 100, 30), false, QSize(0, 0)},
        {"one below the bottom", QRect(10, 180, 100, 30), false, QSize(0, 10)},
        {"one past the right", QRect(250, 10, 70, 30), false, QSize(20, 0)},
        {"one past both", QRect(280, 190, 40, 30), false, QSize(20, 20)},
        {"a hidden one past both", QRect(280, 190, 40, 30), true, QSize(0, 0)},
    };
    for (const OldBorder& border : everyOldBorder()) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(border.name) + ", " + c.what);
            if (border.child) frmFrame().Show();
            Form& a = border.child ? static_cast<Form&>(frmChild()) : frmAlpha();
            border.give(a);
            a.Move(0, 0, (300 + border.oldFrame.width()) * twipsPerPixelX(),
                   (200 + border.oldFrame.height()) * twipsPerPixelY());
            auto* control = new PictureBox(a.client(), QStringLiteral("picControl"));
            control->widget()->setGeometry(c.control);
            control->widget()->setVisible(!c.hidden);
            a.Show();
            QApplication::processEvents();
            EXPECT_EQ(sizeText(a.client()->size()), sizeText(QSize(300, 200) + c.grown));
            ASSERT_TRUE(Unload(a));
            flushDeletes();
        }
    }
}

// A window's place is its frame's: a place given before the window has a frame is where the frame stands once the
// window manager gives it one, and the client area is inside it, below the title bar. A window centred on the screen
// is centred by its frame. The stand-in frame is 2 pixels at the sides and the bottom, and 24 above: no narrower than
// the headless platform's own, which moves a window whose own frame would leave the screen.
TEST_F(WindowFormsTest, APlaceGivenBeforeTheWindowHasAFrameIsTheFramesOnceItHasOne) {
    const double tx = twipsPerPixelX();
    const double ty = twipsPerPixelY();
    const QMargins margins(2, 24, 2, 2);
    StandInFrame standIn;
    QMargins& frame = standIn.frame;
    const QPoint screenCentre(twipsToPixelsX(screenWidthTwips() / 2), twipsToPixelsY(screenHeightTwips() / 2));
    const QPoint centred(-1, -1);
    struct Case {
        const char* what;
        std::function<void(Form&)> place;
        QPoint frameAt; // in pixels, or centred
    };
    const std::vector<Case> cases{
        {"moved to the screen's corner", [](Form& f) { f.Move(0, 0); }, QPoint(0, 0)},
        {"shown, then moved to the screen's corner before it was framed",
         [](Form& f) {
             f.showWithoutActivating();
             f.Move(0, 0);
         },
         QPoint(0, 0)},
        {"moved and sized", [&](Form& f) { f.Move(80 * tx, 60 * ty, 280 * tx, 200 * ty); }, QPoint(80, 60)},
        {"its left and top set",
         [&](Form& f) {
             f.setLeft(30 * tx);
             f.setTop(20 * ty);
         },
         QPoint(30, 20)},
        {"its client area sized and centred", [](Form& f) { f.setClientSizeCentred(4080, 5640); }, centred},
        {"sized, then centred",
         [](Form& f) {
             f.Move(0, 0, 5070, 3000);
             CenterForm(f);
         },
         centred},
        {"its client area sized and centred, then centred again",
         [](Form& f) {
             f.setClientSizeCentred(3615, 1290);
             CenterForm(f);
         },
         centred},
    };
    for (const bool moved : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (moved ? ", framed with a move" : ", framed without a word"));
            frame = QMargins();
            FrmAlpha& a = frmAlpha();
            c.place(a);
            const QSize outer(twipsToPixelsX(a.Width()), twipsToPixelsY(a.Height()));
            const QSize inside = a.window()->size();
            a.Show();
            QApplication::processEvents();
            frame = margins;
            const QPoint before = a.window()->pos();
            if (moved) {
                QMoveEvent into(before, before);
                QCoreApplication::sendEvent(a.window(), &into);
                QApplication::processEvents();
            } else {
                (void)QTest::qWaitFor([&] { return a.window()->pos() != before; }, 2000);
            }
            const QRect client = a.window()->geometry();
            const QRect outside = client.marginsAdded(margins);
            if (c.frameAt == centred) {
                EXPECT_NEAR(outside.left() + outside.width() / 2.0, screenCentre.x(), 1);
                EXPECT_NEAR(outside.top() + outside.height() / 2.0, screenCentre.y(), 1);
            } else {
                EXPECT_EQ(outside.topLeft(), c.frameAt) << "the client area is inside the frame, below its title";
            }
            EXPECT_EQ(sizeText(client.size()), sizeText(inside)) << "the frame comes around the inside the window had";
            EXPECT_DOUBLE_EQ(a.Width(), outer.width() * tx) << "and the outer size reads as it did";
            EXPECT_DOUBLE_EQ(a.Height(), outer.height() * ty);
            EXPECT_DOUBLE_EQ(a.Left(), outside.left() * tx);
            EXPECT_DOUBLE_EQ(a.Top(), outside.top() * ty);
            ASSERT_TRUE(Unload(a));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

// The same under a real window manager, which frames a window when it pleases: the icon palette, kept on top as it
// loads and then moved to the screen's corner, a dialog centred by its client size, a window sized and then centred.
// The screen is the primary monitor, wherever it stands in the desktop.
TEST_F(WindowFormsTest, AWindowManagerFramesAWindowWherePlacedBeforeItFirstShowed) {
    if (!aWindowManagerRuns()) GTEST_SKIP() << "no window manager here";
    const QRect screen = primaryScreenRect();
    const QPoint screenCentre(screen.left() + screen.width() / 2, screen.top() + screen.height() / 2);
    struct Case {
        const char* what;
        std::function<void(Form&)> place;
        bool centred;
    };
    const std::vector<Case> cases{
        {"a tool window in the screen's corner",
         [](Form& f) {
             f.setCaption(QStringLiteral("Available Icons"));
             f.setDialogFrame();
             f.setToolWindow(true);
             f.setClientSizeCentred(4080, 5640);
             f.setTopmost(true);
             f.showWithoutActivating();
             f.Move(screenLeftTwips(), screenTopTwips());
         },
         false},
        {"a dialog centred by its client size",
         [](Form& f) {
             f.setCaption(QStringLiteral("Add Frequently Used Term(s)"));
             f.setDialogFrame();
             f.setClientSizeCentred(3615, 1290);
         },
         true},
        {"a window sized, then centred",
         [](Form& f) {
             f.setCaption(QStringLiteral("Date Difference"));
             f.Move(0, 0, 5070, 3000);
             CenterForm(f);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FrmAlpha& a = frmAlpha();
        c.place(a);
        a.Show();
        QWidget* w = a.window();
        ASSERT_TRUE(waitUntilFramed(w)) << "the window manager never framed the window";
        const auto placed = [&] {
            const QRect frame = frameOnScreen(w);
            if (!c.centred) return frame.topLeft() == screen.topLeft();
            return std::abs(frame.left() + frame.width() / 2 - screenCentre.x()) <= 1 &&
                   std::abs(frame.top() + frame.height() / 2 - screenCentre.y()) <= 1;
        };
        EXPECT_TRUE(QTest::qWaitFor(placed, windowSystemCap))
            << "the frame stands at " << frameOnScreen(w).x() << "," << frameOnScreen(w).y() << ", "
            << frameOnScreen(w).width() << " by " << frameOnScreen(w).height();
        EXPECT_DOUBLE_EQ(a.Left(), frameOnScreen(w).left() * twipsPerPixelX());
        EXPECT_DOUBLE_EQ(a.Top(), frameOnScreen(w).top() * twipsPerPixelY());
        ASSERT_TRUE(Unload(a));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A window maximised before it first shows, as the main window and the notes editor are, is maximised by the window
// manager on the screen, wherever the window stood, and once it is no longer maximised its frame is whole on the
// screen, at the size the window was given.
TEST_F(WindowFormsTest, AWindowManagerMaximisesOnTheScreenAndGivesTheWindowBackWholeOnIt) {
    if (!aWindowManagerRuns()) GTEST_SKIP() << "no window manager here";
    const QRect screen = primaryScreenRect();
    // What the desktop's panels leave of the primary monitor, where the manager maximises.
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    FrmAlpha& a = frmAlpha();
    a.setCaption(QStringLiteral("Notes"));
    a.Move(0, 0, 10020, 6840);
    const QSize inside = a.window()->size();
    a.setWindowState(WindowState::Maximized);
    a.Show();
    QWidget* w = a.window();
    ASSERT_TRUE(waitUntilFramed(w)) << "the window manager never framed the window";
    const auto fills = [&] { return w->isMaximized() && frameOnScreen(w) == available; };
    EXPECT_TRUE(QTest::qWaitFor(fills, windowSystemCap))
        << "the maximised frame stands " << rectText(frameOnScreen(w)) << " on a screen of " << rectText(screen);

    const QRect maximised = frameOnScreen(w);
    a.setWindowState(WindowState::Normal);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->isMaximized() && frameOnScreen(w) != maximised; }, windowSystemCap))
        << "the window was never given back its own size";
    const auto whole = [&] { return screen.contains(frameOnScreen(w)) && w->size() == inside; };
    EXPECT_TRUE(QTest::qWaitFor(whole, windowSystemCap))
        << "the frame stands " << rectText(frameOnScreen(w)) << " around an inside of " << sizeText(w->size())
        << " on a screen of " << rectText(screen);
    ASSERT_TRUE(Unload(a));
    flushDeletes();
}

// Whatever frame a real window manager draws, it comes around the old toolkit's inside for the window's border: a
// window given its size, then placed in the screen's corner before it first shows, keeps that inside once framed, its
// frame stands in the corner, and its Width and Height read back as given.
TEST_F(WindowFormsTest, AWindowManagersFrameComesAroundTheOldToolkitsInside) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "no window manager here";
    for (const OldBorder& border : everyOldBorder()) {
        if (border.child) continue;
        SCOPED_TRACE(border.name);
        FrmAlpha& a = frmAlpha();
        a.setCaption(QStringLiteral("Date Difference"));
        border.give(a);
        a.Move(1200, 900, 5070, 3000);
        a.Move(0, 0);
        const QSize inside(twipsToPixelsX(5070) - border.oldFrame.width(),
                           twipsToPixelsY(3000) - border.oldFrame.height());
        a.Show();
        QWidget* w = a.window();
        if (!QTest::qWaitFor([w] { return w->frameGeometry() != w->geometry(); }, 3000))
            GTEST_SKIP() << "nothing framed the window: no window manager runs on this display";
        EXPECT_TRUE(QTest::qWaitFor([w] { return w->frameGeometry().topLeft() == QPoint(0, 0); }, 2000))
            << "the frame stands at " << w->frameGeometry().x() << "," << w->frameGeometry().y();
        EXPECT_EQ(sizeText(w->size()), sizeText(inside))
            << "the manager's frame is " << w->frameGeometry().width() - w->width() << " by "
            << w->frameGeometry().height() - w->height();
        EXPECT_NEAR(a.Width(), 5070, twipsPerPixelX() / 2);
        EXPECT_NEAR(a.Height(), 3000, twipsPerPixelY() / 2);
        EXPECT_DOUBLE_EQ(a.Left(), w->frameGeometry().left() * twipsPerPixelX());
        EXPECT_DOUBLE_EQ(a.Top(), w->frameGeometry().top() * twipsPerPixelY());
        ASSERT_TRUE(Unload(a));
        flushDeletes();
    }
}

TEST_F(WindowFormsTest, ScaleSizeIsTheClientAreaBelowTheMenuBar) {
    const double tx = twipsPerPixelX();
    const double ty = twipsPerPixelY();
    FrmAlpha& a = frmAlpha();
    a.Show();
    a.Move(0, 0, 400 * tx, 300 * ty);
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(a.ScaleWidth(), a.client()->width() * tx);
    EXPECT_LE(a.ScaleWidth(), a.Width());
    EXPECT_GT(a.ScaleWidth(), a.Width() - 20 * tx) << "borders take a few pixels at most";
    const double withoutMenu = a.ScaleHeight();

    a.menuBar().addMenu("mnuFile", "&File").addItem("mnuExit", "E&xit");
    a.Move(0, 0, 400 * tx, 300 * ty);
    QApplication::processEvents();
    EXPECT_NEAR(a.ScaleHeight(), withoutMenu - a.window()->menuBar()->height() * ty, 0.5)
        << "the menu bar takes its height from the client area";
    EXPECT_DOUBLE_EQ(a.ScaleHeight(), a.client()->height() * ty);
}

TEST_F(WindowFormsTest, ScaleSizeIsKnownBeforeTheWindowIsShown) {
    const double tx = twipsPerPixelX();
    const double ty = twipsPerPixelY();
    FrmAlpha& a = frmAlpha();
    a.menuBar().addMenu("mnuFile", "&File").addItem("mnuExit", "E&xit");
    a.Move(0, 0, 400 * tx, 300 * ty);
    // Form_Load code lays its controls out from the client size before the window is ever shown.
    const double w = a.ScaleWidth();
    const double h = a.ScaleHeight();
    EXPECT_NEAR(w, 400 * tx, 20 * tx);
    EXPECT_LT(h, 300 * ty);
    EXPECT_GT(h, 200 * ty);
    // The window manager's frame, known only once the window is shown, takes nothing from the client; the window
    // hears of its size through Form_Resize as it shows.
    const int resizes = behaviour().resizes;
    a.Show();
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(a.ScaleWidth(), w);
    EXPECT_DOUBLE_EQ(a.ScaleHeight(), h);
    EXPECT_DOUBLE_EQ(a.ScaleWidth(), a.client()->width() * tx);
    EXPECT_GT(behaviour().resizes, resizes);
}

TEST_F(WindowFormsTest, ResizingTheWindowRaisesFormResize) {
    const double tx = twipsPerPixelX();
    const double ty = twipsPerPixelY();
    FrmAlpha& a = frmAlpha();
    a.Move(0, 0, 300 * tx, 200 * ty);
    a.Show();
    QApplication::processEvents();
    const int before = behaviour().resizes;
    a.Move(0, 0, 360 * tx, 240 * ty);
    QApplication::processEvents();
    EXPECT_GT(behaviour().resizes, before);

    const int afterResize = behaviour().resizes;
    a.Move(10 * tx, 10 * ty);
    QApplication::processEvents();
    EXPECT_EQ(behaviour().resizes, afterResize) << "moving without resizing is not a resize";
}

TEST_F(WindowFormsTest, MdiChildLivesInItsFramesMdiArea) {
    FrmFrame& frame = frmFrame();
    ASSERT_NE(frame.mdiArea(), nullptr);
    frame.Show();
    FrmChild& child = frmChild();
    ASSERT_NE(child.subWindow(), nullptr);
    EXPECT_TRUE(frame.mdiArea()->subWindowList().contains(child.subWindow()));
    EXPECT_FALSE(child.Visible()) << "loading a child does not show it";
    EXPECT_EQ(loadedNames(), (std::vector<std::string>{"frmFrame", "frmChild"}));

    child.Show();
    QApplication::processEvents();
    EXPECT_TRUE(child.Visible());
    EXPECT_EQ(frame.mdiArea()->activeSubWindow(), child.subWindow());
    EXPECT_EQ(child.window()->window(), frame.window()) << "a child is inside its frame, not a window of its own";

    const double tx = twipsPerPixelX();
    const double ty = twipsPerPixelY();
    child.Move(10 * tx, 20 * ty, 200 * tx, 150 * ty);
    QApplication::processEvents();
    EXPECT_EQ(child.subWindow()->pos(), QPoint(10, 20));
    EXPECT_EQ(sizeText(child.window()->size()), sizeText(QSize(192, 123)))
        << "the old toolkit's sizable frame comes off; Qt draws the child's own around what is left";
    EXPECT_DOUBLE_EQ(child.Width(), 200 * tx);
    EXPECT_DOUBLE_EQ(child.Height(), 150 * ty);
    EXPECT_DOUBLE_EQ(child.Left(), 10 * tx);

    QPointer<QMdiSubWindow> sub = child.subWindow();
    EXPECT_TRUE(Unload(child));
    flushDeletes();
    EXPECT_TRUE(sub.isNull());
    EXPECT_TRUE(frame.mdiArea()->subWindowList().isEmpty());
}

TEST_F(WindowFormsTest, ClosingAnMdiChildsFrameGoesThroughItsHandlers) {
    frmFrame().Show();
    FrmChild& child = frmChild();
    child.Show();
    QApplication::processEvents();

    behaviour().cancelQuery = 1;
    EXPECT_FALSE(child.subWindow()->close());
    EXPECT_EQ(events(), (std::vector<std::string>{"Child.QueryUnload"}));
    EXPECT_EQ(behaviour().lastMode, UnloadMode::ControlMenu);
    EXPECT_TRUE(childSlot.loaded());
    EXPECT_TRUE(child.Visible());

    behaviour().cancelQuery = 0;
    events().clear();
    EXPECT_TRUE(child.subWindow()->close());
    EXPECT_EQ(events(), (std::vector<std::string>{"Child.QueryUnload", "Child.Unload"}));
    EXPECT_FALSE(childSlot.loaded());
    EXPECT_EQ(loadedNames(), (std::vector<std::string>{"frmFrame"}));
    flushDeletes();
    EXPECT_TRUE(frmFrame().mdiArea()->subWindowList().isEmpty());
}

TEST_F(WindowFormsTest, DockedPanelsTakeTheirEdgesInCreationOrderAndTheMdiAreaTheRest) {
    FrmFrame& frame = frmFrame();
    frame.Show();
    frame.Move(0, 0, 600 * twipsPerPixelX(), 400 * twipsPerPixelY());
    QApplication::processEvents();

    auto* top = new PictureBox(frame.client(), "picTop");
    top->widget()->resize(10, 30);
    top->setAlign(Align::Top);
    auto* right = new PictureBox(frame.client(), "picRight");
    right->widget()->resize(50, 10);
    right->setAlign(Align::Right);
    auto* bottom = new PictureBox(frame.client(), "picBottom");
    bottom->widget()->resize(10, 20);
    bottom->setAlign(Align::Bottom);
    for (PictureBox* p : {top, right, bottom})
        p->setVisible(true);
    QApplication::processEvents();

    const int W = frame.client()->width();
    const int H = frame.client()->height();
    ASSERT_GT(W, 100);
    ASSERT_GT(H, 100);
    EXPECT_EQ(top->widget()->geometry(), QRect(0, 0, W, 30));
    EXPECT_EQ(right->widget()->geometry(), QRect(W - 50, 30, 50, H - 30));
    EXPECT_EQ(bottom->widget()->geometry(), QRect(0, H - 20, W - 50, 20));
    EXPECT_EQ(frame.mdiArea()->geometry(), QRect(0, 30, W - 50, H - 50));

    // A hidden panel gives its room back.
    right->setVisible(false);
    QApplication::processEvents();
    EXPECT_EQ(bottom->widget()->geometry(), QRect(0, H - 20, W, 20));
    EXPECT_EQ(frame.mdiArea()->geometry(), QRect(0, 30, W, H - 50));
    right->setVisible(true);
    QApplication::processEvents();
    EXPECT_EQ(frame.mdiArea()->geometry(), QRect(0, 30, W - 50, H - 50));

    // A panel that changes its height moves the others.
    top->setHeight(40 * twipsPerPixelY());
    QApplication::processEvents();
    EXPECT_EQ(right->widget()->geometry(), QRect(W - 50, 40, 50, H - 40));
    EXPECT_EQ(frame.mdiArea()->geometry(), QRect(0, 40, W - 50, H - 60));

    // A larger window gives the extra room to the MDI area.
    frame.Move(0, 0, 700 * twipsPerPixelX(), 450 * twipsPerPixelY());
    QApplication::processEvents();
    const int W2 = frame.client()->width();
    const int H2 = frame.client()->height();
    EXPECT_GT(W2, W);
    EXPECT_EQ(right->widget()->geometry(), QRect(W2 - 50, 40, 50, H2 - 40));
    EXPECT_EQ(frame.mdiArea()->geometry(), QRect(0, 40, W2 - 50, H2 - 60));
}

TEST_F(WindowFormsTest, PanelHiddenWhileTheWindowIsHiddenGivesItsRoomBackOnShow) {
    FrmFrame& frame = frmFrame();
    frame.Move(0, 0, 600 * twipsPerPixelX(), 400 * twipsPerPixelY());
    auto* top = new PictureBox(frame.client(), "picTop");
    top->widget()->resize(10, 30);
    top->setAlign(Align::Top);
    auto* right = new PictureBox(frame.client(), "picRight");
    right->widget()->resize(50, 10);
    right->setAlign(Align::Right);
    right->setVisible(false);

    frame.Show();
    QApplication::processEvents();
    const int W = frame.client()->width();
    const int H = frame.client()->height();
    EXPECT_EQ(top->widget()->geometry(), QRect(0, 0, W, 30));
    EXPECT_EQ(frame.mdiArea()->geometry(), QRect(0, 30, W, H - 30));

    right->setVisible(true);
    QApplication::processEvents();
    EXPECT_EQ(right->widget()->geometry(), QRect(W - 50, 30, 50, H - 30));
    EXPECT_EQ(frame.mdiArea()->geometry(), QRect(0, 30, W - 50, H - 30));
}

// The screen is the primary monitor wherever it stands: a window centred is centred on it, and a window maximised
// before it first shows is put on it, so that the window manager maximises it there and gives it back its own size
// there, whole on it, once it is no longer maximised.
TEST_F(WindowFormsTest, TheScreenIsThePrimaryMonitorWhereverItStandsInTheDesktop) {
    const QMargins margins(2, 24, 2, 2);
    StandInFrame standIn;
    standIn.frame = margins;
    struct Case {
        const char* what;
        std::function<void(Form&)> place;
    };
    const std::vector<Case> centred{
        {"sized, then centred",
         [](Form& f) {
             f.Move(0, 0, 5070, 3000);
             CenterForm(f);
         }},
        {"its client area sized and centred", [](Form& f) { f.setClientSizeCentred(4080, 5640); }},
    };
    for (const Desktop& d : twoMonitorDesktops()) {
        SCOPED_TRACE(d.name);
        setStandInScreens(d.primary, d.others);
        EXPECT_EQ(QPoint(twipsToPixelsX(screenLeftTwips()), twipsToPixelsY(screenTopTwips())), d.primary.topLeft());
        EXPECT_EQ(QSize(twipsToPixelsX(screenWidthTwips()), twipsToPixelsY(screenHeightTwips())), d.primary.size());
        for (const Case& c : centred) {
            SCOPED_TRACE(c.what);
            FrmAlpha& a = frmAlpha();
            c.place(a);
            a.Show();
            QApplication::processEvents();
            const QRect frame = a.window()->geometry().marginsAdded(margins);
            EXPECT_NEAR(frame.left() + frame.width() / 2.0, d.primary.left() + d.primary.width() / 2.0, 1)
                << rectText(frame);
            EXPECT_NEAR(frame.top() + frame.height() / 2.0, d.primary.top() + d.primary.height() / 2.0, 1)
                << rectText(frame);
            ASSERT_TRUE(Unload(a));
            flushDeletes();
        }
        SCOPED_TRACE("maximised before it first shows, from the desktop's corner");
        FrmAlpha& a = frmAlpha();
        a.Move(0, 0, 5070, 3000);
        const QSize inside = a.window()->size();
        a.setWindowState(WindowState::Maximized);
        a.Show();
        QApplication::processEvents();
        EXPECT_EQ(a.windowState(), WindowState::Maximized);
        const QRect restored = a.window()->normalGeometry();
        EXPECT_TRUE(d.primary.contains(restored.marginsAdded(margins)))
            << "the frame it goes back to stands " << rectText(restored.marginsAdded(margins));
        EXPECT_EQ(sizeText(restored.size()), sizeText(inside)) << "and has the inside it was given";
        ASSERT_TRUE(Unload(a));
        flushDeletes();
    }
}

// A place a window kept may lie where no monitor is now, or reach past the screen's edge: the window comes back the
// least distance that puts its frame whole on the screen, and one larger than the screen stands at its corner. A
// place whole on any monitor is used as it is. The frame counts as the window manager draws it, known before the
// window shows or only a moment after.
TEST_F(WindowFormsTest, AKeptPlaceThatNoScreenShowsWholeComesBackTheLeastDistanceOntoTheScreen) {
    const double tx = twipsPerPixelX();
    const double ty = twipsPerPixelY();
    const QMargins margins(2, 24, 2, 2);
    // Where the frame's left (or top) edge comes: where it was kept, on the screen's left (top) edge, or with its right
    // (bottom) edge on the screen's.
    enum class Edge { Kept, Start, End };
    struct Case {
        const char* what;
        QRect primary;
        std::vector<QRect> others;
        QRect kept; // the frame's corner and the old toolkit's outer size, in pixels
        Edge x, y;
    };
    const QRect small(0, 0, 1024, 768);
    const QRect second(1024, 0, 1280, 1024);
    const std::vector<Case> cases{
        {"on a monitor that is gone", small, {}, QRect(2599, 203, 187, 423), Edge::End, Edge::Kept},
        {"on a monitor that is gone, far below", small, {}, QRect(3599, 1500, 187, 423), Edge::End, Edge::End},
        {"past the right edge", small, {}, QRect(900, 203, 187, 423), Edge::End, Edge::Kept},
        {"past the bottom edge", small, {}, QRect(400, 600, 187, 423), Edge::Kept, Edge::End},
        {"left of and above the screen", small, {}, QRect(-100, -50, 187, 423), Edge::Start, Edge::Start},
        {"larger than the screen", small, {}, QRect(300, 100, 1200, 900), Edge::Start, Edge::Start},
        {"across two monitors", small, {second}, QRect(950, 300, 187, 423), Edge::End, Edge::Kept},
        {"left of a primary that stands right of a monitor that is gone",
         QRect(1280, 0, 1024, 768),
         {},
         QRect(200, 100, 187, 423),
         Edge::Start,
         Edge::Kept},
        {"whole on the screen", small, {}, QRect(100, 100, 187, 423), Edge::Kept, Edge::Kept},
        {"whole on the screen, to its edges", small, {}, QRect(830, 340, 187, 423), Edge::Kept, Edge::Kept},
        {"whole on another monitor", small, {second}, QRect(1500, 300, 187, 423), Edge::Kept, Edge::Kept},
    };
    const auto edge = [](Edge e, int kept, int start, int screenLength, int frameLength) {
        switch (e) {
        case Edge::Start:
            return start;
        case Edge::End:
            return start + screenLength - frameLength;
        default:
            return kept;
        }
    };
    for (const bool framedFirst : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (framedFirst ? ", framed before it shows" : ", framed after it shows"));
            setStandInScreens(c.primary, c.others);
            StandInFrame standIn;
            standIn.frame = framedFirst ? margins : QMargins();
            FrmAlpha& a = frmAlpha();
            a.moveWholeOnScreen(c.kept.x() * tx, c.kept.y() * ty, c.kept.width() * tx, c.kept.height() * ty);
            a.Show();
            QApplication::processEvents();
            if (!framedFirst) {
                standIn.frame = margins;
                const QPoint before = a.window()->pos();
                QMoveEvent into(before, before);
                QCoreApplication::sendEvent(a.window(), &into);
                QApplication::processEvents();
            }
            const QRect frame = a.window()->geometry().marginsAdded(margins);
            const QPoint wanted(edge(c.x, c.kept.x(), c.primary.x(), c.primary.width(), frame.width()),
                                edge(c.y, c.kept.y(), c.primary.y(), c.primary.height(), frame.height()));
            EXPECT_EQ(rectText(frame), rectText(QRect(wanted, frame.size())));
            EXPECT_DOUBLE_EQ(a.Left(), frame.left() * tx);
            EXPECT_DOUBLE_EQ(a.Top(), frame.top() * ty);
            EXPECT_DOUBLE_EQ(a.Width(), c.kept.width() * tx) << "a place alone changes no size";
            EXPECT_DOUBLE_EQ(a.Height(), c.kept.height() * ty);
            ASSERT_TRUE(Unload(a));
            flushDeletes();
        }
    }
}
