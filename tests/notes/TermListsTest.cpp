/*
 * Exercises the frequent-terms lists as files and as a window: reading a .fut file into FUTTerms
 * and the list box, saving the sorted terms back, adding, editing, removing, clearing, making and
 * deleting lists, stepping with LoadNextFUTFile, picking from the list of files, and placing the
 * window. TermListsTest overrides the screen size to 1280 by 1024, and its open sets FUTFileName
 * before OpenFrequentTermsWindow reads it. Answers to prompts are queued on dialogs() before the
 * click that asks, and tests check the file bytes, the window's lists and the terms held in
 * memory.
 */
#include "base/ShellState.h"
#include "base/UserPreferences.h"
#include "core/CoreTestSupport.h"
#include "notes/FrmAddFUT.h"
#include "notes/FrmEditFUT.h"
#include "notes/FrmFUT.h"
#include "notes/NotesState.h"
#include "notes/modFUT.h"
#include "notes/modPreferences.h"
#include "platform/forms/Screen.h"
#include "shell/FrmMain.h"
#include "support/ProgramFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>
#include <string>

using platform::MsgResult;

namespace {

// Copies the rows a list box shows, in row order, for comparing with a QStringList.
QStringList itemsOf(const platform::ListBox& list) {
    QStringList r;
    for (int i = 0; i < list.ListCount(); ++i)
        r << list.List(i);
    return r;
}

// The terms held in memory, as a QStringList so they compare with the expected ones.
QStringList termsInMemory() {
    return QStringList(FUTTerms.begin(), FUTTerms.end());
}

// The terms window as a person opens it from the main window, on a screen wide enough for its own place.
class TermListsTest : public ProgramFixture {
protected:
    // The screen size is overridden after the base setup, wide enough for the window to take its
    // own rectangle; setAutoAcknowledge lets message boxes pass without a queued answer while
    // dialogs() still records their texts.
    void SetUp() override {
        ProgramFixture::SetUp();
        platform::setScreenSizeOverride(1280, 1024);
        dialogs().setAutoAcknowledge(true);
    }
    FrmFUT& open(const QString& list) {
        FUTFileName = list;
        OpenFrequentTermsWindow();
        return frmFUT();
    }
    // Matches three spellings of the extension, so a test can show that no second file differing
    // only in case was made.
    QStringList listFiles() const {
        return QDir(folder()).entryList({"*.fut", "*.FUT", "*.Fut"}, QDir::Files, QDir::Name);
    }
};

struct ReadCase {
    std::string name;
    QByteArray bytes;
    QStringList terms;
};
void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

class ListFileReadingTest : public TermListsTest, public ::testing::WithParamInterface<ReadCase> {};

// Besides the terms, the caption is the file name without its extension and no message appears.
TEST_P(ListFileReadingTest, TermsAreTheLinesInFileOrder) {
    writeFile("Work.fut", GetParam().bytes);
    FrmFUT& f = open("Work.fut");
    EXPECT_EQ(termsInMemory(), GetParam().terms);
    EXPECT_EQ(f.Caption(), "Work");
    EXPECT_EQ(f.lstFUT->ListCount(), GetParam().terms.size());
    EXPECT_TRUE(dialogs().asked().empty());
}

// Lines end at "\r\n" or a lone "\r", a lone "\n" stays inside its term, a final line end adds no
// empty term, and terms keep file order. In CodePageBytes a byte above 127 is read through the
// code page, not as UTF-8.
INSTANTIATE_TEST_SUITE_P(Files, ListFileReadingTest,
                         ::testing::Values(ReadCase{"TwoTerms", "a\r\nb", {"a", "b"}},
                                           ReadCase{"FinalLineEndAddsNone", "a\r\nb\r\n", {"a", "b"}},
                                           ReadCase{"EmptyLineIsAnEmptyTerm", "a\r\n\r\nb", {"a", "", "b"}},
                                           ReadCase{"ZeroBytesHoldNone", "", {}},
                                           ReadCase{"LoneCrEndsALine", "a\rb", {"a", "b"}},
                                           ReadCase{"LoneLfStaysInItsTerm", "a\nb\r\nc", {"a\nb", "c"}},
                                           ReadCase{"FileOrderNotSorted", "zeta\r\nAlpha", {"zeta", "Alpha"}},
                                           ReadCase{"CodePageBytes", "caf\xe9", {QString::fromUtf8("caf\xc3\xa9")}}),
                         [](const ::testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

// "  beta " is trimmed to "beta" before it is stored, and each save writes the items sorted and
// joined by "\r\n" with none at the end.
TEST_F(TermListsTest, SavingJoinsTheSortedItemsWithoutAFinalLineEnd) {
    writeFile("Work.fut", "");
    FrmFUT& f = open("Work.fut");
    frmAddFUT().txtAddFUT->setText("  beta ");
    frmAddFUT().cmdSave->click();
    frmAddFUT().txtAddFUT->setText("Alpha");
    frmAddFUT().cmdSave->click();
    EXPECT_EQ(readFile("Work.fut"), QByteArray("Alpha\r\nbeta"));
    EXPECT_EQ(itemsOf(*f.lstFUT), QStringList({"Alpha", "beta"}));
    EXPECT_EQ(termsInMemory(), QStringList({"Alpha", "beta"}));
    EXPECT_TRUE(frmAddFUTIfLoaded()) << "the dialog stays open for the next term";
}

// cmdOpt[3] removes the selected term; a save with no terms left is refused, so the file keeps
// "solo" and the row returns.
TEST_F(TermListsTest, RemovingTheOnlyTermIsRefusedAndTheTermComesBack) {
    writeFile("Work.fut", "solo");
    FrmFUT& f = open("Work.fut");
    f.lstFUT->setListIndex(0);
    f.cmdOpt[3].click();
    EXPECT_EQ(dialogs().texts(), QStringList({"There are no Frequently Used Terms to save."}));
    EXPECT_EQ(readFile("Work.fut"), QByteArray("solo"));
    EXPECT_EQ(itemsOf(*f.lstFUT), QStringList({"solo"}));
}

TEST_F(TermListsTest, ADeletedListIsNotWrittenBackByASave) {
    writeFile("Work.fut", "a\r\nb");
    writeFile("Other.fut", "x");
    FrmFUT& f = open("Work.fut");
    // The file is removed behind the open window, so the next save fails.
    removeFile("Work.fut");
    frmAddFUT().txtAddFUT->setText("c");
    frmAddFUT().cmdSave->click();
    ASSERT_EQ(dialogs().asked().size(), 1u);
    // The failure is reported naming SaveFrequentlyUsedTerms and error 53.
    EXPECT_TRUE(dialogs().asked()[0].text.contains("SaveFrequentlyUsedTerms"));
    EXPECT_TRUE(dialogs().asked()[0].text.contains("Error Number: 53"));
    // The re-read that follows makes the list anew, empty.
    EXPECT_EQ(readFile("Work.fut"), QByteArray());
    EXPECT_EQ(f.lstFUT->ListCount(), 0);
}

// Opening "Work.fut" when only "work.FUT" exists: FUTFileExists says no for the exact name, yet
// the terms come from work.FUT, which is left as it was with no second file beside it.
TEST_F(TermListsTest, AListWhoseNameDiffersInCaseIsReadNotDuplicated) {
    writeFile("work.FUT", "a\r\nb");
    open("Work.fut");
    EXPECT_FALSE(FUTFileExists());
    EXPECT_EQ(listFiles(), QStringList({"work.FUT"}));
    EXPECT_EQ(termsInMemory(), QStringList({"a", "b"}));
    EXPECT_EQ(readFile("work.FUT"), QByteArray("a\r\nb"));
}

// An empty list name gives "File not found.", the general caption and no terms.
TEST_F(TermListsTest, WithoutACurrentListTheWindowSaysSoAndShowsNoTerms) {
    FrmFUT& f = open(QString());
    EXPECT_EQ(dialogs().texts(), QStringList({"File not found."}));
    EXPECT_EQ(f.Caption(), "Frequent Terms");
    EXPECT_EQ(int(FUTTerms.size()), 0);
}

// Starting from A.fut, the first LoadNextFUTFile opens b.FUT, then C.fut, then wraps to A.fut and
// b.FUT again; A, b, C is the names' order ignoring case. Each step shows the terms list, hides
// the list of files and enables deleting.
TEST_F(TermListsTest, F3StepsThroughTheListsFromTheSecondAndWraps) {
    writeFile("A.fut", "a");
    writeFile("b.FUT", "b");
    writeFile("C.fut", "c");
    FrmFUT& f = open("A.fut");
    QStringList opened;
    for (int i = 0; i < 4; ++i) {
        LoadNextFUTFile();
        opened << FUTFileName + ":" + termsInMemory().join(",");
        EXPECT_TRUE(f.lstFUT->Visible());
        EXPECT_FALSE(f.lstMoreFUT->Visible());
        EXPECT_TRUE(f.mnuFileDelete->Enabled());
    }
    EXPECT_EQ(opened, QStringList({"b.FUT:b", "C.fut:c", "A.fut:a", "b.FUT:b"}));
}

// On an 800 by 600 screen frmFUT loads the window without showing it, and a step then changes
// neither the name, the index nor the terms.
TEST_F(TermListsTest, F3DoesNothingWhileTheWindowIsLoadedButHidden) {
    platform::setScreenSizeOverride(800, 600);
    writeFile("A.fut", "a");
    writeFile("B.fut", "b");
    FUTFileName = "A.fut";
    frmFUT();
    ASSERT_FALSE(frmFUT().Visible());
    LoadNextFUTFile();
    EXPECT_EQ(FUTFileName, "A.fut");
    EXPECT_EQ(FUTFileIndex, 0);
    EXPECT_EQ(termsInMemory(), QStringList({"a"}));
}

TEST_F(TermListsTest, WithoutListFilesTheListOfFilesHoldsOneEmptyEntry) {
    FrmFUT& f = open(QString());
    // The open's own "File not found." is cleared so only the click's message is checked.
    dialogs().clear();
    ListFUTFiles();
    // With no list files the list still holds one empty row, and clicking it tries the empty name.
    EXPECT_EQ(itemsOf(*f.lstMoreFUT), QStringList({""}));
    EXPECT_FALSE(f.mnuFile->Enabled());
    f.lstMoreFUT->clickItem(0);
    EXPECT_EQ(FUTFileName, "");
    EXPECT_EQ(dialogs().texts(), QStringList({"File not found."}));
}

TEST_F(TermListsTest, TheListOfFilesOpensOnAClickOrEnterNotOnArrows) {
    writeFile("A.fut", "a");
    writeFile("B.fut", "b");
    writeFile("C.fut", "c");
    FrmFUT& f = open("A.fut");
    f.mnuFileShowAll->click();
    ASSERT_TRUE(f.lstMoreFUT->Visible());
    EXPECT_EQ(itemsOf(*f.lstMoreFUT), QStringList({"A.fut", "B.fut", "C.fut"}));
    f.lstMoreFUT->SetFocus();
    // Two Downs from no highlight only move the highlight; the file opened by Enter is compared
    // with the highlighted row's text rather than a fixed name.
    f.lstMoreFUT->setListIndex(-1);
    QTest::keyClick(f.lstMoreFUT->widget(), Qt::Key_Down);
    QTest::keyClick(f.lstMoreFUT->widget(), Qt::Key_Down);
    EXPECT_EQ(FUTFileName, "A.fut") << "arrows only move the highlight";
    EXPECT_TRUE(f.lstMoreFUT->Visible());
    QTest::keyClick(f.lstMoreFUT->widget(), Qt::Key_Return);
    EXPECT_EQ(FUTFileName, f.lstMoreFUT->Text());
    EXPECT_NE(FUTFileName, "A.fut");
    EXPECT_FALSE(f.lstMoreFUT->Visible());
    f.mnuFileShowAll->click();
    f.lstMoreFUT->clickItem(2);
    EXPECT_EQ(FUTFileName, "C.fut");
    EXPECT_EQ(termsInMemory(), QStringList({"c"}));
    EXPECT_EQ(FUTFileIndex, 0) << "a pick does not move where F3 goes on from";
}

// A name not in use gives an empty file, opens the add dialog and empties the list; a name in use,
// once the overwrite question is answered Yes, keeps its bytes until the add dialog's first save
// writes only "new".
TEST_F(TermListsTest, ANewListStartsEmptyAndAnOverwrittenOneKeepsItsTermsUntilTheFirstSave) {
    writeFile("Work.fut", "w");
    writeFile("Old.fut", "old1\r\nold2");
    FrmFUT& f = open("Work.fut");
    dialogs().answerInput("Fresh");
    f.mnuFileNewFUT->click();
    EXPECT_EQ(FUTFileName, "Fresh.fut");
    EXPECT_EQ(readFile("Fresh.fut"), QByteArray());
    EXPECT_TRUE(frmAddFUTIfLoaded());
    EXPECT_EQ(f.lstFUT->ListCount(), 0);

    dialogs().answerInput("Old");
    dialogs().answer(MsgResult::Yes);
    f.mnuFileNewFUT->click();
    EXPECT_EQ(FUTFileName, "Old.fut");
    EXPECT_EQ(readFile("Old.fut"), QByteArray("old1\r\nold2"));
    frmAddFUT().txtAddFUT->setText("new");
    frmAddFUT().cmdSave->click();
    EXPECT_EQ(readFile("Old.fut"), QByteArray("new"));
}

// answer is what the name prompt returns; asksOverwrite queues a No for the overwrite question an
// existing name brings.
struct RefusedNameCase {
    std::string name;
    QString answer;
    bool asksOverwrite;
};
void PrintTo(const RefusedNameCase& c, std::ostream* os) {
    *os << c.name;
}

class RefusedListNameTest : public TermListsTest, public ::testing::WithParamInterface<RefusedNameCase> {};

// "old" matches Old.fut despite its case, so the overwrite question comes; pending being 0 shows
// every queued answer was used. In all three cases no file is made and Work.fut stays current with
// both terms.
TEST_P(RefusedListNameTest, TheCurrentListStaysAsItWas) {
    writeFile("Work.fut", "w1\r\nw2");
    writeFile("Old.fut", "o");
    FrmFUT& f = open("Work.fut");
    dialogs().answerInput(GetParam().answer);
    if (GetParam().asksOverwrite) dialogs().answer(MsgResult::No);
    f.mnuFileNewFUT->click();
    EXPECT_EQ(FUTFileName, "Work.fut");
    EXPECT_EQ(int(FUTTerms.size()), 2);
    EXPECT_FALSE(frmAddFUTIfLoaded());
    EXPECT_EQ(listFiles(), QStringList({"Old.fut", "Work.fut"}));
    EXPECT_EQ(dialogs().pending(), 0);
}

INSTANTIATE_TEST_SUITE_P(Names, RefusedListNameTest,
                         ::testing::Values(RefusedNameCase{"Cancelled", "", false},
                                           RefusedNameCase{"SlashInName", "a/b", false},
                                           RefusedNameCase{"OverwriteDeclined", "old", true}),
                         [](const ::testing::TestParamInfo<RefusedNameCase>& info) { return info.param.name; });

// The default list refuses deletion with a message and stays on disk.
TEST_F(TermListsTest, TheDefaultListCannotBeDeletedAnotherIsGoneButStaysCurrent) {
    writeFile("Main.fut", "m");
    writeFile("Side.fut", "s1\r\ns2");
    GetUserPreferences();
    UserPrefs.DefaultFUTFile = "Main.fut";
    FrmFUT& f = open("Main.fut");
    f.mnuFileDelete->click();
    EXPECT_EQ(dialogs().texts(), QStringList({"You cannot delete the Default Frequent Terms List. You can\r\n"
                                              "delete all the items in the list from under the menu \"Edit\"."}));
    EXPECT_TRUE(exists("Main.fut"));

    // Side.fut is made current by reading it directly, and FUTFileIndex set to 2 shows that
    // deletion resets it to 0.
    FUTFileName = "Side.fut";
    ReadFrequentlyUsedTerms();
    FUTFileIndex = 2;
    dialogs().clear();
    // A list other than the default goes without a question; the window empties but keeps its
    // caption and the current name.
    f.mnuFileDelete->click();
    EXPECT_TRUE(dialogs().asked().empty());
    EXPECT_FALSE(exists("Side.fut"));
    EXPECT_EQ(f.lstFUT->ListCount(), 0);
    EXPECT_EQ(f.Caption(), "Side");
    EXPECT_EQ(FUTFileName, "Side.fut");
    EXPECT_EQ(termsInMemory(), QStringList({"s1", "s2"})) << "the deleted list's terms go on completing";
    EXPECT_EQ(FUTFileIndex, 0);
}

// A No leaves the file; a Yes keeps it in place with zero bytes and no terms in memory; on an
// empty list the command only says there is nothing to delete.
TEST_F(TermListsTest, ClearingTheListWritesZeroBytesAfterTheQuestion) {
    writeFile("Main.fut", "a\r\nb");
    FrmFUT& f = open("Main.fut");
    dialogs().answer(MsgResult::No);
    f.mnuEditClear->click();
    EXPECT_EQ(readFile("Main.fut"), QByteArray("a\r\nb"));
    dialogs().answer(MsgResult::Yes);
    f.mnuEditClear->click();
    EXPECT_TRUE(exists("Main.fut"));
    EXPECT_EQ(readFile("Main.fut"), QByteArray());
    EXPECT_EQ(int(FUTTerms.size()), 0);
    EXPECT_EQ(dialogs().asked().back().title, "Preparing to Clear List");
    dialogs().clear();
    f.mnuEditClear->click();
    EXPECT_EQ(dialogs().texts(), QStringList({"There's nothing to delete."}));
}

// The edit dialog starts with the term selected when it opened, but Save replaces the one selected
// at the press: row 2, gamma, becomes the trimmed delta.
TEST_F(TermListsTest, EditingReplacesTheTermSelectedWhenSaveIsPressed) {
    writeFile("Work.fut", "alpha\r\nbeta\r\ngamma");
    FrmFUT& f = open("Work.fut");
    f.lstFUT->setListIndex(0);
    f.cmdOpt[2].click();
    EXPECT_EQ(frmEditFUT().txtEditFUT->Text(), "alpha");
    f.lstFUT->setListIndex(2); // the person moves on while the dialog is open
    frmEditFUT().txtEditFUT->setText(" delta ");
    frmEditFUT().cmdSave->click();
    EXPECT_EQ(readFile("Work.fut"), QByteArray("alpha\r\nbeta\r\ndelta"));
    // After the re-read nothing is selected: a second press adds.
    frmEditFUT().cmdSave->click();
    EXPECT_EQ(readFile("Work.fut"), QByteArray("alpha\r\nbeta\r\ndelta\r\ndelta"));
}

// cmdCase[1] proper-cases the terms in memory only; cmdCase[2] upper-cases them, and the next add
// writes them sorted: "MAC", "NEW YORK", then "zed".
TEST_F(TermListsTest, ReCasingChangesMemoryAndTheNextSaveWritesIt) {
    writeFile("Work.fut", "new york\r\nMAC");
    FrmFUT& f = open("Work.fut");
    f.cmdCase[1].click();
    EXPECT_EQ(termsInMemory(), QStringList({"New York", "Mac"}));
    EXPECT_EQ(readFile("Work.fut"), QByteArray("new york\r\nMAC"));
    f.cmdCase[2].click();
    frmAddFUT().txtAddFUT->setText("zed");
    frmAddFUT().cmdSave->click();
    EXPECT_EQ(readFile("Work.fut"), QByteArray("MAC\r\nNEW YORK\r\nzed"));
}

// cmdOpt[0] toggles the global switch, and its caption names what a further click will do.
TEST_F(TermListsTest, TheFirstButtonSwitchesCompletionForTheRun) {
    AutoCompleteOn = true;
    writeFile("Work.fut", "");
    FrmFUT& f = open("Work.fut");
    EXPECT_EQ(f.cmdOpt[0].Caption(), "Disable Auto Complete");
    f.cmdOpt[0].click();
    EXPECT_FALSE(AutoCompleteOn);
    EXPECT_EQ(f.cmdOpt[0].Caption(), "Enable Auto Complete");
    f.cmdOpt[0].click();
    EXPECT_TRUE(AutoCompleteOn);
}

TEST_F(TermListsTest, NothingSelectedIsSaidForEditAndRemove) {
    writeFile("Work.fut", "a");
    FrmFUT& f = open("Work.fut");
    f.cmdOpt[2].click();
    f.cmdOpt[3].click();
    EXPECT_EQ(dialogs().texts(), QStringList({"Nothing selected to edit.", "Nothing selected to remove."}));
}

// From the main window's command the window is shown centred across the screen within 15 twips
// while the stored top of 600 is kept; the other command restores it from minimised, and the
// preferences item has no Click bound.
TEST_F(TermListsTest, TheMainWindowsCommandsOpenTheWindowCentredAcross) {
    writeFile("Work.fut", "a");
    FUTFileName = "Work.fut";
    FUTLeft = 300;
    FUTTop = 600;
    FUTWidth = 2805;
    FUTHeight = 6345;
    ASSERT_TRUE(frmMain().mnuManageFUTList->click());
    FrmFUT& f = frmFUT();
    EXPECT_TRUE(FUTFormShown);
    EXPECT_TRUE(f.Visible());
    EXPECT_NEAR(f.Left(), platform::screenWidthTwips() / 2 - f.Width() / 2, 15);
    EXPECT_NEAR(f.Top(), 600, 15);
    f.setWindowState(platform::WindowState::Minimized);
    ASSERT_TRUE(frmMain().mnuFileOpenFUT->click());
    EXPECT_EQ(f.windowState(), platform::WindowState::Normal);
    EXPECT_FALSE(frmMain().mnuOptUserShowFUTPref->Click);
}

// On the wide screen the stored rectangle is used as given, and unloading clears FUTFormShown. On
// the narrow screen the window is left for its opener to show and is centred by its outer frame,
// converted from pixels to twips.
TEST_F(TermListsTest, AWideScreenPlacesTheWindowAtItsRectangleANarrowOneCentresIt) {
    writeFile("Work.fut", "a");
    FUTFileName = "Work.fut";
    FUTLeft = 1500;
    FUTTop = 900;
    FUTWidth = 3000;
    FUTHeight = 6000;
    FrmFUT& f = frmFUT();
    EXPECT_TRUE(f.Visible());
    EXPECT_NEAR(f.Left(), 1500, 15);
    EXPECT_NEAR(f.Top(), 900, 15);
    EXPECT_NEAR(f.Width(), 3000, 15);
    EXPECT_NEAR(f.Height(), 6000, 15);
    platform::Unload(f);
    EXPECT_FALSE(FUTFormShown);

    platform::setScreenSizeOverride(800, 600);
    FrmFUT& g = frmFUT();
    EXPECT_FALSE(g.Visible()) << "its opener shows it";
    // Centred by the frame the screen shows, the window system's.
    EXPECT_NEAR(g.Left(),
                (platform::screenWidthTwips() - g.window()->frameGeometry().width() * platform::twipsPerPixelX()) / 2,
                15);
}

// With the rectangle globals left without area, the window takes the fixed position and size
// checked here.
TEST_F(TermListsTest, ARectangleWithoutAreaPlacesTheWindowAtTheEditorsDefaults) {
    writeFile("Work.fut", "a");
    FUTFileName = "Work.fut";
    FrmFUT& f = frmFUT();
    EXPECT_NEAR(f.Left(), 11820, 15);
    EXPECT_NEAR(f.Top(), 3045, 15);
    EXPECT_NEAR(f.Width(), 2805, 15);
    EXPECT_NEAR(f.Height(), 6345, 15);
}

TEST_F(TermListsTest, AResizeLaysTheListsOutAndStoresTheRectangle) {
    writeFile("Work.fut", "a");
    FUTFileName = "Work.fut";
    FUTLeft = 1500;
    FUTTop = 900;
    FUTWidth = 3000;
    FUTHeight = 6000;
    FrmFUT& f = frmFUT();
    // processEvents lets the resize handler run before the stored rectangle and the layout are
    // checked.
    f.Move(1500, 900, 4000, 7000);
    QCoreApplication::processEvents();
    EXPECT_NEAR(FUTWidth, 4000, 15);
    EXPECT_NEAR(FUTHeight, 7000, 15);
    // The terms list fills the height less 1755, the list of files the width less 150, and the
    // option panel sits 210 below the terms list.
    EXPECT_NEAR(f.lstFUT->Height(), f.ScaleHeight() - 1755, 15);
    EXPECT_NEAR(f.lstMoreFUT->Width(), f.ScaleWidth() - 150, 15);
    EXPECT_NEAR(f.picOpt->Top(), f.lstFUT->Height() + 210, 15);
}

} // namespace

// A list of more terms than a 16-bit count can number is read whole, and every save writes all of them back.
TEST_F(TermListsTest, AListOfFortyThousandTermsIsReadWholeAndEverySaveKeepsThemAll) {
    // Each line is "term" with a five-digit number plus "\r\n", 11 bytes, from term00000 to
    // term39999.
    QByteArray big;
    for (int i = 0; i < 40000; ++i)
        big += "term" + QByteArray::number(i).rightJustified(5, '0') + "\r\n";
    writeFile("Big.fut", big);

    FrmFUT& f = open("Big.fut");
    EXPECT_EQ(errorReportsOf("ReadFrequentlyUsedTerms"), 0) << qPrintable(dialogs().texts().join("\n"));
    EXPECT_EQ(int(FUTTerms.size()), 40000);
    EXPECT_EQ(f.lstFUT->ListCount(), 40000);
    EXPECT_EQ(termsInMemory().value(39999), "term39999");

    f.cmdOpt[1].click(); // Add New Term to List
    frmAddFUT().txtAddFUT->setText("new");
    frmAddFUT().cmdSave->click();
    // "new" sorts before every "term" line, and the save drops the final line end: "new\r\n" then
    // big less its last 2 bytes.
    EXPECT_EQ(readFile("Big.fut"), "new\r\n" + big.chopped(2));
    EXPECT_EQ(int(FUTTerms.size()), 40001);

    // The last term, far past where a 16-bit row would reach, is the one removed.
    f.lstFUT->setListIndex(40000);
    f.cmdOpt[3].click(); // Remove Selected Term
    // Thirteen bytes come off: the last line "term39999\r\n" and the "\r\n" before it, since the
    // save ends without a line end.
    EXPECT_EQ(readFile("Big.fut"), "new\r\n" + big.chopped(2 + 11));
    EXPECT_EQ(errorReportsOf("SaveFrequentlyUsedTerms"), 0) << qPrintable(dialogs().texts().join("\n"));
}

// A new list made under the name of a big one replaces it, as the person agreed to.
TEST_F(TermListsTest, ANewListOverABigOneIsWrittenOnceThePersonAgreed) {
    QByteArray big;
    for (int i = 0; i < 40000; ++i)
        big += "t" + QByteArray::number(i) + "\r\n";
    writeFile("Big.fut", big);
    FrmFUT& f = open("Big.fut");
    // The list is confirmed whole before the overwrite, so the first save has to drop all 40000
    // terms.
    ASSERT_EQ(int(FUTTerms.size()), 40000);
    dialogs().answerInput("Big");
    dialogs().answer(MsgResult::Yes); // overwrite?
    f.mnuFileNewFUT->click();
    ASSERT_EQ(FUTFileName, "Big.fut");
    frmAddFUT().txtAddFUT->setText("fresh");
    frmAddFUT().cmdSave->click();
    // Only the one term added after the overwrite is written.
    EXPECT_EQ(readFile("Big.fut"), QByteArray("fresh"));
    EXPECT_EQ(errorReportsOf("SaveFrequentlyUsedTerms"), 0);
}
