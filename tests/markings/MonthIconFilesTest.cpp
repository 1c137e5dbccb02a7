/*
 * Tests how a month's icons are read, shown and saved. One set decides between a month's own file
 * and the template. Another places each line on its day and slot, and others cover bad lines, too
 * many lines, saving, and the question asked before stepping away from changed icons. Each test
 * writes files under the fixture's folder, opens the month through the main window's selectors and
 * menu, then checks the controls, the shared globals, the files, and the message boxes that were
 * recorded. Answers for those boxes are queued before the click that raises them.
 */
#include "markings/MonthIconsFixture.h"

#include "markings/FrmIconTag.h"
#include "markings/MonthIcons.h"
#include "platform/forms/Dialogs.h"

#include <QFile>

using platform::MsgResult;

namespace {

class MonthIconFilesTest : public MonthIconsFixture {
protected:
    // The report of a procedure's failure, with its number.
    bool reported(const QString& procedure, int number) const {
        // Casts away const only because dialogs() is reached through a non-const fixture. It
        // returns true as soon as one recorded box has the title, the procedure's sentence and the
        // number, so other boxes around it don't matter.
        for (const auto& a : const_cast<MonthIconFilesTest*>(this)->dialogs().asked())
            if (a.title == "Program Error" && a.text.contains("An error occurred in " + procedure + ".") &&
                a.text.contains(QStringLiteral("Error Number: %1").arg(number)))
                return true;
        return false;
    }
    // Counts only controls that exist and are visible. A control can stay loaded but hidden, for a
    // removed icon or a day the month lacks, so this can be less than IconControlCount.
    static int shownIcons() {
        int n = 0;
        for (int i = 0; i < IconControlCount; ++i)
            if (frmMonth().picIcon.exists(i) && icon(i).Visible()) ++n;
        return n;
    }
    // Leaves only read permission, so a later save onto that path fails and the test can check how
    // the failure is reported.
    void readOnly(const QString& relative) const {
        QFile::setPermissions(path(relative), QFileDevice::ReadOwner | QFileDevice::ReadUser);
    }
};

// ---- Which icons a month shows ----

struct MonthState {
    const char* name;
    const char* monthFile; // relative name, or nullptr for none
    // Written byte for byte; an empty value writes an empty file, which is still a month file.
    QByteArray monthBytes;
    // Name to write the template under, or nullptr for no template at all.
    const char* templateFile;
    // Expected caption of lblTemplate after the month is shown.
    const char* label;
    // Expected number of visible icons.
    int shown;
};

// Lets a failing case print its name instead of a dump of the struct's bytes.
void PrintTo(const MonthState& c, std::ostream* os) {
    *os << c.name;
}

class MonthStateTest : public MonthIconFilesTest, public ::testing::WithParamInterface<MonthState> {};

TEST_P(MonthStateTest, DecidesTheLabelAndTheIcons) {
    const MonthState& s = GetParam();
    // Removes any template the fixture left, so only the case's files decide the outcome.
    QFile::remove(path("Template.dat"));
    // The template always holds two lines, so a month showing it shows 2 icons.
    if (s.templateFile) writeFile(s.templateFile, lines({"01:00 Index:02", "02:00 Index:03"}));
    if (s.monthFile) writeFile(s.monthFile, s.monthBytes);
    showMonth(2010, 3);
    EXPECT_EQ(frmMain().lblTemplate->Caption(), s.label);
    EXPECT_TRUE(frmMain().lblTemplate->Visible());
    EXPECT_EQ(shownIcons(), s.shown);
    // Remove All is enabled exactly when some icon shows.
    EXPECT_EQ(frmMain().mnuOptDateRemoveAll->Enabled(), s.shown > 0);
    // Only the template reader makes a missing template.
    if (!s.templateFile) {
        EXPECT_FALSE(exists("Template.dat"));
    }
    // No case may raise any box; on failure the joined texts show what was asked.
    EXPECT_TRUE(dialogs().asked().empty()) << qPrintable(dialogs().texts().join("|"));
}

// Read down the table: a month file, even an empty one, wins over the template and gives "Marks
// Only" with 0 icons. Files match in either letter case. With neither file the month counts as
// "Modified" with nothing shown.
INSTANTIATE_TEST_SUITE_P(
    Files, MonthStateTest,
    ::testing::Values(MonthState{"template_only", nullptr, {}, "Template.dat", "Monthly View = Template", 2},
                      MonthState{"upper_case_template", nullptr, {}, "TEMPLATE.DAT", "Monthly View = Template", 2},
                      MonthState{"empty_month_file_beats_the_template",
                                 "2010/Mar_Icons.dat",
                                 {},
                                 "Template.dat",
                                 "Monthly View = Marks Only",
                                 0},
                      MonthState{"own_icons", "2010/Mar_Icons.dat", "09:03 Index:40\r\n", "Template.dat",
                                 "Monthly View = Modified", 1},
                      MonthState{"upper_case_month_file", "2010/MAR_ICONS.DAT", "09:03 Index:40\r\n", nullptr,
                                 "Monthly View = Modified", 1},
                      MonthState{"no_file_at_all", nullptr, {}, nullptr, "Monthly View = Modified", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The day field is zero-based: "04" is the 5th and "30" the 31st, and the Index number picks the
// palette picture.
TEST_F(MonthIconFilesTest, AMonthsIconsTakeTheirPlacesPicturesAndCaptionsFromThePalette) {
    writeFile("2010/Mar_Icons.dat", lines({"04:02 Index:17", "30:00 Index:95"}));
    showMonth(2010, 3);
    // The 5th is a Friday of the first week; the 31st a Wednesday of the fifth.
    expectStandsAt(0, 5, 0, 2);
    // The 31st falls in column 3, row 4, at slot 0.
    expectStandsAt(1, 3, 4, 0);
    EXPECT_EQ(icon(0).Tag, "04:02 Index:17");
    EXPECT_EQ(icon(0).ToolTipText(), frmIcons().imgIcon[17].ToolTipText());
    EXPECT_TRUE(platform::samePicture(icon(1).Picture(), frmIcons().imgIcon[95].Picture()));
    // IconSlotUsed is indexed by zero-based day, then slot: the 5th's slot 2 is taken.
    EXPECT_TRUE(IconSlotUsed[4][2]);
    EXPECT_EQ(MonthIconCount, 2);
    // One control per line read.
    EXPECT_EQ(IconControlCount, 2);
    // Read without a word, and the palette stays unseen.
    EXPECT_TRUE(IconPaletteOpen);
    EXPECT_FALSE(frmIcons().Visible());
    EXPECT_FALSE(LoadingIcons);
    // A month with its own file can be saved as a calendar but not as the template.
    EXPECT_TRUE(frmMain().mnuFileSaveCalendar->Enabled());
    EXPECT_FALSE(frmMain().mnuFileSaveTemplate->Enabled());
}

// The file stores only the palette index, so a changed palette picture reaches placed icons only
// when the month is painted again, and the file is left alone.
TEST_F(MonthIconFilesTest, ASlotsNewPictureShowsOnItsPlacedIconsAtTheNextPaintWhileTheFileStays) {
    writeFile("2010/Mar_Icons.dat", lines({"04:02 Index:17"}));
    showMonth(2010, 3);
    const QPixmap before = icon(0).Picture();
    // The icon manager gives slot 17 picture 120 and a caption of its own.
    frmIcons().Show();
    QWidget* slot = frmIcons().imgIcon[17].widget();
    // A right press on palette slot 17 opens the icon manager for that slot.
    QTest::mousePress(slot, Qt::RightButton, Qt::NoModifier, slot->rect().center());
    QTest::mouseRelease(slot, Qt::RightButton, Qt::NoModifier, slot->rect().center());
    FrmIconTag& manager = frmIconTag();
    // Chooses picture 120 for the slot.
    QTest::mouseClick(manager.imgIcon[120].widget(), Qt::LeftButton);
    manager.txtTag->setText("Dentist: 9am");
    manager.cmdSave->click();
    EXPECT_TRUE(platform::samePicture(icon(0).Picture(), before)); // until the month is painted again

    showMonth(2010, 3);
    EXPECT_TRUE(platform::samePicture(icon(0).Picture(), manager.imgIcon[120].Picture()));
    EXPECT_FALSE(platform::samePicture(icon(0).Picture(), before));
    EXPECT_EQ(icon(0).ToolTipText(), "Dentist: 9am");
    // The line still names Index:17 and nothing else.
    EXPECT_EQ(readFile("2010/Mar_Icons.dat"), lines({"04:02 Index:17"}));
}

// Icons are separate child controls, not drawn into the month picture, so reading the picture
// under an icon still gives the day's colour.
TEST_F(MonthIconFilesTest, IconsStandOverThePictureWithoutInkingIt) {
    writeFile("2010/Mar_Icons.dat", lines({"04:00 Index:17"}));
    showMonth(2010, 3);
    const platform::PictureBox& pic = *month().picMonth;
    // The day's colour under the icon still reads back as painted, for the hover texts.
    const Point p = placeOf(0);
    // The offsets put the sample point inside the icon's own area.
    EXPECT_EQ(pic.point(p.x + 0.05, p.y + 0.1), platform::colors::White);
    EXPECT_TRUE(icon(0).Visible());
}

// The pop-up handler repaints the month while the right press on icon 2 is still being handled, so
// the controls are unloaded and reloaded under it.
TEST_F(MonthIconFilesTest, ARepaintChosenFromAnIconsPopUpReplacesTheIconsSafely) {
    writeFile("2010/Mar_Icons.dat", lines({"01:00 Index:01", "02:00 Index:02", "03:00 Index:03"}));
    showMonth(2010, 3);
    // The pop-up of icon 2 repaints the month, which unloads that very icon control.
    platform::setPopupHandler([](platform::Menu&) { frmMain().mnuCalOneMonth->click(); });
    rightPressIcon(2);
    platform::setPopupHandler([](platform::Menu&) {});
    // Lets the events queued during the press run after the repaint.
    QCoreApplication::processEvents();
    // The repaint reloads one control per line.
    EXPECT_EQ(IconControlCount, 3);
    // After the reload no icon is left pressed.
    EXPECT_EQ(PressedIcon, -1);
    EXPECT_EQ(icon(2).Tag, "03:00 Index:03");
    EXPECT_TRUE(icon(2).Visible());
    // Remove with no pressed icon does nothing, so the month stays unchanged.
    frmMain().mnuOptDateRemoveIcon->click();
    EXPECT_FALSE(IconsChanged);
}

// ---- The template's days in shorter months ----

struct TemplateDay {
    const char* name;
    int year, month;
    // The one template line written; it also gives the tag expected afterwards.
    const char* line;
    int shownDay; // 0: not shown
};

void PrintTo(const TemplateDay& c, std::ostream* os) {
    *os << c.name;
}

class TemplateDayTest : public MonthIconFilesTest, public ::testing::WithParamInterface<TemplateDay> {};

// A template day past the month's end moves to the last day when the month has one. Both lists
// keep the line exactly as read.
TEST_P(TemplateDayTest, StandsOnTheMonthsLastDayKeepingItsTag) {
    const TemplateDay& t = GetParam();
    writeFile("Template.dat", lines({t.line}));
    showMonth(t.year, t.month);
    EXPECT_EQ(frmMain().lblTemplate->Caption(), "Monthly View = Template");
    EXPECT_EQ(TemplateIconTags[0], t.line);
    EXPECT_EQ(MonthIconTags[0], t.line);
    // A day with nowhere to go leaves its control hidden.
    if (t.shownDay == 0) {
        EXPECT_FALSE(icon(0).Visible());
        return;
    }
    EXPECT_EQ(icon(0).Tag, t.line);
    // dayPoint returns the row plus 1.25 and the column plus 0.5, so truncating undoes both to
    // give the cell's column and row.
    const Point cell = dayPoint(t.shownDay);
    expectStandsAt(0, int(cell.x), int(cell.y - 1.25), 1);
    // The slot is the line's "01"; the day index is zero-based, so 28 is checked at 27.
    EXPECT_TRUE(IconSlotUsed[size_t(t.shownDay - 1)][1]);
}

// The table shows the rule. "30:" (the 31st) lands on the 28th, the 29th in 2012, or the 30th.
// "29:" (the 30th) lands on February's 28th but stays put in June. "28:" (the 29th) is not shown
// in February 2010.
INSTANTIATE_TEST_SUITE_P(Months, TemplateDayTest,
                         ::testing::Values(TemplateDay{"31st_in_February", 2010, 2, "30:01 Index:05", 28},
                                           TemplateDay{"31st_in_a_leap_February", 2012, 2, "30:01 Index:05", 29},
                                           TemplateDay{"30th_in_February", 2010, 2, "29:01 Index:05", 28},
                                           TemplateDay{"29th_in_a_common_February", 2010, 2, "28:01 Index:05", 0},
                                           TemplateDay{"31st_in_April", 2010, 4, "30:01 Index:05", 30},
                                           TemplateDay{"31st_in_September", 2010, 9, "30:01 Index:05", 30},
                                           TemplateDay{"30th_in_June", 2010, 6, "29:01 Index:05", 30},
                                           TemplateDay{"31st_in_March", 2010, 3, "30:01 Index:05", 31}),
                         [](const auto& info) { return std::string(info.param.name); });

// In February 2010 the 31st moves to the 28th; slot 0 there is taken by the "27:00" line, so it
// takes slot 1.
TEST_F(MonthIconFilesTest, ATemplateIconMovedOntoATakenSlotTakesTheFirstFreeOneOrIsNotShown) {
    writeFile("Template.dat", lines({"27:00 Index:01", "30:00 Index:02"}));
    showMonth(2010, 2);
    expectStandsAt(0, 0, 4, 0); // 28 February 2010 is a Sunday
    expectStandsAt(1, 0, 4, 1);
    EXPECT_EQ(icon(1).Tag, "30:00 Index:02");

    // Now the 28th's four slots are all taken, so the moved 31st finds none and stays hidden.
    writeFile("Template.dat",
              lines({"27:00 Index:01", "27:01 Index:01", "27:02 Index:01", "27:03 Index:01", "30:00 Index:02"}));
    showMonth(2010, 2);
    EXPECT_EQ(shownIcons(), 4);
    EXPECT_FALSE(icon(4).Visible());
    // Moving another icon away frees a slot that the hidden one never held.
    dragIconTo(3, dayPoint(1));
    // Slot 3 of the 28th (index 27) is freed by the drag, and the hidden icon does not claim it.
    EXPECT_FALSE(IconSlotUsed[27][3]);
}

// A month file's line for April's 31st is neither shown nor moved, but it stays in the list, so a
// save writes it back ahead of the newly added line.
TEST_F(MonthIconFilesTest, AMonthFileMovesNoDayAndKeepsTheLineOfADayTheMonthLacks) {
    writeFile("2010/Apr_Icons.dat", lines({"30:00 Index:01", "02:00 Index:03"}));
    showMonth(2010, 4);
    EXPECT_FALSE(icon(0).Visible());
    EXPECT_TRUE(icon(1).Visible());
    EXPECT_EQ(MonthIconCount, 2);
    // Opens the palette so it can be dragged from.
    frmMain().mnuOptDateShowIcons->click();
    dragPaletteToDay(9, 5);
    // Answers the "Calendar Saved." box that the save raises.
    dialogs().answer(MsgResult::OK);
    frmMain().mnuFileSaveCalendar->click();
    EXPECT_EQ(monthFile("2010/Apr_Icons.dat"), lines({"30:00 Index:01", "02:00 Index:03", "04:00 Index:09"}));
    ASSERT_FALSE(dialogs().asked().empty());
    EXPECT_EQ(dialogs().texts().last(), "Calendar Saved.");
}

// ---- Bad files ----

struct BadLine {
    const char* name;
    const char* line;
    // Number the error report must carry.
    int number;
};

void PrintTo(const BadLine& c, std::ostream* os) {
    *os << c.name;
}

class BadIconLineTest : public MonthIconFilesTest, public ::testing::WithParamInterface<BadLine> {};

// The bad middle line stops the read. The first line is already placed, the third is never placed,
// the error is reported once, and the loading flag is cleared.
TEST_P(BadIconLineTest, FailsAtThatLineAfterPlacingTheOnesBefore) {
    writeFile("2010/Mar_Icons.dat", lines({"01:00 Index:01", GetParam().line, "03:00 Index:03"}));
    // Dismisses each error box as it appears, so the read can finish.
    dialogs().setAutoAcknowledge(true);
    showMonth(2010, 3);
    EXPECT_TRUE(reported("Read1MonthIcons", GetParam().number)) << qPrintable(dialogs().texts().join("|"));
    EXPECT_EQ(errorReportsOf("Read1MonthIcons"), 1);
    EXPECT_TRUE(icon(0).Visible());
    EXPECT_FALSE(icon(2).Visible());
    EXPECT_FALSE(LoadingIcons);
    // The lines stay listed, so a save writes them back as they were.
    EXPECT_EQ(MonthIconTags[1], GetParam().line);
}

// Slot 4 and palette 96 are values out of range and expect 9. A non-number in any field, or a line
// with no Index part, expects 13.
INSTANTIATE_TEST_SUITE_P(Lines, BadIconLineTest,
                         ::testing::Values(BadLine{"slot_4", "02:04 Index:01", 9},
                                           BadLine{"palette_96", "02:00 Index:96", 9},
                                           BadLine{"day_not_a_number", "xx:00 Index:01", 13},
                                           BadLine{"slot_not_a_number", "02:0x Index:01", 13},
                                           BadLine{"palette_not_a_number", "02:00 Index:ab", 13},
                                           BadLine{"no_index", "02:00", 13}),
                         [](const auto& info) { return std::string(info.param.name); });

// Days i/4 run 0 to 30 and slots i%4 run 0 to 3, so 124 lines fill every slot of 31 days; i = 123
// gives "30:03 Index:01".
TEST_F(MonthIconFilesTest, A125thLineFailsTheReadBeforeAnyIconIsPlacedWhile124AreRead) {
    QByteArray file;
    for (int i = 0; i < 124; ++i)
        file +=
            QStringLiteral("%1:%2 Index:01\r\n").arg(i / 4, 2, 10, QChar('0')).arg(i % 4, 2, 10, QChar('0')).toLatin1();
    writeFile("Template.dat", file);
    showMonth(2010, 3);
    EXPECT_EQ(shownIcons(), 124);
    EXPECT_EQ(TemplateIconCount, 124);

    // One more line fails the whole template read, so no icon is placed and the count is reset to
    // 0.
    writeFile("Template.dat", file + "00:00 Index:01\r\n");
    dialogs().setAutoAcknowledge(true);
    showMonth(2010, 3);
    EXPECT_TRUE(reported("ReadTemplateTags", 9));
    EXPECT_EQ(shownIcons(), 0);
    EXPECT_EQ(TemplateIconCount, 0);
    EXPECT_FALSE(LoadingIcons);
}

TEST_F(MonthIconFilesTest, AFileOfMoreLinesThanAMonthHoldsIsNotWrittenOver) {
    QByteArray file;
    for (int i = 0; i < 125; ++i)
        file += QStringLiteral("%1:%2 Index:01\r\n")
                    .arg(i / 4 % 31, 2, 10, QChar('0'))
                    .arg(i % 4, 2, 10, QChar('0'))
                    .toLatin1();
    writeFile("Template.dat", file);
    dialogs().setAutoAcknowledge(true);
    showMonth(2010, 3);
    ASSERT_TRUE(reported("ReadTemplateTags", 9));
    frmMain().mnuFileSaveTemplate->click();
    EXPECT_TRUE(reported("SaveTemplateIcons", 9)) << qPrintable(dialogs().texts().join("|"));
    // The file is byte-identical to what was written.
    EXPECT_EQ(readFile("Template.dat"), file);

    writeFile("2010/Mar_Icons.dat", file);
    showMonth(2010, 3);
    ASSERT_TRUE(reported("Read1MonthIcons", 9));
    frmMain().mnuFileSaveCalendar->click();
    EXPECT_TRUE(reported("Save1MonthIcons", 9)) << qPrintable(dialogs().texts().join("|"));
    EXPECT_EQ(readFile("2010/Mar_Icons.dat"), file);
    // Neither save raised its success box.
    EXPECT_FALSE(dialogs().texts().contains("Template Saved.") || dialogs().texts().contains("Calendar Saved."));
}

// ---- Saving ----

TEST_F(MonthIconFilesTest, SavingAMonthMakesItsYearFolderAndWritesTheListInControlOrder) {
    // Palette 40 and 42 go to the 20th, 41 to the 2nd; the second icon on the 20th takes slot 1.
    // Removing control 0 leaves the others where they stand, so the file lists "01:00" then
    // "19:01" in control order.
    showMonth(2011, 5);
    frmMain().mnuOptDateShowIcons->click();
    dragPaletteToDay(40, 20);
    dragPaletteToDay(41, 2);
    dragPaletteToDay(42, 20);
    removeByPopup(0);
    // The year folder exists only once the save creates it.
    ASSERT_FALSE(exists("2011"));
    dialogs().answer(MsgResult::OK);
    frmMain().mnuFileSaveCalendar->click();
    EXPECT_EQ(readFile("2011/May_Icons.dat"), lines({"01:00 Index:41", "19:01 Index:42"}));
    EXPECT_EQ(dialogs().texts(), QStringList{"Calendar Saved."});
    EXPECT_FALSE(IconsChanged);
    // The view stays on the month after the save.
    EXPECT_EQ(CurrentView, 1);
}

// The month's first save copies the template's lines ahead of its own new line; the 1st becomes
// "00:00".
TEST_F(MonthIconFilesTest, SavingAMonthShowingTheTemplateWritesTheTemplatesLinesAsRead) {
    writeFile("Template.dat", lines({"30:00 Index:05"}));
    showMonth(2010, 4);
    frmMain().mnuOptDateShowIcons->click();
    dragPaletteToDay(6, 1);
    dialogs().answer(MsgResult::OK);
    frmMain().mnuFileSaveCalendar->click();
    EXPECT_EQ(monthFile("2010/Apr_Icons.dat"), lines({"30:00 Index:05", "00:00 Index:06"}));
    // From now on the month has its own file, whose 31st April shows nowhere.
    showMonth(2010, 4);
    EXPECT_EQ(frmMain().lblTemplate->Caption(), "Monthly View = Modified");
    EXPECT_FALSE(icon(0).Visible());
}

// An existing file of another case is rewritten under that name; no second spelling is created.
TEST_F(MonthIconFilesTest, AMonthFileOfAnotherSpellingIsRewrittenUnderItsOwnName) {
    writeFile("2010/MAR_ICONS.DAT", lines({"01:00 Index:01"}));
    showMonth(2010, 3);
    frmMain().mnuOptDateShowIcons->click();
    dragPaletteToDay(2, 3);
    dialogs().answer(MsgResult::OK);
    frmMain().mnuFileSaveCalendar->click();
    EXPECT_EQ(readFile("2010/MAR_ICONS.DAT"), lines({"01:00 Index:01", "02:00 Index:02"}));
    EXPECT_FALSE(QFile::exists(path("2010/Mar_Icons.dat")));
}

// A read-only file makes the save fail once. There is no success box, the month stays marked as
// changed, and the file is unchanged.
TEST_F(MonthIconFilesTest, AFailedMonthSaveReportsAndKeepsTheIconsUnsaved) {
    writeFile("2010/Mar_Icons.dat", lines({"01:00 Index:01"}));
    readOnly("2010/Mar_Icons.dat");
    showMonth(2010, 3);
    frmMain().mnuOptDateShowIcons->click();
    dragPaletteToDay(2, 3);
    dialogs().setAutoAcknowledge(true);
    frmMain().mnuFileSaveCalendar->click();
    EXPECT_EQ(errorReportsOf("Save1MonthIcons"), 1);
    EXPECT_FALSE(dialogs().texts().contains("Calendar Saved."));
    EXPECT_TRUE(IconsChanged);
    EXPECT_EQ(readFile("2010/Mar_Icons.dat"), lines({"01:00 Index:01"}));
}

// ---- The question before a step ----

struct StepAnswer {
    const char* name;
    MsgResult answer;
    // Whether March's file should exist afterwards.
    bool saved;
    // Month selected after the step: April when the step goes on, March when it is cancelled.
    int monthAfter;
};

void PrintTo(const StepAnswer& c, std::ostream* os) {
    *os << c.name;
}

class StepQuestionTest : public MonthIconFilesTest, public ::testing::WithParamInterface<StepAnswer> {};

TEST_P(StepQuestionTest, SavesDropsOrStays) {
    const StepAnswer& s = GetParam();
    showMonth(2010, 3);
    frmMain().mnuOptDateShowIcons->click();
    dragPaletteToDay(3, 9);
    // Answers are consumed in order: first the question, then, when saving, the "Calendar Saved."
    // box.
    dialogs().answer(s.answer);
    if (s.saved) dialogs().answer(MsgResult::OK);
    month().cmdNext->click();
    ASSERT_FALSE(dialogs().asked().empty());
    // The first box recorded must be the question, whatever comes after it.
    EXPECT_EQ(dialogs().asked()[0].title, "Month Has Changed");
    EXPECT_EQ(dialogs().asked()[0].text, "Monthly Icons have been changed. Do you want to save those changes?");
    EXPECT_EQ(dialogs().asked()[0].buttons, platform::MsgButtons::YesNoCancel);
    EXPECT_EQ(exists("2010/Mar_Icons.dat"), s.saved);
    EXPECT_EQ(SelectedMonth, s.monthAfter);
    // Only Cancel keeps the month marked as changed.
    EXPECT_EQ(IconsChanged, s.answer == MsgResult::Cancel);
    // The cancel flag does not outlast the question.
    EXPECT_EQ(CancelPressed, false);
    if (s.answer == MsgResult::Cancel) {
        EXPECT_TRUE(icon(0).Visible());
    }
}

// Yes saves and steps, No drops the change and steps, Cancel stays on March.
INSTANTIATE_TEST_SUITE_P(Answers, StepQuestionTest,
                         ::testing::Values(StepAnswer{"yes", MsgResult::Yes, true, 4},
                                           StepAnswer{"no", MsgResult::No, false, 4},
                                           StepAnswer{"cancel", MsgResult::Cancel, false, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// Yes with a read-only file fails the save. The step is then abandoned like Cancel, and the month,
// the change flag and the new icon all stay.
TEST_F(MonthIconFilesTest, AFailedSaveAtTheQuestionKeepsTheMonthAsCancelWould) {
    writeFile("2010/Mar_Icons.dat", lines({"01:00 Index:01"}));
    readOnly("2010/Mar_Icons.dat");
    showMonth(2010, 3);
    frmMain().mnuOptDateShowIcons->click();
    dragPaletteToDay(2, 3);
    dialogs().answer(MsgResult::Yes);
    dialogs().setAutoAcknowledge(true);
    // The right arrow key on the month picture steps to the next month.
    pressMonthKey(Qt::Key_Right);
    EXPECT_EQ(errorReportsOf("Save1MonthIcons"), 1);
    EXPECT_EQ(SelectedMonth, 3);
    EXPECT_TRUE(IconsChanged);
    EXPECT_FALSE(CancelPressed);
    EXPECT_TRUE(icon(1).Visible());
}

} // namespace
