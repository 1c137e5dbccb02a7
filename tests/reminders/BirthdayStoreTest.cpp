/*
 * Tests reading, parsing and saving the birthdays file, and how its contents reach the main
 * window. Reading fills BirthdayRecords with one entry per line and derives PendingBirthdays from
 * each line's notice period against the clock. It also sets the main window's indicator picture
 * and tooltip. Saving writes the lines back in Windows-1252 with CR LF endings. Parameterised
 * suites cover the pending rule case by case, and damaged files, where a failed read is reported
 * and later reads still work. The main window's pending list and its read at start-up are checked
 * last.
 */
#include "reminders/BirthdayStore.h"

#include "calendar/CalendarState.h"
#include "platform/core/Clock.h"
#include "platform/core/Dates.h"
#include "platform/core/RuntimeError.h"
#include "reminders/BirthdayTestSupport.h"
#include "reminders/RemindersState.h"
#include "shell/FrmMain.h"

#include <QFile>

using platform::dateSerial;

namespace {

class BirthdayStoreTest : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        // Error boxes are acknowledged automatically so a failed read does not wait for an answer,
        // and reportsIn still finds them among the boxes asked.
        dialogs().setAutoAcknowledge(true);
    }
    // The main window up, then the file in place and read, as a later read finds it.
    FrmMain& readWith(const QStringList& lines) {
        // Creating the main window first lets its own read at start-up happen before this file is
        // written. Clearing the dialogs leaves only the boxes from this read.
        FrmMain& main = frmMain();
        writeFile("Birthdays.dat", birthdayFile(lines));
        dialogs().clear();
        ReadBirthdays();
        return main;
    }
};

// ---------------------------------------------------------------------------------------------------------
// Which birthdays are pending

struct PendingCase {
    const char* name;
    int year, month, day; // today
    const char* line;
    bool pending;
};

// Makes gtest print the case name, rather than the struct's raw bytes, wherever a parameter is
// shown.
void PrintTo(const PendingCase& c, std::ostream* os) {
    *os << c.name;
}

class BirthdayPendingTest : public BirthdayStoreTest, public ::testing::WithParamInterface<PendingCase> {};

TEST_P(BirthdayPendingTest, TheNoticePeriodAloneDecides) {
    const PendingCase c = GetParam();
    // The 0.75 puts now three quarters of the way through the day, so a time of day is present
    // while the cases still turn on the date.
    setNow(dateSerial(c.year, c.month, c.day) + 0.75);
    // The filler, with notice -1, is never pending and takes index 0, so a pending case must show
    // up as index 1.
    readWith({"01/01:-1:Filler:1970", QString::fromLatin1(c.line)});
    EXPECT_EQ(reportsIn(dialogs()), QStringList());
    EXPECT_EQ(PendingBirthdays, c.pending ? std::vector<size_t>{1} : std::vector<size_t>{});
    // The raw line is stored unchanged beside its parsed record.
    EXPECT_EQ(BirthdayRecords.at(1).Line, QString::fromLatin1(c.line));
}

// With a notice of n days, a birthday is pending from n days before its date up to the date
// itself, and a notice of -1 never. Near the year's end, next year's date counts. 29 February in a
// common year falls on 1 March.
INSTANTIATE_TEST_SUITE_P(
    Birthdays, BirthdayPendingTest,
    ::testing::Values(PendingCase{"DoNotAlertIsNeverPendingEvenOnTheDay", 2010, 3, 15, "15/03:-1:Ann:1980", false},
                      PendingCase{"SameDayOnTheDay", 2010, 3, 15, "15/03:00:Ann:1980", true},
                      PendingCase{"SameDayTheDayBefore", 2010, 3, 14, "15/03:00:Ann:1980", false},
                      PendingCase{"SevenDaysFromSevenDaysBefore", 2010, 3, 8, "15/03:07:Ann:1980", true},
                      PendingCase{"SevenDaysNotEightDaysBefore", 2010, 3, 7, "15/03:07:Ann:1980", false},
                      PendingCase{"SevenDaysNotTheDayAfter", 2010, 3, 16, "15/03:07:Ann:****", false},
                      PendingCase{"AcrossNewYearThisYearsDate", 2010, 12, 28, "30/12:07:Ann:1980", true},
                      PendingCase{"AcrossNewYearNextYearsDate", 2010, 12, 28, "02/01:07:Ann:1980", true},
                      PendingCase{"AcrossNewYearPastTheLimit", 2010, 12, 28, "05/01:07:Ann:1980", false},
                      PendingCase{"LimitWithinTheYearNeverLooksAtNextYear", 2010, 12, 20, "31/12:10:Ann:1980", false},
                      PendingCase{"TenDaysAheadOnTheLastDay", 2010, 12, 21, "31/12:10:Ann:1980", true},
                      PendingCase{"LeapDayInACommonYearFallsOnFirstMarch", 2010, 2, 25, "29/02:05:Leap:1980", true},
                      PendingCase{"LeapDayInACommonYearNotOnTheTwentyEighth", 2010, 2, 28, "29/02:00:Leap:1980", false},
                      PendingCase{"LeapDayInALeapYearOnItsOwnDay", 2012, 2, 29, "29/02:00:Leap:1980", true},
                      PendingCase{"LeapDayNextYearAcrossNewYear", 2011, 12, 31, "01/01:01:Ann:1980", true}),
    [](const ::testing::TestParamInfo<PendingCase>& i) { return std::string(i.param.name); });

// The 1 June line is never pending on the fixture's today, so the count comes only from the 15
// March lines with no notice. The tooltip wording changes between one and more.
TEST_F(BirthdayStoreTest, IndicatorSaysHowManyArePending) {
    const struct {
        int pending;
        const char* tip;
    } cases[] = {{0, "No Birthdays Pending"}, {1, "1 Birthday is Pending"}, {12, "12 Birthdays are Pending"}};
    for (const auto& c : cases) {
        QStringList lines{"01/06:07:Not yet:1970"};
        for (int i = 0; i < c.pending; ++i)
            lines << QStringLiteral("15/03:00:Person %1:1980").arg(i, 2, 10, QChar('0'));
        FrmMain& main = readWith(lines);
        EXPECT_EQ(main.imgBDay[0].ToolTipText(), QString(c.tip));
        EXPECT_EQ(indicatorShowsPending(main), c.pending > 0) << c.tip;
        EXPECT_EQ(BirthdayRecords.size(), size_t(c.pending + 1));
    }
}

TEST_F(BirthdayStoreTest, WithoutAFileNothingIsStoredAndNothingPending) {
    // A missing file empties the records and the pending list and resets the indicator, but leaves
    // ThisYearsBirthdayFlags alone.
    FrmMain& main = readWith({"15/03:00:Ann:1980"});
    ASSERT_TRUE(indicatorShowsPending(main));
    removeFile("Birthdays.dat");
    ThisYearsBirthdayFlags[2][1][2] = true;

    ReadBirthdays();
    EXPECT_TRUE(BirthdayRecords.empty());
    EXPECT_TRUE(PendingBirthdays.empty());
    EXPECT_EQ(main.imgBDay[0].ToolTipText(), "No Birthdays Pending");
    EXPECT_FALSE(indicatorShowsPending(main));
    // Only a file that is read starts the flags afresh.
    EXPECT_TRUE(ThisYearsBirthdayFlags[2][1][2]);
    ReadBirthdays();
    ThisYearsBirthdayFlags[2][1][2] = true;
    readWith({"01/06:07:Ann:1980"});
    EXPECT_FALSE(ThisYearsBirthdayFlags[2][1][2]);
}

// Fields are taken by position. Day and month come from the first five characters, and the notice
// from the two after the first colon, with leading zeros dropped. The name runs from the tenth
// character to the next colon, or is empty if there is none, and the year is the last four
// characters. "01/02:-1:No colon after ten" therefore gives the name "" and the year " ten".
TEST_F(BirthdayStoreTest, EachLineIsParsedByItsPositions) {
    readWith(
        {"25/12:07:John Doe:1980", "01/02:-1:No colon after ten", "03/04:10:Ann: the second:****", "05/06:00::1999"});
    ASSERT_EQ(BirthdayRecords.size(), 4u);
    const struct {
        const char *dayMonth, *notify, *name, *year;
    } want[] = {{"25/12", "7", "John Doe", "1980"},
                {"01/02", "-1", "", " ten"},
                {"03/04", "10", "Ann", "****"},
                {"05/06", "0", "", "1999"}};
    for (size_t i = 0; i < 4; ++i) {
        const BirthdayRecord b = BirthdayRecords[i].Record.value();
        EXPECT_EQ(b.DayMonth, want[i].dayMonth) << i;
        EXPECT_EQ(b.NotifyDays, want[i].notify) << i;
        EXPECT_EQ(b.Name, want[i].name) << i;
        EXPECT_EQ(b.BirthYear, want[i].year) << i;
    }
    EXPECT_EQ(BirthdayRecords.at(2).Line, "03/04:10:Ann: the second:****");
}

// Only the positions of the digits count, so a dash, dot, space or slash between day and month all
// parse. On 25 February 2010 each of the four dates is within seven days, the latest being 1
// March, four days ahead.
TEST_F(BirthdayStoreTest, TheDayAndMonthAreTakenByPositionWhateverStandsBetweenThem) {
    setNow(dateSerial(2010, 2, 25) + 0.5);
    readWith({"27-02:07:Dash:1980", "28.02:07:Dot:1980", "26 02:07:Space:1980", "01/03:07:Slash:1980"});
    EXPECT_EQ(reportsIn(dialogs()), QStringList());
    EXPECT_EQ(BirthdayRecords.size(), 4u);
    EXPECT_EQ(PendingBirthdays.size(), 4u);

    const struct {
        const char* dayMonth;
        int year;
        platform::Date day; // 0: no day
    } cases[] = {{"27-02", 2010, dateSerial(2010, 2, 27)},
                 {"05x11", 2011, dateSerial(2011, 11, 5)},
                 {"29-02", 2010, dateSerial(2010, 3, 1)},
                 {"29-02", 2012, dateSerial(2012, 2, 29)},
                 {"31-04", 2010, 0},
                 {"ab/03", 2010, 0},
                 {"1/03", 2010, 0},
                 {"01/3", 2010, 0}};
    for (const auto& c : cases) {
        if (c.day != 0) {
            EXPECT_EQ(BirthdayInYear(QString::fromLatin1(c.dayMonth), c.year), c.day) << c.dayMonth;
            continue;
        }
        // A case with no day must throw; reaching ADD_FAILURE means a date was returned.
        try {
            BirthdayInYear(QString::fromLatin1(c.dayMonth), c.year);
            ADD_FAILURE() << c.dayMonth << " names no day";
        } catch (const platform::RuntimeError& e) {
            EXPECT_EQ(e.number(), 13) << c.dayMonth;
        }
    }
}

// ---------------------------------------------------------------------------------------------------------
// Damaged files

struct DamagedCase {
    const char* name;
    QByteArray bytes;
    QStringList reports;
    int count; // lines read
};

void PrintTo(const DamagedCase& c, std::ostream* os) {
    *os << c.name;
}

QByteArray manyLines(int n) {
    // Every line has notice -1, so none of the many lines is pending.
    QByteArray bytes;
    for (int i = 0; i < n; ++i)
        bytes += "01/06:-1:Someone:1970\r\n";
    return bytes;
}

class BirthdayDamagedFileTest : public BirthdayStoreTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(BirthdayDamagedFileTest, IsReportedAndTheProgramGoesOn) {
    const DamagedCase c = GetParam();
    // A good first read sets the indicator to pending, so the test can see whether a failed read
    // changes it.
    FrmMain& main = readWith({"15/03:00:Earlier:1980"});
    ASSERT_TRUE(indicatorShowsPending(main));

    writeFile("Birthdays.dat", c.bytes);
    dialogs().clear();
    ReadBirthdays();
    EXPECT_EQ(reportsIn(dialogs()), c.reports);
    // Records count the lines read up to and including the one that failed: a good line followed
    // by an empty one gives 2.
    EXPECT_EQ(BirthdayRecords.size(), size_t(c.count));
    if (!c.reports.isEmpty()) {
        // Nothing is taken as pending from a file that could not be read through, and the indicator keeps
        // what it showed.
        EXPECT_TRUE(PendingBirthdays.empty());
        EXPECT_TRUE(indicatorShowsPending(main));
        EXPECT_TRUE(readFile("Error.log").contains("An error occurred in ReadBirthdays."));
    }

    // A sound file afterwards reads as ever.
    readWith({"15/03:00:Later:1980"});
    EXPECT_EQ(reportsIn(dialogs()), QStringList());
    EXPECT_EQ(PendingBirthdays.size(), 1u);
}

// Each case gives the file's bytes, the expected reports and the number of lines read. High bytes
// fail in the day but are taken as a name, and a last line without CR LF still counts. 32768
// lines, one past the largest signed 16-bit value, read without fault.
INSTANTIATE_TEST_SUITE_P(
    Birthdays, BirthdayDamagedFileTest,
    ::testing::Values(DamagedCase{"EmptyFile", "", {}, 0}, DamagedCase{"ShortLine", "1\r\n", {"ReadBirthdays: 13"}, 1},
                      DamagedCase{"EmptyLineCountsAndFails", "15/03:00:Ann:1980\r\n\r\n", {"ReadBirthdays: 13"}, 2},
                      DamagedCase{"NonNumericNotice", "15/03:xx:Ann:1980\r\n", {"ReadBirthdays: 13"}, 1},
                      DamagedCase{"NonNumericDay", "ab/03:07:Ann:1980\r\n", {"ReadBirthdays: 13"}, 1},
                      DamagedCase{"DayTheYearLacks", "31/04:07:Ann:1980\r\n", {"ReadBirthdays: 13"}, 1},
                      DamagedCase{"HighBytesInTheDay", "\xE0\xE9/03:07:Ann:1980\r\n", {"ReadBirthdays: 13"}, 1},
                      DamagedCase{"HighBytesInTheNameAreAName", "15/03:00:Ren\xE9\xE0:1980\r\n", {}, 1},
                      DamagedCase{"UnterminatedLastLine", "15/03:00:Ann:1980\r\n16/03:00:Bob:1980", {}, 2},
                      DamagedCase{"MoreLinesThanA16BitCountHoldsAreNoFault", manyLines(32768), {}, 32768}),
    [](const ::testing::TestParamInfo<DamagedCase>& i) { return std::string(i.param.name); });

// ---------------------------------------------------------------------------------------------------------
// Writing the file

TEST_F(BirthdayStoreTest, SaveWritesTheLinesInOrderSkippingEmptyOnesAndConfirmsAfterTheFirst) {
    frmMain();
    QuietBirthdaySave = true;
    // The empty entry is not written, and the accented name leaves as one Windows-1252 byte. With
    // QuietBirthdaySave set, the first save shows no box and then clears the flag.
    ASSERT_TRUE(SaveBirthdays({"01/02:07:Ann:1980", "", QString::fromUtf8("03/04:-1:Ren\u00e9:****")}));
    EXPECT_EQ(readFile("Birthdays.dat"), QByteArray("01/02:07:Ann:1980\r\n03/04:-1:Ren\xE9:****\r\n"));
    EXPECT_TRUE(dialogs().asked().empty());
    EXPECT_FALSE(QuietBirthdaySave);
    // Three records even though two lines were written: the empty entry is counted.
    EXPECT_EQ(BirthdayRecords.size(), 3u);

    // With the quiet flag cleared, the next save confirms with a message and replaces the whole
    // file.
    ASSERT_TRUE(SaveBirthdays({"05/06:00:Bob:1990"}));
    EXPECT_EQ(readFile("Birthdays.dat"), QByteArray("05/06:00:Bob:1990\r\n"));
    EXPECT_EQ(dialogs().texts(), QStringList{"Birthdays Updated."});
}

TEST_F(BirthdayStoreTest, AnEmptyListRemovesTheFileQuietly) {
    frmMain();
    // The file is written in capitals and is still removed by the save.
    writeFile("BIRTHDAYS.DAT", "01/02:07:Ann:1980\r\n");
    QuietBirthdaySave = true;
    EXPECT_TRUE(SaveBirthdays({}));
    EXPECT_FALSE(exists("BIRTHDAYS.DAT"));
    EXPECT_TRUE(dialogs().asked().empty());
    // An empty list leaves QuietBirthdaySave set, unlike a save that writes lines.
    EXPECT_TRUE(QuietBirthdaySave);
    ReadBirthdays();
    EXPECT_EQ(frmMain().imgBDay[0].ToolTipText(), "No Birthdays Pending");
}

TEST_F(BirthdayStoreTest, AFailedWriteKeepsTheOldFileAndConfirmsNothing) {
    frmMain();
    writeFile("Birthdays.dat", "01/02:07:Ann:1980\r\n");
    // A read-only file makes the write fail with error 75 from SaveBirthdays while keeping its old
    // content.
    QFile::setPermissions(path("Birthdays.dat"), QFile::ReadOwner);
    QuietBirthdaySave = false;
    dialogs().clear();

    EXPECT_FALSE(SaveBirthdays({"05/06:00:Bob:1990"}));
    EXPECT_EQ(readFile("Birthdays.dat"), QByteArray("01/02:07:Ann:1980\r\n"));
    EXPECT_EQ(reportsIn(dialogs()), QStringList{"SaveBirthdays: 75"});
    EXPECT_FALSE(dialogs().texts().contains("Birthdays Updated."));

    QuietBirthdaySave = true;
    // An empty list against the read-only file also returns false, leaving both the file and the
    // quiet flag in place.
    EXPECT_FALSE(SaveBirthdays({}));
    EXPECT_TRUE(exists("Birthdays.dat"));
    EXPECT_TRUE(QuietBirthdaySave);
    QFile::setPermissions(path("Birthdays.dat"), QFile::ReadOwner | QFile::WriteOwner);
}

// ---------------------------------------------------------------------------------------------------------
// The main window's list

TEST_F(BirthdayStoreTest, PendingListNamesThePendingBirthdaysInNameOrderWithTheirIndex) {
    // With today on 15 March, zoe, Ann and bob are pending. Not yet is five days out with one
    // day's notice, so it is not.
    FrmMain& main = readWith({"15/03:00:zoe:1980", "16/03:07:Ann:****", "20/03:01:Not yet:1980", "17/03:03:bob:1970"});
    ListPendingBirthdays();
    const QString tail = QString(5, QChar('\t')) + platform::chr(224);
    EXPECT_EQ(rowsOf(main.lstBirthdays[1]), (QStringList{"Ann" + tail + "1", "bob" + tail + "3", "zoe" + tail + "0"}));

    // The list is refilled whole.
    readWith({"15/03:00:Eve:1980"});
    ListPendingBirthdays();
    EXPECT_EQ(shownRowsOf(main.lstBirthdays[1]), QStringList{"Eve"});
}

TEST_F(BirthdayStoreTest, StartUpReadsTheFileAndListsThePendingBirthdays) {
    writeFile("Birthdays.dat", birthdayFile({"15/03:00:Zed:1980", "16/03:03:Amy:1980", "30/03:03:Later:1980"}));
    // Creating the main window reads the file and fills the list on its own. Later, fifteen days
    // ahead with three days' notice, is left out.
    FrmMain& main = frmMain();
    EXPECT_EQ(BirthdayRecords.size(), 3u);
    EXPECT_EQ(shownRowsOf(main.lstBirthdays[1]), (QStringList{"Amy", "Zed"}));
    EXPECT_EQ(main.imgBDay[0].ToolTipText(), "2 Birthdays are Pending");
    // Clicking Amy's row shows her date in the current year as day/month/two-digit year.
    main.lstBirthdays[1].clickItem(0);
    EXPECT_EQ(main.lblBirthdayDate->Caption(), "Date = 16/03/10");
}

} // namespace
