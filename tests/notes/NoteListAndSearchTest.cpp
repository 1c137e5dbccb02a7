/*
 * Tests the notes list and search windows against notes files that SetUp writes: three notes in
 * 2009 and one in 2010. The helpers listOf and search fill a window's month and year boxes, and
 * for a search also the phrase, then click its button, so every test drives the form the way a
 * user would. Results are read from list items, from the boxes that dialogs() records, from the
 * notes files, and from globals such as ThisYearsNotes, SelectedDate and SearchHistory. The cases
 * cover refusing a bad month or year, open and delete acting on the listed year, and how the
 * search treats case, line breaks and its history.
 */
#include "notes/NotesFixture.h"

#include "notes/FrmNoteList.h"
#include "notes/FrmSearch.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/Menu.h"

#include <QLineEdit>

using platform::Date;
using platform::dateSerial;
using platform::MsgButtons;
using platform::MsgResult;

namespace {

// Two characters that mark a line break inside a note's stored text; the search tests put it
// between "PLAN" and "plan again" to show a phrase cannot match across it.
const QString Break = QString(QChar(0xD5)) + QChar(0xD2);

} // namespace

class NoteListAndSearchTest : public NotesFixture {
protected:
    void SetUp() override {
        // The base set up runs first so the fixture's state is ready before any notes are written.
        NotesFixture::SetUp();
        // 2009: two notes in March, one in May; the view shows 2010, which has its own.
        writeNotes(2009, dayLine(dateSerial(2009, 3, 5), "Plans for spring") +
                             dayLine(dateSerial(2009, 3, 12), "Dentist") +
                             dayLine(dateSerial(2009, 5, 1), "PLAN" + Break + "plan again"));
        writeNotes(2010, dayLine(dateSerial(2010, 3, 17), "This year"));
        // With auto-acknowledge on, boxes that only inform, such as "Notes Saved", are answered
        // without a queued reply; a test that wants to answer one itself turns it off.
        dialogs().setAutoAcknowledge(true);
    }
    // Returns the single frmNoteList form, so repeated calls refill the same list that a test
    // keeps hold of.
    FrmNoteList& listOf(const QString& month, const QString& year) {
        FrmNoteList& f = frmNoteList();
        f.cmbMonth->setText(month);
        f.cmbYear->setText(year);
        f.cmdLoad->click();
        return f;
    }
    // The defaults cover all months of 2009, where the three notes are; the phrase is set last,
    // right before the click.
    FrmSearch& search(const QString& phrase, const QString& month = "All Months", const QString& year = "2009") {
        FrmSearch& f = frmSearch();
        f.cmbMonth->setText(month);
        f.cmbYear->setText(year);
        f.cmbPhrase->setText(phrase);
        f.cmdSearch->click();
        return f;
    }
};

TEST_F(NoteListAndSearchTest, TheMainWindowsCommandsShowBothWindows) {
    // Each menu click must report that it ran; the find command also carries Ctrl+F as its
    // shortcut.
    ASSERT_TRUE(frmMain().mnuManageNotes->click());
    ASSERT_TRUE(frmMain().mnuEditFind->click());
    EXPECT_EQ(frmMain().mnuEditFind->action()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F));
    EXPECT_TRUE(frmNoteList().Visible());
    EXPECT_EQ(frmNoteList().Caption(), "Notes Management");
    EXPECT_TRUE(frmSearch().Visible());
    EXPECT_EQ(frmSearch().Caption(), "Search for...");
    // Both open on all months of this year, 2008 onwards.
    const QStringList months = itemsOf(*frmNoteList().cmbMonth);
    // "All Months" comes first and is followed by the twelve months, 13 items in all.
    EXPECT_EQ(months.value(0), "All Months");
    EXPECT_EQ(months.value(1), "January");
    EXPECT_EQ(months.size(), 13);
    EXPECT_EQ(itemsOf(*frmSearch().cmbYear).value(0), "2008");
    EXPECT_EQ(itemsOf(*frmSearch().cmbYear).last(), "2020");
    EXPECT_EQ(frmNoteList().cmbYear->Text(), "2010");
    // The list opens on 2010 and shows its one note day first, as 17/03/10.
    EXPECT_EQ(itemsOf(frmNoteList().lst[0]), QStringList({"17/03/10"}));
}

TEST_F(NoteListAndSearchTest, TheListShowsAYearOrOneMonthDayFirstInDateOrder) {
    FrmNoteList& f = listOf("All Months", "2009");
    // Items are day/month/two-digit year in date order; March keeps two of the three 2009 notes.
    EXPECT_EQ(itemsOf(f.lst[0]), QStringList({"05/03/09", "12/03/09", "01/05/09"}));
    listOf("March", "2009");
    EXPECT_EQ(itemsOf(f.lst[0]), QStringList({"05/03/09", "12/03/09"}));
    // After the March list, SelectedDate is 1 January of the listed year, not a day in March.
    EXPECT_EQ(SelectedDate, dateSerial(2009, 1, 1));
    // June has no notes, so the list must come out empty rather than keep March's items.
    listOf("June", "2009");
    EXPECT_TRUE(itemsOf(f.lst[0]).isEmpty());
}

// A named month and year that the list must refuse; name becomes the case's suffix through the
// lambda in the instantiation.
struct BadChoice {
    const char* name;
    QString month, year;
};
// GoogleTest prints a parameter through this overload, so a failing case shows its name instead of
// raw bytes.
void PrintTo(const BadChoice& c, std::ostream* os) {
    *os << c.name;
}
class NoteListBadChoiceTest : public NoteListAndSearchTest, public ::testing::WithParamInterface<BadChoice> {};

// A good list is loaded first so the bad choice has something to leave alone: three items and
// ThisYearsNotes still on 2009 show nothing was reloaded.
TEST_P(NoteListBadChoiceTest, AMonthOrYearThatNamesNoneChangesNothing) {
    FrmNoteList& f = listOf("All Months", "2009");
    // Drops the boxes from the good load so boxes() holds only the refusal.
    dialogs().clear();
    f.cmbMonth->setText(GetParam().month);
    f.cmbYear->setText(GetParam().year);
    f.cmdLoad->click();
    EXPECT_EQ(boxes(), QStringList({"Invalid Date"}));
    EXPECT_EQ(itemsOf(f.lst[0]).size(), 3);
    EXPECT_EQ(ThisYearsNotes.year, 2009);
    // The search says the same and keeps its history as it was.
    dialogs().clear();
    search("plan", GetParam().month, GetParam().year);
    EXPECT_EQ(boxes(), QStringList({"Invalid Date"}));
    // A search that runs adds its phrase to SearchHistory, so an empty history shows this one was
    // refused before it ran.
    EXPECT_TRUE(SearchHistory.isEmpty());
}

// The cases are letters in the year, an empty year, a month name that does not exist, and "All
// Months" in lower case, which is refused like any unknown month.
INSTANTIATE_TEST_SUITE_P(Choices, NoteListBadChoiceTest,
                         ::testing::Values(BadChoice{"LettersForAYear", "All Months", "20x9"},
                                           BadChoice{"EmptyYear", "March", ""},
                                           BadChoice{"NoSuchMonth", "Marchember", "2009"},
                                           BadChoice{"AllMonthsSpelledOtherwise", "all months", "2009"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NoteListAndSearchTest, OpenSelectedNoteOpensTheListedDayOfTheListedYear) {
    FrmNoteList& f = listOf("March", "2009");
    // Auto-acknowledge is off so the "Nothing has been selected." box takes the queued OK and is
    // recorded.
    dialogs().setAutoAcknowledge(false);
    dialogs().answer(MsgResult::OK);
    f.cmdOpen[0].click();
    EXPECT_EQ(boxes(), QStringList({"Nothing has been selected."}));
    f.lst[0].clickItem(0);
    f.cmdOpen[0].click();
    ASSERT_TRUE(NotesFormOpen);
    // The list shows 05/03/09, but the stored key is month first, 03/05/09, so the note that opens
    // must be 5 March and not 3 May.
    EXPECT_EQ(frmNotes().Caption(), "Notes for March 05, 2009") << "the key 03/05/09 is 5 March";
    EXPECT_EQ(frmNotes().txtNotes->Text(), "Plans for spring");
}

// The list of another year, then a double-click on the shown year's day: the save files each year apart.
TEST_F(NoteListAndSearchTest, AfterTheListOfAnotherYearADaysSaveKeepsItsOwnYear) {
    // The bytes are kept to prove that saving a 2010 day leaves 2009's file alone, even though
    // 2009 was the last year loaded into ThisYearsNotes.
    const QByteArray year2009 = notesFile(2009);
    listOf("All Months", "2009");
    ASSERT_EQ(ThisYearsNotes.year, 2009);
    openDay(dateSerial(2010, 3, 18));
    frmNotes().txtNotes->setText("New");
    ASSERT_TRUE(frmNotes().mnuFileSave_Click());
    // The 2010 file must hold the old note and the new one in date order, the 17th before the
    // 18th.
    EXPECT_EQ(notesFile(2010), dayLine(dateSerial(2010, 3, 17), "This year") + dayLine(dateSerial(2010, 3, 18), "New"));
    EXPECT_EQ(notesFile(2009), year2009);
}

TEST_F(NoteListAndSearchTest, DeleteSelectedDeletesThatDayOnlyAndRefillsWithNothingSelected) {
    FrmNoteList& f = listOf("March", "2009");
    // Item 1 is 12/03/09, the Dentist note; the delete saves straight away with only a "Notes
    // Saved" box.
    f.lst[0].clickItem(1);
    dialogs().clear();
    f.cmdDelete[0].click();
    EXPECT_EQ(boxes(), QStringList({"Notes Saved"})) << "no confirmation";
    EXPECT_EQ(notesFile(2009), dayLine(dateSerial(2009, 3, 5), "Plans for spring") +
                                   dayLine(dateSerial(2009, 5, 1), "PLAN" + Break + "plan again"));
    EXPECT_EQ(itemsOf(f.lst[0]), QStringList({"05/03/09"}));
    // The refill leaves nothing selected, so the second delete below has nothing to act on and
    // says so.
    EXPECT_EQ(f.ListSelection, -1);
    dialogs().clear();
    f.cmdDelete[0].click();
    EXPECT_EQ(boxes(), QStringList({"Nothing has been selected."}));
}

// A view painted between "Check Now" and a delete puts its own year into the store; the delete still
// works on the listed year.
TEST_F(NoteListAndSearchTest, AViewClickBetweenCheckNowAndDeleteLeavesTheShownYearAlone) {
    const QByteArray year2010 = notesFile(2010);
    FrmNoteList& f = listOf("March", "2009");
    f.lst[0].clickItem(0);
    // Painting the 2010 year view loads 2010 into ThisYearsNotes while 5 March 2009 stays selected
    // in the list.
    SelectedDate = dateSerial(2010, 3, 15);
    Show1YearCalendar();
    ASSERT_EQ(ThisYearsNotes.year, 2010);
    f.cmdDelete[0].click();
    // The delete must take the note out of the 2009 file and leave 2010's bytes exactly as they
    // were.
    EXPECT_EQ(notesFile(2010), year2010);
    EXPECT_FALSE(notesFile(2009).contains("Plans"));
    EXPECT_TRUE(notesFile(2009).contains("Dentist"));
}

TEST_F(NoteListAndSearchTest, DeleteAllAsksThenDeletesTheListedMonthOnly) {
    FrmNoteList& f = listOf("March", "2009");
    dialogs().clear();
    // The first answer is No: exactly one Yes/No question is asked, and the list keeps both March
    // items.
    dialogs().answer(MsgResult::No);
    f.cmdDeleteAll[0].click();
    ASSERT_EQ(dialogs().asked().size(), 1u);
    EXPECT_EQ(dialogs().asked()[0].text, "You're about to delete all the files in the list. Continue?");
    EXPECT_EQ(dialogs().asked()[0].title, "Deleting All File in the List");
    EXPECT_EQ(dialogs().asked()[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(itemsOf(f.lst[0]).size(), 2);

    dialogs().answer(MsgResult::Yes);
    f.cmdDeleteAll[0].click();
    // After Yes, only May's note is left in 2009's file.
    EXPECT_EQ(notesFile(2009), dayLine(dateSerial(2009, 5, 1), "PLAN" + Break + "plan again"));
    EXPECT_TRUE(itemsOf(f.lst[0]).isEmpty());
    EXPECT_TRUE(boxes().contains("Notes Saved"));
}

TEST_F(NoteListAndSearchTest, DeleteAllOnAnEmptyYearStillWritesItsFile) {
    // 2012 has no notes, so the list starts empty; Delete All must still write an empty
    // 2012/Notes.dat and report the save.
    FrmNoteList& f = listOf("All Months", "2012");
    ASSERT_TRUE(itemsOf(f.lst[0]).isEmpty());
    dialogs().clear();
    dialogs().answer(MsgResult::Yes);
    f.cmdDeleteAll[0].click();
    EXPECT_TRUE(exists("2012/Notes.dat"));
    EXPECT_EQ(notesFile(2012), QByteArray());
    EXPECT_EQ(boxes().last(), "Notes Saved");
}

TEST_F(NoteListAndSearchTest, TheSearchIgnoresCaseNeverSpansALineBreakAndCountsEachDateOnce) {
    // "plan" matches "Plans for spring" and, ignoring case, both lines of 1 May; 1 May counts
    // once, which makes 2 dates.
    FrmSearch& f = search("plan");
    EXPECT_EQ(itemsOf(*f.lstResults), QStringList({"05/03/09", "01/05/09"}));
    EXPECT_EQ(boxes().last(), "Search Phrase appears on 2 dates.");
    search("plan", "May");
    // With only May searched, the singular message comes without a full stop.
    EXPECT_EQ(boxes().last(), "Search Phrase appears on 1 date");
    // "PLANplan" could only match across the Break, so nothing is found and the result list
    // empties.
    search("PLANplan");
    EXPECT_EQ(boxes().last(), "Search Phrase was not found.");
    EXPECT_TRUE(itemsOf(*f.lstResults).isEmpty());
    dialogs().clear();
    f.cmdOpen->click();
    EXPECT_EQ(boxes(), QStringList({"Nothing has been selected."}));
}

TEST_F(NoteListAndSearchTest, PhrasesJoinTheHistoryOnceEachAndComeBackWithTheWindow) {
    // After these five searches the history holds three entries: case keeps "Plan" and "plan"
    // apart, the padded "  plan " adds nothing new, an empty phrase is refused with a box, and an
    // empty entry ends the list.
    search("Plan");
    search("plan");
    search("  plan ");
    dialogs().clear();
    search("");
    EXPECT_EQ(boxes(), QStringList({"No phrase has been entered."}));
    search(" ");
    EXPECT_EQ(itemsOf(*frmSearch().cmbPhrase), QStringList({"Plan", "plan", ""}));
    EXPECT_EQ(SearchHistory, QStringList({"Plan", "plan", ""}));

    // Enter in the phrase box searches; the typed phrase is not put into the list by the box itself.
    FrmSearch& f = frmSearch();
    f.cmbPhrase->setText("Dentist");
    dialogs().clear();
    QTest::keyClick(f.cmbPhrase->combo()->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(boxes(), QStringList({"Search Phrase appears on 1 date"}));
    // "Dentist" is added once, by the search, after the three earlier entries.
    EXPECT_EQ(itemsOf(*f.cmbPhrase), QStringList({"Plan", "plan", "", "Dentist"}));

    // A fresh search window shows the last phrase again and all four history entries.
    Unload(f);
    EXPECT_EQ(frmSearch().cmbPhrase->Text(), "Dentist");
    EXPECT_EQ(itemsOf(*frmSearch().cmbPhrase).size(), 4);
}

TEST_F(NoteListAndSearchTest, ViewSelectedOpensTheNoteWithThePhraseSelectedUntilTheSearchCloses) {
    // "again" is found only on 1 May; opening it turns on SearchHighlight, enables the editor's
    // Edit menu and selects the phrase, and closing the search window turns SearchHighlight off.
    FrmSearch& f = search("again");
    f.lstResults->clickItem(0);
    f.cmdOpen->click();
    ASSERT_TRUE(NotesFormOpen);
    EXPECT_EQ(frmNotes().Caption(), "Notes for May 01, 2009");
    EXPECT_TRUE(SearchHighlight);
    EXPECT_TRUE(frmNotes().mnuEdit->Enabled());
    EXPECT_EQ(frmNotes().txtNotes->SelText(), "again");
    Unload(f);
    EXPECT_FALSE(SearchHighlight);
}
