#include "markings/Holidays.h"
#include "markings/FrmHolidays.h"
#include "markings/MarkingsFixture.h"
#include "platform/forms/Dialogs.h"

#include <QDir>
#include <QTest>

using platform::dateSerial;
using platform::MsgResult;
namespace colors = platform::colors;

namespace {

class HolidaysTest : public MarkingsFixture {
protected:
    // The manager opened from the menu, on the present year (2010), after its greeting for a year without a list.
    FrmHolidays& openManager() {
        if (!exists("Holidays/2010Holidays.dat")) dialogs().answer(MsgResult::OK);
        frmMain().mnuManageHolidays->click();
        return frmHolidays();
    }
    void save(FrmHolidays& h, const QString& date, const QString& description) {
        h.txtDate->setText(date);
        h.txtDesc->setText(description);
        h.cmdSave->click();
    }
};

TEST_F(HolidaysTest, SavedHolidaysAreKeptDayFirstOnePerDateInTheListsYear) {
    FrmHolidays& h = openManager();
    EXPECT_EQ(dialogs().texts(), QStringList{"There is no Holiday List for 2010"});
    EXPECT_EQ(h.cmbYear->Text(), "2010");
    save(h, "Jan 2, 2010", "Market: day");
    save(h, "Dec 1, 2010", "Advent ");
    // The typed year is not the list's: the list's year wins.
    save(h, "Dec 24, 2015", "Christmas Eve");
    save(h, "01/12/10", "Advent Sunday");
    EXPECT_EQ(holidayFile(2010), "01/12/10:Advent Sunday\r\n02/01/10:Market: day\r\n24/12/10:Christmas Eve\r\n");
    EXPECT_EQ(h.lstHolidays->ListCount(), 3);
    EXPECT_TRUE(h.HolidayListChanged);

    // A row's click shows its own line.
    h.lstHolidays->clickItem(2);
    EXPECT_EQ(h.txtDesc->Text(), "Christmas Eve");
    EXPECT_EQ(h.txtDate->Text(), "Dec 24, 2010");

    dialogs().answer(MsgResult::OK);
    Unload(h);
    EXPECT_EQ(dialogs().texts().last(), "Holiday List Saved. Changes will be reflected in your next calendar view.");
}

TEST_F(HolidaysTest, SaveRefusesWhatNamesNoDayOfTheList) {
    struct Case {
        const char* date;
        const char* description;
        const char* message;
    };
    FrmHolidays& h = openManager();
    for (const Case& c :
         {Case{"  ", "x", "There's no date entered."}, Case{"Febtember 3", "x", "Date not recognized as entered."},
          Case{"29 Feb 2012", "Leap", "Date not recognized as entered."},
          Case{"Mar 3, 2010", "   ", "Please enter a description."}}) {
        dialogs().answer(MsgResult::OK);
        save(h, c.date, c.description);
        EXPECT_EQ(dialogs().texts().last(), c.message) << c.date;
    }
    EXPECT_FALSE(exists("Holidays/2010Holidays.dat"));
    EXPECT_FALSE(h.HolidayListChanged);
}

TEST_F(HolidaysTest, RemovingTheLastHolidayDeletesTheFileAndRemoveNeedsARow) {
    writeFile("Holidays/2010Holidays.dat", "17/03/10:St Patrick\r\n");
    FrmHolidays& h = openManager();
    EXPECT_EQ(h.txtDesc->Text(), "St Patrick");
    dialogs().answer(MsgResult::OK);
    h.cmdDelete->click();
    EXPECT_FALSE(exists("Holidays/2010Holidays.dat"));
    EXPECT_EQ(dialogs().texts().last(), "There is no Holiday List for 2010");
    // Nothing left to remove, and a selection cleared for a date removes nothing.
    h.cmdDelete->click();
    writeFile("Holidays/2011Holidays.dat", "01/01/11:New Year\r\n");
    h.OpenForDate(dateSerial(2011, 5, 4));
    h.cmdDelete->click();
    EXPECT_EQ(holidayFile(2011), "01/01/11:New Year\r\n");
    EXPECT_EQ(h.txtDate->Text(), "04 May, 2011");
}

// A hand-made year's file of more lines than a 16-bit row can number: a row far down the list is the one that
// is shown and removed, and every other line is kept.
TEST_F(HolidaysTest, ARowPastWhereA16BitRowReachesIsTheOneRemoved) {
    QByteArray bytes;
    for (int i = 0; i < 40000; ++i)
        bytes += "17/03/10:Holiday " + QByteArray::number(i).rightJustified(5, '0') + "\r\n";
    writeFile("Holidays/2010Holidays.dat", bytes);
    FrmHolidays& h = openManager();
    ASSERT_EQ(h.lstHolidays->ListCount(), 40000);
    h.lstHolidays->clickItem(39999);
    EXPECT_EQ(h.txtDesc->Text(), "Holiday 39999");
    h.cmdDelete->click();
    EXPECT_EQ(holidayFile(2010), bytes.chopped(24));
    EXPECT_EQ(h.lstHolidays->ListCount(), 39999);
}

TEST_F(HolidaysTest, AFailedSaveIsReportedAndKeepsTheListUnsaved) {
    QDir(path("Holidays")).removeRecursively();
    FrmHolidays& h = openManager();
    dialogs().setAutoAcknowledge(true);
    save(h, "Mar 3, 2010", "Fair");
    EXPECT_EQ(errorReportsOf("SaveHolidayFile"), 1);
    EXPECT_EQ(h.lstHolidays->ListCount(), 1) << "the list is kept";
    EXPECT_FALSE(h.HolidayListChanged);
    EXPECT_FALSE(QDir(path("Holidays")).exists()) << "the program never makes the folder";
}

TEST_F(HolidaysTest, AShortLineIsReportedByTheManagerWhichThenWritesNothing) {
    const QByteArray file = "02/03/10:Fair\r\n17/03/10\r\n20/03/10:Spring\r\n";
    writeFile("Holidays/2010Holidays.dat", file);
    dialogs().setAutoAcknowledge(true);
    FrmHolidays& h = openManager();
    EXPECT_EQ(errorReportsOf("LoadHolidayList"), 1);
    save(h, "Mar 9, 2010", "Market");
    EXPECT_EQ(errorReportsOf("SaveHolidayFile"), 1);
    EXPECT_EQ(holidayFile(2010), file) << "the lines after the short one stay";
    EXPECT_FALSE(h.HolidayListChanged);
}

// The manager reads a row of its list by position: a row too short to split is shown without a word, a holiday
// saved on its date takes its place, and the other rows are written as they stand.
TEST_F(HolidaysTest, ARowTooShortToSplitIsShownAndWrittenAsItStands) {
    writeFile("Holidays/2010Holidays.dat", "02/03/10:Fair\r\n");
    FrmHolidays& h = openManager();
    for (const char* row : {"17/03/10", "1703", "20/03/10:"})
        h.lstHolidays->AddItem(row);
    const auto rowOf = [&h](const QString& text) {
        for (int i = 0; i < h.lstHolidays->ListCount(); ++i)
            if (h.lstHolidays->List(i) == text) return i;
        return -1;
    };
    struct Shown {
        const char* row;
        const char* date;
        const char* description;
    };
    for (const Shown& s : {Shown{"17/03/10", "Mar 17, 2010", ""}, Shown{"1703", "1703", ""},
                           Shown{"20/03/10:", "Mar 20, 2010", ""}, Shown{"02/03/10:Fair", "Mar 02, 2010", "Fair"}}) {
        h.lstHolidays->clickItem(rowOf(s.row));
        EXPECT_EQ(h.txtDate->Text(), s.date) << s.row;
        EXPECT_EQ(h.txtDesc->Text(), s.description) << s.row;
    }
    EXPECT_TRUE(dialogs().asked().empty());

    dialogs().setAutoAcknowledge(true);
    save(h, "Mar 17, 2010", "St Patrick");
    EXPECT_EQ(holidayFile(2010), "02/03/10:Fair\r\n17/03/10:St Patrick\r\n1703\r\n20/03/10:\r\n");
    EXPECT_EQ(errorReportsOf("SaveHolidayFile"), 0);
    // Read again from its file, the list stops at the short line.
    EXPECT_EQ(errorReportsOf("LoadHolidayList"), 1);
}

TEST_F(HolidaysTest, AFileWithoutLinesIsReportedAndTakesTheNextHoliday) {
    writeFile("Holidays/2010Holidays.dat", "");
    dialogs().setAutoAcknowledge(true);
    FrmHolidays& h = openManager();
    EXPECT_EQ(errorReportsOf("LoadHolidayList"), 1);
    save(h, "Mar 9, 2010", "Market");
    EXPECT_EQ(errorReportsOf("SaveHolidayFile"), 0);
    EXPECT_EQ(holidayFile(2010), "09/03/10:Market\r\n");
}

TEST_F(HolidaysTest, TheViewsPaintTheYearsHolidaysUnlessHidden) {
    writeFile("Holidays/2010Holidays.dat", "17/03/10:St Patrick\r\n01/01/09:Another year's\r\n02/03/10:Fair\r\n");
    dialogs().setAutoAcknowledge(true);
    SelectedDate = dateSerial(2010, 3, 1);
    Show1YearCalendar();
    EXPECT_TRUE(dialogs().asked().empty()) << "a holiday on no day of the year is passed over";
    EXPECT_EQ(Holidays.size(), 3u);
    EXPECT_TRUE(hasDayBox(frmYear().picMonth[2], cellOf(ThisYearsDateHolders, 2010, 3, 17), Red));
    EXPECT_TRUE(hasDayBox(frmYear().picMonth[2], cellOf(ThisYearsDateHolders, 2010, 3, 2), Red));
    const Cell c = cellOf(ThisYearsDateHolders, 2010, 3, 17);
    EXPECT_TRUE(ThisYearsHolidayFlags[2][size_t(c.column)][size_t(c.row)]);

    // Another year clears the flags.
    SelectedDate = dateSerial(2011, 3, 1);
    Show1YearCalendar();
    EXPECT_FALSE(ThisYearsHolidayFlags[2][size_t(c.column)][size_t(c.row)]);
    SelectedDate = dateSerial(2010, 3, 1);
    Show1YearCalendar();

    frmMain().mnuEditMark[HolidaySlot].click();
    EXPECT_TRUE(hasDayBox(frmYear().picMonth[2], c, colors::White));
    Show1YearCalendar();
    EXPECT_FALSE(hasDayBox(frmYear().picMonth[2], c, Red));
}

// What a person sees of a day's holiday: the month's messages, the hover on the day and the day under a hidden mark.
struct HolidaySeen {
    QStringList messages;
    QString hover;
    bool underHiddenMark = false;
};

// A year without a file shows none of the holidays read last, whether it follows a year with one or its own
// file was removed since.
TEST_F(HolidaysTest, AYearWithoutAFileShowsNoneOfTheHolidaysReadBefore) {
    dialogs().setAutoAcknowledge(true);
    for (const YearWithoutFile& c : YearsWithoutFile) {
        SCOPED_TRACE(c.what);
        writeFile("Holidays/2010Holidays.dat", "17/03/10:St Patrick\r\n");
        // A mark of "Meeting" on the day of each year, which shows the holiday under it while hidden.
        for (int y : {2010, 2011}) {
            SelectedDate = dateSerial(y, 3, 1);
            Show1YearCalendar();
            writeFile(QStringLiteral("%1Marks.dat").arg(y),
                      markLine(cellOf(ThisYearsDateHolders, y, 3, 17), Navy).toLatin1());
        }
        const auto seen = [](int year) {
            HolidaySeen s;
            SelectedDate = dateSerial(year, 3, 1);
            Show1MonthCalendar();
            s.messages = monthMessages();
            Show1YearCalendar();
            const Cell day = cellOf(ThisYearsDateHolders, year, 3, 17);
            platform::PictureBox& march = frmYear().picMonth[2];
            picture_mouse::moveTo(march, 0.02, 6.7);
            picture_mouse::moveTo(march, day.column + 0.5, day.row + 1.25);
            s.hover = march.ToolTipText();
            frmMain().mnuEditMark[9].click(); // hide "Meeting"
            s.underHiddenMark = hasDayBox(march, day, Red);
            frmMain().mnuEditMark[9].click();
            return s;
        };

        const HolidaySeen before = seen(2010);
        EXPECT_EQ(Holidays.size(), 1u);
        EXPECT_EQ(before.messages, (QStringList{"17: Holiday: St Patrick", "17: Meeting"}));
        EXPECT_EQ(before.hover, "Meeting, Holiday: St Patrick");
        EXPECT_TRUE(before.underHiddenMark);

        if (c.removeFile) removeFile("Holidays/2010Holidays.dat");
        const HolidaySeen after = seen(c.year);
        EXPECT_TRUE(Holidays.empty());
        EXPECT_EQ(after.messages, QStringList{"17: Meeting"});
        EXPECT_EQ(after.hover, "Meeting");
        EXPECT_FALSE(after.underHiddenMark);
        EXPECT_TRUE(dialogs().asked().empty()) << qPrintable(dialogs().texts().join("|"));
    }
}

// The six-month view across New Year shows none of the following year's holidays once that year's file is gone.
TEST_F(HolidaysTest, TheFollowingYearWithoutItsFileShowsNoneOfItsHolidaysReadBefore) {
    writeFile("Holidays/2011Holidays.dat", "06/01/11:Epiphany\r\n");
    SelectedDate = dateSerial(2010, 10, 1);
    Show6MonthCalendar();
    const Cell epiphany = cellOf(NextYearsDateHolders, 2011, 1, 6);
    platform::PictureBox& january = frm6Months().picMonth[3];
    const auto hover = [&] {
        picture_mouse::moveTo(january, 0.02, 6.7);
        picture_mouse::moveTo(january, epiphany.column + 0.5, epiphany.row + 1.25);
        return january.ToolTipText();
    };
    EXPECT_EQ(NextYearsHolidays.size(), 1u);
    EXPECT_TRUE(hasDayBox(january, epiphany, Red));
    EXPECT_EQ(hover(), "Holiday: Epiphany");

    removeFile("Holidays/2011Holidays.dat");
    Show6MonthCalendar();
    EXPECT_TRUE(NextYearsHolidays.empty());
    EXPECT_FALSE(hasDayBox(january, epiphany, Red));
    EXPECT_EQ(hover(), "");
    EXPECT_TRUE(dialogs().asked().empty()) << qPrintable(dialogs().texts().join("|"));
}

// A line too short to split stops the reading of the year's holidays there, reported: it and the lines after it
// stay by their whole text, no day is painted as a holiday, and only the holidays before it show under a
// hidden mark.
TEST_F(HolidaysTest, ALineTooShortToSplitStopsTheYearsHolidaysThere) {
    const Cell fair = cellOf(ThisYearsDateHolders, 2010, 3, 2), patrick = cellOf(ThisYearsDateHolders, 2010, 3, 17),
               spring = cellOf(ThisYearsDateHolders, 2010, 3, 20);
    writeFile("Holidays/2010Holidays.dat", "02/03/10:Fair\r\n17/03/10:St Patrick\r\n1703\r\n20/03/10:Spring\r\n");
    writeFile("2010Marks.dat", (markLine(patrick, Navy) + "\r\n" + markLine(spring, Navy)).toLatin1());
    dialogs().setAutoAcknowledge(true);
    SelectedDate = dateSerial(2010, 3, 1);
    Show1YearCalendar();
    EXPECT_EQ(errorReportsOf("AssignThisYearsHolidays"), 1);
    QStringList dates, names;
    for (const Holiday& h : Holidays) {
        dates << h.Date;
        names << h.Name;
        EXPECT_TRUE(h.Cell.isEmpty());
    }
    EXPECT_EQ(dates, (QStringList{"02/03/10", "17/03/10", "", ""}));
    EXPECT_EQ(names, (QStringList{"Fair", "St Patrick", "1703", "20/03/10:Spring"}));

    frmMain().mnuEditMark[9].click(); // hide "Meeting"
    platform::PictureBox& march = frmYear().picMonth[2];
    EXPECT_TRUE(hasDayBox(march, patrick, Red));
    EXPECT_TRUE(hasDayBox(march, spring, colors::White));
    EXPECT_TRUE(hasDayBox(march, fair, colors::White));
}

TEST_F(HolidaysTest, TheHiddenSaveCommandRepaintsAndItsShortcutIsTheManagersOwn) {
    FrmHolidays& h = openManager();
    save(h, "Mar 17, 2010", "St Patrick");
    EXPECT_FALSE(hasDayBox(frmYear().picMonth[2], cellOf(ThisYearsDateHolders, 2010, 3, 17), Red))
        << "a save alone does not repaint";
    EXPECT_FALSE(h.mnuFile->Visible());
    h.Show();
    h.window()->activateWindow();
    if (QTest::qWaitForWindowActive(h.window())) {
        QTest::keyClick(h.txtDesc->widget(), Qt::Key_S, Qt::ControlModifier);
    } else {
        h.mnuFileSave->action()->trigger();
    }
    EXPECT_TRUE(hasDayBox(frmYear().picMonth[2], cellOf(ThisYearsDateHolders, 2010, 3, 17), Red));
    EXPECT_FALSE(frmMain().mnuFileSaveCalendar->Enabled())
        << "the main window's Ctrl+S is not at work in the year view";
}

} // namespace

namespace {

// The manager in a locale whose month names hold the month's number ("3月").
class HolidaysInLocale : public HolidaysTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        HolidaysTest::SetUp();
        QLocale::setDefault(QLocale(QString::fromLatin1(GetParam())));
    }
    void TearDown() override {
        QLocale::setDefault(QLocale::c());
        HolidaysTest::TearDown();
    }
};

} // namespace

TEST_P(HolidaysInLocale, TheDatesItShowsAreSavedOnTheirOwnDay) {
    dialogs().setAutoAcknowledge(true);
    FrmHolidays& h = openManager();
    const auto shown = [](int m, int d) { return platform::formatDate(dateSerial(2010, m, d), "mmm dd, yyyy"); };
    save(h, shown(3, 11), "Eleventh");
    save(h, shown(3, 15), "Fifteenth");
    // The box as the manager opens on a day, and the full month name a person picks from a list.
    h.OpenForDate(dateSerial(2010, 12, 24));
    h.txtDesc->setText("Christmas Eve");
    h.cmdSave->click();
    save(h, platform::formatDate(dateSerial(2010, 2, 1), "mmmm d, yyyy"), "First");
    EXPECT_EQ(dialogs().texts(), QStringList{"There is no Holiday List for 2010"}) << "no date was refused";
    EXPECT_EQ(holidayFile(2010),
              "01/02/10:First\r\n11/03/10:Eleventh\r\n15/03/10:Fifteenth\r\n24/12/10:Christmas Eve\r\n");
    h.lstHolidays->clickItem(1);
    EXPECT_EQ(h.txtDate->Text(), shown(3, 11));
}

INSTANTIATE_TEST_SUITE_P(Locales, HolidaysInLocale, ::testing::Values("ja_JP", "zh_CN"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });
