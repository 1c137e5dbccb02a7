/*
 * Tests how the main window starts, how the program is entered through Main, and how it closes,
 * all against a fixture whose clock reads Monday 15 March 2010 at 9:30 unless a test sets it. Each
 * test loads the window through frmMain(), which runs the whole start, and then checks the shared
 * program globals and the window's controls. Message boxes go to a scripted dialog service that
 * records each box and answers from a queue or acknowledges on its own. Close tests log the order
 * in which extra windows are asked to close and when the end handler runs.
 */
#include "app/ProgramState.h"
#include "base/ShellState.h"
#include "calendar/CalendarState.h"
#include "markings/MarkingsState.h"
#include "notes/NotesState.h"
#include "platform/core/Clock.h"
#include "platform/core/Dates.h"
#include "platform/core/ProgramInfo.h"
#include "platform/core/RuntimeError.h"
#include "platform/core/Text.h"
#include "platform/forms/Form.h"
#include "platform/forms/Screen.h"
#include "platform/forms/SingleInstance.h"
#include "shell/FrmMain.h"
#include "shell/modStartup.h"
#include "support/Desktops.h"
#include "support/ProgramFixture.h"

#include <QLocale>
#include <QMainWindow>
#include <QTest>
#include <memory>
#include <vector>

using platform::Date;
using platform::dateSerial;
using platform::MsgButtons;
using platform::MsgResult;
using platform::timeSerial;

namespace {

// Reads the entries from index 0 to ListCount()-1, so a test can compare a whole list in order; an
// empty box gives an empty list.
QStringList listOf(const platform::ComboBox& box) {
    QStringList items;
    for (int i = 0; i < box.ListCount(); ++i)
        items << box.List(i);
    return items;
}

// Both ends are included: numbers(2008, 2020) gives the 13 texts "2008" to "2020", and from
// greater than to gives an empty list.
QStringList numbers(int from, int to) {
    QStringList out;
    for (int n = from; n <= to; ++n)
        out << QString::number(n);
    return out;
}

// A window of the program that another part would have opened: it only notes when it is asked to close,
// and can keep itself open as a window with unsaved work does when its user answers Cancel.
class NotingWindow : public platform::Form {
public:
    // The log is held by reference, so the vector must outlive the window; the close fixture's own
    // log member does.
    NotingWindow(const QString& name, std::vector<QString>& log) : Form(name), log_(log) {}
    bool keepOpen = false;
    bool fails = false;
    // The name is logged before anything else, so a window that fails or keeps itself open still
    // appears in the log. A failing window raises before keepOpen is looked at, so it never
    // cancels.
    void Form_QueryUnload(int& cancel, platform::UnloadMode) override {
        log_.push_back(name());
        if (fails) platform::raise(platform::err::FileNotFound);
        if (keepOpen) cancel = 1;
    }

private:
    // Shared with the fixture and every other noting window, so one vector holds the order of
    // every close.
    std::vector<QString>& log_;
};

} // namespace

// ---- Start-up ----

class MainWindowStartupTest : public ProgramFixture {};

TEST_F(MainWindowStartupTest, StartingUpIsSetWhileTheStartRunsAndClearedAfterIt) {
    // The help topics are read late in the start; their report is a box shown while the start is running.
    removeFile("Help_Topics.txt");
    // onAsk runs as each box is shown, so these vectors hold the state at the moment of the box
    // rather than after the start.
    std::vector<bool> startingWhileAsked;
    std::vector<bool> lowerStepsDoneWhileAsked;
    dialogs().onAsk = [&](const platform::ScriptedDialogService::Asked&) {
        startingWhileAsked.push_back(StartingUp);
        lowerStepsDoneWhileAsked.push_back(frmMain().lblDate->Caption().startsWith("Today is"));
    };
    // Each box closes itself with no scripted answer, so the start can run on past the error.
    dialogs().setAutoAcknowledge(true);

    // Loading the window runs the whole start.
    FrmMain& f = frmMain();

    // Asserted so that the index [0] below is valid; on failure the joined texts show which boxes
    // came up.
    ASSERT_EQ(dialogs().asked().size(), 1u) << dialogs().texts().join(" | ").toStdString();
    EXPECT_EQ(dialogs().asked()[0].title, "Program Error");
    EXPECT_TRUE(dialogs().asked()[0].text.contains("An error occurred in ReadHelpTopics."));
    EXPECT_EQ(startingWhileAsked, std::vector<bool>{true});
    EXPECT_EQ(lowerStepsDoneWhileAsked, std::vector<bool>{false}) << "the status text comes after the help topics";
    EXPECT_FALSE(StartingUp);
    // The steps after the failed one ran all the same.
    EXPECT_EQ(f.lblDate->Caption(), "Today is Monday, 15 March 2010");
    EXPECT_FALSE(f.mnuFilePrintCalendar->Enabled());
    EXPECT_FALSE(f.lblTemplate->Visible());
    EXPECT_TRUE(HelpTopics.empty());
    EXPECT_EQ(f.cmbHelp->ListCount(), 0);
}

// The start must overwrite leftover note indexes and take every date from the clock.
TEST_F(MainWindowStartupTest, DatesComeFromTheClock) {
    // Left over as if a note had been open: the start says that none is.
    NoteIndex = 4;
    NextYearsNoteIndex = 7;

    frmMain();

    // SelectedDate and TaskListDate drop the 9:30 that the fixture's clock adds, while TodaysDate
    // keeps it.
    EXPECT_EQ(SelectedDate, dateSerial(2010, 3, 15)) << "today, without the time of day";
    EXPECT_EQ(TaskListDate, dateSerial(2010, 3, 15));
    EXPECT_EQ(TodaysDate, dateSerial(2010, 3, 15) + timeSerial(9, 30, 0)) << "the present moment, time included";
    EXPECT_EQ(FirstYearShown, 2010);
    EXPECT_EQ(SelectedYear, 2010);
    EXPECT_EQ(NoteIndex, -1);
    EXPECT_EQ(NextYearsNoteIndex, -1);
    EXPECT_TRUE(IconControlUsed[0]);
    EXPECT_TRUE(ShowTodayMark);
    // Seven abbreviations, starting from Sunday.
    const std::array<QString, 7> days = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    EXPECT_EQ(WeekdayAbbrev, days);
}

// Under a month-first locale the start must still take day 3 of month 12 rather than a date
// rebuilt from the short date text.
TEST_F(MainWindowStartupTest, TodayIsNotReadThroughAMonthFirstShortDate) {
    // 3 December read back through "12/3/2010" as day first would give 12 March.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // An evening time also checks that the hour does not move the date.
    setNow(dateSerial(2010, 12, 3) + timeSerial(18, 45, 0));

    FrmMain& f = frmMain();

    EXPECT_EQ(SelectedDate, dateSerial(2010, 12, 3));
    EXPECT_EQ(TaskListDate, dateSerial(2010, 12, 3));
    EXPECT_EQ(f.cmbMonth->Text(), "December");
    EXPECT_EQ(f.cmbDay->Text(), "3");
    EXPECT_EQ(SelectedDayText, "03");
    // The month index counts from 0, so December is 11; SelectedDayText pads the day to two digits
    // while the day box does not.
    EXPECT_EQ(CurrentCellMonth, 11);
}

TEST_F(MainWindowStartupTest, TheSelectorIsFilledAndShowsToday) {
    FrmMain& f = frmMain();

    EXPECT_EQ(listOf(*f.cmbMonth), QStringList({"January", "February", "March", "April", "May", "June", "July",
                                                "August", "September", "October", "November", "December"}));
    EXPECT_EQ(listOf(*f.cmbDay), numbers(1, 31)) << "days without a leading zero";
    // With the clock in 2010 the year list runs from 2008 to 2020.
    EXPECT_EQ(listOf(*f.cmbYear), numbers(2008, 2020));
    EXPECT_EQ(f.cmbMonth->Text(), "March");
    EXPECT_EQ(f.cmbDay->Text(), "15");
    EXPECT_EQ(f.cmbYear->Text(), "2010");
}

// The list always starts at 2008. The 2009 case still ends at 2020 rather than 2019, while 2011
// ends at 2021 and 2031 at 2041, so the shown cases end ten years past the clock's year but never
// before 2020.
TEST_F(MainWindowStartupTest, TheYearListReachesTenYearsPastTheClocksYear) {
    struct Case {
        Date now;
        int lastYear;
        QString dayText;
    };
    const Case cases[] = {
        {dateSerial(2009, 6, 5) + timeSerial(8, 0, 0), 2020, "5"},
        {dateSerial(2010, 3, 15) + timeSerial(9, 30, 0), 2020, "15"},
        {dateSerial(2011, 1, 1), 2021, "1"},
        {dateSerial(2031, 7, 9) + timeSerial(23, 59, 59), 2041, "9"},
    };
    for (const Case& c : cases) {
        // Failures are labelled with the case's date and time.
        SCOPED_TRACE(platform::formatDate(c.now, "General Date").toStdString());
        // Each case starts from no forms and fresh globals, with the program folder pointed at the
        // fixture's files again before the window is loaded.
        platform::destroyAllForms();
        ResetProgramState();
        AppPath = folder();
        setNow(c.now);

        FrmMain& f = frmMain();

        EXPECT_EQ(listOf(*f.cmbYear), numbers(2008, c.lastYear));
        // The year box shows the clock's year even when it lies past 2020.
        EXPECT_EQ(f.cmbYear->Text(), QString::number(platform::year(c.now)));
        EXPECT_EQ(f.cmbDay->Text(), c.dayText);
        EXPECT_EQ(SelectedDate, platform::dateOnly(c.now));
        EXPECT_EQ(FirstYearShown, platform::year(c.now));
    }
}

// Before any date is picked, the print and date menus that need one are disabled and the template
// label is hidden.
TEST_F(MainWindowStartupTest, StatusMenusAndTemplateLabelAsAViewExpectsThem) {
    FrmMain& f = frmMain();

    // The year view painted at the start names its year.
    EXPECT_EQ(f.Caption(), "Velmora Aster: 2010 Calendar");
    EXPECT_EQ(f.lblDate->Caption(), "Today is Monday, 15 March 2010");
    for (platform::Menu* m : {f.mnuFilePrintCalendar, f.mnuFilePrintCalendarNoIcons, f.mnuOptDateRemoveIcon,
                              f.mnuOptDateShowIcons, f.mnuOptDateClearMark, f.mnuOptDateRemoveAll}) {
        SCOPED_TRACE(m->name().toStdString());
        EXPECT_FALSE(m->Enabled());
        // click() returns whether the item was picked, so false shows that the disabled state is
        // enforced and not only drawn.
        EXPECT_FALSE(m->click()) << "a disabled item cannot be picked";
    }
    // The neighbours of the disabled items stay usable.
    EXPECT_TRUE(f.mnuFileOpenFUT->reachable());
    EXPECT_TRUE(f.mnuOptDateOpenNotes->reachable());
    EXPECT_FALSE(f.lblTemplate->Visible());
    EXPECT_EQ(f.lblTemplate->Caption(), "Template = Standard");
    // The global and its menu check must agree at the start.
    EXPECT_FALSE(NumbersOffset);
    EXPECT_FALSE(f.mnuOptCalNumbersOffset->Checked());
}

// The cell is found from today. The month counts from 0, the column is the weekday with Sunday as
// 0, and the row is the week row counted from 0. For example, March 2010 starts on a Monday, so
// the 15th, also a Monday, is in column 1 and in the third row, which is row 2.
TEST_F(MainWindowStartupTest, TheCurrentCellIsTodaysCell) {
    struct Case {
        Date today;
        int month, column, row;
        QString dayText;
    };
    const Case cases[] = {
        {dateSerial(2010, 3, 15), 2, 1, 2, "15"},
        {dateSerial(2010, 1, 1), 0, 5, 0, "01"},  // a Friday in the first row
        {dateSerial(2010, 1, 31), 0, 0, 5, "31"}, // a Sunday in the sixth row
        {dateSerial(2010, 12, 31), 11, 5, 4, "31"},
        {dateSerial(2032, 2, 29), 1, 0, 4, "29"}, // a two-digit year that belongs to the 2030s
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(platform::formatDate(c.today, "dd/mm/yyyy").toStdString());
        platform::destroyAllForms();
        ResetProgramState();
        AppPath = folder();
        // The time of day is added so that only the date decides the cell.
        setNow(c.today + timeSerial(9, 30, 0));

        frmMain();

        EXPECT_EQ(CurrentCellMonth, c.month);
        // The cell coordinates are stored as floats, so the expected values are converted before
        // comparing.
        EXPECT_EQ(CurrentCellColumn, float(c.column));
        EXPECT_EQ(CurrentCellRow, float(c.row));
        // Always two digits, so 1 January gives "01".
        EXPECT_EQ(SelectedDayText, c.dayText);
    }
}

// A missing preferences file must give exactly one OK box, the same text appended to Error.log, no
// new file, and a start that carries on.
TEST_F(MainWindowStartupTest, WithoutPreferencesOneErrorIsReportedAndLoggedAndTheStartGoesOn) {
    removeFile("UserPreferences.txt");
    removeFile("Error.log");
    dialogs().setAutoAcknowledge(true);

    FrmMain& f = frmMain();

    ASSERT_EQ(dialogs().asked().size(), 1u) << dialogs().texts().join(" | ").toStdString();
    const auto& box = dialogs().asked()[0];
    EXPECT_EQ(box.title, "Program Error");
    EXPECT_EQ(box.buttons, MsgButtons::OK);
    EXPECT_TRUE(box.text.contains("An error occurred in GetUserPreferences.")) << box.text.toStdString();
    const QByteArray log = readFile("Error.log");
    // The log holds the text encoded as CP-1252, so the box text is encoded the same way before
    // comparing.
    EXPECT_TRUE(log.endsWith(platform::toCp1252(box.text))) << log.toStdString();
    EXPECT_TRUE(log.contains("\r\nError Number: 53\r\n")) << log.toStdString();
    EXPECT_FALSE(exists("UserPreferences.txt")) << "nothing is written in its place";

    EXPECT_FALSE(StartingUp);
    EXPECT_EQ(SelectedDate, dateSerial(2010, 3, 15));
    EXPECT_EQ(f.cmbMonth->Text(), "March");
    EXPECT_EQ(f.lblDate->Caption(), "Today is Monday, 15 March 2010");
    // The help topics are read later in the start, so their presence shows that the steps after
    // the failure ran.
    EXPECT_FALSE(HelpTopics.empty()) << "the help topics are read after the failed step";
}

class MainWindowScreenTest : public ProgramFixture {
protected:
    // A size of 0 by 0 is set before the base teardown, so a screen size set by one test does not
    // carry into the next.
    void TearDown() override {
        platform::setScreenSizeOverride(0, 0);
        ProgramFixture::TearDown();
    }
};

// A window is maximised only when the screen is at least 1024 wide and at least 768 high. 1023x768
// and 1024x767 each fall one pixel short and get the fixed 12000 by 9000 twips instead.
TEST_F(MainWindowScreenTest, ASmallScreenGetsTheFixedSizeALargeOneAMaximisedWindow) {
    struct Case {
        int widthPx, heightPx;
        bool maximised;
    };
    const Case cases[] = {
        {800, 600, false}, {1023, 768, false}, {1024, 767, false}, {1024, 768, true}, {1920, 1080, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.widthPx) + "x" + std::to_string(c.heightPx));
        platform::destroyAllForms();
        ResetProgramState();
        AppPath = folder();
        platform::setScreenSizeOverride(c.widthPx, c.heightPx);

        FrmMain& f = frmMain();
        f.Show();
        // Waiting for the window to be exposed lets its state and geometry settle before they are
        // read.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f.window()));

        if (c.maximised) {
            EXPECT_EQ(f.windowState(), platform::WindowState::Maximized);
        } else {
            EXPECT_EQ(f.windowState(), platform::WindowState::Normal);
            EXPECT_EQ(f.Width(), 12000);
            EXPECT_EQ(f.Height(), 9000);
            // 12000 x 9000 leaves no room for either side panel.
            EXPECT_FALSE(f.picRight->Visible());
            EXPECT_FALSE(f.picBottom[1].Visible());
        }
        // The top strip keeps the same height whichever way the window opens.
        EXPECT_EQ(f.picTop->Height(), 495);
        EXPECT_TRUE(f.picBottom[0].Visible()) << "the status strip always shows";
    }
}

// The screen is the primary monitor wherever it stands: a large one has the main window maximised on it, and once no
// longer maximised the window stands at its design size centred on it; a small one has it at its own size, centred.
TEST_F(MainWindowScreenTest, TheMainWindowOpensOnTheScreenWhereverItStands) {
    std::vector<Desktop> desktops = twoMonitorDesktops();
    // An extra desktop with a small primary screen at x 1280, to the right of a larger monitor, so
    // that centring must use the primary screen's origin and not 0,0.
    desktops.push_back({"a small primary right of another", QRect(1280, 0, 1000, 700), {QRect(0, 0, 1280, 1024)}});
    for (const Desktop& d : desktops) {
        SCOPED_TRACE(d.name);
        platform::destroyAllForms();
        ResetProgramState();
        AppPath = folder();
        platform::setStandInScreens(d.primary, d.others);
        FrmMain& f = frmMain();
        f.Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f.window()));
        // Here only the width decides smallness, against the same 1024 threshold.
        const bool small = d.primary.width() < 1024;
        EXPECT_EQ(f.windowState(), small ? platform::WindowState::Normal : platform::WindowState::Maximized);
        // normalGeometry is the size and place the window returns to when no longer maximised, so
        // it can be checked even while maximised.
        const QRect normal = f.window()->normalGeometry();
        const std::string stands = std::to_string(normal.width()) + " by " + std::to_string(normal.height()) + " at " +
                                   std::to_string(normal.x()) + "," + std::to_string(normal.y());
        EXPECT_TRUE(d.primary.contains(normal)) << stands;
        // The centre may be off by up to 8 pixels across and 16 down.
        EXPECT_NEAR(normal.left() + normal.width() / 2.0, d.primary.left() + d.primary.width() / 2.0, 8) << stands;
        EXPECT_NEAR(normal.top() + normal.height() / 2.0, d.primary.top() + d.primary.height() / 2.0, 16) << stands;
        // The design size, less the old toolkit's frame of a sizable window.
        EXPECT_EQ(normal.width(), platform::twipsToPixelsX(small ? 12000 : 15240) - 8) << stands;
    }
}

// ---- Entry ----

class MainWindowEntryTest : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        // The handler counts ends, so a test can check whether Main ended and how often.
        platform::setEndHandler([this] { ++ends; });
    }
    int ends = 0;
};

// While the fixture's folder is held by another SingleInstance, Main shows one OK box, ends once
// and never loads the main window.
TEST_F(MainWindowEntryTest, ASecondCopyInTheSameFolderSaysSoAndEnds) {
    platform::SingleInstance running;
    ASSERT_TRUE(running.tryAcquire(folder()));
    // Scripted answer for the refusal box.
    dialogs().answer(MsgResult::OK);

    Main();

    ASSERT_EQ(dialogs().asked().size(), 1u);
    EXPECT_EQ(dialogs().asked()[0].text, "Another instance of this application is already running.");
    EXPECT_EQ(dialogs().asked()[0].title, "Velmora Aster");
    EXPECT_EQ(dialogs().asked()[0].buttons, MsgButtons::OK);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(frmMainLoaded()) << "the second copy never opens its window";
    EXPECT_TRUE(running.isHeld()) << "the running copy keeps its lock";
}

TEST_F(MainWindowEntryTest, TheFirstCopyTakesTheFolderAndOpensTheMainWindow) {
    // Cleared so the check below shows that Main sets it from the program folder.
    AppPath.clear();

    Main();

    EXPECT_TRUE(dialogs().asked().empty()) << dialogs().texts().join(" | ").toStdString();
    EXPECT_EQ(ends, 0);
    ASSERT_TRUE(frmMainLoaded());
    EXPECT_TRUE(frmMain().Visible());
    EXPECT_EQ(AppPath, folder());
    // Main copies the platform's twips per pixel into the globals.
    EXPECT_EQ(TwipsPerPixelX, float(platform::twipsPerPixelX()));
    EXPECT_EQ(TwipsPerPixelY, float(platform::twipsPerPixelY()));
    EXPECT_EQ(frmMain().Width(), 12000) << "the test screen is a small one";
    EXPECT_EQ(frmMain().Height(), 9000);
    // A new instance cannot take the folder while the program started by Main holds it.
    platform::SingleInstance second;
    EXPECT_FALSE(second.tryAcquire(folder())) << "a later copy in this folder is refused";

    // Another program folder is another program: it is not blocked by this one.
    platform::destroyAllForms();
    QTemporaryDir other;
    platform::SingleInstance elsewhere;
    EXPECT_TRUE(elsewhere.tryAcquire(other.path()));
}

// The block runs a full Main from a temporary folder, and the refusal that follows depends only on
// the lock held on the fixture's own folder.
TEST_F(MainWindowEntryTest, EachProgramFolderHasItsOwnCopy) {
    // A copy started earlier from another folder holds that folder only.
    {
        QTemporaryDir earlier;
        platform::setProgramFolder(earlier.path());
        dialogs().setAutoAcknowledge(true); // that folder has no preferences
        Main();
        ASSERT_TRUE(frmMainLoaded());
        platform::destroyAllForms();
        // Auto-acknowledge is turned off and the record is cleared, so the checks below count only
        // the boxes from the second Main.
        dialogs().setAutoAcknowledge(false);
        dialogs().clear();
    }
    platform::setProgramFolder(folder());
    platform::SingleInstance running;
    ASSERT_TRUE(running.tryAcquire(folder()));
    dialogs().answer(MsgResult::OK);

    Main();

    EXPECT_EQ(dialogs().texts(), QStringList{"Another instance of this application is already running."});
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(frmMainLoaded());
}

TEST_F(MainWindowEntryTest, TheProgramFolderEndsInExactlyOneSlash) {
    // folder() ends in a slash, so chopping one character gives the folder without it.
    const QString plain = folder().chopped(1);
    const struct {
        QString chosen;
        QString appPath;
    } cases[] = {
        {plain, plain + "/"}, {plain + "/", plain + "/"}, {"/", "/"}, // a program folder at the root
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen.toStdString());
        platform::setProgramFolder(c.chosen);
        AppPath.clear();
        InitializeGlobals();
        EXPECT_EQ(AppPath, c.appPath);
        // InitializeGlobals sets the date with no time; the test of dates from the clock shows
        // that the full start later sets TodaysDate to the date with its time.
        EXPECT_EQ(TodaysDate, dateSerial(2010, 3, 15)) << "the day, without its time";
    }
}

// ---- Close ----

class MainWindowCloseTest : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        // The end goes into the same log as the windows' close requests, so one sequence shows
        // whether the program ended after every window.
        platform::setEndHandler([this] { log.push_back("End"); });
    }

    // The main window shown, with two further windows opened after it.
    FrmMain& startWithTwoWindows() {
        FrmMain& f = frmMain();
        f.Show();
        first = new NotingWindow("frmFirst", log);
        second = new NotingWindow("frmSecond", log);
        return f;
    }

    std::vector<QString> log;
    // Kept so a test can set keepOpen or fails on a window after it has been opened.
    NotingWindow* first = nullptr;
    NotingWindow* second = nullptr;
};

TEST_F(MainWindowCloseTest, WithNothingChangedEveryWindowGoesLastOpenedFirstThenTheProgramEnds) {
    FrmMain& f = startWithTwoWindows();

    f.window()->close();

    EXPECT_TRUE(dialogs().asked().empty()) << dialogs().texts().join(" | ").toStdString();
    EXPECT_EQ(log, (std::vector<QString>{"frmSecond", "frmFirst", "End"}));
    EXPECT_FALSE(frmMainLoaded());
    // No form is left loaded once the program ends.
    EXPECT_TRUE(platform::loadedForms().empty());
}

TEST_F(MainWindowCloseTest, CancelAtTheIconsQuestionKeepsTheProgramRunningAndALaterCloseAsksAgain) {
    FrmMain& f = startWithTwoWindows();
    IconsChanged = true;
    std::vector<bool> closingWhileAsked;
    dialogs().onAsk = [&](const platform::ScriptedDialogService::Asked&) {
        // Records whether the program counted itself as closing while the question was shown.
        closingWhileAsked.push_back(ClosingProgram);
    };
    dialogs().answer(MsgResult::Cancel);

    f.window()->close();

    ASSERT_EQ(dialogs().asked().size(), 1u);
    EXPECT_EQ(dialogs().asked()[0].text, "Monthly Icons have been changed. Do you want to save those changes?");
    EXPECT_EQ(dialogs().asked()[0].buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(closingWhileAsked, std::vector<bool>{true});
    EXPECT_TRUE(log.empty()) << "no window was asked to close and the program did not end";
    ASSERT_TRUE(frmMainLoaded());
    EXPECT_TRUE(f.window()->isVisible());
    // Six forms stay loaded: the main window, two marker editors loaded unseen, the year view and
    // the two extra windows.
    EXPECT_EQ(platform::loadedForms().size(), 6u)
        << "the main window, the two marker editors loaded unseen, the year view and the two others";
    EXPECT_FALSE(ClosingProgram);
    EXPECT_FALSE(CancelPressed);
    EXPECT_TRUE(IconsChanged) << "the icons are still unsaved";

    dialogs().answer(MsgResult::Cancel);
    f.window()->close();
    // After Cancel the close state is cleared, so the next close asks the same question again.
    EXPECT_EQ(dialogs().asked().size(), 2u) << "the close was forgotten, so it asks again";
    EXPECT_TRUE(frmMainLoaded());

    // No lets the close go through without saving.
    dialogs().answer(MsgResult::No);
    f.window()->close();
    EXPECT_EQ(dialogs().asked().size(), 3u);
    EXPECT_EQ(log, (std::vector<QString>{"frmSecond", "frmFirst", "End"}));
    EXPECT_FALSE(frmMainLoaded());
}

TEST_F(MainWindowCloseTest, NoAtTheIconsQuestionDropsTheIconsAndTheTemplateAndCloses) {
    FrmMain& f = startWithTwoWindows();
    IconsChanged = true;
    TemplateMode = true;
    dialogs().answer(MsgResult::No);

    // Unloading through the control-menu mode follows the same close path as closing the window
    // and returns true when the unload goes through.
    EXPECT_TRUE(platform::Unload(f, platform::UnloadMode::ControlMenu));

    EXPECT_EQ(dialogs().asked().size(), 1u);
    EXPECT_FALSE(IconsChanged);
    EXPECT_FALSE(TemplateMode);
    EXPECT_FALSE(CancelPressed);
    EXPECT_EQ(log, (std::vector<QString>{"frmSecond", "frmFirst", "End"}));
    EXPECT_FALSE(frmMainLoaded());
}

// The icons are asked about before the notes, and Cancel at the icons stops before the notes are
// asked about. The notes are asked about only when their editor is open and changed. No to the
// icons clears IconsChanged even when Cancel at the notes then keeps the program open.
TEST_F(MainWindowCloseTest, TheQuestionsAboutIconsAndTheOpenNoteDecideTheClose) {
    const QString icons = "Monthly Icons have been changed. Do you want to save those changes?";
    const QString notes = "The Notes have been changed. Do you want to save those changes?";
    struct Case {
        const char* name;
        bool iconsChanged, notesOpen, notesChanged;
        std::vector<MsgResult> answers;
        QStringList asked;
        bool closes;
        bool iconsChangedAfter;
    };
    const Case cases[] = {
        {"notes editor open but unchanged", false, true, false, {}, {}, true, false},
        {"a changed note, No", false, true, true, {MsgResult::No}, {notes}, true, false},
        {"a changed note, Cancel", false, true, true, {MsgResult::Cancel}, {notes}, false, false},
        {"both changed, Cancel at the icons", true, true, true, {MsgResult::Cancel}, {icons}, false, true},
        {"both changed, No then Cancel",
         true,
         true,
         true,
         {MsgResult::No, MsgResult::Cancel},
         {icons, notes},
         false,
         false},
        {"both changed, No to both", true, true, true, {MsgResult::No, MsgResult::No}, {icons, notes}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::destroyAllForms();
        ResetProgramState();
        AppPath = folder();
        // The dialog record and the log are cleared for each case, so only this case's boxes and
        // closes are compared.
        dialogs().clear();
        log.clear();
        FrmMain& f = startWithTwoWindows();
        IconsChanged = c.iconsChanged;
        NotesFormOpen = c.notesOpen;
        NotesChanged = c.notesChanged;
        // The answers are queued in order, one for each question that is expected.
        for (MsgResult r : c.answers)
            dialogs().answer(r);

        f.window()->close();

        EXPECT_EQ(dialogs().texts(), c.asked);
        // No answer is left over, so no expected question went unasked.
        EXPECT_EQ(dialogs().pending(), 0);
        EXPECT_EQ(frmMainLoaded(), !c.closes);
        EXPECT_EQ(IconsChanged, c.iconsChangedAfter);
        EXPECT_FALSE(CancelPressed);
        if (c.closes) {
            EXPECT_EQ(log, (std::vector<QString>{"frmSecond", "frmFirst", "End"}));
        } else {
            EXPECT_TRUE(log.empty());
            EXPECT_FALSE(ClosingProgram);
            EXPECT_TRUE(f.window()->isVisible());
        }
    }
}

// The raise in the second window does not stop frmFirst from being asked or the program from
// ending.
TEST_F(MainWindowCloseTest, AWindowThatFailsToCloseDoesNotKeepTheProgramFromEnding) {
    FrmMain& f = startWithTwoWindows();
    second->fails = true;

    f.window()->close();

    EXPECT_EQ(log, (std::vector<QString>{"frmSecond", "frmFirst", "End"}));
    EXPECT_FALSE(frmMainLoaded());
}

// frmSecond is closed, then frmFirst cancels, and the program does not end.
TEST_F(MainWindowCloseTest, AWindowThatKeepsItselfOpenStopsTheShutdown) {
    FrmMain& f = startWithTwoWindows();
    first->keepOpen = true;

    f.window()->close();

    // The later window went; the one that kept itself open stopped the shutdown before the program ended.
    EXPECT_EQ(log, (std::vector<QString>{"frmSecond", "frmFirst"}));
    ASSERT_TRUE(frmMainLoaded());
    EXPECT_TRUE(f.window()->isVisible());
    EXPECT_FALSE(ClosingProgram);
    // Five forms stay loaded: the main window, the two marker editors, the year view and the
    // window that stayed open.
    EXPECT_EQ(platform::loadedForms().size(), 5u)
        << "the main window, the two marker editors, the year view and the one that stayed";

    first->keepOpen = false;
    f.window()->close();
    // Only frmFirst is asked this time, because frmSecond was already closed on the first attempt.
    EXPECT_EQ(log, (std::vector<QString>{"frmSecond", "frmFirst", "frmFirst", "End"}));
    EXPECT_FALSE(frmMainLoaded());
}
