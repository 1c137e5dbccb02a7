/*
 * Checks that single-line boxes feeding stored files keep one line of what they are given, that
 * each save writes clean CR LF lines, and that the next start reads the text back without error
 * reports. Each Store bundles four steps, which the one test runs in order: open the box's window,
 * save, check the saved bytes, and, after startAgain rebuilds the program state, check what was
 * read. The cases combine every store with every kind of line break, and with either pasting by
 * Ctrl+V or setting the text from code. The store whose text comes through the dialog service is
 * only answered, never pasted into.
 */
#include "app/ProgramState.h"
#include "base/ShellState.h"
#include "base/UserPreferences.h"
#include "markings/FrmColors.h"
#include "markings/FrmIconTag.h"
#include "markings/FrmIcons.h"
#include "markings/MarkingsState.h"
#include "notes/FrmAddFUT.h"
#include "notes/FrmFUT.h"
#include "notes/NotesState.h"
#include "notes/modPreferences.h"
#include "platform/forms/Screen.h"
#include "platform/forms/TextBox.h"
#include "reminders/FrmBDay.h"
#include "shell/FrmMain.h"
#include "support/ProgramFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>

using platform::TextBox;

namespace {

// What the person gives a box: pasted with Ctrl+V or set by the program, a line break in it.
struct Given {
    const char* name;
    const char* text;
};
// CR, LF or CR LF at the end or in the middle of the name. Every box is expected to hold "Ann Lee"
// afterwards, so a break in the middle comes out as a single space.
const Given Givens[] = {
    {"CrAtTheEnd", "Ann Lee\r"},  {"LfAtTheEnd", "Ann Lee\n"},  {"CrLfAtTheEnd", "Ann Lee\r\n"},
    {"TextAfterALf", "Ann\nLee"}, {"TextAfterACr", "Ann\rLee"},
};

void PrintTo(const Given& g, std::ostream* os) {
    *os << g.name;
}

// Declared ahead because Store's callbacks take a OneLineBoxesTest& before the class is defined.
class OneLineBoxesTest;

// A single-line box that feeds a store, the save that writes it and what the next start reads of it. Every
// case's text comes out as "Ann Lee".
struct Store {
    const char* name;
    bool pastes; // false: the box is the dialog service's, whose answer stands for what was left in it
    // Opens the box's window and answers its box (null where the service asks).
    std::function<TextBox*(OneLineBoxesTest&)> open;
    // Saves what was given (`given` for the service's box).
    std::function<void(OneLineBoxesTest&, const QString& given)> save;
    // The bytes saved are as they should be.
    std::function<void(OneLineBoxesTest&)> expectFile;
    // After the next start: the store reads clean and holds the text.
    std::function<void(OneLineBoxesTest&)> expectRead;
};

// Each parameter is a store, a given text, and whether that text is pasted (true) or set by the
// program (false).
class OneLineBoxesTest : public ProgramFixture, public ::testing::WithParamInterface<std::tuple<Store, Given, bool>> {
public:
    using ProgramFixture::dialogs;
    using ProgramFixture::exists;
    using ProgramFixture::folder;
    using ProgramFixture::readFile;
    void SetUp() override {
        ProgramFixture::SetUp();
        platform::setScreenSizeOverride(1280, 1024);
        // Error boxes are acknowledged instead of waiting for an answer; their texts are still
        // recorded, and the test checks them after each phase.
        dialogs().setAutoAcknowledge(true);
        // Work.fut is the terms file openTerms points at. Its single term "w" is what the
        // AddedTerm checks expect beside the added term.
        writeFile("Work.fut", "w");
    }
    void TearDown() override {
        // Clears the pasted text so it cannot reach a later test's Ctrl+V.
        QApplication::clipboard()->clear();
        ProgramFixture::TearDown();
    }
    // The program closed and started again in the same folder.
    void startAgain() {
        // Forms are destroyed before the shared state is reset, so the next start finds neither
        // windows nor stored values. AppPath is then pointed back at the test folder. Dialogs are
        // cleared so the checks after the restart see only that start's reports.
        platform::destroyAllForms();
        ResetProgramState();
        AppPath = folder();
        frmMain();
        dialogs().clear();
    }
    int reportsOf(const char* procedure) const { return errorReportsOf(QString::fromLatin1(procedure)); }
    // The file's lines, each ended by CR LF and holding no other CR or LF: `count` of them, or none.
    static QList<QByteArray> linesOf(const QByteArray& bytes, qsizetype count) {
        // Splitting on LF leaves an empty last piece after the final CR LF, which removeLast
        // drops; chop then takes the CR off each line. For example, "a\r\nb\r\n" with count 2
        // splits to "a\r", "b\r", "" and yields "a", "b".
        QList<QByteArray> lines = bytes.split('\n');
        // Equal counts of CR, LF and CR LF mean every break is a CR LF pair. A stray CR or LF,
        // such as an unstripped break inside a value, raises one of the counts past `count`.
        const bool whole = bytes.endsWith("\r\n") && bytes.count('\r') == count && bytes.count('\n') == count &&
                           bytes.count("\r\n") == count;
        EXPECT_TRUE(whole) << bytes.toStdString();
        if (!whole) return {};
        lines.removeLast();
        for (QByteArray& line : lines)
            line.chop(1);
        return lines;
    }
    static FrmFUT& openTerms() {
        // Sets the file name first so the terms window opens Work.fut.
        FUTFileName = QStringLiteral("Work.fut");
        OpenFrequentTermsWindow();
        return frmFUT();
    }
};

void PrintTo(const Store& s, std::ostream* os) {
    *os << s.name;
}

const std::vector<Store>& stores() {
    static const std::vector<Store> s = {
        {"BirthdayName", true,
         [](OneLineBoxesTest&) {
             frmMain();
             FrmBDay& f = frmBDay();
             f.Show();
             // The name box is the one given the text. The date, remember-age and notify settings
             // are filled in by the save step.
             return &f.txt[0];
         },
         [](OneLineBoxesTest&, const QString&) {
             FrmBDay& f = frmBDay();
             // Given the two-digit year 80, the file check below expects 1980 at the end of the
             // saved line.
             f.txt[1].setText("25/12/80");
             f.chkRememberAge->setValue(1);
             f.optNotify[5].setValue(true);
             f.cmdSave->click();
         },
         [](OneLineBoxesTest& t) { EXPECT_EQ(t.readFile("Birthdays.dat"), "25/12:07:Ann Lee:1980\r\n"); },
         [](OneLineBoxesTest& t) {
             EXPECT_EQ(t.reportsOf("ReadBirthdays"), 0);
             FrmBDay& f = frmBDay();
             ASSERT_EQ(f.lstData[0].ListCount(), 1);
             EXPECT_EQ(f.lstData[0].List(0), "25/12:07:Ann Lee:1980");
         }},
        {"MarkerCaption", true,
         [](OneLineBoxesTest&) {
             FrmColors& f = frmColors();
             f.Show();
             // Selects marker 2 for editing. Its caption is what line index 2 of the colors file
             // must start with, and what lblMarker[2] shows after the restart.
             f.lblMarker_Click(2);
             return f.txtEdit;
         },
         [](OneLineBoxesTest&, const QString&) { frmColors().cmdSave->click(); },
         [](OneLineBoxesTest& t) {
             // The colors file must be exactly 14 clean CR LF lines.
             const QList<QByteArray> lines = OneLineBoxesTest::linesOf(t.readFile("Marker Colors.dat"), 14);
             EXPECT_TRUE(lines.value(2).startsWith("Ann Lee:")) << lines.value(2).toStdString();
         },
         [](OneLineBoxesTest& t) {
             EXPECT_EQ(t.reportsOf("ReadMarkerColors"), 0);
             EXPECT_EQ(frmColors().lblMarker[2].Caption(), "Ann Lee");
         }},
        {"IconCaption", true,
         [](OneLineBoxesTest&) {
             frmMain().mnuManageIcons->click();
             QWidget* icon = frmIcons().imgIcon[5].widget();
             // A right-click on icon 5 opens the tag box. The box is emptied so that only the
             // given text ends up in it.
             QTest::mousePress(icon, Qt::RightButton, Qt::NoModifier, QPoint(9, 9));
             QTest::mouseRelease(icon, Qt::RightButton, Qt::NoModifier, QPoint(9, 9));
             FrmIconTag& m = frmIconTag();
             m.txtTag->setText(QString());
             return m.txtTag;
         },
         [](OneLineBoxesTest&, const QString&) { frmIconTag().cmdSave->click(); },
         [](OneLineBoxesTest& t) {
             const QList<QByteArray> lines = OneLineBoxesTest::linesOf(t.readFile("Icon Tags.dat"), 96);
             EXPECT_TRUE(lines.value(5).endsWith(":Ann Lee")) << lines.value(5).toStdString();
         },
         [](OneLineBoxesTest& t) {
             // Opens the icons window again so the tags are read before IconTags is checked.
             frmMain().mnuManageIcons->click();
             EXPECT_EQ(t.reportsOf("ReadIconTags"), 0);
             EXPECT_EQ(IconTags[5], "Ann Lee");
         }},
        {"AddedTerm", true,
         [](OneLineBoxesTest&) {
             OneLineBoxesTest::openTerms();
             FrmAddFUT& f = frmAddFUT();
             f.Show();
             return f.txtAddFUT;
         },
         [](OneLineBoxesTest&, const QString&) { frmAddFUT().cmdSave->click(); },
         [](OneLineBoxesTest& t) {
             const QByteArray bytes = t.readFile("Work.fut");
             // Sorting makes the check blind to where the new term went. One piece ending in CR,
             // and a single CR in all, rule out a break carried over from the given text.
             QList<QByteArray> terms = bytes.split('\n');
             std::sort(terms.begin(), terms.end());
             EXPECT_EQ(terms, QList<QByteArray>({"Ann Lee\r", "w"})) << bytes.toStdString();
             EXPECT_EQ(bytes.count('\r'), 1);
         },
         [](OneLineBoxesTest&) {
             OneLineBoxesTest::openTerms();
             QStringList terms(FUTTerms.begin(), FUTTerms.end());
             terms.sort();
             EXPECT_EQ(terms, QStringList({"Ann Lee", "w"}));
         }},
        {"NewListsName", false, [](OneLineBoxesTest&) { return nullptr; },
         [](OneLineBoxesTest& t, const QString& given) {
             GetUserPreferences();
             FrmFUT& f = OneLineBoxesTest::openTerms();
             // The answer is queued before the menu click, because the new list's name is asked
             // for through the dialog service.
             t.dialogs().answerInput(given);
             f.mnuFileNewFUT->click();
             // Makes the new list the default, which the file check finds as the Frequent Terms
             // File line.
             f.mnuFileDefaultFUT->click();
         },
         [](OneLineBoxesTest& t) {
             EXPECT_TRUE(t.exists("Ann Lee.fut"));
             // Only the two lists exist, so no file was made under a name holding a break.
             EXPECT_EQ(QDir(t.folder()).entryList({"*.fut"}, QDir::Files, QDir::Name),
                       QStringList({"Ann Lee.fut", "Work.fut"}));
             const QByteArray prefs = t.readFile("UserPreferences.txt");
             EXPECT_TRUE(prefs.contains("\r\nFrequent Terms File:Ann Lee.fut\r\n")) << prefs.toStdString();
             // Every LF and every CR in the preferences belongs to a CR LF pair.
             EXPECT_EQ(prefs.count('\n'), prefs.count("\r\n"));
             EXPECT_EQ(prefs.count('\r'), prefs.count("\r\n"));
         },
         [](OneLineBoxesTest&) {
             GetUserPreferences();
             EXPECT_EQ(UserPrefs.DefaultFUTFile, "Ann Lee.fut");
             EXPECT_EQ(FUTFileName, "Ann Lee.fut");
         }},
    };
    return s;
}

TEST_P(OneLineBoxesTest, TheBoxHoldsOneLineTheFileKeepsItsLinesAndTheNextStartReadsThem) {
    const auto& [store, given, pasted] = GetParam();
    const QString text = QString::fromLatin1(given.text);
    frmMain();
    TextBox* box = store.open(*this);
    // The dialog service's store has no box; its given text reaches it through save instead.
    if (box) {
        if (pasted) {
            QApplication::clipboard()->setText(text);
            box->lineEdit()->setFocus();
            QTest::keyClick(box->lineEdit(), Qt::Key_V, Qt::ControlModifier);
        } else {
            box->setText(text);
        }
        // The box must already hold one line before saving, whichever way the text came in.
        EXPECT_EQ(box->Text().toStdString(), "Ann Lee");
    }
    store.save(*this, text);
    store.expectFile(*this);
    // Error reports contain "An error occurred", so no recorded text may contain it, either before
    // or after the restart.
    EXPECT_TRUE(dialogs().texts().filter("An error occurred").isEmpty()) << dialogs().texts().join("|").toStdString();

    startAgain();
    store.expectRead(*this);
    EXPECT_TRUE(dialogs().texts().filter("An error occurred").isEmpty()) << dialogs().texts().join("|").toStdString();
}

// Each box by each way it can be given the text: the dialog service's box is answered, not pasted into.
std::vector<OneLineBoxesTest::ParamType> cases() {
    std::vector<OneLineBoxesTest::ParamType> all;
    for (const Store& store : stores())
        for (const Given& given : Givens)
            for (const bool pasted : {true, false})
                if (store.pastes || !pasted) all.emplace_back(store, given, pasted);
    return all;
}

INSTANTIATE_TEST_SUITE_P(Boxes, OneLineBoxesTest, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<OneLineBoxesTest::ParamType>& info) {
                             // Builds names such as "BirthdayName_CrAtTheEnd_Pasted".
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name +
                                    (std::get<2>(info.param) ? "_Pasted" : "_SetByTheProgram");
                         });

} // namespace
