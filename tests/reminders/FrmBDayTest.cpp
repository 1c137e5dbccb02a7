/*
 * Drives the birthday manager window, and two functions it relies on, BirthdayDisplayName and
 * AgeInYears. Each fixture case writes Birthdays.dat, starts the main window so the birthdays are
 * read, opens the manager, then types and clicks. It then checks the file's lines, the manager's
 * three lists and the dialog texts. A file line holds day/month, a notice field set by the chosen
 * option, the name, and a four-digit year or "****" when the age is not remembered. lstData[0]
 * holds the lines ordered day first, lstData[1] the pending rows and lstData[2] the shown rows
 * with the last name first. Clicking a shown row loads its entry into txt[0] and txt[1] and clears
 * NewEntry. The clock reads 15 March 2010.
 */
#include "reminders/FrmBDay.h"

#include "base/ShellState.h"
#include "platform/core/Clock.h"
#include "platform/core/Dates.h"
#include "platform/forms/Form.h"
#include "platform/forms/Printer.h"
#include "platform/forms/RecordingPrinter.h"
#include "reminders/BirthdayStore.h"
#include "reminders/BirthdayTestSupport.h"
#include "reminders/RemindersState.h"
#include "shell/FrmMain.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QTest>

using platform::dateSerial;
using platform::MsgResult;

namespace {

// Every shown and pending row ends with three tabs, the character of code 224 and then the row's
// index into the master list.
const QString Tail3 = QString(3, QChar('\t')) + platform::chr(224);

// ProgramFixture provides the files, the clock and the dialog recorder; this fixture adds the
// manager helpers.
class FrmBDayTest : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        // Plain messages close by themselves, so each case queues answers only for questions.
        dialogs().setAutoAcknowledge(true);
    }
    // The program started with these birthdays, then the manager opened.
    FrmBDay& open(const QStringList& lines) {
        // An empty list writes no file, so the program starts with no birthdays.
        if (!lines.isEmpty()) writeFile("Birthdays.dat", birthdayFile(lines));
        // The main window must start first: it reads the birthdays the manager then lists.
        frmMain();
        FrmBDay& f = frmBDay();
        // Messages from startup are dropped, so only the manager's own dialogs are compared.
        dialogs().clear();
        return f;
    }
    // txt[0] is the name box and txt[1] the date box.
    void type(FrmBDay& f, const QString& name, const QString& date) {
        f.txt[0].setText(name);
        f.txt[1].setText(date);
    }
    // The row of the shown list whose text begins with `shown`.
    static int row(FrmBDay& f, const QString& shown) {
        for (int i = 0; i < f.lstData[2].ListCount(); ++i)
            if (f.lstData[2].List(i).startsWith(shown)) return i;
        ADD_FAILURE() << "no row " << shown.toStdString();
        return -1;
    }
    QByteArray file() const { return readFile("Birthdays.dat"); }
};

// ---------------------------------------------------------------------------------------------------------
// Saving an entry

struct SaveCase {
    // One save case: the typed fields, the age box, the option index, and the expected line or the
    // refusal message.
    const char* name;
    const char* typedName;
    const char* typedDate;
    bool rememberAge;
    int option;
    const char* line; // the file's line, or the message when refused
    bool refused;
};

void PrintTo(const SaveCase& c, std::ostream* os) {
    *os << c.name;
}

class FrmBDaySaveTest : public FrmBDayTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(FrmBDaySaveTest, StoresTheEntryOrSaysWhatIsMissing) {
    const SaveCase c = GetParam();
    FrmBDay& f = open({});
    type(f, QString::fromLatin1(c.typedName), QString::fromLatin1(c.typedDate));
    f.chkRememberAge->setValue(c.rememberAge ? 1 : 0);
    // The option chosen sets the notice field. Going by the cases, option 0 gives -1, 1 gives 00,
    // 2 gives 01, 3 gives 03, 5 gives 07 and 6 gives 10.
    f.optNotify[c.option].setValue(true);
    f.cmdSave->click();
    if (c.refused) {
        EXPECT_EQ(dialogs().texts(), QStringList{QString::fromLatin1(c.line)});
        EXPECT_FALSE(exists("Birthdays.dat"));
        // A refused save writes no file and keeps the typed name for the person to mend.
        EXPECT_EQ(f.txt[0].Text(), QString::fromLatin1(c.typedName));
    } else {
        EXPECT_EQ(file(), QByteArray(c.line) + "\r\n");
        // A saved entry clears the boxes and leaves the window ready for a new entry.
        EXPECT_EQ(f.txt[0].Text(), "");
        EXPECT_TRUE(f.NewEntry);
    }
}

// The cases show that the name is trimmed. "80" becomes 1980 and a four-digit year is kept.
// Without the age box the year is "****", and a day and month alone take the current year, 2010. A
// day the month lacks is refused, a starred year counts as no date, and 29 February is refused.
INSTANTIATE_TEST_SUITE_P(
    Birthdays, FrmBDaySaveTest,
    ::testing::Values(
        SaveCase{"TwoDigitYearWithTheDefaultNotice", "  John Doe  ", "25/12/80", true, 5, "25/12:07:John Doe:1980",
                 false},
        SaveCase{"AgeNotRemembered", "John Doe", "25/12/80", false, 5, "25/12:07:John Doe:****", false},
        SaveCase{"DayAndMonthAloneIsThisYear", "Ann", "25/12", true, 0, "25/12:-1:Ann:2010", false},
        SaveCase{"FourDigitYearAsTyped", "Old", "25/12/1925", true, 6, "25/12:10:Old:1925", false},
        SaveCase{"SameDayNotice", "Ann", "5/3/79", true, 1, "05/03:00:Ann:1979", false},
        SaveCase{"TwentyEighthOfFebruary", "Feb", "28/02/80", true, 2, "28/02:01:Feb:1980", false},
        SaveCase{"FirstOfMarch", "Mar", "01/03/80", true, 3, "01/03:03:Mar:1980", false},
        SaveCase{"BlankName", "   ", "25/12/80", true, 5, "Please enter a name in the box provided.", true},
        SaveCase{"NoDate", "Ann", "", true, 5, "Please enter a date.", true},
        SaveCase{"DayTheMonthLacks", "Ann", "31/04/80", true, 5, "Please enter a date.", true},
        SaveCase{"StarredYearIsNoDate", "Ann", "25/12/**", true, 5, "Please enter a date.", true},
        SaveCase{
            "LeapDay", "Leap", "29/02/80", true, 5,
            "February 29 cannot be entered as a valid date (Leap Year only). Please\r\nenter either February 28 or "
            "March 1. We apologize for the inconvenience.",
            true}),
    [](const ::testing::TestParamInfo<SaveCase>& i) { return std::string(i.param.name); });

// The first save of a new list asks nothing; each later save confirms with "Birthdays Updated.".
TEST_F(FrmBDayTest, FirstSaveIsSilentTheNextConfirmsAndClosingSaysTheViewsFollowLater) {
    FrmBDay& f = open({});
    type(f, "Ann", "01/02/80");
    f.cmdSave->click();
    EXPECT_TRUE(dialogs().asked().empty());
    type(f, "Bob", "03/04/81");
    f.mnuFileSave->click();
    EXPECT_EQ(dialogs().texts(), QStringList{"Birthdays Updated."});
    EXPECT_EQ(file(), "01/02:07:Ann:1980\r\n03/04:07:Bob:1981\r\n");
    // Shown rows put the name and the full date first, then the tail and the master index: Ann is
    // 0 and Bob is 1.
    EXPECT_EQ(rowsOf(f.lstData[2]), (QStringList{"Ann - 01/02/1980" + Tail3 + "0", "Bob - 03/04/1981" + Tail3 + "1"}));

    dialogs().clear();
    // Unload returns true when the window closes. The closing message says the calendar changes
    // come later, and QuietBirthdaySave is false afterwards.
    ASSERT_TRUE(platform::Unload(f));
    EXPECT_EQ(dialogs().texts(),
              QStringList{"Birthday List Saved. Changes will be reflected in your next calendar view."});
    EXPECT_FALSE(QuietBirthdaySave);
}

TEST_F(FrmBDayTest, ClickingAnEntryShowsItAndSaveReplacesItThenAddsAfresh) {
    // The file is given in its own order; the master list orders it day first, so Kai, Old, then
    // John Doe.
    FrmBDay& f = open({"25/12:03:John Doe:1980", "01/01:-1:Kai:****", "05/05:07:Old:1925"});
    f.lstData[2].clickItem(row(f, "Doe, John"));
    EXPECT_EQ(f.txt[0].Text(), "John Doe");
    EXPECT_EQ(f.txt[1].Text(), "25/12/80");
    // Born on 25/12/1980, John Doe is 29 on 15/03/2010. The notice field 03 turns on option 3.
    EXPECT_EQ(f.lblAge->Caption(), "Age = 29");
    EXPECT_EQ(f.chkRememberAge->Value(), 1);
    EXPECT_TRUE(f.optNotify[3].Value());
    EXPECT_FALSE(f.NewEntry);

    f.txt[0].setText("John Dough");
    f.cmdSave->click();
    // Saving an entry that was clicked replaces it, and the file is rewritten in master order.
    EXPECT_EQ(file(), "01/01:-1:Kai:****\r\n05/05:07:Old:1925\r\n25/12:03:John Dough:1980\r\n");
    EXPECT_TRUE(f.NewEntry);

    // A date shown by the program keeps its century when the person leaves it alone.
    f.lstData[2].clickItem(row(f, "Old"));
    // The program shows 1925 as "25"; a save that leaves the date alone keeps the century and
    // stores 1925.
    EXPECT_EQ(f.txt[1].Text(), "05/05/25");
    EXPECT_EQ(f.lblAge->Caption(), "Age = 84");
    f.txt[0].setText("Older");
    f.cmdSave->click();
    EXPECT_TRUE(file().contains("05/05:07:Older:1925\r\n"));
    EXPECT_FALSE(file().contains("Old:"));

    // Without a year: no age, and the shown date is no date to save.
    f.lstData[2].clickItem(row(f, "Kai"));
    // With "****" the box shows "**" as the year, the age is NA and the age box is off; the field
    // -1 turns on option 0.
    EXPECT_EQ(f.txt[1].Text(), "01/01/**");
    EXPECT_EQ(f.lblAge->Caption(), "Age = NA");
    EXPECT_EQ(f.chkRememberAge->Value(), 0);
    EXPECT_TRUE(f.optNotify[0].Value());
    dialogs().clear();
    f.cmdSave->click();
    EXPECT_EQ(dialogs().texts(), QStringList{"Please enter a date."});
    f.txt[1].setText("01/01");
    f.cmdSave->click();
    EXPECT_TRUE(file().contains("01/01:-1:Kai:****\r\n"));
    EXPECT_EQ(file().count("Kai"), 1);
}

TEST_F(FrmBDayTest, SwitchingTheViewStartsANewEntry) {
    FrmBDay& f = open({"25/12:07:John Doe:1980"});
    f.lstData[2].clickItem(0);
    ASSERT_FALSE(f.NewEntry);
    // Changing the view drops the selection, so the next save adds instead of replacing John Doe.
    f.mnuViewAll->click();
    EXPECT_TRUE(f.NewEntry);
    type(f, "Ann", "01/02/80");
    f.cmdSave->click();
    EXPECT_EQ(file(), "01/02:07:Ann:1980\r\n25/12:07:John Doe:1980\r\n");
}

TEST_F(FrmBDayTest, DeleteAsksOnlyAboveOneRowAndRemovesTheLastEntrysFile) {
    FrmBDay& f = open({"01/02:07:Ann:1980", "03/04:07:Bob:1980", "05/06:07:Cy:1980"});
    // Delete with nothing selected says so and changes nothing.
    f.cmdDelete->click();
    EXPECT_EQ(dialogs().texts(), QStringList{"Nothing selected to delete."});

    dialogs().clear();
    f.lstData[2].clickItem(row(f, "Bob"));
    // A single selected row is deleted without a question.
    f.cmdDelete->click();
    EXPECT_TRUE(dialogs().asked().empty());
    EXPECT_EQ(file(), "01/02:07:Ann:1980\r\n05/06:07:Cy:1980\r\n");

    // Both clicks leave their rows selected, so the next Delete finds two items.
    f.lstData[2].clickItem(0);
    f.lstData[2].clickItem(1);
    dialogs().answer(MsgResult::No);
    // No keeps both entries: the master list still holds 2.
    f.cmdDelete->click();
    ASSERT_EQ(dialogs().asked().size(), 1u);
    EXPECT_EQ(dialogs().asked()[0].text, "Are you sure you want to delete these multiple items?");
    EXPECT_EQ(dialogs().asked()[0].title, "Preparing to Delete Multiple Items");
    EXPECT_EQ(dialogs().asked()[0].buttons, platform::MsgButtons::YesNo);
    EXPECT_EQ(f.lstData[0].ListCount(), 2);

    dialogs().answer(MsgResult::Yes);
    // Yes deletes both. With no entries left the file is removed, every list empties and the main
    // window's tooltip follows.
    f.cmdDelete->click();
    EXPECT_FALSE(exists("Birthdays.dat"));
    for (int k = 0; k <= 2; ++k)
        EXPECT_EQ(f.lstData[k].ListCount(), 0) << k;
    EXPECT_EQ(frmMain().imgBDay[0].ToolTipText(), "No Birthdays Pending");
}

TEST_F(FrmBDayTest, AFailedWriteKeepsTheOldListAndTheTypedFields) {
    FrmBDay& f = open({"01/02:07:Ann:1980"});
    // A read-only Birthdays.dat makes the save fail with the report "SaveBirthdays: 75".
    QFile::setPermissions(path("Birthdays.dat"), QFile::ReadOwner);
    type(f, "Bob", "03/04/81");
    f.cmdSave->click();
    EXPECT_EQ(reportsIn(dialogs()), QStringList{"SaveBirthdays: 75"});
    EXPECT_EQ(file(), "01/02:07:Ann:1980\r\n");
    EXPECT_EQ(shownRowsOf(f.lstData[2]), QStringList{"Ann - 01/02/1980"});
    EXPECT_EQ(f.txt[0].Text(), "Bob");
    EXPECT_EQ(f.txt[1].Text(), "03/04/81");
    // After the failure QuietBirthdaySave stays true and ListChanged stays false. The file, the
    // list and the typed fields keep their content.
    EXPECT_TRUE(QuietBirthdaySave);
    EXPECT_FALSE(f.ListChanged);
    // Write access is given back so the fixture can clean up the file.
    QFile::setPermissions(path("Birthdays.dat"), QFile::ReadOwner | QFile::WriteOwner);
}

TEST_F(FrmBDayTest, OpensOnThePendingBirthdaysWhenThereAreAny) {
    // Today is 15 March 2010.
    FrmBDay& f = open({"20/03:07:Zed:1980", "16/03:07:Amy:1980", "01/06:07:June:1980"});
    EXPECT_EQ(f.Caption(), "Birthday Management - Viewing Pending");
    EXPECT_TRUE(ShowUpcomingBirthdaysOnly);
    // The pending lines follow their birthdays into the master list's order.
    EXPECT_EQ(shownRowsOf(f.lstData[2]), (QStringList{"Amy - 16/03/1980", "Zed - 20/03/1980"}));
    EXPECT_EQ(f.lstData[0].ListCount(), 3);
    // Pending rows are day/month, a tab, the name, the tail and the master index.
    EXPECT_EQ(rowsOf(f.lstData[1]), (QStringList{"16/03\tAmy" + Tail3 + "1", "20/03\tZed" + Tail3 + "2"}));

    f.mnuViewAll->click();
    EXPECT_EQ(f.Caption(), "Birthday Management - Viewing All");
    EXPECT_EQ(f.lstData[2].ListCount(), 3);
    f.mnuViewUpcoming->click();
    EXPECT_EQ(f.lstData[2].ListCount(), 2);
    platform::Unload(f);

    // Nothing pending any more: the next opening shows everything.
    setNow(dateSerial(2010, 7, 1) + 0.5);
    ReadBirthdays();
    FrmBDay& again = frmBDay();
    EXPECT_EQ(again.Caption(), "Birthday Management - Viewing All");
    EXPECT_EQ(again.lstData[2].ListCount(), 3);
}

TEST_F(FrmBDayTest, ListsRunByNameWithoutRegardToCaseAndTheMasterByDayFirst) {
    // The rows run by the shown name, ignoring case: "doe, anne" falls between Bertà and Doe,
    // Jane. The two identical John Doe entries stay as two rows.
    FrmBDay& f =
        open({"05/01:07:John Doe:1980", "04/12:07:Jane Doe:****", "06/06:07:anne doe:1980", "07/07:07:Tom Able:1980",
              "08/08:07:John Doe:1980", "08/08:07:John Doe:1980", QString::fromUtf8("09/09:07:Luca Bert\u00e0:1980")});
    EXPECT_EQ(shownRowsOf(f.lstData[2]),
              (QStringList{"Able, Tom - 07/07/1980", QString::fromUtf8("Bert\u00e0, Luca - 09/09/1980"),
                           "doe, anne - 06/06/1980", "Doe, Jane - 04/12", "Doe, John - 05/01/1980",
                           "Doe, John - 08/08/1980", "Doe, John - 08/08/1980"}));
    // The master list orders by the day first: "04/12" comes before "05/01" even though December
    // follows January.
    EXPECT_EQ(f.lstData[0].List(0), "04/12:07:Jane Doe:****");
    EXPECT_EQ(f.lstData[0].List(1), "05/01:07:John Doe:1980");
    // Every row leads to its own entry, a name holding the character of code 224 too.
    std::set<int> indices;
    // Each row, the duplicates and the name holding code 224 among them, must select a different
    // record index, so 7 in all.
    for (int r = 0; r < f.lstData[2].ListCount(); ++r) {
        f.lstData[2].clickItem(r);
        indices.insert(f.RecordIndex);
        // Line.mid(9) skips the date, the notice field and their colons, leaving the name up to
        // the next colon.
        EXPECT_EQ(BirthdayRecords.at(size_t(f.RecordIndex)).Line.mid(9).section(':', 0, 0), f.txt[0].Text()) << r;
    }
    EXPECT_EQ(indices.size(), 7u);
    // An entry with no year is shown with "**" as its year.
    EXPECT_EQ(f.BirthDateTexts.at(0), "04/12/**");
}

TEST_F(FrmBDayTest, ADamagedLineIsReportedYetStaysListedAndDeletable) {
    // The second line's notice field "xx" is no number.
    writeFile("Birthdays.dat", "01/02:07:Ann:1980\r\n15/03:xx:Bad:1980\r\n");
    frmMain();
    ReadBirthdays();
    dialogs().clear();
    FrmBDay& f = frmBDay();
    // Both the reading and the filling of the lists report the damaged line, with code 13.
    EXPECT_EQ(reportsIn(dialogs()), (QStringList{"ReadBirthdays: 13", "LoadListBoxes: 13"}));
    ASSERT_EQ(f.lstData[2].ListCount(), 2);
    // The damaged entry is listed with a blank name, and its row can still be found and deleted.
    f.lstData[2].clickItem(row(f, "  - "));
    f.cmdDelete->click();
    EXPECT_EQ(file(), "01/02:07:Ann:1980\r\n");
}

// Shift with an arrow turns the neighbouring row's selection over, while the current row stays at
// 1.
TEST_F(FrmBDayTest, ShiftArrowsTurnTheNeighbourOverAndLeaveTheCurrentRow) {
    FrmBDay& f = open({"01/02:07:Ann:1980", "03/04:07:Bob:1980", "05/06:07:Cy:1980"});
    platform::ListBox& list = f.lstData[2];
    const auto selected = [&] {
        QString s;
        for (int r = 0; r < list.ListCount(); ++r)
            s += list.Selected(r) ? 'x' : '.';
        return s;
    };
    list.clickItem(1);
    ASSERT_EQ(selected(), ".x.");
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        const char* after;
    } steps[] = {{Qt::Key_Down, Qt::ShiftModifier, ".xx"},
                 {Qt::Key_Up, Qt::ShiftModifier, "xxx"},
                 {Qt::Key_Down, Qt::ShiftModifier, "xx."}};
    for (const auto& s : steps) {
        QTest::keyClick(list.list(), s.key, s.mods);
        EXPECT_EQ(selected(), QString(s.after));
        EXPECT_EQ(list.ListIndex(), 1);
    }
    // A click turns its row over too. At the last or the first row, Shift with an arrow changes
    // nothing.
    list.clickItem(2);
    QTest::keyClick(list.list(), Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(selected(), "xxx");
    list.clickItem(0);
    QTest::keyClick(list.list(), Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(selected(), ".xx");

    // Clear deselects every row.
    f.cmdClear->click();
    EXPECT_EQ(selected(), "...");
}

TEST_F(FrmBDayTest, LeavingTheDateBoxOnANonDateWarnsButLetsTheFocusGo) {
    FrmBDay& f = open({});
    f.Show();
    // Leaving the date box needs real focus moves, and so an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.window()));
    f.txt[1].SetFocus();
    // "25/13" is no date: leaving the box warns once, keeps the text and lets the focus move on.
    f.txt[1].setText("25/13");
    f.txt[0].SetFocus();
    EXPECT_EQ(dialogs().texts(), QStringList{"Invalid Date"});
    EXPECT_EQ(f.txt[1].Text(), "25/13");

    // The focus the save puts back into the name box is no leave of the date box.
    dialogs().clear();
    // The save puts the focus back in the name box, and that move gives no date warning.
    f.txt[0].setText("Ann");
    f.txt[1].SetFocus();
    f.txt[1].setText("01/02/80");
    f.cmdSave->click();
    EXPECT_TRUE(dialogs().asked().empty());
    EXPECT_TRUE(f.txt[0].widget()->hasFocus());
}

// The file parts a line's fields at ":", so a name never takes one: typed or pasted, it is taken out where
// it came in, with a word to say why, and the whole name survives the next reading and the next edit.
TEST_F(FrmBDayTest, AColonTypedOrPastedIntoTheNameIsRefusedThereAndTheNameStaysWhole) {
    const QString refused = "A name cannot include a colon (:).";
    FrmBDay& f = open({});
    f.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.window()));
    f.txt[0].SetFocus();
    // Each colon is removed where it was typed, with the refusal message shown for it.
    QTest::keyClicks(f.txt[0].widget(), "Mary: Jane");
    EXPECT_EQ(f.txt[0].Text(), "Mary Jane");
    EXPECT_EQ(dialogs().texts(), QStringList{refused});
    // Typed between other letters, it leaves the caret where it stood.
    QTest::keyClick(f.txt[0].widget(), Qt::Key_Home);
    QTest::keyClicks(f.txt[0].widget(), "Dr:");
    QTest::keyClicks(f.txt[0].widget(), " ");
    EXPECT_EQ(f.txt[0].Text(), "Dr Mary Jane");
    // The pasted ":Smith:" goes in as "Smith"; one paste gives one message, making three in all.
    QApplication::clipboard()->setText(":Smith:");
    QTest::keyClick(f.txt[0].widget(), Qt::Key_End);
    QTest::keyClicks(f.txt[0].widget(), " ");
    QTest::keyClick(f.txt[0].widget(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f.txt[0].Text(), "Dr Mary Jane Smith");
    EXPECT_EQ(dialogs().texts(), QStringList({refused, refused, refused}));

    f.txt[1].SetFocus();
    QTest::keyClicks(f.txt[1].widget(), "01/02/80");
    dialogs().clear();
    f.cmdSave->click();
    // The whole name is stored and reads back unchanged when its row is clicked.
    EXPECT_EQ(file(), "01/02:07:Dr Mary Jane Smith:1980\r\n");
    f.lstData[2].clickItem(0);
    EXPECT_EQ(f.txt[0].Text(), "Dr Mary Jane Smith");
    // Option 6 sets the notice field to 10, and the edit replaces the entry without another
    // refusal.
    f.optNotify[6].setValue(true);
    f.cmdSave->click();
    EXPECT_EQ(file(), "01/02:10:Dr Mary Jane Smith:1980\r\n");
    EXPECT_EQ(dialogs().texts(), QStringList{"Birthdays Updated."}) << "no name was refused since";
}

TEST_F(FrmBDayTest, ItsShortcutsActInTheManagerAndNotInTheMainWindow) {
    FrmBDay& f = open({"01/02:07:Ann:1980"});
    f.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.window()));
    f.txt[0].SetFocus();
    // Ctrl+S runs the manager's save, which refuses the blank name.
    QTest::keyClick(f.txt[0].widget(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(dialogs().texts(), QStringList{"Please enter a name in the box provided."});

    f.lstData[2].clickItem(0);
    ASSERT_FALSE(f.NewEntry);
    // Ctrl+N starts a new entry and drops the selection, and Ctrl+U switches to the pending view.
    QTest::keyClick(f.txt[0].widget(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(f.NewEntry);
    EXPECT_EQ(f.lstData[2].SelCount(), 0);
    QTest::keyClick(f.txt[0].widget(), Qt::Key_U, Qt::ControlModifier);
    EXPECT_EQ(f.Caption(), "Birthday Management - Viewing Pending");
    // Ctrl+P prints the record; the main window's month print does not run.
    PrinterAvailable = true;
    f.txt[0].setText("Ann");
    QTest::keyClick(f.txt[0].widget(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(dynamic_cast<platform::RecordingPrinter&>(platform::Printer()).printed(),
              (QStringList{"Ann", "", "Age = NA"}));
}

TEST_F(FrmBDayTest, MarkingADayAsABirthdayStartsANewEntryAndKeepsTheShownPerson) {
    // Marking 5 March opens the manager on a new entry whose date box holds "05/03" only.
    ShowBirthdayManagerFor(dateSerial(2010, 3, 5));
    FrmBDay& f = frmBDay();
    EXPECT_TRUE(f.Visible());
    EXPECT_EQ(f.txt[1].Text(), "05/03");
    EXPECT_TRUE(f.NewEntry);

    f.txt[0].setText("Ann");
    f.txt[1].setText("01/02/80");
    f.cmdSave->click();
    f.lstData[2].clickItem(0);
    ASSERT_FALSE(f.NewEntry);
    // A second mark keeps the typed name, puts in the new day and starts a new entry.
    ShowBirthdayManagerFor(dateSerial(2010, 7, 9));
    EXPECT_EQ(f.txt[0].Text(), "Ann");
    EXPECT_EQ(f.txt[1].Text(), "09/07");
    EXPECT_TRUE(f.NewEntry);
    // A day and month alone are saved with the current year, 2010, so Ann gets a second line.
    f.cmdSave->click();
    EXPECT_EQ(file(), "01/02:07:Ann:1980\r\n09/07:07:Ann:2010\r\n");
}

TEST_F(FrmBDayTest, TheMainWindowOpensTheManagerFromItsIndicatorAndMenu) {
    FrmMain& main = frmMain();
    // The indicator and the menu each open and show the manager.
    main.imgBDay[0].Click();
    ASSERT_NE(frmBDayIfLoaded(), nullptr);
    EXPECT_TRUE(frmBDay().Visible());
    platform::Unload(frmBDay());
    ASSERT_TRUE(main.mnuManageBDays->click());
    EXPECT_TRUE(frmBDay().Visible());
}

TEST_F(FrmBDayTest, TheMainWindowsPendingListFollowsTheManagersChanges) {
    // The file in an order of its own, which the manager sorts when it opens.
    FrmBDay* f = nullptr;
    writeFile("Birthdays.dat", birthdayFile({"20/03:07:Zed:1980", "16/03:07:Amy:1980", "01/06:07:June:1980"}));
    FrmMain& main = frmMain();
    // lstBirthdays[1] is the main window's pending list; clicking a row shows its date in
    // lblBirthdayDate.
    platform::ListBox& pending = main.lstBirthdays[1];
    // Each pending name, clicked in the main window, with the date it shows.
    const auto shownDates = [&] {
        QStringList out;
        for (int r = 0; r < pending.ListCount(); ++r) {
            pending.clickItem(r);
            // Each row's name, the text before its first tab, is paired with the date label its
            // click shows.
            out << pending.List(r).section(QChar('\t'), 0, 0) + " " + main.lblBirthdayDate->Caption();
        }
        return out;
    };
    ASSERT_EQ(shownDates(), (QStringList{"Amy Date = 16/03/10", "Zed Date = 20/03/10"}));

    f = &frmBDay();
    EXPECT_EQ(shownDates(), (QStringList{"Amy Date = 16/03/10", "Zed Date = 20/03/10"}));

    // Bea on 18/03 is pending and takes her place by date between Amy and Zed.
    type(*f, "Bea", "18/03/85");
    f->cmdSave->click();
    EXPECT_EQ(shownDates(), (QStringList{"Amy Date = 16/03/10", "Bea Date = 18/03/10", "Zed Date = 20/03/10"}));

    f->lstData[2].clickItem(row(*f, "Amy"));
    f->cmdDelete->click();
    // Deleting Amy in the manager removes her from the main window's list at once.
    EXPECT_EQ(shownDates(), (QStringList{"Bea Date = 18/03/10", "Zed Date = 20/03/10"}));

    ASSERT_TRUE(platform::Unload(*f));
    // Closing the manager leaves the main window's list as it was.
    EXPECT_EQ(shownDates(), (QStringList{"Bea Date = 18/03/10", "Zed Date = 20/03/10"}));
}

TEST_F(FrmBDayTest, ADayAndMonthAloneWithTheAgeRememberedIsAgeZeroBeforeTheBirthday) {
    // Today is 15 March 2010: the birthday this year is still to come.
    FrmBDay& f = open({});
    for (const char* typed : {"25/12", "16/03"}) {
        type(f, "Ann", QString::fromLatin1(typed));
        f.cmdSave->click();
        f.lstData[2].clickItem(0);
        // A day and month alone are shown with the current year, "/10".
        EXPECT_EQ(f.txt[1].Text(), QString::fromLatin1(typed) + "/10");
        // The stored year is 2010 and the birthday has not yet come this year, so the age is 0 on
        // the screen and in print.
        EXPECT_EQ(f.lblAge->Caption(), "Age = 0") << typed;
        PrinterAvailable = true;
        f.mnuFilePrint->click();
        EXPECT_EQ(dynamic_cast<platform::RecordingPrinter&>(platform::Printer()).printed().last(), "Age = 0");
        f.cmdDelete->click();
        ASSERT_FALSE(exists("Birthdays.dat"));
    }
}

// ---------------------------------------------------------------------------------------------------------
// Names and ages

TEST(BirthdayDisplayNameTest, PutsTheLastNameFirstKeepingASuffixWithIt) {
    // The last word moves to the front with a comma. A suffix such as Jr., sr, II or III stays
    // with the last name, while names that only begin like a suffix, Iversen and Sroka, do not
    // count as one. A single word, or a word and a suffix, stays as it is, surrounding spaces are
    // trimmed, and an empty name gives one space.
    const struct {
        const char *name, *shown;
    } cases[] = {{"John Doe", "Doe, John"},
                 {"Mary Ann Doe", "Doe, Mary Ann"},
                 {"Jan van der Berg", "Berg, Jan van der"},
                 {"John Doe Jr.", "Doe Jr., John"},
                 {"John Doe, Jr.", "Doe, Jr., John"},
                 {"john doe sr", "doe sr, john"},
                 {"John Doe III", "Doe III, John"},
                 {"Ola Iversen", "Iversen, Ola"},
                 {"Ben Sroka", "Sroka, Ben"},
                 {"Kai", "Kai"},
                 {"Kai Jr", "Kai Jr"},
                 {"  Kai  ", "Kai"},
                 {"", " "},
                 {"John Doe II", "Doe II, John"}};
    for (const auto& c : cases)
        EXPECT_EQ(BirthdayDisplayName(QString::fromLatin1(c.name)), QString::fromLatin1(c.shown)) << c.name;
}

TEST(BirthdayAgeTest, GoesUpOnTheBirthdayItself) {
    // Each case gives the birth date, the day of reckoning and the expected age.
    const struct {
        // The age goes up on the birthday itself: 28 on 24/12/2009 and 29 on 25/12/2009 for a
        // birthday of 25/12/1980. Someone born today is 0.
        int by, bm, bd, ty, tm, td, age;
    } cases[] = {{1980, 12, 25, 2009, 12, 24, 28}, {1980, 12, 25, 2009, 12, 25, 29}, {1980, 3, 1, 2008, 2, 28, 27},
                 {1980, 3, 1, 2008, 2, 29, 28},    {1980, 3, 1, 2009, 3, 1, 29},     {1925, 5, 5, 2010, 3, 15, 84},
                 {2010, 3, 15, 2010, 3, 15, 0},    {1980, 2, 28, 2010, 2, 28, 30}};
    for (const auto& c : cases)
        EXPECT_EQ(AgeInYears(dateSerial(c.by, c.bm, c.bd), dateSerial(c.ty, c.tm, c.td)), c.age)
            << c.bd << "/" << c.bm << "/" << c.by << " on " << c.td << "/" << c.tm << "/" << c.ty;
}

} // namespace
