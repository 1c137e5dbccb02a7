/*
 * Checks the alert line codec. A line holds a five-digit day, a four-digit period and a message,
 * separated by colons; ParseAlertLine reads it and FormatAlertLine writes it. Table cases go
 * through code page 1252 and must come back as the same bytes or raise the listed error. The
 * per-field readers let a list show what still reads in a damaged line.
 */
#include "formats/AlertLine.h"
#include "LineCodecTable.h"

TEST(AlertLine, ReadsAndWritesEachLineAsTheFileHoldsIt) {
    // Only the first two colons split fields, so a colon in the message stays in it. A line with
    // no message field raises 5, and non-digits in the day or the period raise 13.
    ExpectLineTable<AlertRecord>(ParseAlertLine, FormatAlertLine,
                                 {{"45000:0001:"},
                                  {"45000:0001:Fine"},
                                  {"45001:0002:Last"},
                                  {"45000:0001:Caf\xE9 \xE0 la carte \xFF"},
                                  {"39737:0007:Caf\xE9 \xE0 8 \x80"},
                                  {"10000:9999:The first day: a colon in the message"},
                                  {"45001:0001", 5},
                                  {"", 13},
                                  {"4500x:0001:Bad key", 13},
                                  {"45000:00a1:Bad period", 13},
                                  {"\xE0\xE9\xFF\xF1\xE0:0001:Odd", 13}});
}

TEST(AlertLine, FieldsStandAtTheirPlaces) {
    const AlertRecord a = ParseAlertLine(QStringLiteral("45000:0007:Dentist"));
    EXPECT_EQ(a.Day, 45000);
    EXPECT_EQ(a.Period, 7);
    EXPECT_EQ(a.Message, QStringLiteral("Dentist"));
    // Period 0 is written in four places as "0000", so the written line keeps its fixed shape.
    EXPECT_EQ(FormatAlertLine({10000, 0, QStringLiteral("x")}), QStringLiteral("10000:0000:x"));
    EXPECT_EQ(AlertsFileName, QStringLiteral("Alerts.dat"));
    // The key is padded to five digits: 9999 becomes "09999".
    EXPECT_EQ(AlertKey(9999), QStringLiteral("09999"));
}

TEST(AlertLine, TheManagersListsReadWhatFieldsADamagedLineHas) {
    // A damaged period leaves the day and the message readable.
    const QString badPeriod = QStringLiteral("45000:00a1:Bad period");
    EXPECT_EQ(AlertLineDay(badPeriod), 45000);
    EXPECT_EQ(AlertLineMessage(badPeriod), QStringLiteral("Bad period"));
    // A line too short for its message still names its day and period.
    const QString shortLine = QStringLiteral("45001:0003");
    EXPECT_EQ(AlertLineDay(shortLine), 45001);
    EXPECT_EQ(AlertLinePeriod(shortLine), 3);
    // "45001:0003" ends before any message field, so reading the message alone raises 5 while the
    // day and the period still read.
    try {
        AlertLineMessage(shortLine);
        ADD_FAILURE() << "a message read from a short line";
    } catch (const platform::RuntimeError& e) {
        EXPECT_EQ(e.number(), 5);
    }
}

TEST(AlertLine, AHandEditedDayOrPeriodIsWrittenBackAsItReadsOrRefused) {
    const auto fields = [](const AlertRecord& a) {
        return QStringList{QString::number(a.Day), QString::number(a.Period), a.Message};
    };
    // A leading blank, an exponent, a sign or a &H prefix each read as a number. Each is written
    // back in plain digits, and that line must read into the same day, period and message. A
    // negative value or 1e5 does not fit its places and raises 6.
    ExpectEditedLineTable<AlertRecord>(ParseAlertLine, FormatAlertLine, fields,
                                       {{" 4500:0001:Dentist"},
                                        {"4.5e4:0001:Dentist"},
                                        {"+4500:+001:Dentist"},
                                        {"45000:  12:Dentist"},
                                        {"45000:&HFF:Dentist"},
                                        {"00000:0000:"},
                                        {"99999:9999:Last"},
                                        // Numbers their five and four places cannot hold.
                                        {"45000:-001:Dentist", 6},
                                        {"  -12:0001:Dentist", 6},
                                        {"1e005:0001:Dentist", 6},
                                        {"45000:1e4 :Dentist", 6}});
    // The manager still lists the day and the message of a line whose period is refused.
    const QString negative = QStringLiteral("45000:-001:Dentist");
    // Refusing the period does not stop the day and the message from being read one field at a
    // time.
    EXPECT_EQ(AlertLineDay(negative), 45000);
    EXPECT_EQ(AlertLineMessage(negative), QStringLiteral("Dentist"));
    // The period reader alone raises 6 for "-001", the same error the whole-line reader gives.
    ExpectRefused<int16_t>(AlertLinePeriod, negative, 6);
}
