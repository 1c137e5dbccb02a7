/*
 * Checks placing icons on days of the month view, using March 2010 with icons turned on in SetUp.
 * It covers palette drops, moves of placed icons, removal by popup, Remove Selected and Remove
 * All. Each icon's tag "DD:SS Index:NN" gives the zero-based day, the slot within that day and the
 * palette index, and is kept both on its control and in MonthIconTags. IconSlotUsed[day][slot]
 * marks taken slots, four per day. A removed icon's control is marked Free and reused by the next
 * drop, so IconControlCount counts controls created, not icons shown.
 */
#include "markings/MonthIconsFixture.h"

#include "platform/forms/Dialogs.h"

using platform::MsgResult;

namespace {

// March 2010 starts on a Monday: the 9th is Tuesday of the second week.
constexpr int Tuesday = 2;

class MonthIconDropTest : public MonthIconsFixture {
protected:
    void SetUp() override {
        MonthIconsFixture::SetUp();
        // Shows March 2010 and turns icons on, so the palette and the drop handling are active.
        showMonth(2010, 3);
        frmMain().mnuOptDateShowIcons->click();
    }
    // Reads the tag from the control itself, so tests can compare it with MonthIconTags.
    static QString tagOf(int control) { return icon(control).Tag; }
};

TEST_F(MonthIconDropTest, FourDropsFillTheDayFromLeftToRightAndAFifthFindsItFull) {
    for (int n = 0; n < 4; ++n)
        dragPaletteToDay(10 + n, 9);
    for (int n = 0; n < 4; ++n) {
        // For example, n = 2 gives "08:02 Index:12": day 9 is index 8, slot 2, and palette icon
        // 12.
        const QString tag = QStringLiteral("08:0%1 Index:1%1").arg(n);
        EXPECT_EQ(tagOf(n), tag);
        EXPECT_EQ(MonthIconTags[size_t(n)], tag);
        EXPECT_TRUE(IconSlotUsed[8][size_t(n)]);
        // Tuesday's column, the second week row, and slot n from the left.
        expectStandsAt(n, Tuesday, 1, n);
        EXPECT_EQ(icon(n).ToolTipText(), frmIcons().imgIcon[10 + n].ToolTipText());
        EXPECT_TRUE(platform::samePicture(icon(n).Picture(), frmIcons().imgIcon[10 + n].Picture()));
    }
    // Icons are controls over the picture, 16 x 16 pixels in a one-pixel border.
    EXPECT_EQ(icon(0).Width(), 270);
    EXPECT_EQ(icon(0).Height(), 270);
    EXPECT_TRUE(IconsChanged);
    EXPECT_EQ(MonthIconCount, 0); // a drop does not count
    EXPECT_TRUE(dialogs().asked().empty());

    dialogs().answer(MsgResult::OK);
    // The fifth drop finds all four slots of day 9 taken. It creates no control, fills no tag, and
    // still clears the drag source.
    dragPaletteToDay(20, 9);
    EXPECT_EQ(dialogs().texts(), QStringList{"Day Full"});
    EXPECT_EQ(IconControlCount, 4);
    EXPECT_TRUE(MonthIconTags[4].isEmpty());
    EXPECT_TRUE(DragSource.isEmpty());
}

TEST_F(MonthIconDropTest, RemovingSlotOneAndDroppingAgainReusesTheSlotAndTheControl) {
    for (int n = 0; n < 3; ++n)
        dragPaletteToDay(n, 9);
    removeByPopup(1);
    EXPECT_FALSE(icon(1).Visible());
    EXPECT_FALSE(IconSlotUsed[8][1]);
    EXPECT_TRUE(MonthIconTags[1].isEmpty());
    EXPECT_TRUE(IconControls[1].Free);

    // The drop takes the first free slot (1) and the Free control 1, so the control count stays at
    // 3.
    dragPaletteToDay(7, 9);
    EXPECT_EQ(IconControlCount, 3);
    EXPECT_EQ(tagOf(1), "08:01 Index:07");
    EXPECT_EQ(MonthIconTags[1], "08:01 Index:07");
    expectStandsAt(1, Tuesday, 1, 1);
    EXPECT_FALSE(IconControls[1].Free);
}

TEST_F(MonthIconDropTest, RemoveSelectedActsOnlyOnAShownIconOfThisMonth) {
    dragPaletteToDay(1, 9);
    dragPaletteToDay(2, 9);
    removeByPopup(0);
    // The control of the removed icon takes the next drop; the command has no icon to remove until a press.
    dragPaletteToDay(3, 10);
    frmMain().mnuOptDateRemoveIcon->click();
    EXPECT_TRUE(icon(0).Visible());
    EXPECT_EQ(MonthIconTags[0], "09:00 Index:03");
    EXPECT_TRUE(IconSlotUsed[8][1]);

    // A press on this month's icon, then a repaint: the icon of the month before is no target either.
    rightPressIcon(1);
    dialogs().answer(MsgResult::No);
    month().cmdNext->click();
    ASSERT_EQ(SelectedMonth, 4);
    frmMain().mnuOptDateRemoveIcon->click();
    // After moving to April, the press made in March no longer counts, so nothing is removed and
    // IconsChanged stays false.
    EXPECT_FALSE(IconsChanged);
}

TEST_F(MonthIconDropTest, RemoveSelectedTakesTheIconLastPressed) {
    dragPaletteToDay(1, 9);
    dragPaletteToDay(2, 10);
    QTest::mouseClick(icon(1).widget(), Qt::LeftButton, Qt::NoModifier, icon(1).widget()->rect().center());
    EXPECT_EQ(PressedIcon, 1);
    // A right press on a day leaves nothing to remove; one on an icon offers it again.
    picture_mouse::pressAt(*month().picMonth, 3.5, 2.0, Qt::RightButton);
    EXPECT_FALSE(frmMain().mnuOptDateRemoveIcon->Enabled());
    removeByPopup(0);
    EXPECT_TRUE(frmMain().mnuOptDateRemoveIcon->Enabled());
    EXPECT_FALSE(icon(0).Visible());
    EXPECT_TRUE(icon(1).Visible());
    EXPECT_EQ(MonthIconTags[1], "09:00 Index:02");
    EXPECT_FALSE(IconSlotUsed[8][0]);
    EXPECT_TRUE(IconSlotUsed[9][0]);
}

TEST_F(MonthIconDropTest, MovingAnIconFreesItsOldSlotAndTakesTheFirstFreeOneOfTheNewDay) {
    dragPaletteToDay(1, 9);
    dragPaletteToDay(2, 9);
    dragPaletteToDay(3, 10);
    // Slot 0 of day 10 already holds icon 2, so the moved icon takes slot 1 ("09:01") and frees
    // day 9's slot 0.
    dragIconTo(0, dayPoint(10));
    EXPECT_EQ(IconControlCount, 3); // the moved icon keeps its control
    EXPECT_EQ(tagOf(0), "09:01 Index:01");
    EXPECT_EQ(MonthIconTags[0], "09:01 Index:01");
    expectStandsAt(0, Tuesday + 1, 1, 1);
    EXPECT_FALSE(IconSlotUsed[8][0]);
    EXPECT_TRUE(IconSlotUsed[8][1]);

    // Dropped back on its own day, the icon in slot 1 takes slot 0, left of where it stood.
    dragIconTo(1, dayPoint(9));
    EXPECT_EQ(tagOf(1), "08:00 Index:02");
    expectStandsAt(1, Tuesday, 1, 0);
    EXPECT_FALSE(IconSlotUsed[8][1]);
    EXPECT_TRUE(IconsChanged);
}

TEST_F(MonthIconDropTest, AMovedIconThatFindsNoPlaceStaysWhereItStood) {
    dragPaletteToDay(1, 9);
    // Four drops fill day 10, so the later move there finds it full.
    for (int n = 0; n < 4; ++n)
        dragPaletteToDay(2, 10);
    IconsChanged = false;
    const Point before = placeOf(0);
    // None of these four targets is a free day cell. Only the full day raises "Day Full", and the
    // icon keeps its place, tag and slot without setting IconsChanged.
    dragIconTo(0, {3.5, 0.5});      // the heading band
    dragIconTo(0, cellPoint(0, 0)); // Sunday before the 1st
    dialogs().answer(MsgResult::OK);
    dragIconTo(0, dayPoint(10)); // full
    dragIconNowhere(0);
    EXPECT_EQ(dialogs().texts(), QStringList{"Day Full"});
    EXPECT_EQ(placeOf(0).x, before.x);
    EXPECT_EQ(tagOf(0), "08:00 Index:01");
    EXPECT_TRUE(IconSlotUsed[8][0]);
    EXPECT_FALSE(IconsChanged);
    EXPECT_TRUE(DragSource.isEmpty());
    // Its slot is still its own: the next icon on its day goes beside it.
    dragPaletteToDay(5, 9);
    EXPECT_EQ(MonthIconTags[5], "08:01 Index:05");
}

struct RefusedDrop {
    const char* name;
    // A drop point in picture units: x counts columns from Sunday, and day rows start at y = 1.
    double x, y;
};

void PrintTo(const RefusedDrop& c, std::ostream* os) {
    *os << c.name;
}

class RefusedPaletteDropTest : public MonthIconDropTest, public ::testing::WithParamInterface<RefusedDrop> {};

TEST_P(RefusedPaletteDropTest, PlacesNothing) {
    dragPaletteTo(4, {GetParam().x, GetParam().y});
    EXPECT_FALSE(icon(0).Visible());
    EXPECT_EQ(IconControlCount, 0);
    EXPECT_FALSE(IconsChanged);
    EXPECT_TRUE(DragSource.isEmpty());
    EXPECT_TRUE(dialogs().asked().empty());
}

INSTANTIATE_TEST_SUITE_P(Points, RefusedPaletteDropTest,
                         ::testing::Values(RefusedDrop{"weekday_heading", 2.5, 0.6}, RefusedDrop{"title", 3.5, 0.1},
                                           RefusedDrop{"blank_cell_before_the_1st", 0.5, 1.25},
                                           RefusedDrop{"blank_cell_after_the_31st", 5.5, 5.25}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MonthIconDropTest, WithEveryControlTakenADropIsRefusedUntilOneIsFreed) {
    // 124 icons on a day March lacks: every control exists, none shown, none free.
    QByteArray file;
    // Day index 45 does not exist in March. Each of the 124 lines gets a control, but none is
    // shown or free.
    for (int i = 0; i < 124; ++i)
        file += "45:00 Index:01\r\n";
    writeFile("2010/Mar_Icons.dat", file);
    showMonth(2010, 3);
    ASSERT_EQ(IconControlCount, 124);
    // With no free control, the drop is refused with no dialog.
    dragPaletteToDay(3, 9);
    EXPECT_EQ(IconControlCount, 124);
    EXPECT_FALSE(IconsChanged);
    EXPECT_TRUE(dialogs().asked().empty());

    // Yes confirms Remove All, which frees the controls, so the next drop reuses control 0.
    dialogs().answer(MsgResult::Yes);
    frmMain().mnuOptDateRemoveAll->click();
    dragPaletteToDay(3, 9);
    EXPECT_EQ(tagOf(0), "08:00 Index:03");
    EXPECT_TRUE(icon(0).Visible());
}

TEST_F(MonthIconDropTest, RemoveAllAsksThenClearsEverySlotAndTheList) {
    // One icon on day 9 and one on day 31, each in slot 0.
    writeFile("2010/Mar_Icons.dat", lines({"08:00 Index:01", "30:00 Index:02"}));
    showMonth(2010, 3);
    dialogs().answer(MsgResult::No);
    frmMain().mnuOptDateRemoveAll->click();
    ASSERT_EQ(dialogs().asked().size(), 1u);
    EXPECT_EQ(dialogs().asked()[0].title, "Preparing to remove all Icons");
    EXPECT_EQ(dialogs().asked()[0].text,
              "Proceeding with this action will remove all icons for the entire month. Continue?");
    EXPECT_EQ(dialogs().asked()[0].buttons, platform::MsgButtons::YesNo);
    EXPECT_TRUE(icon(1).Visible());
    EXPECT_FALSE(IconsChanged);

    dialogs().answer(MsgResult::Yes);
    frmMain().mnuOptDateRemoveAll->click();
    EXPECT_FALSE(icon(0).Visible());
    EXPECT_FALSE(icon(1).Visible());
    EXPECT_FALSE(IconSlotUsed[8][0]);
    EXPECT_FALSE(IconSlotUsed[30][0]);
    EXPECT_TRUE(MonthIconTags[1].isEmpty());
    EXPECT_TRUE(IconsChanged);

    // Saved, the month is "Marks Only": an empty file.
    dialogs().answer(MsgResult::OK);
    frmMain().mnuFileSaveCalendar->click();
    EXPECT_TRUE(exists("2010/Mar_Icons.dat"));
    EXPECT_EQ(monthFile(), QByteArray());
    showMonth(2010, 3);
    EXPECT_EQ(frmMain().lblTemplate->Caption(), "Monthly View = Marks Only");
}

TEST_F(MonthIconDropTest, ALeftPressOnAPlacedIconBringsUpThePaletteLoadedUnseen) {
    writeFile("2010/Apr_Icons.dat", lines({"04:00 Index:17"}));
    // Unloads the palette so showing April must load it again, unseen.
    if (FrmIcons* p = frmIconsIfLoaded()) platform::Unload(*p);
    showMonth(2010, 4);
    ASSERT_TRUE(IconPaletteOpen);
    EXPECT_FALSE(frmIcons().Visible());
    // A left press and release on a placed icon records it as pressed and brings up the palette.
    QTest::mousePress(icon(0).widget(), Qt::LeftButton, Qt::NoModifier, icon(0).widget()->rect().center());
    QTest::mouseRelease(icon(0).widget(), Qt::LeftButton, Qt::NoModifier, icon(0).widget()->rect().center());
    EXPECT_EQ(PressedIcon, 0);
    EXPECT_TRUE(frmIcons().Visible());
}

TEST_F(MonthIconDropTest, ViewInsertableIconsShowsThePaletteOnlyFromTheMonthView) {
    platform::Unload(frmIcons());
    frmMain().mnuCalOneYear->click();
    // Even with the menu forced enabled in the year view, the click loads no palette.
    frmMain().mnuOptDateShowIcons->setEnabled(true);
    frmMain().mnuOptDateShowIcons->click();
    EXPECT_EQ(frmIconsIfLoaded(), nullptr);
}

} // namespace
