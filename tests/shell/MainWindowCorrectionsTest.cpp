/*
 * Checks window behaviours of the main frame: its title after view switches and activation
 * changes, mouse pointers inside the side panels, the marks menu, duplicate help titles, a
 * shutdown another window cancels, and a start where the lock file cannot be created. The tests
 * use `ProgramFixture` to show the main window, write files into its folder and answer dialogs.
 * `FrmKeepsItself` refuses every unload request and counts how often it was asked, so the
 * cancelled-shutdown test can prove the question reached it exactly once.
 */
#include "base/ShellState.h"
#include "calendar/CalendarState.h"
#include "calendar/FrmMonth.h"
#include "calendar/FrmYear.h"
#include "platform/core/ProgramInfo.h"
#include "platform/forms/Form.h"
#include "platform/forms/Menu.h"
#include "shell/FrmMain.h"
#include "shell/modHelp.h"
#include "shell/modStartup.h"
#include "support/ProgramFixture.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QTest>

using platform::MsgResult;

namespace {

// A window that keeps itself open when asked to close, as an editor with unsaved work does on Cancel.
class FrmKeepsItself : public platform::Form {
public:
    FrmKeepsItself() : Form(QStringLiteral("frmKeepsItself")) {}
    // Each unload request is counted, and a nonzero `cancel` vetoes it.
    void Form_QueryUnload(int& cancel, platform::UnloadMode) override {
        ++asked;
        cancel = 1;
    }
    // The cancelled-shutdown test reads this count and expects exactly one request.
    int asked = 0;
};

class MainWindowCorrectionsTest : public ProgramFixture {
protected:
    FrmMain& shown() { return showMainWindow(); }
    QString frameTitle(FrmMain& f) { return f.window()->windowTitle(); }
};

TEST_F(MainWindowCorrectionsTest, TheFrameShowsExactlyTheCaptionTheProgramLastSet) {
    FrmMain& f = shown();
    EXPECT_EQ(frameTitle(f), "Velmora Aster: 2010 Calendar");

    ASSERT_TRUE(f.mnuCalOneYear->click());
    EXPECT_EQ(frameTitle(f), "Velmora Aster: 2010 Calendar") << "a maximised child adds nothing";
    ASSERT_TRUE(f.mnuCalOneMonth->click());
    EXPECT_EQ(frameTitle(f), "Velmora Aster: Mar 2010 Calendar");

    // Another window takes the activation and gives it back, as a message box does.
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    QCoreApplication::processEvents();
    other.hide();
    QApplication::setActiveWindow(f.window());
    QCoreApplication::processEvents();
    EXPECT_EQ(frameTitle(f), "Velmora Aster: Mar 2010 Calendar");
    // The frame title must equal the program's own `Caption()`, not a text rebuilt from the child
    // windows on reactivation.
    EXPECT_EQ(frameTitle(f), f.Caption());
}

TEST_F(MainWindowCorrectionsTest, ThePanelsSizingPointerStaysOnItsEdge) {
    FrmMain& f = shown();
    // These sizing pointers are set on the panels themselves; the loop then checks that they did
    // not spread to the list viewports inside those panels.
    f.picRight->setMousePointer(platform::MousePointer::SizeWE);
    f.picBottom[1].setMousePointer(platform::MousePointer::SizeNS);
    for (QWidget* w : {static_cast<QWidget*>(f.lstAlerts->list()->viewport()),
                       static_cast<QWidget*>(f.lstBirthdays[1].list()->viewport()),
                       static_cast<QWidget*>(f.lstTasks->list()->viewport())}) {
        SCOPED_TRACE(w->parentWidget()->objectName().toStdString());
        EXPECT_EQ(w->cursor().shape(), Qt::ArrowCursor);
    }
    // The help text box sits inside the right panel, so it must not inherit that panel's
    // horizontal sizing arrow.
    EXPECT_NE(f.txtHelp->widget()->cursor().shape(), Qt::SizeHorCursor);
    EXPECT_EQ(f.picRight->widget()->cursor().shape(), Qt::SizeHorCursor);
}

TEST_F(MainWindowCorrectionsTest, DisplayedMarksHoldsItsItemsWithoutSeparators) {
    FrmMain& f = frmMain();
    int separators = 0;
    for (QAction* a : f.mnuEditMarks->menu()->actions())
        if (a->isSeparator()) ++separators;
    EXPECT_EQ(separators, 0);
}

TEST_F(MainWindowCorrectionsTest, TheHelpBoxShowsThePickedTopicWhenTwoTitlesAreAlike) {
    removeFile("Help_Topics.txt");
    // Lines starting with `*` are topic titles, and the first and third titles are the same; the
    // three-item assertion shows both duplicates stay as separate entries.
    writeFile("Help_Topics.txt", "*Printing:\r\nThe first.\r\n*Views:\r\nViews.\r\n*Printing:\r\nThe second.\r\n");
    FrmMain& f = shown();
    ASSERT_EQ(f.cmbHelp->ListCount(), 3);

    QComboBox* box = f.cmbHelp->combo();
    box->showPopup();
    QAbstractItemView* list = box->view();
    // The third entry (index 2) is picked with a real click in the popup, so the choice comes from
    // the index and not from a lookup by its duplicated title.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualRect(list->model()->index(2, 0)).center());
    QCoreApplication::processEvents();

    EXPECT_EQ(f.cmbHelp->ListIndex(), 2);
    EXPECT_EQ(f.txtHelp->Text(), "The second.\r\n");
}

TEST_F(MainWindowCorrectionsTest, ACancelledShutdownShowsTheViewAgain) {
    FrmMain& f = shown();
    // This form is shown before the month view opens, so the month view's unload runs before the
    // keeper vetoes the shutdown.
    platform::FormSlot<FrmKeepsItself> keeper;
    keeper.get().Show();
    // The month view is opened after the window that will keep itself open, so it goes first.
    ASSERT_TRUE(f.mnuCalOneMonth->click());
    ASSERT_TRUE(MonthViewOpen);

    // Closing the frame's window starts the program-wide shutdown, which the keeper then cancels.
    f.window()->close();
    QCoreApplication::processEvents();

    EXPECT_EQ(keeper.get().asked, 1);
    EXPECT_TRUE(frmMainLoaded());
    EXPECT_FALSE(ClosingProgram);
    EXPECT_EQ(CurrentView, 1);
    ASSERT_TRUE(MonthViewOpen) << "the month view is painted again";
    EXPECT_TRUE(frmMonth().Visible());
    // Every form is torn down here, including the keeper, which would refuse an ordinary close.
    platform::destroyAllForms();
}

class StartWithoutLockTest : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        // Each request to end the program is counted here instead of ending the test process.
        platform::setEndHandler([this] { ++ends; });
    }
    int ends = 0;
};

TEST_F(StartWithoutLockTest, AFolderThatCannotTakeTheLockIsReportedNotTakenForASecondCopy) {
    // Something that is not a lock stands where the lock file goes.
    ASSERT_TRUE(QDir(folder()).mkpath(".instance.lock/held"));
    // The error box is acknowledged automatically, so `Main()` can continue past it.
    dialogs().setAutoAcknowledge(true);

    Main();

    // Exactly one dialog must appear: the error report, and no "another instance" warning.
    ASSERT_EQ(dialogs().asked().size(), 1u) << dialogs().texts().join(" | ").toStdString();
    EXPECT_EQ(dialogs().asked()[0].title, "Program Error");
    EXPECT_TRUE(dialogs().asked()[0].text.contains("An error occurred in Main."));
    EXPECT_TRUE(dialogs().asked()[0].text.contains(".instance.lock"));
    EXPECT_FALSE(dialogs().texts().join("").contains("Another instance"));
    EXPECT_TRUE(readFile("Error.log").contains("An error occurred in Main."));
    // No main window is loaded after the failure, so the program must ask to end once.
    EXPECT_EQ(ends, 1) << "a start that shows no window ends the program";
    EXPECT_FALSE(frmMainLoaded());
}

} // namespace
