#include "ToDoFixture.h"

#include "notes/ToDoStore.h"
#include "platform/core/ProgramInfo.h"

#include <QFile>

using platform::MsgResult;

// ---------------------------------------------------------------------------------------------------------
// Reading: the panel at start-up, then the editor from the menu

struct ReadCase {
    const char* name;
    // When false, no file is written and bytes is not used.
    bool fileExists;
    QByteArray bytes;
    std::vector<bool> doneBefore; // left from earlier in the run
    QStringList editor;           // the editor's texts
    // One expected done state per row. It is checked against the panel's ticks, the editor's ticks
    // and the stored done flags alike.
    std::vector<bool> done;
    QStringList panel; // the panel's captions
};

// Lets gtest print the case's name instead of its raw bytes when a case fails.
void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

class ToDoReadTest : public ToDoFixture, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ToDoReadTest, TheFileFillsThePanelAtStartAndTheEditorFromTheMenu) {
    const ReadCase& c = GetParam();
    if (c.fileExists) writeToDo(c.bytes);
    for (size_t i = 0; i < c.doneBefore.size(); ++i)
        ToDoDone[i] = c.doneBefore[i];

    // Building the main window does the start-up read, which fills only the panel.
    frmMain();
    EXPECT_EQ(panelCaptions(), rows(c.panel));
    EXPECT_EQ(panelTicks(), ticks(c.done));
    EXPECT_FALSE(frmToDoLoaded()) << "the start shows the panel only";

    // The menu reads the file a second time. The checks below show it fills the editor, refills
    // the panel identically and clears the ShowToDoForm and LoadingToDo flags.
    openEditor();
    EXPECT_EQ(editorTexts(), rows(c.editor));
    EXPECT_EQ(editorTicks(), ticks(c.done));
    EXPECT_EQ(doneFlags(), ticks(c.done));
    EXPECT_EQ(panelCaptions(), rows(c.panel)) << "the menu's read refreshes the panel the same way";
    EXPECT_EQ(panelTicks(), ticks(c.done));
    EXPECT_TRUE(frmToDo().Visible());
    EXPECT_FALSE(ShowToDoForm);
    EXPECT_FALSE(LoadingToDo);
    EXPECT_FALSE(ToDoChanged) << "filling the boxes is no edit";
    EXPECT_EQ(QStringList(ToDoSaveLines.begin(), ToDoSaveLines.end()), rows(c.editor));
    // None of these cases should raise a dialog; the message lists the texts of any that did.
    EXPECT_TRUE(dialogs().asked().empty()) << dialogs().texts().join(" | ").toStdString();
}

// A first byte of 0xF3 reads as done and any other byte as open; that byte is dropped from the
// text. A row of spaces keeps its spaces in the editor but shows a blank caption: "   " gives "",
// while "  a " stays. A zero-length line gives an empty text and keeps the row's flag: doneBefore
// {false, true, true} becomes {false, true, false}, because row 2 has an open mark.
INSTANTIATE_TEST_SUITE_P(
    Files, ToDoReadTest,
    ::testing::Values(
        ReadCase{"MissingFileReadsNothing", false, {}, {}, {}, {}, {}},
        ReadCase{"ZeroByteFileReadsNothing", true, "", {}, {}, {}, {}},
        ReadCase{"MarksGiveDoneAndOpenRows",
                 true,
                 "\xF3"
                 "Call Ann\r\n\xF5"
                 "Buy milk\r\n",
                 {},
                 {"Call Ann", "Buy milk"},
                 {true, false},
                 {"Call Ann", "Buy milk"}},
        ReadCase{"AMarkAloneIsAnEmptyRowTickedWhenDone", true, "\xF3\r\n\xF5\r\n", {}, {}, {true, false}, {}},
        ReadCase{"AnyOtherFirstCharacterIsAnOpenMarkAndGoes",
                 true,
                 "xBuy milk\r\n",
                 {},
                 {"Buy milk"},
                 {false},
                 {"Buy milk"}},
        ReadCase{"ARowOfSpacesShowsInTheEditorOnly",
                 true,
                 "\xF5   \r\n\xF5  a \r\n",
                 {},
                 {"   ", "  a "},
                 {false, false},
                 {"", "  a "}},
        ReadCase{"AZeroLengthLineKeepsTheRowsDoneState",
                 true,
                 "\xF5one\r\n\r\n\xF5three\r\n",
                 {false, true, true},
                 {"one", "", "three"},
                 {false, true, false},
                 {"one", "", "three"}},
        ReadCase{"ALastLineWithoutItsLineEndStillCounts",
                 true,
                 "\xF5one\r\n\xF3two",
                 {},
                 {"one", "two"},
                 {false, true},
                 {"one", "two"}},
        ReadCase{"TenLinesFillEveryRow",
                 true,
                 "\xF5r1\r\n\xF5r2\r\n\xF5r3\r\n\xF5r4\r\n\xF5r5\r\n\xF5r6\r\n\xF5r7\r\n\xF5r8\r\n\xF5r9\r\n"
                 "\xF3r10\r\n",
                 {},
                 {"r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8", "r9", "r10"},
                 {false, false, false, false, false, false, false, false, false, true},
                 {"r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8", "r9", "r10"}}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

TEST_F(ToDoFixture, AFileOfFewerLinesLeavesTheOtherRowsAsTheyWere) {
    writeToDo(row(false, "first") + row(true, "second") + row(false, "third"));
    openEditor();
    // Unloading the editor makes the next openEditor load it again and read the new one-line file.
    platform::Unload(frmToDo());
    writeToDo(row(true, "only"));

    openEditor();

    // The rows past the file's one line keep what the last read gave them.
    EXPECT_EQ(editorTexts(), rows({"only", "second", "third"}));
    EXPECT_EQ(editorTicks(), ticks({true, true, false}));
}

TEST_F(ToDoFixture, AnEleventhLineIsReportedAndNeitherPanelNorEditorIsRefreshed) {
    QByteArray bytes;
    for (int i = 1; i <= 11; ++i)
        bytes += row(false, "row " + QByteArray::number(i));
    writeToDo(bytes);
    // The read reports its error in a message box, which is answered OK in advance.
    dialogs().answer(MsgResult::OK);

    frmMain();
    // The report carries error 9, raised when the eleventh line finds no row to go in.
    EXPECT_EQ(errorReportsOf("ReadToDoList"), 1);
    EXPECT_TRUE(dialogs().asked().back().text.contains("Error Number: 9\r\n"));
    EXPECT_TRUE(dialogs().asked().back().text.contains("Error Description: Subscript out of range"));
    EXPECT_EQ(panelCaptions(), rows({})) << "the panel stays empty";
    EXPECT_EQ(ToDoLines[0], QString(QChar(0xF5)) + "row 1") << "the first ten lines are kept";
    EXPECT_EQ(ToDoLines[9], QString(QChar(0xF5)) + "row 10");

    // A second answer for the menu's read, which fails and reports again.
    dialogs().answer(MsgResult::OK);
    EXPECT_TRUE(frmMain().mnuManageToDo->click());
    EXPECT_EQ(errorReportsOf("ReadToDoList"), 2);
    EXPECT_FALSE(frmToDoLoaded() && frmToDo().Visible()) << "the editor does not open";
    EXPECT_TRUE(ShowToDoForm) << "the request stands until a read completes it";
    EXPECT_FALSE(LoadingToDo);
}

// ---------------------------------------------------------------------------------------------------------
// Writing

struct WriteCase {
    const char* name;
    // A null array means no file exists before the editor opens. An empty but non-null array would
    // write a zero-byte file instead.
    QByteArray before;
    // Applied to the open editor just before File > Save.
    std::function<void(FrmToDo&)> edit;
    // The whole file expected after the save, mark bytes included.
    QByteArray after;
};

void PrintTo(const WriteCase& c, std::ostream* os) {
    *os << c.name;
}

class ToDoWriteTest : public ToDoFixture, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(ToDoWriteTest, SaveWritesTenMarkedLinesAndRefillsEditorAndPanel) {
    const WriteCase& c = GetParam();
    if (!c.before.isNull()) writeToDo(c.before);
    FrmToDo& editor = openEditor();
    c.edit(editor);
    // The OK answers the "To Do List Saved." box.
    dialogs().answer(MsgResult::OK);

    ASSERT_TRUE(editor.mnuFileSave->click());

    // Comparing hex strings makes a mismatch print readable bytes.
    EXPECT_EQ(toDoBytes().toHex(' ').toStdString(), c.after.toHex(' ').toStdString());
    ASSERT_EQ(dialogs().asked().size(), 1u);
    EXPECT_EQ(dialogs().asked()[0].text, "To Do List Saved.");
    EXPECT_EQ(dialogs().asked()[0].title, platform::programTitle());
    EXPECT_FALSE(ToDoChanged);
    // The refill read the file just written: the editor shows the texts, the panel the rows at once.
    QStringList texts, shown;
    std::vector<bool> done;
    // Rebuilds the expected refill from the written bytes. Each CR LF line gives its done state
    // from its mark, its text after the mark, and a panel caption that is blank when the text is
    // only spaces. For example, "\xF5\r\n" gives text "", caption "" and open.
    for (qsizetype start = 0; start < c.after.size();) {
        const qsizetype end = c.after.indexOf("\r\n", start);
        const QByteArray line = c.after.mid(start, end - start);
        done.push_back(line.at(0) == '\xF3');
        texts << QString::fromLatin1(line.mid(1));
        shown << (QString::fromLatin1(line.mid(1)).trimmed().isEmpty() ? QString() : texts.back());
        // Skips the two line-end bytes to reach the next line's mark.
        start = end + 2;
    }
    EXPECT_EQ(editorTexts(), texts);
    EXPECT_EQ(editorTicks(), done);
    EXPECT_EQ(panelCaptions(), shown);
    EXPECT_EQ(panelTicks(), done);
    EXPECT_EQ(QStringList(ToDoSaveLines.begin(), ToDoSaveLines.end()), texts) << "the refill took the marks off";
}

// A save always writes ten lines, mark first. The é in "Pay rent été" is written as a single
// Latin-1 byte. Removing a done row empties its text but keeps its done mark. An old file whose
// line starts with 'x' is written back with the program's open mark, and its zero-length second
// line becomes an open empty row.
INSTANTIATE_TEST_SUITE_P(
    Rows, ToDoWriteTest,
    ::testing::Values(
        WriteCase{"AllEmptyAndOpenIsTenOpenMarks", QByteArray(), [](FrmToDo&) {}, ToDoFixture::tenOpenRows()},
        WriteCase{"TypedTextsAndTickedBoxes", QByteArray(),
                  [](FrmToDo& e) {
                      e.txt[0].setText("Call Ann");
                      e.txt[2].setText(QString::fromLatin1("Pay rent \xE9t\xE9"));
                      // Clicking the box of an open row makes it done, so rows 2 and 9 (counted
                      // from 0) get the done mark.
                      e.imgChkBox_Click(2);
                      e.imgChkBox_Click(9);
                  },
                  "\xF5"
                  "Call Ann\r\n\xF5\r\n\xF3"
                  "Pay rent \xE9t\xE9\r\n\xF5\r\n\xF5\r\n\xF5\r\n\xF5\r\n\xF5\r\n"
                  "\xF5\r\n\xF3\r\n"},
        WriteCase{"RemoveOnADoneRowKeepsTheDoneMark",
                  ToDoFixture::row(true, "Done thing") + ToDoFixture::row(false, "Open thing"),
                  [](FrmToDo& e) { e.cmdDelete[0].Click(); },
                  "\xF3\r\n\xF5Open thing\r\n\xF5\r\n\xF5\r\n\xF5\r\n\xF5\r\n\xF5\r\n\xF5\r\n\xF5\r\n\xF5\r\n"},
        WriteCase{"AnOldFileOfOtherMarksIsWrittenWithTheProgramsOwn", "xfirst\r\n\r\n", [](FrmToDo&) {},
                  "\xF5"
                  "first\r\n\xF5\r\n\xF5\r\n\xF5\r\n\xF5\r\n\xF5\r\n\xF5\r\n\xF5\r\n\xF5\r\n\xF5\r\n"}),
    [](const ::testing::TestParamInfo<WriteCase>& info) { return std::string(info.param.name); });

TEST_F(ToDoFixture, AFileOfAnotherCaseIsTheOneReadAndReplaced) {
    // Only a file whose name differs in letter case exists; the read and the save both use it.
    writeFile("TO DO.DAT", row(true, "upper"));
    FrmToDo& editor = openEditor();
    EXPECT_EQ(editor.txt[0].Text(), "upper");
    editor.txt[1].setText("more");
    dialogs().answer(MsgResult::OK);
    ASSERT_TRUE(editor.mnuFileSave->click());
    EXPECT_FALSE(exists("To Do.dat")) << "no second file beside the first";
    // Only the start is compared because eight open empty rows follow.
    EXPECT_TRUE(readFile("TO DO.DAT").startsWith(row(true, "upper") + row(false, "more")));
}

// A file the program may not replace: the save fails as a write to a full or locked disk would.
class ToDoSaveFailureTest : public ToDoFixture {
protected:
    // Leaves only read permission, so the save cannot open the file for writing.
    void lockFile() { QFile::setPermissions(path("To Do.dat"), QFileDevice::ReadOwner | QFileDevice::ReadUser); }
    const QByteArray original = row(false, "Old text") + row(true, "Done");
};

TEST_F(ToDoSaveFailureTest, AFailedSaveIsReportedAndTheEditsStayInTheWindow) {
    writeToDo(original);
    FrmToDo& editor = openEditor();
    editor.txt[0].setText("New text");
    // Row 0 is open in the file, so the click makes it done; the expected ticks become {true,
    // true}.
    editor.imgChkBox_Click(0);
    lockFile();
    dialogs().answer(MsgResult::OK);

    ASSERT_TRUE(editor.mnuFileSave->click());

    EXPECT_EQ(errorReportsOf("SaveToDoList"), 1);
    EXPECT_FALSE(dialogs().texts().contains("To Do List Saved."));
    EXPECT_EQ(toDoBytes(), original) << "the old file is untouched";
    EXPECT_TRUE(ToDoChanged);
    EXPECT_EQ(editorTexts(), rows({"New text", "Done"})) << "no refill from the old file";
    EXPECT_EQ(editorTicks(), ticks({true, true}));
    EXPECT_EQ(ToDoSaveLines[0], "New text") << "the texts to save carry no mark yet";
    // The panel still shows the file's texts, since a failed save does no refill.
    EXPECT_EQ(panelCaptions(), rows({"Old text", "Done"}));
}

// ---------------------------------------------------------------------------------------------------------
// A file not read whole

struct UnreadCase {
    const char* name;
    // The file as it is rewritten while the editor is open.
    QByteArray bytes;
    QString error; // as the report shows it
};

void PrintTo(const UnreadCase& c, std::ostream* os) {
    *os << c.name;
}

// Eleven open rows, one more than the ten a read fills without error.
QByteArray elevenRows() {
    QByteArray bytes;
    for (int i = 1; i <= 11; ++i)
        bytes += ToDoFixture::row(false, "row " + QByteArray::number(i));
    return bytes;
}

class ToDoUnreadTest : public ToDoFixture, public ::testing::WithParamInterface<UnreadCase> {};

// The editor was opened on a good file, then the file changed under it to one the reader cannot take
// whole: the next save reports the reader's error and writes nothing, until the file reads whole again.
TEST_P(ToDoUnreadTest, ASaveNeverWritesOverAFileNotReadWhole) {
    const UnreadCase& c = GetParam();
    writeToDo(row(false, "first") + row(false, "second"));
    FrmToDo& editor = openEditor();
    // The file is replaced under the open editor. The menu's read then fails with the case's
    // error.
    writeToDo(c.bytes);
    dialogs().answer(MsgResult::OK);
    ASSERT_TRUE(frmMain().mnuManageToDo->click());
    EXPECT_EQ(errorReportsOf("ReadToDoList"), 1);
    EXPECT_TRUE(dialogs().texts().join("\n").contains(c.error)) << qPrintable(dialogs().texts().join("\n"));

    editor.txt[2].setText("third");
    // Cleared so the checks that follow see only the save's dialogs.
    dialogs().clear();
    dialogs().answer(MsgResult::OK);
    ASSERT_TRUE(editor.mnuFileSave->click());
    // The save reports under SaveToDoList with the reader's error text and leaves the file's bytes
    // as they were.
    EXPECT_EQ(errorReportsOf("SaveToDoList"), 1);
    EXPECT_TRUE(dialogs().texts().join("\n").contains(c.error)) << qPrintable(dialogs().texts().join("\n"));
    EXPECT_FALSE(dialogs().texts().contains("To Do List Saved."));
    EXPECT_EQ(toDoBytes(), c.bytes);
    EXPECT_TRUE(ToDoChanged) << "the edits are still unsaved";
    EXPECT_EQ(editor.txt[2].Text(), "third");

    // Mended outside the program, the file reads whole again and the next save goes ahead.
    writeToDo(row(false, "mended"));
    dialogs().clear();
    dialogs().answer(MsgResult::No); // drop the edits
    // Unloading with unsaved edits asks about them; the No answer lets the form unload without
    // writing.
    ASSERT_TRUE(platform::Unload(editor));
    // The reopened editor reads the mended file, so the next save goes ahead.
    FrmToDo& reopened = openEditor();
    EXPECT_EQ(reopened.txt[0].Text(), "mended");
    reopened.txt[1].setText("new");
    dialogs().answer(MsgResult::OK);
    ASSERT_TRUE(reopened.mnuFileSave->click());
    EXPECT_TRUE(dialogs().texts().contains("To Do List Saved.")) << qPrintable(dialogs().texts().join("\n"));
    EXPECT_TRUE(toDoBytes().startsWith(row(false, "mended") + row(false, "new")));
}

INSTANTIATE_TEST_SUITE_P(
    Files, ToDoUnreadTest,
    ::testing::Values(UnreadCase{"LinesEndingInLineFeed", "\xF5one\n\xF5two\n\xF5three\n",
                                 "Error Number: 13\r\nError Description: Type mismatch: To Do.dat line 1 does not "
                                 "end in CR LF"},
                      UnreadCase{"AnEleventhLine", elevenRows(),
                                 "Error Number: 9\r\nError Description: Subscript out of range"}),
    [](const ::testing::TestParamInfo<UnreadCase>& info) { return std::string(info.param.name); });

// The file of the issue: three rows joined by line feeds are reported at start and at the menu, and never
// shown as one row.
TEST_F(ToDoFixture, AFileWithLineFeedLineEndsIsReportedNotShownAsOneRow) {
    const QByteArray bytes = "\xF5one\n\xF5two\n\xF5three\n";
    writeToDo(bytes);
    dialogs().answer(MsgResult::OK);
    frmMain();
    EXPECT_EQ(errorReportsOf("ReadToDoList"), 1);
    EXPECT_EQ(panelCaptions(), rows({}));

    dialogs().answer(MsgResult::OK);
    EXPECT_TRUE(frmMain().mnuManageToDo->click());
    EXPECT_EQ(errorReportsOf("ReadToDoList"), 2);
    EXPECT_FALSE(frmToDoLoaded() && frmToDo().Visible()) << "the editor does not open";
    // The failed reads leave the file's bytes unchanged.
    EXPECT_EQ(toDoBytes(), bytes);
}

// A row's box takes a pasted line break; the row's line never does, or the rows after it would move or the
// file would no longer read whole. Each break is saved as a blank, the way the box shows it.
TEST_F(ToDoFixture, ALineBreakPastedIntoARowIsSavedAsABlank) {
    FrmToDo& editor = openEditor();
    // Each kind of break (LF, CR LF, or a lone CR) becomes one blank, so "three\r\nfour\rfive" is
    // saved as "three four five".
    editor.txt[0].setText("one\ntwo");
    editor.txt[1].setText("three\r\nfour\rfive");
    editor.txt[2].setText("last");
    dialogs().answer(MsgResult::OK);
    ASSERT_TRUE(editor.mnuFileSave->click());
    // 35 bytes is the length of the three expected lines: 10 + 18 + 7, each being mark, text and
    // CR LF.
    EXPECT_EQ(toDoBytes().left(35).toStdString(),
              (row(false, "one two") + row(false, "three four five") + row(false, "last")).toStdString());
    // Exactly ten CR LF pairs shows that no pasted break reached the file as an extra line end.
    EXPECT_EQ(toDoBytes().count("\r\n"), 10);
    EXPECT_EQ(dialogs().texts(), QStringList({"To Do List Saved."})) << "the re-read took the file whole";
    EXPECT_EQ(editorTexts(), rows({"one two", "three four five", "last"}));
}
