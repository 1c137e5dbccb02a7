#include "calendar/CalendarState.h"
#include "calendar/DateGrid.h"
#include "calendar/Frm6Months.h"
#include "calendar/FrmMonth.h"
#include "calendar/FrmYear.h"
#include "calendar/Painters.h"
#include "markings/FrmColors.h"
#include "markings/FrmHolidays.h"
#include "markings/FrmIconTag.h"
#include "markings/FrmIcons.h"
#include "markings/FrmMarkers.h"
#include "notes/DisplayThisNote.h"
#include "notes/FrmAddFUT.h"
#include "notes/FrmEditFUT.h"
#include "notes/FrmFUT.h"
#include "notes/FrmNoteList.h"
#include "notes/FrmNotes.h"
#include "notes/FrmPref.h"
#include "notes/FrmSearch.h"
#include "notes/FrmToDo.h"
#include "notes/NotesState.h"
#include "platform/core/Dates.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/Form.h"
#include "platform/forms/Menu.h"
#include "reminders/FrmAlert.h"
#include "reminders/FrmBDay.h"
#include "shell/FrmHelp.h"
#include "shell/FrmMain.h"
#include "support/ProgramFixture.h"
#include "tools/FrmAlarm.h"
#include "tools/FrmDateDiff.h"
#include "tools/FrmNumDays.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMoveEvent>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

using platform::Form;
using platform::Menu;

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

void openNote() {
    SelectedDate = platform::dateSerial(2010, 3, 17);
    SetDateVariables();
    DisplayThisNote();
}

// Every window the program opens, opened as the program opens it, under the frames of the window managers people
// run (left, right, top and bottom: 1,1,20,1; 5,5,29,5; 0,0,35,0; 0,0,41,0): its inside is the same under each, and
// holds every control it shows.
TEST_F(WindowInsidesTest, EveryWindowHasOneInsideUnderEveryFrameAndItHoldsEveryControlItShows) {
    struct Row {
        const char* window;
        std::function<Form&()> open;
    };
    const auto click = [](Menu* item) { EXPECT_TRUE(item->click()); };
    const auto shown = [](Form& f) -> Form& {
        f.Show();
        return f;
    };
    const std::vector<Row> rows = {
        {"frmAlert",
         [&]() -> Form& {
             click(frmMain().mnuManageAlerts);
             return frmAlert();
         }},
        {"frmBDay",
         [&]() -> Form& {
             click(frmMain().mnuManageBDays);
             return frmBDay();
         }},
        {"frmToDo",
         [&]() -> Form& {
             click(frmMain().mnuManageToDo);
             return frmToDo();
         }},
        {"frmHolidays",
         [&]() -> Form& {
             click(frmMain().mnuManageHolidays);
             return frmHolidays();
         }},
        {"frmMarkers",
         [&]() -> Form& {
             click(frmMain().mnuManageDisplayedMarks);
             return frmMarkers();
         }},
        {"frmColors",
         [&]() -> Form& {
             click(frmMain().mnuManageUserColors);
             return frmColors();
         }},
        {"frmNoteList",
         [&]() -> Form& {
             click(frmMain().mnuManageNotes);
             return frmNoteList();
         }},
        {"frmNotes",
         []() -> Form& {
             openNote();
             return frmNotes();
         }},
        {"frmFUT",
         [&]() -> Form& {
             click(frmMain().mnuManageFUTList);
             return frmFUT();
         }},
        {"frmAddFUT", [&]() -> Form& { return shown(frmAddFUT()); }},
        {"frmEditFUT", [&]() -> Form& { return shown(frmEditFUT()); }},
        {"frmPref",
         [&]() -> Form& {
             click(frmMain().mnuManageFUTPreferences);
             return frmPref();
         }},
        {"frmSearch",
         [&]() -> Form& {
             click(frmMain().mnuEditFind);
             return frmSearch();
         }},
        {"frmIcons, the template's palette",
         [&]() -> Form& {
             click(frmMain().mnuFileCreateTemplate);
             return frmIcons();
         }},
        {"frmIcons, the icon manager's",
         [&]() -> Form& {
             click(frmMain().mnuManageIcons);
             return frmIcons();
         }},
        {"frmIconTag", [&]() -> Form& { return shown(frmIconTag()); }},
        {"frmHelp",
         [&]() -> Form& {
             click(frmMain().mnuHelpContents);
             return frmHelp();
         }},
        {"frmAlarm",
         [&]() -> Form& {
             click(frmMain().mnuToolsAlarm);
             return frmAlarm();
         }},
        {"frmDateDiff",
         [&]() -> Form& {
             click(frmMain().mnuDateDiff->find(QStringLiteral("mnuDateDiffSDays")));
             return frmDateDiff();
         }},
        {"frmNumDays",
         [&]() -> Form& {
             click(frmMain().mnuNumOfDays);
             return frmNumDays();
         }},
        {"frmMonth",
         []() -> Form& {
             Show1MonthCalendar();
             return frmMonth();
         }},
        {"frm6Months",
         []() -> Form& {
             Show6MonthCalendar();
             return frm6Months();
         }},
        {"frmYear",
         []() -> Form& {
             Show1YearCalendar();
             return frmYear();
         }},
    };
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
        for (const Row& row : rows) {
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
