/*
 * Checks the icon palette window and the icon manager against a folder built from scratch: 144
 * pictures, each a flat square whose colour carries its own number, and a 96-line "Icon Tags.dat"
 * of known pictures and captions. Each case drives the program through the main menu and simulated
 * presses, moves and keys. It then checks the shared globals (IconTags, IconFileNumbers,
 * IconTagLines, IconEditSlot, IconEditPicture), the file's exact bytes and the error numbers
 * pulled from message boxes. Drags are watched through a drag script that TearDown clears. The
 * last suites use the shipped pictures, the template editor's Ctrl+T and icons already placed on a
 * month.
 */
#include "markings/FrmIconTag.h"
#include "markings/FrmIcons.h"
#include "markings/MarkingsFixture.h"
#include "markings/MonthIconsFixture.h"
#include "platform/core/Text.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/Screen.h"
#include "support/FileSizeLimit.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>

using platform::Image;
using platform::MsgResult;

namespace {

// One slot per line of Icon Tags.dat, indexed 0 to 95, which is why IconTagLast is expected to be
// 95.
constexpr int Slots = 96;
// Pictures are numbered 0 to 143 and the manager shows every one, twelve to a row.
constexpr int Pictures = 144;

// Picture n of a test folder is a 16 x 16 square whose red is n, so a shown picture tells its file.
QColor colourOfPicture(int n) {
    // Red carries n (0 to 143 fits in a byte) and blue is its complement, so picture 7 is (7, 200,
    // 248).
    return QColor(n, 200, 255 - n);
}

// The picture is filled in one colour, so its centre pixel gives its number wherever the square is
// sampled; a null pixmap gives -1, which matches no picture number, so an empty image never passes
// for a real one.
int pictureNumberOf(const QPixmap& p) {
    if (p.isNull()) return -1;
    return qRed(p.toImage().pixel(8, 8));
}

// The test palette: slot s shows picture 5s + 7 (so slot 0 is "007"), and three slots carry what a caption may
// hold: nothing, colons, a character of the code page and a trailing blank.
int pictureOf(int slot) {
    // Because 5 and 144 share no factor, the 96 slots get 96 different pictures: slot 27 gives
    // 142, and slot 28 wraps to 147 % 144 = 3.
    return (5 * slot + 7) % Pictures;
}

// These bytes are what the file holds; captionOf converts them the way a read is expected to.
QByteArray captionBytesOf(int slot) {
    switch (slot) {
    case 12:
        return {};
    case 20:
        return "At: noon: sharp";
    case 30:
        // A byte above 0x7F, meaningful only through the code page, followed by a blank that must
        // survive a save and a re-read.
        return "Caf\xE9 ";
    default:
        return "Caption " + QByteArray::number(slot);
    }
}

QString captionOf(int slot) {
    // Expected captions go through the same code page as the file's bytes, so a byte above 0x7F
    // compares as the read gives it.
    return platform::fromCp1252(captionBytesOf(slot));
}

QByteArray lineOf(int picture, const QByteArray& caption) {
    // Pads the number to three digits before the colon: lineOf(7, "x") is "007:x", and an empty
    // caption leaves "063:" for picture 63.
    return QByteArray::number(picture).rightJustified(3, '0') + ':' + caption;
}

QList<QByteArray> paletteLines() {
    // Lines come in slot order with no line ends; fileOf adds those.
    QList<QByteArray> lines;
    for (int s = 0; s < Slots; ++s)
        lines << lineOf(pictureOf(s), captionBytesOf(s));
    return lines;
}

// Every line, the last included, ends in CR LF, so a contains() check for "\r\n" + line + "\r\n"
// proves a whole line rather than part of one.
QByteArray fileOf(const QList<QByteArray>& lines) {
    QByteArray bytes;
    for (const QByteArray& l : lines)
        bytes += l + "\r\n";
    return bytes;
}

// A person's mouse on a picture of the palette or the manager.
void press(Image& img, Qt::MouseButton button) {
    // The point (9, 9) lies inside the image, so the press lands on that control and not on its
    // container.
    QTest::mousePress(img.widget(), button, Qt::NoModifier, QPoint(9, 9));
}
void release(Image& img, Qt::MouseButton button) {
    QTest::mouseRelease(img.widget(), button, Qt::NoModifier, QPoint(9, 9));
}
void click(Image& img, Qt::MouseButton button = Qt::LeftButton) {
    press(img, button);
    release(img, button);
}
// A move carrying no changed button but with the left button in its held-buttons set, which is how
// the palette can tell a drag gesture from a plain move.
void moveWithLeftHeld(Image& img) {
    const QPointF at(10, 10);
    QMouseEvent move(QEvent::MouseMove, at, img.widget()->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    // Sent straight to the widget so the held-button state arrives exactly as built.
    QApplication::sendEvent(img.widget(), &move);
}

class IconPaletteTest : public MarkingsFixture {
protected:
    // Order matters: the base fixture prepares the folder, ownPictures takes over the picture
    // files, and only then are all 144 pictures and the palette file written over them.
    void SetUp() override {
        MarkingsFixture::SetUp();
        // Every picture is replaced by one that names its own number.
        ownPictures();
        for (int n = 0; n < Pictures; ++n)
            writePicture(n);
        writeFile("Icon Tags.dat", fileOf(paletteLines()));
    }
    void TearDown() override {
        // The drag script captures a case's locals by reference, so it must be cleared before
        // those locals are gone.
        platform::setDragScript(nullptr);
        MarkingsFixture::TearDown();
    }

    void writePicture(int n) const {
        QImage img(16, 16, QImage::Format_ARGB32);
        img.fill(colourOfPicture(n));
        // An ASSERT in a void helper only ends this helper, so the calling case goes on even if a
        // picture could not be written.
        ASSERT_TRUE(img.save(path(QStringLiteral("Images/%1.ico").arg(n)), "ico"));
    }

    // Goes through the menu, as a person would, so the palette's load and the reading of Icon
    // Tags.dat run.
    FrmIcons& openPalette() {
        frmMain().mnuManageIcons->click();
        return frmIcons();
    }
    // A right press on a palette picture, which opens the icon manager on its slot.
    FrmIconTag& openManager(FrmIcons& palette, int slot) {
        // Only a right press opens the manager; left presses are kept for drags.
        click(palette.imgIcon[slot], Qt::RightButton);
        return frmIconTag();
    }
    static void typeCaption(FrmIconTag& manager, const QString& text) {
        // Keys are typed into the line edit itself; because the manager opens with the whole
        // caption selected, typed text replaces it.
        QTest::keyClicks(manager.txtTag->lineEdit(), text);
    }

    // The error numbers reported under a procedure's name, in order.
    QList<int> reportedNumbers(const QString& procedure) {
        QList<int> numbers;
        // Takes the number after this head up to the next CR, so "…Error Number: 53\r\n…" gives
        // 53; boxes about other procedures are skipped.
        const QString head = "An error occurred in " + procedure + ".\r\nError Number: ";
        for (const auto& a : dialogs().asked()) {
            const auto at = a.text.indexOf(head);
            // toInt yields 0 for text that is not a number, so a malformed box would show up as a
            // 0 in the list.
            if (at >= 0) numbers << a.text.mid(at + head.size()).section(QChar('\r'), 0, 0).toInt();
        }
        return numbers;
    }
    // The program folder's files named as the palette file, in any case, or after it (a replace's new file).
    QStringList paletteFilesOnDisk() const {
        QStringList names;
        // Hidden and system files are listed too, and the names are sorted, so the result is the
        // same from run to run.
        for (const QString& n : QDir(folder()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name))
            if (n.startsWith(QStringLiteral("icon tags"), Qt::CaseInsensitive)) names << n;
        return names;
    }
};

// ---------------------------------------------------------------------------------------------------------
// The palette window

TEST_F(IconPaletteTest, InsertableIconsShowsThePaletteWithEachSlotsPictureAndCaption) {
    FrmIcons& p = openPalette();
    ASSERT_TRUE(p.Visible());
    EXPECT_TRUE(IconPaletteOpen);
    EXPECT_TRUE(dialogs().asked().empty());
    EXPECT_EQ(IconTagLast, 95);
    for (int s = 0; s < Slots; ++s) {
        SCOPED_TRACE(s);
        // The file's "007" is held as "7", the number without its leading zeros.
        EXPECT_EQ(IconFileNumbers[size_t(s)], QString::number(pictureOf(s))) << "no leading zeros";
        EXPECT_EQ(pictureNumberOf(p.imgIcon[s].Picture()), pictureOf(s));
        EXPECT_EQ(IconTags[size_t(s)], captionOf(s));
        EXPECT_EQ(p.imgIcon[s].ToolTipText(), captionOf(s));
    }
    // "007" is the file 7.ico; a caption keeps every colon after the first.
    EXPECT_EQ(IconTagLines[0], "007:Caption 0");
    EXPECT_EQ(pictureNumberOf(p.imgIcon[0].Picture()), 7);
    EXPECT_EQ(p.imgIcon[20].ToolTipText(), "At: noon: sharp");
    // Slot 12's empty caption must give no tooltip, not an empty one.
    EXPECT_TRUE(p.imgIcon[12].ToolTipText().isEmpty()) << "an empty caption gives no tooltip";
}

TEST_F(IconPaletteTest, TheWindowIsLaidOutInFourGroupsOfTwelveToARow) {
    FrmIcons& p = openPalette();
    EXPECT_EQ(p.Caption(), "Available Icons");
    EXPECT_TRUE(p.ToolWindow());
    EXPECT_TRUE(p.FixedBorder());
    EXPECT_TRUE(p.KeyPreview);
    // Sizes are in twips and allowed 15 of slack for the screen's rounding.
    EXPECT_NEAR(p.ScaleWidth(), 4080, 15);
    EXPECT_NEAR(p.ScaleHeight(), 5640, 15);
    EXPECT_EQ(p.lblMain[0].Caption(), "Use the Mouse to Click and Drag an Icon Below and Insert it into a Day of the "
                                      "Month. Right Click on the icon to edit it.");
    EXPECT_EQ(p.picMain->Left(), 120);
    EXPECT_EQ(p.picMain->Top(), 960);

    struct Group {
        platform::Label* label;
        const char* caption;
        double top;
    };
    for (const Group& g : {Group{p.lblBills, "Bills", 240}, Group{p.lblTransportation, "Transportation", 960},
                           Group{p.lblMisc, "Miscellaneous", 1740}, Group{p.lblAlpha, "Other", 2820}}) {
        EXPECT_EQ(g.label->Caption(), g.caption);
        EXPECT_EQ(g.label->widget()->parentWidget(), p.picMain->widget());
        EXPECT_EQ(g.label->Left(), 120);
        EXPECT_EQ(g.label->Top(), g.top) << g.caption;
    }

    struct Place {
        int slot;
        double left, top;
    };
    // Columns are 300 twips apart from 120 and rows 360 apart: slot 77 is column 77 % 12 = 5, so
    // its left is 120 + 5 × 300 = 1620. Slot 36 at 2340 sits one row below slot 35 at 1980, and a
    // group's label adds room before its first row.
    for (const Place& at : {Place{0, 120, 480}, Place{11, 3420, 480}, Place{13, 420, 1200}, Place{35, 3420, 1980},
                            Place{36, 120, 2340}, Place{48, 120, 3060}, Place{77, 1620, 3780}, Place{95, 3420, 4140}}) {
        SCOPED_TRACE(at.slot);
        const Image& img = p.imgIcon[at.slot];
        EXPECT_EQ(img.widget()->parentWidget(), p.picMain->widget());
        EXPECT_EQ(img.Left(), at.left);
        EXPECT_EQ(img.Top(), at.top);
        EXPECT_EQ(img.Width(), 270);
        EXPECT_EQ(img.Height(), 270);
    }
}

TEST_F(IconPaletteTest, AReadersLoadStaysHiddenAndTheMenuShowsItLater) {
    // The flag is set only around creating the form, so the hidden load is decided when the form
    // loads, not when it is later shown.
    LoadingIcons = true;
    FrmIcons& p = frmIcons();
    LoadingIcons = false;
    EXPECT_FALSE(p.Visible());
    EXPECT_TRUE(IconPaletteOpen) << "loaded, if unseen";
    EXPECT_EQ(pictureNumberOf(p.imgIcon[1].Picture()), pictureOf(1)) << "its pictures are there for the month view";

    // The menu shows the hidden form already loaded rather than making a second one.
    frmMain().mnuManageIcons->click();
    EXPECT_TRUE(p.Visible());
    EXPECT_EQ(&frmIcons(), &p);

    // Unloading clears IconPaletteOpen and the loaded-form pointer, but leaves the slot globals as
    // the last read set them.
    platform::Unload(p);
    EXPECT_FALSE(IconPaletteOpen);
    EXPECT_EQ(frmIconsIfLoaded(), nullptr);
    // The slots live on after the window.
    EXPECT_EQ(IconTags[1], "Caption 1");
}

// ---------------------------------------------------------------------------------------------------------
// Reading Icon Tags.dat

struct ReadFailure {
    // Also gives the instantiated case its name.
    const char* name;
    int lineCount;      // of the new file; 0: no file
    int badSlot;        // -1: none
    QByteArray badLine; // that slot's line
    int missingPicture; // -1: none
    int firstUnread;    // the slots from here on keep what the earlier read gave them
    // The one error number the read is expected to report under ReadIconTags.
    int number;
};

class IconTagsReadFailureTest : public IconPaletteTest, public ::testing::WithParamInterface<ReadFailure> {
protected:
    // Slot 0 gives "050:New 0", a line unlike the first palette's "007:Caption 0", so each slot
    // shows which read filled it.
    static int newPictureOf(int slot) { return (slot + 50) % Pictures; }
};

TEST_P(IconTagsReadFailureTest, StopsAtTheFailingSlotWithOneReportAndTheLaterSlotsKeepTheirContents) {
    const ReadFailure& c = GetParam();
    // Loading and closing the palette once fills the globals from the first file; slots the
    // failing read never reaches must still hold these.
    platform::Unload(openPalette());

    QList<QByteArray> lines;
    for (int s = 0; s < c.lineCount; ++s)
        lines << (s == c.badSlot ? c.badLine : lineOf(newPictureOf(s), "New " + QByteArray::number(s)));
    // A lineCount of 0 stands for no file at all.
    if (c.lineCount == 0)
        removeFile("Icon Tags.dat");
    else
        writeFile("Icon Tags.dat", fileOf(lines));
    if (c.missingPicture >= 0) removeFile(QStringLiteral("Images/%1.ico").arg(c.missingPicture));
    // Boxes from the first load are cleared so the single report counted below is the failing
    // read's own.
    dialogs().clear();
    dialogs().setAutoAcknowledge(true);

    FrmIcons& p = openPalette();
    EXPECT_EQ(reportedNumbers("ReadIconTags"), QList<int>{c.number});
    EXPECT_EQ(dialogs().asked().size(), 1u);
    EXPECT_TRUE(IconPaletteOpen);
    for (int s = 0; s < Slots; ++s) {
        SCOPED_TRACE(s);
        if (s < c.firstUnread) {
            EXPECT_EQ(IconTags[size_t(s)], "New " + QString::number(s));
            EXPECT_EQ(IconFileNumbers[size_t(s)], QString::number(newPictureOf(s)));
            EXPECT_EQ(pictureNumberOf(p.imgIcon[s].Picture()), newPictureOf(s));
        } else {
            EXPECT_EQ(IconTags[size_t(s)], captionOf(s));
            EXPECT_EQ(IconFileNumbers[size_t(s)], QString::number(pictureOf(s)));
            // The palette form is new, so a slot the read never reached has no picture, even
            // though its globals keep the first file's values.
            EXPECT_TRUE(p.imgIcon[s].Picture().isNull());
        }
    }
    // The lines as read are kept (they are what a later save writes), unless the file had too many.
    const bool linesKept = c.lineCount == 0 || c.lineCount > Slots;
    EXPECT_EQ(IconTagLines[0], linesKept ? "007:Caption 0" : "050:New 0");
}

// Five ways a read can fail: 97 lines reports 9 and reads no slot; no file reports 53; letters for
// a number at slot 5 report 13 after slots 0 to 4; a missing picture 140 at slot 5 reports 53
// after slots 0 to 4; 90 lines report 13 after slots 0 to 89.
INSTANTIATE_TEST_SUITE_P(Files, IconTagsReadFailureTest,
                         ::testing::Values(ReadFailure{"a_97th_line", 97, -1, {}, -1, 0, 9},
                                           ReadFailure{"no_file", 0, -1, {}, -1, 0, 53},
                                           ReadFailure{"letters_for_a_number", 96, 5, "abc:New 5", -1, 5, 13},
                                           ReadFailure{"a_missing_picture", 96, 5, "140:New 5", 140, 5, 53},
                                           ReadFailure{"a_file_that_ends_early", 90, -1, {}, -1, 90, 13}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------------------
// The icon manager

TEST_F(IconPaletteTest, ARightPressOpensTheManagerOnThatSlotWithItsCaptionSelected) {
    FrmIcons& p = openPalette();
    FrmIconTag& m = openManager(p, 20);
    ASSERT_TRUE(m.Visible());
    EXPECT_EQ(m.Caption(), "Icon Manager");
    EXPECT_TRUE(m.FixedBorder());
    // Checked within 150 twips, half a picture's width, of the screen's middle.
    EXPECT_NEAR(m.Left() + m.Width() / 2, platform::screenWidthTwips() / 2, 150) << "centred";
    EXPECT_EQ(IconEditSlot, 20);
    EXPECT_EQ(IconEditPicture, pictureOf(20));
    EXPECT_EQ(m.txtTag->Text(), "At: noon: sharp");
    EXPECT_EQ(m.txtTag->SelStart(), 0);
    // 15 is the full length of "At: noon: sharp", so the whole caption is selected.
    EXPECT_EQ(m.txtTag->SelLength(), 15);
    EXPECT_EQ(pictureNumberOf(m.imgSelectedIcon->Picture()), pictureOf(20));
    EXPECT_TRUE(dialogs().asked().empty());

    // All 144 pictures, twelve to a row.
    EXPECT_EQ(m.imgIcon.count(), Pictures);
    for (int i = 0; i < Pictures; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(m.imgIcon[i].Visible());
        EXPECT_EQ(pictureNumberOf(m.imgIcon[i].Picture()), i);
    }
    struct Place {
        int picture;
        double left, top;
    };
    // Pictures go twelve to a row, 300 twips across and 360 down from 120: picture 143 is row 11,
    // column 11, so it sits at 120 + 11 × 300 = 3420 and 120 + 11 × 360 = 4080.
    for (const Place& at : {Place{0, 120, 120}, Place{13, 420, 480}, Place{143, 3420, 4080}}) {
        EXPECT_EQ(m.imgIcon[at.picture].widget()->parentWidget(), m.picMain->widget());
        EXPECT_EQ(m.imgIcon[at.picture].Left(), at.left) << at.picture;
        EXPECT_EQ(m.imgIcon[at.picture].Top(), at.top) << at.picture;
    }
    EXPECT_EQ(m.lblSelect->Caption(), "Select Different Icon Below");
    EXPECT_EQ(m.cmdSave->Caption(), "Save");

    // Another slot's right press reuses the open manager.
    openManager(p, 1);
    EXPECT_EQ(&frmIconTag(), &m);
    EXPECT_EQ(m.txtTag->Text(), "Caption 1");
    EXPECT_EQ(IconEditSlot, 1);
}

TEST_F(IconPaletteTest, SavingACaptionRewritesAllLinesAsReadAndTheColonsSurviveTheNextRead) {
    FrmIcons& p = openPalette();
    FrmIconTag& m = openManager(p, 3);
    // Typing replaces the selected caption.
    typeCaption(m, "Rent: due: 1st");
    m.cmdSave->click();

    // The other 95 lines must come back byte for byte from IconTagLines, including slot 12's empty
    // caption and slot 30's code-page byte.
    QList<QByteArray> expected = paletteLines();
    expected[3] = lineOf(pictureOf(3), "Rent: due: 1st");
    EXPECT_EQ(readFile("Icon Tags.dat"), fileOf(expected));
    EXPECT_TRUE(dialogs().asked().empty()) << "no message";
    EXPECT_TRUE(m.Visible()) << "the manager stays open";
    EXPECT_EQ(p.imgIcon[3].ToolTipText(), "Rent: due: 1st");
    EXPECT_EQ(IconTags[3], "Rent: due: 1st");

    // Closing both windows and reopening makes the palette re-read the file, which shows the
    // colons after the first stay in the caption.
    platform::Unload(m);
    platform::Unload(p);
    FrmIcons& again = openPalette();
    EXPECT_EQ(IconTags[3], "Rent: due: 1st");
    EXPECT_EQ(again.imgIcon[3].ToolTipText(), "Rent: due: 1st");
    EXPECT_EQ(IconTags[30], captionOf(30)) << "the code page and the trailing blank come back as they were";
}

TEST_F(IconPaletteTest, AnEmptiedCaptionIsSavedAsNumberAndColonAndLeavesNoTooltip) {
    FrmIcons& p = openPalette();
    FrmIconTag& m = openManager(p, 40);
    // Delete on the fully selected caption empties it, with no other key needed.
    QTest::keyClick(m.txtTag->lineEdit(), Qt::Key_Delete);
    m.cmdSave->click();
    EXPECT_TRUE(p.imgIcon[40].ToolTipText().isEmpty());
    // The empty caption still leaves the three-digit number and its colon as a whole line.
    EXPECT_TRUE(readFile("Icon Tags.dat").contains("\r\n" + lineOf(pictureOf(40), {}) + "\r\n"));
}

TEST_F(IconPaletteTest, AClickedPictureBecomesTheSlotsPictureAndItsThreeDigitNumber) {
    FrmIcons& p = openPalette();
    FrmIconTag& m = openManager(p, 2);
    // A click only picks the picture; the palette keeps its old one until Save, and a later click
    // replaces the choice.
    click(m.imgIcon[130]);
    EXPECT_EQ(IconEditPicture, 130);
    EXPECT_EQ(pictureNumberOf(m.imgSelectedIcon->Picture()), 130);
    EXPECT_EQ(pictureNumberOf(p.imgIcon[2].Picture()), pictureOf(2)) << "nothing changes before Save";
    click(m.imgIcon[5]);
    m.cmdSave->click();

    EXPECT_EQ(pictureNumberOf(p.imgIcon[2].Picture()), 5);
    // The global drops the leading zeros ("5"), while the saved line uses three digits ("005").
    EXPECT_EQ(IconFileNumbers[2], "5");
    EXPECT_EQ(IconTagLines[2], "005:Caption 2");
    QList<QByteArray> expected = paletteLines();
    expected[2] = "005:Caption 2";
    EXPECT_EQ(readFile("Icon Tags.dat"), fileOf(expected));
}

TEST_F(IconPaletteTest, SaveWithThePaletteClosedReadsItFirstSoTheEditIsNotUndone) {
    FrmIcons& p = openPalette();
    FrmIconTag& m = openManager(p, 2);
    click(m.imgIcon[130]);
    m.cmdSave->click();
    // The palette is closed after the picture change has already been written, so a later save
    // must not rebuild the line from stale state.
    platform::Unload(p);
    ASSERT_FALSE(IconPaletteOpen);

    // A caption-only edit later: the palette comes back from the file, then takes the edit.
    m.txtTag->setText("Taxi");
    m.cmdSave->click();
    ASSERT_TRUE(IconPaletteOpen);
    FrmIcons& back = frmIcons();
    // Splitting on LF alone leaves each line's CR, hence the "\r" on the end.
    EXPECT_EQ(readFile("Icon Tags.dat").split('\n')[2], "130:Taxi\r");
    EXPECT_EQ(IconTags[2], "Taxi");
    EXPECT_EQ(back.imgIcon[2].ToolTipText(), "Taxi");
    EXPECT_EQ(pictureNumberOf(back.imgIcon[2].Picture()), 130);
}

TEST_F(IconPaletteTest, AMissingPictureStaysEmptyInTheManagerWithOneReportAndCannotBeChosen) {
    FrmIcons& p = openPalette();
    removeFile("Images/50.ico");
    // A file that exists but is not a picture is to fail the same way as a missing one.
    writeFile("Images/60.ico", "not a picture");
    dialogs().setAutoAcknowledge(true);
    FrmIconTag& m = openManager(p, 4);

    // Two pictures fail, yet only one box appears, numbered 53.
    EXPECT_EQ(reportedNumbers("LoadMyIcons"), QList<int>{53});
    EXPECT_EQ(dialogs().asked().size(), 1u);
    EXPECT_TRUE(m.Visible());
    EXPECT_TRUE(m.imgIcon[50].Picture().isNull());
    EXPECT_TRUE(m.imgIcon[60].Picture().isNull());
    EXPECT_EQ(pictureNumberOf(m.imgIcon[61].Picture()), 61);

    // Clicking an empty picture leaves both the chosen number and the preview as they were.
    click(m.imgIcon[50]);
    EXPECT_EQ(IconEditPicture, pictureOf(4)) << "an empty picture is no choice";
    EXPECT_EQ(pictureNumberOf(m.imgSelectedIcon->Picture()), pictureOf(4));
    click(m.imgIcon[61]);
    EXPECT_EQ(IconEditPicture, 61);
}

TEST_F(IconPaletteTest, ASlotWithoutAPictureNumberOpensWithNoneChosenAndSavesOnlyOnceOneIsClicked) {
    QList<QByteArray> lines = paletteLines();
    // Letters where the number belongs make the read stop at slot 5 with error 13.
    lines[5] = "abc:Broken";
    writeFile("Icon Tags.dat", fileOf(lines));
    dialogs().setAutoAcknowledge(true);
    FrmIcons& p = openPalette();
    ASSERT_EQ(reportedNumbers("ReadIconTags"), QList<int>{13});
    dialogs().clear();

    FrmIconTag& m = openManager(p, 5);
    // -1 means no picture is chosen for the slot.
    EXPECT_EQ(IconEditPicture, -1);
    EXPECT_TRUE(m.imgSelectedIcon->Picture().isNull());
    m.txtTag->setText("Mended");
    // Save writes nothing while no picture is chosen, even with a new caption.
    m.cmdSave->click();
    EXPECT_EQ(readFile("Icon Tags.dat"), fileOf(lines)) << "nothing to save yet";

    click(m.imgIcon[9]);
    m.cmdSave->click();
    // After picture 9 is picked, the same save writes "009:Mended" and gives no message.
    lines[5] = "009:Mended";
    EXPECT_EQ(readFile("Icon Tags.dat"), fileOf(lines));
    EXPECT_TRUE(dialogs().asked().empty());
}

// ---------------------------------------------------------------------------------------------------------
// Saving Icon Tags.dat

TEST_F(IconPaletteTest, SavingWithoutTheFileReportsFileNotFoundAndWritesNothing) {
    FrmIcons& p = openPalette();
    FrmIconTag& m = openManager(p, 1);
    // The file vanishes after the palette has read it, so only the save meets the missing file.
    removeFile("Icon Tags.dat");
    dialogs().setAutoAcknowledge(true);
    m.cmdSave->click();
    EXPECT_EQ(reportedNumbers("SaveIconTags"), QList<int>{53});
    EXPECT_EQ(dialogs().asked().size(), 1u);
    // A failed save leaves no file of any spelling behind.
    EXPECT_TRUE(paletteFilesOnDisk().isEmpty());
}

TEST_F(IconPaletteTest, AFileOfMoreThan96LinesIsNotWrittenOver) {
    QList<QByteArray> lines = paletteLines();
    // The 97th line makes both the read and the later save report 9.
    lines << lineOf(3, "Extra");
    writeFile("Icon Tags.dat", fileOf(lines));
    dialogs().setAutoAcknowledge(true);
    FrmIcons& p = openPalette();
    ASSERT_EQ(reportedNumbers("ReadIconTags"), QList<int>{9});
    FrmIconTag& m = openManager(p, 1);
    click(m.imgIcon[9]);
    m.cmdSave->click();
    EXPECT_EQ(reportedNumbers("SaveIconTags"), QList<int>{9});
    // The over-long file is left exactly as it was, the extra line included.
    EXPECT_EQ(readFile("Icon Tags.dat"), fileOf(lines));
}

TEST_F(IconPaletteTest, AFailedWriteKeepsTheOldFileAndIsReportedOnce) {
    FrmIcons& p = openPalette();
    FrmIconTag& m = openManager(p, 1);
    typeCaption(m, "Changed");
    const QByteArray before = readFile("Icon Tags.dat");
    // The file must exceed the 1024-byte limit below, or the write would not fail.
    ASSERT_GT(before.size(), 1024);
    dialogs().setAutoAcknowledge(true);
    {
        // The limit holds only inside this block, so the checks after it read the file with no
        // limit.
        FileSizeLimit limit(1024);
        m.cmdSave->click();
    }
    EXPECT_EQ(reportedNumbers("SaveIconTags").size(), 1);
    EXPECT_EQ(dialogs().asked().size(), 1u);
    EXPECT_EQ(readFile("Icon Tags.dat"), before);
    // The old file is kept whole, with no partial copy written beside it.
    EXPECT_EQ(paletteFilesOnDisk(), QStringList{"Icon Tags.dat"}) << "no half-written file beside it";
}

TEST_F(IconPaletteTest, SaveReplacesTheFileAsSpeltOnDiskEvenWhenItIsReadOnly) {
    removeFile("Icon Tags.dat");
    // Only an upper-case name is on disk, so the read must find the file whatever its case.
    writeFile("ICON TAGS.DAT", fileOf(paletteLines()));
    // Read-only for the owner, yet the save is expected to replace the file anyway.
    QFile::setPermissions(path("ICON TAGS.DAT"), QFileDevice::ReadOwner | QFileDevice::ReadUser);
    FrmIcons& p = openPalette();
    ASSERT_EQ(IconTags[1], "Caption 1");
    FrmIconTag& m = openManager(p, 1);
    typeCaption(m, "Bus");
    m.cmdSave->click();

    EXPECT_TRUE(dialogs().asked().empty());
    // The replaced file keeps the upper-case spelling it had on disk.
    EXPECT_EQ(paletteFilesOnDisk(), QStringList{"ICON TAGS.DAT"});
    EXPECT_TRUE(readFile("ICON TAGS.DAT").contains("\r\n" + lineOf(pictureOf(1), "Bus") + "\r\n"));
}

// ---------------------------------------------------------------------------------------------------------
// Presses and drags on the palette

TEST_F(IconPaletteTest, ALeftPressWithoutTheMonthViewOnlyTellsWhereIconsGoWhileARightPressStillOpensTheManager) {
    ASSERT_FALSE(MonthViewOpen);
    FrmIcons& p = openPalette();
    int drags = 0;
    platform::setDragScript([&](platform::Control&) { ++drags; });
    // One OK is queued for the single box a left press gives without the month view.
    dialogs().answer(MsgResult::OK);
    // Press, held move and release together would start a drag on the month view; here they give
    // only the box.
    press(p.imgIcon[4], Qt::LeftButton);
    moveWithLeftHeld(p.imgIcon[4]);
    release(p.imgIcon[4], Qt::LeftButton);

    ASSERT_EQ(dialogs().asked().size(), 1u);
    EXPECT_EQ(dialogs().asked()[0].text, "Icons can only be inserted on the 1 Month Calendar.\r\n"
                                         "Right Click on any Icon to change the Caption or Picture.");
    EXPECT_EQ(dialogs().asked()[0].buttons, platform::MsgButtons::OK);
    EXPECT_EQ(drags, 0);
    // DragSource stays empty because no drag began.
    EXPECT_TRUE(DragSource.isEmpty());

    FrmIconTag& m = openManager(p, 4);
    EXPECT_TRUE(m.Visible());
    // The right press opens the manager without a second box.
    EXPECT_EQ(dialogs().asked().size(), 1u);
}

TEST_F(IconPaletteTest, AMoveWithTheLeftButtonHeldStartsOneDragOfThePressedSlotsPicture) {
    SelectedDate = platform::dateSerial(2010, 3, 15);
    Show1MonthCalendar();
    ASSERT_TRUE(MonthViewOpen);
    FrmIcons& p = openPalette();
    // Boxes from showing the month are cleared so the final check counts only the drag's.
    dialogs().clear();

    struct Seen {
        platform::Control* source;
        QString dragSource;
        int slot;
        int picture;
        int dragIcon;
    };
    std::vector<Seen> drags;
    // The script records what the drag carries at the moment it starts: DragSource, the slot in
    // DragIconNumber, DragPicture and the source control's drag icon.
    platform::setDragScript([&](platform::Control& source) {
        drags.push_back({&source, DragSource, DragIconNumber, pictureNumberOf(QPixmap::fromImage(DragPicture)),
                         pictureNumberOf(source.DragIcon())});
    });

    Image& img = p.imgIcon[17];
    press(img, Qt::LeftButton);
    // A press only arms the drag; the first held move starts it.
    EXPECT_TRUE(drags.empty()) << "a press alone drags nothing";
    moveWithLeftHeld(img);
    // A second held move during the same press starts no second drag.
    moveWithLeftHeld(img);
    release(img, Qt::LeftButton);

    ASSERT_EQ(drags.size(), 1u);
    EXPECT_EQ(drags[0].source, &img);
    EXPECT_EQ(drags[0].dragSource, "Image");
    EXPECT_EQ(drags[0].slot, 17);
    EXPECT_EQ(drags[0].picture, pictureOf(17));
    EXPECT_EQ(drags[0].dragIcon, pictureOf(17)) << "the pointer carries the picture itself";
    EXPECT_TRUE(dialogs().asked().empty());

    // After the release a move starts nothing; a right press arms nothing either.
    moveWithLeftHeld(img);
    dialogs().setAutoAcknowledge(true);
    // A right press opens the manager, so its box is acknowledged, and it arms no drag for the
    // move that follows.
    click(p.imgIcon[18], Qt::RightButton);
    moveWithLeftHeld(p.imgIcon[18]);
    EXPECT_EQ(drags.size(), 1u);
}

} // namespace

namespace {

// The palette as the program ships it.
class ShippedPaletteTest : public MarkingsFixture {};

// ShippedPaletteTest does not call ownPictures, so these are the program's own pictures and
// captions.
TEST_F(ShippedPaletteTest, LoadsEverySlotsPictureAndTheManagerEveryPictureWithoutAReport) {
    frmMain().mnuManageIcons->click();
    FrmIcons& p = frmIcons();
    EXPECT_TRUE(dialogs().asked().empty());
    EXPECT_EQ(IconTagLast, 95);
    for (int s = 0; s < Slots; ++s) {
        SCOPED_TRACE(s);
        // Each slot's picture is 16 by 16 and has a caption.
        EXPECT_EQ(p.imgIcon[s].Picture().size(), QSize(16, 16));
        EXPECT_FALSE(p.imgIcon[s].ToolTipText().isEmpty());
    }
    EXPECT_EQ(p.imgIcon[0].ToolTipText(), "Electricity");

    click(p.imgIcon[0], Qt::RightButton);
    FrmIconTag& m = frmIconTag();
    EXPECT_TRUE(dialogs().asked().empty());
    for (int i = 0; i < Pictures; ++i)
        EXPECT_EQ(m.imgIcon[i].Picture().size(), QSize(16, 16)) << i;
    // The manager's picture at the slot's chosen number matches the palette's slot 0, so both
    // windows map numbers to the same files.
    EXPECT_TRUE(platform::samePicture(m.imgIcon[IconEditPicture].Picture(), p.imgIcon[0].Picture()));
}

} // namespace

namespace {

// Keys pressed while the palette has the focus, in the template editor or on a month.
struct PaletteKey {
    const char* name;
    // The modifiers held with T.
    Qt::KeyboardModifiers modifiers;
    // True opens the template editor from the menu; false opens the palette on a March 2010 month.
    bool templateMode;
    // Only the first case is expected to save.
    bool saves;
};

class PaletteKeyTest : public MonthIconsFixture, public ::testing::WithParamInterface<PaletteKey> {};

TEST_P(PaletteKeyTest, OnlyCtrlTAloneInTheTemplateEditorSavesTheTemplateOnce) {
    const PaletteKey& k = GetParam();
    if (k.templateMode) {
        dialogs().answer(MsgResult::OK); // the instructions
        frmMain().mnuFileCreateTemplate->click();
    } else {
        showMonth(2010, 3);
        frmMain().mnuManageIcons->click();
    }
    // Placing an icon sets IconsChanged, so a save has something to write and a skipped one leaves
    // it set.
    dragPaletteToDay(9, 3);
    ASSERT_TRUE(IconsChanged);
    const QByteArray templateBefore = readFile("Template.dat");
    const size_t boxesBefore = dialogs().asked().size();

    FrmIcons& palette = frmIcons();
    palette.Show();
    // The palette is made the active window so the focused widget, and the key sent to it, belong
    // to the palette.
    QApplication::setActiveWindow(palette.window());
    // The "Template Saved." box is answered only where a save is expected; anywhere else no box
    // may appear.
    if (k.saves) dialogs().answer(MsgResult::OK);
    // The key goes where a person's would: to the palette's focus.
    QWidget* focus = QApplication::focusWidget();
    // A key sent elsewhere would not test the palette's key handling, so a focus outside the
    // palette stops the case.
    ASSERT_TRUE(focus && focus->window() == palette.window());
    QTest::keyClick(focus, Qt::Key_T, k.modifiers);

    if (k.saves) {
        // Only the boxes after this point count: exactly one, saying the template was saved.
        EXPECT_EQ(dialogs().texts().mid(int(boxesBefore)), QStringList{"Template Saved."}) << "one save, one box";
        EXPECT_EQ(readFile("Template.dat"), QByteArray("02:00 Index:09\r\n"));
        EXPECT_FALSE(TemplateMode);
        // The save also leaves template mode and unloads the palette.
        EXPECT_EQ(frmIconsIfLoaded(), nullptr);
        EXPECT_EQ(CurrentView, 12);
    } else {
        // Extra modifiers, no modifier, or Ctrl+T over a month all leave the boxes, the template
        // file, the mode and the palette untouched.
        EXPECT_EQ(dialogs().asked().size(), boxesBefore);
        EXPECT_EQ(readFile("Template.dat"), templateBefore);
        EXPECT_EQ(TemplateMode, k.templateMode);
        EXPECT_TRUE(IconsChanged);
        EXPECT_EQ(frmIconsIfLoaded(), &palette);
    }
}

// Only Ctrl alone, in the template editor, saves.
INSTANTIATE_TEST_SUITE_P(Keys, PaletteKeyTest,
                         ::testing::Values(PaletteKey{"ctrl_t_in_the_template_editor", Qt::ControlModifier, true, true},
                                           PaletteKey{"ctrl_shift_t", Qt::ControlModifier | Qt::ShiftModifier, true,
                                                      false},
                                           PaletteKey{"ctrl_alt_t", Qt::ControlModifier | Qt::AltModifier, true, false},
                                           PaletteKey{"t_alone", Qt::NoModifier, true, false},
                                           PaletteKey{"ctrl_t_on_a_month", Qt::ControlModifier, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

namespace {

class PaletteEditOnPlacedIconsTest : public MonthIconsFixture {};

TEST_F(PaletteEditOnPlacedIconsTest,
       ASlotsNewPictureAndCaptionShowOnItsPlacedIconsAtTheNextPaintAndTheFileKeepsTheSlot) {
    showMonth(2010, 3);
    frmMain().mnuManageIcons->click();
    dragPaletteToDay(2, 3);
    // The save box is answered before the menu click so the saved bytes can be kept for the check
    // at the end.
    dialogs().answer(MsgResult::OK); // "Calendar Saved."
    frmMain().mnuFileSaveCalendar->click();
    const QByteArray saved = monthFile();
    ASSERT_EQ(saved, QByteArray("02:00 Index:02\r\n"));

    FrmIcons& p = frmIcons();
    click(p.imgIcon[2], Qt::RightButton);
    FrmIconTag& m = frmIconTag();
    click(m.imgIcon[130]);
    m.txtTag->setText("Gas bill");
    m.cmdSave->click();
    // The edit changes the slot's globals at once, but the placed icon keeps its old picture until
    // the month is painted again.
    EXPECT_FALSE(platform::samePicture(icon(0).Picture(), m.imgIcon[130].Picture())) << "not before the next paint";

    // Painting the month again takes the slot's new picture and caption.
    showMonth(2010, 3);
    EXPECT_TRUE(platform::samePicture(icon(0).Picture(), m.imgIcon[130].Picture()));
    EXPECT_EQ(icon(0).ToolTipText(), "Gas bill");
    // The month file records only the slot, so changing the slot's picture and caption leaves its
    // bytes the same.
    EXPECT_EQ(monthFile(), saved);
}

} // namespace
