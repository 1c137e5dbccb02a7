#include "base/ShellState.h"
#include "base/UserPreferences.h"
#include "core/CoreTestSupport.h"
#include "notes/FUTPreferenceLines.h"
#include "notes/FrmFUT.h"
#include "notes/FrmPref.h"
#include "notes/NotesState.h"
#include "notes/modPreferences.h"
#include "platform/forms/Screen.h"
#include "shell/FrmMain.h"
#include "support/ProgramFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The lines of a preferences file, with the frequent terms' lines as given.
QByteArray preferences(const QByteArray& line10to13, const QByteArray& line17to19) {
    return "Velmora Aster Preferences:\r\nShared Directory:\r\nCompany Name:\r\nCompany Address 1:\r\n"
           "Company Address 2:\r\nCompany City, State Zip:\r\nCompany Phone:\r\nCompany Fax:\r\n"
           "Company Website:\r\nCompany Email:\r\n" +
           line10to13 + "Reserved:x\r\nDefault Printer:\r\nReserved:\r\n" + line17to19;
}

// The stored start position 2 shows in the window as 3; auto complete and showing the terms window
// are both on.
const QByteArray StartLines10to13 =
    "Auto Complete Word:True\r\nAuto Start Position:2\r\nShow FUT:True\r\nMinimize FUT:False\r\n";
// The default list is Main.fut, and no saved window place is loaded.
const QByteArray StartLines17to19 = "Frequent Terms File:Main.fut\r\nLoad FUT Position:False\r\nFUT Position:\r\n";

class TermPreferencesTest : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        dialogs().setAutoAcknowledge(true);
        writeFile("UserPreferences.txt", preferences(StartLines10to13, StartLines17to19));
        writeFile("Main.fut", "m");
        writeFile("Side.fut", "s");
        // Reads the file written above into PrefLines and the settings; the assertion stops the
        // test if the read did not give the expected line count.
        GetUserPreferences();
        ASSERT_EQ(PrefLines.size(), PreferenceLineCount);
    }
    // Opens the window the way a person does, through the main window's menu, and checks that it
    // was loaded.
    FrmPref& openFromMenu() {
        EXPECT_TRUE(frmMain().mnuManageFUTPreferences->click());
        EXPECT_TRUE(frmPrefIfLoaded());
        return frmPref();
    }
};

TEST_F(TermPreferencesTest, TheWindowShowsTheStoredSettings) {
    FrmPref& p = openFromMenu();
    // The box shows the stored position plus one: stored 2 appears as 3.
    EXPECT_EQ(p.txtStartPos->Text(), "3");
    EXPECT_EQ(p.chkShowFUT->Value(), 0) << "ticked means the editor does not open the terms window";
    EXPECT_EQ(p.chkMinimizeFUT->Value(), 0);
    // Auto Complete Word is True on file, yet the box is unticked. Like Show FUT, this box is the
    // inverse of its stored switch, while Minimize FUT is not.
    EXPECT_EQ(p.chkACEnable->Value(), 0);
    EXPECT_EQ(p.Caption(), "Frequent Used Terms Preferences");
}

TEST_F(TermPreferencesTest, SavingWritesLinesTenToThirteenAndTakesEffectAtOnce) {
    FrmPref& p = openFromMenu();
    // The list on show is changed before saving, to check that the re-read after the save does not
    // put the default list back.
    FUTFileName = "Side.fut";
    p.chkShowFUT->setValue(1);
    p.chkMinimizeFUT->setValue(1);
    p.chkACEnable->setValue(1);
    // Typed 11 is stored as 10, the reverse of the plus one shown on opening, and each ticked
    // inverted box writes False.
    p.txtStartPos->setText("11");
    p.cmdSave->click();
    EXPECT_EQ(
        readFile("UserPreferences.txt"),
        preferences("Auto Complete Word:False\r\nAuto Start Position:10\r\nShow FUT:False\r\nMinimize FUT:True\r\n",
                    StartLines17to19));
    // The running switches follow the save without a restart.
    EXPECT_FALSE(AutoCompleteOn);
    EXPECT_EQ(AutoStartPos, 10);
    EXPECT_EQ(FUTFileName, "Side.fut") << "the list on show stays current after the re-read";
    // Saving closes the window and shows no message.
    EXPECT_FALSE(frmPrefIfLoaded());
    EXPECT_TRUE(dialogs().asked().empty());
}

TEST_F(TermPreferencesTest, TheNumberIsStoredAtEveryChangeEvenWhenLeftWithoutSaving) {
    const QByteArray before = readFile("UserPreferences.txt");
    FrmPref& p = openFromMenu();
    p.txtStartPos->SetFocus();
    p.txtStartPos->lineEdit()->selectAll();
    QTest::keyClick(p.txtStartPos->lineEdit(), Qt::Key_Backspace);
    // Each edit of the box is stored at once into UserPrefs as the shown value minus one, with an
    // empty box stored as 0.
    EXPECT_EQ(UserPrefs.AutoStartPosition, 0) << "an empty box stores 0";
    QTest::keyClicks(p.txtStartPos->lineEdit(), "0a5");
    EXPECT_EQ(p.txtStartPos->Text(), "5") << "0 and letters are dropped";
    // The shown 5 is stored as 4.
    EXPECT_EQ(UserPrefs.AutoStartPosition, 4);
    p.cmdExit->click();
    // Exit writes no file, and the running AutoStartPos keeps the 2 read at start, although
    // UserPrefs kept the edit.
    EXPECT_EQ(readFile("UserPreferences.txt"), before);
    EXPECT_EQ(AutoStartPos, 2);
    // Reopening shows the kept 4 plus one, not the file's 2 plus one.
    EXPECT_EQ(openFromMenu().txtStartPos->Text(), "5");
}

TEST_F(TermPreferencesTest, TheNumberBoxHoldsFourDigitsOneToNineAlsoWhenPasted) {
    FrmPref& p = openFromMenu();
    p.txtStartPos->setText(QString());
    // A paste containing a letter is refused whole and leaves the box empty, whereas typing
    // filters character by character.
    QApplication::clipboard()->setText("1e5");
    p.txtStartPos->lineEdit()->paste();
    EXPECT_EQ(p.txtStartPos->Text(), "");
    QApplication::clipboard()->setText("99999");
    // A five-digit paste is cut to four digits, and 9999 stores 9998.
    p.txtStartPos->lineEdit()->paste();
    EXPECT_EQ(p.txtStartPos->Text(), "9999");
    EXPECT_EQ(UserPrefs.AutoStartPosition, 9998);
}

TEST_F(TermPreferencesTest, MakingTheDefaultWritesLineSeventeenAndReReads) {
    // Side.fut is the list on show, so it becomes the default.
    FUTFileName = "Side.fut";
    FrmFUT& f = frmFUT();
    // This button turns auto complete off for the run; the re-read below must turn it back on from
    // the file's True.
    f.cmdOpt[0].click();
    ASSERT_FALSE(AutoCompleteOn);
    f.mnuFileDefaultFUT->click();
    EXPECT_EQ(
        readFile("UserPreferences.txt"),
        preferences(StartLines10to13, "Frequent Terms File:Side.fut\r\nLoad FUT Position:False\r\nFUT Position:\r\n"));
    EXPECT_EQ(UserPrefs.DefaultFUTFile, "Side.fut");
    EXPECT_TRUE(AutoCompleteOn) << "the re-read restores the saved switch";
    EXPECT_EQ(f.cmdOpt[0].Caption(), "Enable Auto Complete") << "the button keeps its caption";
    EXPECT_TRUE(dialogs().asked().empty());
}

TEST_F(TermPreferencesTest, SavingThePositionWritesLinesEighteenAndNineteen) {
    // The screen size is fixed so that the run does not depend on the display the tests use.
    platform::setScreenSizeOverride(1280, 1024);
    FUTFileName = "Main.fut";
    // The place is given in twips. These whole numbers are written without decimals, as
    // PositionNumber formats them.
    FUTLeft = 11820;
    FUTTop = 3045;
    FUTWidth = 2805;
    FUTHeight = 6345;
    FrmFUT& f = frmFUT();
    f.mnuWindowSavePosition->click();
    const QByteArray expected =
        "Frequent Terms File:Main.fut\r\nLoad FUT Position:True\r\nFUT Position:Left=11820:Top=3045:"
        "Width=2805:Height=6345\r\n";
    EXPECT_EQ(readFile("UserPreferences.txt"), preferences(StartLines10to13, expected));
    EXPECT_TRUE(UserPrefs.LoadFUTPosition);
    // Read back, the place comes out exactly as stored.
    FUTLeft = FUTTop = FUTWidth = FUTHeight = 0;
    GetUserPreferences();
    EXPECT_EQ(FUTLeft, 11820);
    EXPECT_EQ(FUTHeight, 6345);
}

TEST(PositionNumberTest, DecimalsOnlyWhenNeeded) {
    // Whole numbers print with no decimal point, 0 included; a fraction keeps its decimals.
    EXPECT_EQ(PositionNumber(11820), "11820");
    EXPECT_EQ(PositionNumber(0), "0");
    EXPECT_EQ(PositionNumber(7.5), "7.5");
}

// A preferences file shorter than the lines a command writes.
class ShortPreferencesTest : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        dialogs().setAutoAcknowledge(true);
        writeFile("UserPreferences.txt", "Velmora Aster Preferences:\r\nShared Directory:\r\n");
        writeFile("Main.fut", "m");
        GetUserPreferences();
        // Drops any message raised while reading the short file, so each test counts only its own
        // messages.
        dialogs().clear();
    }
    // Each failing write gives exactly one error box naming SaveUserPreferences and error 9, and
    // the file keeps its two lines.
    void expectOneSubscriptReport() {
        ASSERT_EQ(dialogs().asked().size(), 1u);
        EXPECT_TRUE(dialogs().asked()[0].text.contains("SaveUserPreferences"));
        EXPECT_TRUE(dialogs().asked()[0].text.contains("Error Number: 9"));
        EXPECT_TRUE(dialogs().asked()[0].text.contains("Subscript out of range"));
        EXPECT_EQ(readFile("UserPreferences.txt"), QByteArray("Velmora Aster Preferences:\r\nShared Directory:\r\n"));
    }
};

TEST_F(ShortPreferencesTest, SavingThePreferencesWritesNothingButKeepsTheSettingsForTheRun) {
    FrmPref& p = frmPref();
    p.chkACEnable->setValue(1);
    p.cmdSave->click();
    expectOneSubscriptReport();
    // The ticked auto complete box still sets the switch to False in memory, so the setting holds
    // for this run although nothing was written.
    EXPECT_FALSE(UserPrefs.AutoCompleteWord);
}

TEST_F(ShortPreferencesTest, TheDefaultListAndThePositionWriteNothing) {
    FUTFileName = "Main.fut";
    FrmFUT& f = frmFUT();
    f.mnuFileDefaultFUT->click();
    expectOneSubscriptReport();
    EXPECT_EQ(UserPrefs.DefaultFUTFile, "Main.fut");
    // Both settings change in memory before the failed write. Clearing between the two commands
    // lets each report be counted on its own.
    dialogs().clear();
    f.mnuWindowSavePosition->click();
    expectOneSubscriptReport();
    EXPECT_TRUE(UserPrefs.LoadFUTPosition);
}

} // namespace
