#include "ProgramWindows.h"
#include "notes/NotesState.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/Form.h"
#include "shell/FrmMain.h"
#include "support/ProgramFixture.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMoveEvent>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

using platform::Form;

namespace {

class WindowInsidesTest : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        dialogs().setAutoAcknowledge(true);
        platform::setFrameExtentSource([this](const QWidget& w) { return framed_.count(&w) ? frame_ : QMargins(); });
    }
    void TearDown() override {
        platform::setFrameExtentSource(nullptr);
        ProgramFixture::TearDown();
    }
    // The stand-in window manager frames a window that has shown, and tells it so by moving it into the frame.
    void frameIt(Form& f) {
        QApplication::processEvents();
        if (f.subWindow()) return;
        QWidget* w = f.window();
        framed_.insert(w);
        QMoveEvent into(w->pos(), w->pos());
        QCoreApplication::sendEvent(w, &into);
        QApplication::processEvents();
    }
    void startAgain() {
        framed_.clear();
        platform::destroyAllForms();
    }
    QMargins frame_;
    std::set<const QWidget*> framed_;
};

// Where a control can be seen, in its window's client area: its rectangle, as far as the controls it sits in show it.
QRect seenIn(const QWidget* client, const QWidget* w) {
    QRect r(w->mapTo(client, QPoint(0, 0)), w->size());
    for (const QWidget* p = w->parentWidget(); p && p != client; p = p->parentWidget())
        r &= QRect(p->mapTo(client, QPoint(0, 0)), p->size());
    return r;
}

// The controls a window shows in its own client area (a frame's child windows are theirs).
std::vector<const QWidget*> shownControls(const Form& f) {
    std::vector<const QWidget*> out;
    for (const QWidget* w : f.client()->findChildren<QWidget*>()) {
        if (w->isWindow() || !w->isVisibleTo(f.client())) continue;
        bool inChildWindows = false;
        for (const QWidget* p = w; p && p != f.client(); p = p->parentWidget())
            inChildWindows = inChildWindows || p == f.mdiArea();
        if (!inChildWindows) out.push_back(w);
    }
    return out;
}

// Every window the program opens, opened as the program opens it, under the frames of the window managers people
// run (left, right, top and bottom: 1,1,20,1; 5,5,29,5; 0,0,35,0; 0,0,41,0): its inside is the same under each, and
// holds every control it shows.
TEST_F(WindowInsidesTest, EveryWindowHasOneInsideUnderEveryFrameAndItHoldsEveryControlItShows) {
    const std::vector<ProgramWindow>& rows = everyProgramWindow();
    const std::vector<QMargins> frames{QMargins(1, 20, 1, 1), QMargins(5, 29, 5, 5), QMargins(0, 35, 0, 0),
                                       QMargins(0, 41, 0, 0)};
    std::map<std::string, QSize> insides; // under the first frame
    const auto look = [&](const std::string& name, Form& f) {
        SCOPED_TRACE(name);
        const QSize inside = f.window()->size();
        if (!insides.count(name))
            insides[name] = inside;
        else
            EXPECT_EQ(inside, insides[name]) << "the inside is the same under every frame";
        const QRect client = f.client()->rect();
        for (const QWidget* w : shownControls(f)) {
            const QRect seen = seenIn(f.client(), w);
            if (seen.isEmpty()) continue;
            EXPECT_TRUE(client.contains(seen))
                << w->objectName().toStdString() << " at " << seen.x() << "," << seen.y() << ", " << seen.width()
                << " by " << seen.height() << ", in a client area of " << client.width() << " by " << client.height();
        }
    };
    bool first = true;
    for (const QMargins& m : frames) {
        SCOPED_TRACE("frame " + std::to_string(m.left()) + "," + std::to_string(m.right()) + "," +
                     std::to_string(m.top()) + "," + std::to_string(m.bottom()));
        if (!first) startAgain();
        first = false;
        frame_ = m;
        FrmMain& main = showMainWindow();
        frameIt(main);
        look("frmMain", main);
        for (const ProgramWindow& row : rows) {
            Form& f = row.open();
            ASSERT_TRUE(f.Visible()) << row.window;
            frameIt(f);
            look(row.window, f);
            // The next row opens its window afresh.
            NotesChanged = false;
            Unload(f);
            for (Form* other : platform::loadedForms())
                if (other != &main) Unload(*other);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    EXPECT_EQ(insides.size(), rows.size() + 1);
}

} // namespace
