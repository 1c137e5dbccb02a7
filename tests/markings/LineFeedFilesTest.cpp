/*
 * Parameterised tests that save each marking store's file with LF line breaks instead of CR LF and
 * check three things: the store's reader reports a type mismatch, its saver refuses to write and
 * leaves the bytes as they were, and the save works again once CR LF bytes are back. Each
 * LineFeedStore row names the file and the two procedures whose names appear in "Program Error"
 * boxes. Each row also gives lambdas that produce the CR LF bytes, load the store and save it.
 * LineFeedFilesTest hands those lambdas static helpers and public access to fixture members. Every
 * box is acknowledged automatically, so reads and saves never wait for queued answers.
 */
#include "markings/DateMarks.h"
#include "markings/FrmHolidays.h"
#include "markings/IconPalette.h"
#include "markings/MarkerTable.h"
#include "markings/MonthIconsFixture.h"
#include "platform/forms/Dialogs.h"

#include <functional>

using platform::dateSerial;

namespace {

// Each store's file made of valid lines joined by LF instead of CR LF: its reader reports it, and its save
// writes nothing until the file reads whole again.
class LineFeedFilesTest : public MonthIconsFixture {
public:
    // Row lambdas only get a LineFeedFilesTest reference, so this wrapper gives them the fixture's
    // readFile; the marker-table and icon-palette rows take their CR LF bytes from the file as it
    // already is.
    QByteArray shipped(const QString& relative) const { return readFile(relative); }
    // Lets a row lambda open the month view through the same reference.
    void showMonthView(int y, int m) { showMonth(y, m); }
    // "Quick Mark Selected Date" on a day of the year view.
    static void quickMark(int m, int d) {
        // Pressing the day makes it the selected date; the menu handler is then called directly
        // rather than through a click.
        pressYearDay(m, d);
        frmMain().mnuOptDateQuickMark_Click();
    }
    // The holiday manager opened from the menu, loading its list afresh.
    static void openHolidayManager() {
        // Unloading a manager that is already loaded makes the menu command load it afresh, so it
        // reads the holiday file again instead of keeping the list from an earlier read.
        if (FrmHolidays* h = frmHolidaysIfLoaded()) Unload(*h);
        frmMain().mnuManageHolidays->click();
    }
    // Enters a holiday for 9 March 2010 and presses save; the holiday rows expect the report to
    // name SaveHolidayFile.
    static void saveHoliday() {
        FrmHolidays& h = frmHolidays();
        h.txtDate->setText("Mar 9, 2010");
        h.txtDesc->setText("Market");
        h.cmdSave->click();
    }
};

struct LineFeedStore {
    const char* name;
    const char* file;   // relative to the program folder
    const char* reader; // the procedure that reads it
    const char* saver;  // the procedure that writes it
    // Null when the store shows no confirmation box; the test then skips both confirmation checks.
    const char* saved;  // the save's confirmation, if it has one
    // The file's CR LF bytes (from the fixture: some are the shipped files).
    std::function<QByteArray(LineFeedFilesTest&)> crLfBytes;
    std::function<void(LineFeedFilesTest&)> read;
    std::function<void(LineFeedFilesTest&)> save;
};

void PrintTo(const LineFeedStore& c, std::ostream* os) {
    *os << c.name;
}

class LineFeedStoreTest : public LineFeedFilesTest, public ::testing::WithParamInterface<LineFeedStore> {
protected:
    // Scans every box asked since the fixture began, so counts build up over a test: a report from
    // the refused save is still counted after the later good save.
    QStringList reportsOf(const QString& procedure) {
        QStringList out;
        for (const auto& a : dialogs().asked())
            if (a.title == "Program Error" && a.text.contains("An error occurred in " + procedure + ".")) out << a.text;
        return out;
    }
};

TEST_P(LineFeedStoreTest, IsReportedByItsReaderAndNeverWrittenBackMerged) {
    const LineFeedStore& s = GetParam();
    const QByteArray crLf = s.crLfBytes(*this);
    QByteArray lf = crLf;
    // "02/03/10:Fair\r\n17/03/10:St Patrick\r\n" becomes "02/03/10:Fair\n17/03/10:St Patrick\n"; a
    // row with no CR LF would give equal bytes, which the assertion below rejects.
    lf.replace("\r\n", "\n");
    ASSERT_NE(lf, crLf);
    writeFile(s.file, lf);
    dialogs().setAutoAcknowledge(true);

    s.read(*this);
    const QString why = QStringLiteral("Type mismatch: %1 line 1 does not end in CR LF").arg(s.file);
    const QStringList read = reportsOf(s.reader);
    ASSERT_FALSE(read.isEmpty()) << qPrintable(dialogs().texts().join("|"));
    EXPECT_TRUE(read.first().contains("Error Number: 13")) << qPrintable(read.first());
    EXPECT_TRUE(read.first().contains(why)) << qPrintable(read.first());

    s.save(*this);
    const QStringList saved = reportsOf(s.saver);
    // Exactly one report: the save is refused once, not once per line.
    ASSERT_EQ(saved.size(), 1) << qPrintable(dialogs().texts().join("|"));
    EXPECT_TRUE(saved.first().contains(why)) << qPrintable(saved.first());
    // The refused save must leave the LF bytes on disk unchanged rather than writing back the
    // merged lines it read.
    EXPECT_EQ(readFile(s.file), lf) << "the file keeps its bytes";
    if (s.saved) {
        EXPECT_FALSE(dialogs().texts().contains(s.saved));
    }

    // Once the file reads whole again, the store saves as it always did.
    writeFile(s.file, crLf);
    // The store is read again from the restored bytes before the save.
    s.read(*this);
    s.save(*this);
    // Still one report, the refused save's from before, so the good save added none.
    EXPECT_EQ(reportsOf(s.saver).size(), 1) << qPrintable(dialogs().texts().join("|"));
    if (s.saved) {
        EXPECT_TRUE(dialogs().texts().contains(s.saved));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Stores, LineFeedStoreTest,
    ::testing::Values(
        LineFeedStore{"this_years_marks", "2010Marks.dat", "ReadAndDisplayThisYearsMarks", "SaveThisYearsMarks",
                      nullptr, [](LineFeedFilesTest&) { return QByteArray("02:01:02:255\r\n02:02:02:128-Dentist"); },
                      [](LineFeedFilesTest&) {
                          // Selecting 1 March 2010 and showing the year view reads 2010Marks.dat;
                          // the save quick-marks 20 March of that view.
                          SelectedDate = dateSerial(2010, 3, 1);
                          Show1YearCalendar();
                      },
                      [](LineFeedFilesTest&) { LineFeedFilesTest::quickMark(3, 20); }},
        LineFeedStore{"next_years_marks", "2011Marks.dat", "ReadAndDisplayNextYearsMarks", "SaveNextYearsMarks",
                      nullptr, [](LineFeedFilesTest&) { return QByteArray("00:03:00:255\r\n00:04:00:128"); },
                      [](LineFeedFilesTest&) {
                          // The six-month view from October 2010 runs into 2011, so it reads
                          // 2011Marks.dat through the next year's reader.
                          SelectedDate = dateSerial(2010, 10, 1);
                          Show6MonthCalendar();
                      },
                      [](LineFeedFilesTest&) { SaveNextYearsMarks(); }},
        LineFeedStore{"holidays_in_the_manager", "Holidays/2010Holidays.dat", "LoadHolidayList", "SaveHolidayFile",
                      nullptr,
                      [](LineFeedFilesTest&) { return QByteArray("02/03/10:Fair\r\n17/03/10:St Patrick\r\n"); },
                      [](LineFeedFilesTest&) { LineFeedFilesTest::openHolidayManager(); },
                      [](LineFeedFilesTest&) { LineFeedFilesTest::saveHoliday(); }},
        LineFeedStore{"holidays_in_the_views", "Holidays/2010Holidays.dat", "AssignThisYearsHolidays",
                      "SaveHolidayFile", nullptr,
                      [](LineFeedFilesTest&) { return QByteArray("02/03/10:Fair\r\n17/03/10:St Patrick\r\n"); },
                      [](LineFeedFilesTest&) {
                          SelectedDate = dateSerial(2010, 3, 1);
                          Show1YearCalendar();
                      },
                      [](LineFeedFilesTest&) {
                          // The views read holidays through AssignThisYearsHolidays, but the save
                          // has to go through the manager, which loads its own list first.
                          LineFeedFilesTest::openHolidayManager();
                          LineFeedFilesTest::saveHoliday();
                      }},
        LineFeedStore{"month_icons", "2010/Mar_Icons.dat", "Read1MonthIcons", "Save1MonthIcons", "Calendar Saved.",
                      [](LineFeedFilesTest&) { return QByteArray("04:02 Index:17\r\n05:01 Index:03\r\n"); },
                      [](LineFeedFilesTest& t) { t.showMonthView(2010, 3); },
                      [](LineFeedFilesTest&) { frmMain().mnuFileSaveCalendar->click(); }},
        LineFeedStore{"month_template", "Template.dat", "ReadTemplateTags", "SaveTemplateIcons", "Template Saved.",
                      [](LineFeedFilesTest&) { return QByteArray("04:02 Index:17\r\n05:01 Index:03\r\n"); },
                      [](LineFeedFilesTest& t) { t.showMonthView(2010, 3); },
                      [](LineFeedFilesTest&) { frmMain().mnuFileSaveTemplate->click(); }},
        LineFeedStore{"marker_table", "Marker Colors.dat", "ReadMarkerColors", "SaveMarkerColors",
                      "Marker Colors Saved.", [](LineFeedFilesTest& t) { return t.shipped("Marker Colors.dat"); },
                      [](LineFeedFilesTest&) { ReadMarkerColors(); },
                      [](LineFeedFilesTest&) { frmMain().mnuEditMarkerSaveSettings->click(); }},
        LineFeedStore{"icon_palette", "Icon Tags.dat", "ReadIconTags", "SaveIconTags", nullptr,
                      [](LineFeedFilesTest& t) { return t.shipped("Icon Tags.dat"); },
                      [](LineFeedFilesTest&) { ReadIconTags(); }, [](LineFeedFilesTest&) { SaveIconTags(); }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
