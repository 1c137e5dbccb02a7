/*
 * Drives note completion through real key clicks and checks the note's text and selection
 * afterwards. CompletionBox shows a host widget holding a TextBox wired to txtNotes_KeyDown,
 * txtNotes_KeyUp and txtNotes_DragDrop, and its type method turns a brace syntax into key clicks.
 * Each case sets the globals AutoCompleteOn, AutoStartPos and FUTTerms before any key arrives,
 * because the handlers read them while typing. Further tests cover undoing an offer, the spacing a
 * dropped or sent term gets, dragging a term out of the terms window's list, that list's key
 * handling, and ProperCase.
 */
#include "notes/TermCompletion.h"
#include "core/CoreTestSupport.h"
#include "notes/FrmFUT.h"
#include "notes/NotesState.h"
#include "platform/forms/TextBox.h"
#include "support/ProgramFixture.h"

#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

// A bare note box with the completion's three handlers on it, as the editor wires them.
class CompletionBox {
public:
    // The host is shown and the box focused before the constructor returns, so the clicks sent by
    // type reach a live, focused editor.
    CompletionBox() {
        host_ = std::make_unique<QWidget>();
        host_->resize(500, 300);
        box = new platform::TextBox(host_.get(), "txtNotes", true);
        box->Move(0, 0, 6000, 3000);
        // The key code is passed by reference, so a handler can alter it before the box acts on
        // it.
        box->KeyDown = [this](int& k, int s) { txtNotes_KeyDown(*box, k, s); };
        box->KeyUp = [this](int& k, int s) { txtNotes_KeyUp(*box, k, s); };
        // A drop ignores its coordinates; only the source control is handed on.
        box->DragDrop = [this](platform::Control& source, double, double) { txtNotes_DragDrop(*box, source); };
        host_->show();
        box->SetFocus();
    }

    // Types a sequence: plain characters, and {Enter}, {S-Space}, {Right}, {S-Right}, {Ins}, {BS}, {Off} (the
    // terms window's switch turned off).
    void type(const QString& keys) {
        QWidget* w = box->widget();
        for (qsizetype i = 0; i < keys.size(); ++i) {
            if (keys[i] == u'{') {
                // For "Mac{Enter}" the token runs to the next closing brace, giving "Enter", and i
                // jumps to that brace so the loop's ++i resumes after it; {Off} sends no key but
                // clears the global switch between two keystrokes.
                const qsizetype end = keys.indexOf(u'}', i);
                const QString token = keys.mid(i + 1, end - i - 1);
                i = end;
                if (token == "Enter")
                    QTest::keyClick(w, Qt::Key_Return);
                else if (token == "S-Space")
                    QTest::keyClick(w, Qt::Key_Space, Qt::ShiftModifier);
                else if (token == "Right")
                    QTest::keyClick(w, Qt::Key_Right);
                else if (token == "S-Right")
                    QTest::keyClick(w, Qt::Key_Right, Qt::ShiftModifier);
                else if (token == "Ins")
                    QTest::keyClick(w, Qt::Key_Insert);
                else if (token == "BS")
                    QTest::keyClick(w, Qt::Key_Backspace);
                else if (token == "Off")
                    AutoCompleteOn = false;
                else
                    ADD_FAILURE() << "unknown key " << token.toStdString();
                continue;
            }
            // Any other character goes as a single plain key click through its Latin-1 code.
            QTest::keyClick(w, keys[i].toLatin1());
        }
    }

    platform::TextBox* box = nullptr;

private:
    // Owns the host window, so each CompletionBox takes its window away when it goes out of scope.
    std::unique_ptr<QWidget> host_;
};

// One row of the completion table: the note's text split at the caret, the keys typed, and the
// note and selection expected afterwards.
struct KeyCase {
    std::string name;
    QStringList terms;
    QString before; // text before the caret, already there
    QString after;  // text after the caret, already there
    QString keys;
    QString text; // the note afterwards
    // Expected caret and selected length; for "Mac" typed against Machine these are 3 and 4, the
    // offered "hine" being selected.
    int selStart;
    int selLength;
};
// Lets gtest print a failing case by its name rather than by its bytes.
void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name;
}

class CompletionKeysTest : public ProgramFixture, public ::testing::WithParamInterface<KeyCase> {};

// The globals are set before the box is built and the keys typed, and the caret goes between
// before and after by placing it at before's length.
TEST_P(CompletionKeysTest, TheNoteAndItsSelectionAfterTheKeys) {
    const KeyCase& c = GetParam();
    AutoCompleteOn = true;
    AutoStartPos = 2; // a term is offered from the third typed character on
    FUTTerms.assign(c.terms.begin(), c.terms.end());
    CompletionBox note;
    note.box->setText(c.before + c.after);
    note.box->setSelStart(int(c.before.size()));
    note.type(c.keys);
    EXPECT_EQ(note.box->Text(), c.text);
    EXPECT_EQ(note.box->SelStart(), c.selStart);
    EXPECT_EQ(note.box->SelLength(), c.selLength);
}

const QStringList Machine = {"Machine"};

// The last argument names each generated test after the case's name field. In
// FirstCaseBlindMatchWinsOverALaterExactOne, "machi" matches Machine ignoring case, so Machine
// wins over machinery and comes back lower-cased: caret 5, the remaining "ne" selected. In
// ASecondEnterBreaksTheLine the first Enter only accepts (caret 7) and the second adds "\r\n",
// moving the caret to 9.
INSTANTIATE_TEST_SUITE_P(
    Keys, CompletionKeysTest,
    ::testing::Values(
        KeyCase{"TooShortOffersNothing", Machine, "", "", "Ma", "Ma", 2, 0},
        KeyCase{"ThirdCharacterOffersTheRestSelected", Machine, "", "", "Mac", "Machine", 3, 4},
        KeyCase{"LowerCaseTypingOffersLowerCase", Machine, "", "", "mac", "machine", 3, 4},
        KeyCase{"UpperCaseTypingOffersUpperCase", Machine, "", "", "MAC", "MACHINE", 3, 4},
        KeyCase{"ProperCaseTypingOffersProperCase", {"machine"}, "", "", "Mac", "Machine", 3, 4},
        KeyCase{"MixedCaseGetsNoOffer", Machine, "", "", "mAc", "mAc", 3, 0},
        KeyCase{"TheWholeWordOffersItselfAndTheNextKeyDropsIt", Machine, "", "", "machines", "machines", 8, 0},
        KeyCase{
            "FirstCaseBlindMatchWinsOverALaterExactOne", {"Machine", "machinery"}, "", "", "machi", "machine", 5, 2},
        KeyCase{"EnterAcceptsWithoutALineBreak", Machine, "", "", "Mac{Enter}", "Machine", 7, 0},
        KeyCase{"ASecondEnterBreaksTheLine", Machine, "", "", "Mac{Enter}{Enter}", "Machine\r\n", 9, 0},
        KeyCase{"ShiftSpaceAcceptsAndTypesTheSpace", Machine, "", "", "Mac{S-Space}", "Machine ", 8, 0},
        KeyCase{"InsertAccepts", Machine, "", "", "Mac{Ins}", "Machine", 7, 0},
        KeyCase{"RightAcceptsAndMovesOn", Machine, "", " x", "Mac{Right}", "Machine x", 8, 0},
        KeyCase{"ShiftRightAcceptsAndSelectsTheNextCharacter", Machine, "", " x", "Mac{S-Right}", "Machine x", 7, 1},
        KeyCase{"BackspaceRemovesTheOfferAndTheNextKeyDropsIt", Machine, "", "", "Mac{BS}x", "Macx", 4, 0},
        KeyCase{"TypingOverTheOfferOffersAgain", Machine, "", "", "Mach", "Machine", 4, 3},
        KeyCase{"AfterASpaceANewWordStarts", Machine, "the ", "", "Mac", "the Machine", 7, 4},
        KeyCase{"AfterALineBreakANewWordStarts", Machine, "one\r\n", "", "Mac", "one\r\nMachine", 8, 4},
        KeyCase{"AParenthesisIsPartOfTheWord", Machine, "x ", "", "(Mac", "x (Mac", 6, 0},
        KeyCase{"AParenthesisTermMatchesIt", {"(Machine)"}, "x ", "", "(Mac", "x (Machine)", 6, 5},
        KeyCase{"BeforeALetterNothingIsOffered", Machine, "", "Xyz", "Mac", "MacXyz", 3, 0},
        KeyCase{"BeforeASpaceTheTailFollowsTheTerm", Machine, "", " tail", "Mac", "Machine tail", 3, 4},
        KeyCase{"BeforeALineBreakTheTailFollowsTheTerm", Machine, "", "\r\nnext", "Mac", "Machine\r\nnext", 3, 4},
        KeyCase{"ATermWithASpaceIsOfferedAgainAfterIt", {"New York"}, "", "", "New ", "New York", 4, 4},
        KeyCase{"ALetterAfterTheSpaceStartsANewWord", {"New York"}, "", "", "New Y", "New Y", 5, 0},
        KeyCase{"AnEmptyListOffersNothing", {}, "", "", "Mac", "Mac", 3, 0},
        KeyCase{"SwitchedOffTheOfferIsStillDropped", Machine, "", "", "Mac{Off}x", "Macx", 4, 0}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return info.param.name; });

// With the switch off before any key, "Mac" stays as typed even though Machine is in the list.
TEST_F(ProgramFixture, CompletionSwitchedOffAtTheStartOffersNothing) {
    AutoCompleteOn = false;
    FUTTerms = {"Machine"};
    CompletionBox note;
    note.type("Mac");
    EXPECT_EQ(note.box->Text(), "Mac");
}

TEST_F(ProgramFixture, AnOfferCanBeUndoneAsOneEditOfTheBox) {
    AutoCompleteOn = true;
    AutoStartPos = 2;
    FUTTerms = {"Machine"};
    CompletionBox note;
    note.box->setText("keep ");
    note.box->setSelStart(5);
    int changes = 0;
    // Change fires for each edit of the box; the count shows whether the offer is reported as an
    // edit too.
    note.box->Change = [&] { ++changes; };
    note.type("Mac");
    ASSERT_EQ(note.box->Text(), "keep Machine");
    // Three typed characters give three changes, so at least four means the offer itself added
    // one.
    EXPECT_GE(changes, 4) << "the offer marks the note changed as typing does";
    // A single undo takes the whole offered "hine" away, leaving the typed "Mac".
    note.box->plainTextEdit()->undo();
    EXPECT_EQ(note.box->Text(), "keep Mac");
}

// Expected note after the term is dropped in, and after it is sent by SendTermToNote, both from
// the same starting note.
struct SpacingCase {
    std::string name;
    QString note;
    QString dropped;
    QString sent;
};
void PrintTo(const SpacingCase& c, std::ostream* os) {
    *os << c.name;
}

class TermSpacingTest : public ProgramFixture, public ::testing::WithParamInterface<SpacingCase> {};

// Both routes append at the end although the caret is at 0, but they space differently: for "abc "
// a drop gives "abc  term" with a second blank, a send gives "abc term " with a trailing one.
TEST_P(TermSpacingTest, ADropAndASentTermLandAtTheEnd) {
    const SpacingCase& c = GetParam();
    // The list file is written and named before frmFUT loads the window that reads it.
    writeFile("Work.fut", "term");
    FUTFileName = "Work.fut";
    FrmFUT& terms = frmFUT();
    {
        CompletionBox note;
        note.box->setText(c.note);
        note.box->setSelStart(0);
        // The drop reads DraggedTerm, so it is set before dropOnto hands the list over as the
        // source.
        DraggedTerm = "term";
        platform::dropOnto(*terms.lstFUT, *note.box);
        EXPECT_EQ(note.box->Text(), c.dropped);
        EXPECT_EQ(note.box->SelStart(), int(c.dropped.size()));
        EXPECT_EQ(CompletionTerm, "term");
    }
    CompletionBox note;
    note.box->setText(c.note);
    note.box->setSelStart(0);
    SendTermToNote(*note.box, "term");
    EXPECT_EQ(note.box->Text(), c.sent);
    EXPECT_EQ(note.box->SelStart(), int(c.sent.size()));
}

INSTANTIATE_TEST_SUITE_P(Notes, TermSpacingTest,
                         ::testing::Values(SpacingCase{"EmptyNote", "", "term", "term "},
                                           SpacingCase{"AfterALetter", "abc", "abc term", "abc term "},
                                           SpacingCase{"AfterABlank", "abc ", "abc  term", "abc term "},
                                           SpacingCase{"AfterALineBreak", "abc\r\n", "abc\r\nterm", "abc\r\nterm "}),
                         [](const ::testing::TestParamInfo<SpacingCase>& info) { return info.param.name; });

TEST_F(ProgramFixture, DraggingATermFromTheListCarriesItToTheNote) {
    writeFile("Work.fut", "alpha\r\nbeta");
    FUTFileName = "Work.fut";
    FrmFUT& terms = frmFUT();
    terms.Show();
    terms.lstFUT->setListIndex(1);
    QWidget* vp = terms.lstFUT->list()->viewport();
    const QPoint row = terms.lstFUT->list()->visualItemRect(terms.lstFUT->list()->item(1)).center();
    // A press on the second row, then a five-pixel move with the left button held, built as a raw
    // event, starts the drag; DraggedTerm is already set before the release.
    QTest::mousePress(vp, Qt::LeftButton, Qt::NoModifier, row);
    QMouseEvent move(QEvent::MouseMove, QPointF(row + QPoint(5, 5)), vp->mapToGlobal(QPointF(row + QPoint(5, 5))),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(vp, &move);
    EXPECT_EQ(DraggedTerm, "beta");
    QTest::mouseRelease(vp, Qt::LeftButton, Qt::NoModifier, row);
    CompletionBox note;
    note.box->setText("x");
    // The dropped term follows the existing "x" after one blank.
    platform::dropOnto(*terms.lstFUT, *note.box);
    EXPECT_EQ(note.box->Text(), "x beta");
}

// KeyDown zeroes each of the three codes in the loop, which swallows them, while 40 comes back
// unchanged and passes on.
TEST_F(ProgramFixture, InsertAndLeftInTheListAreSwallowedWithoutAnOpenEditor) {
    writeFile("Work.fut", "alpha");
    FUTFileName = "Work.fut";
    FrmFUT& terms = frmFUT();
    terms.lstFUT->setListIndex(0);
    for (int key : {45, 37, 39}) {
        int code = key;
        terms.lstFUT->KeyDown(code, 0);
        EXPECT_EQ(code, 0) << key;
    }
    int down = 40;
    terms.lstFUT->KeyDown(down, 0);
    EXPECT_EQ(down, 40);
}

// A tab separates words like a space, but an apostrophe or hyphen does not, so only the letter
// after the blank is raised; an empty string stays empty.
TEST(ProperCaseTest, EveryWordStartsUpperTheRestLower) {
    EXPECT_EQ(ProperCase("new YORK city"), "New York City");
    EXPECT_EQ(ProperCase("o'neil\tmac-donald"), "O'neil\tMac-donald");
    EXPECT_EQ(ProperCase(""), "");
}

} // namespace
