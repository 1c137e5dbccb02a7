/*
 * Checks ParseYearsNoteLine, which reads a note line and requires its mm/dd/yy key to name a real
 * day of the given year. A key that does not is refused with 13: another year, a day the month
 * lacks, other separators, or a blank. A cell off the grid still raises the plain reader's 9.
 */
#include "LineCodecTable.h"
#include "formats/NoteLine.h"

// A line of a year's notes file names a day of that year in its key; any other key makes it a bad line.
TEST(NoteKey, ALineOfAYearsFileNamesADayOfThatYear) {
    // The lambda binds the year, so the one-argument table helper can call the two-argument
    // reader.
    const auto ofYear = [](int year) {
        return std::function<NoteRecord(const QString&)>(
            [year](const QString& line) { return ParseYearsNoteLine(line, year); });
    };
    // Held as a std::function so that it matches the helper's format parameter.
    const std::function<QString(const NoteRecord&)> format = FormatNoteLine;
    ExpectLineTable<NoteRecord>(ofYear(2010), format,
                                {{"01/01/10:000500:New Year"},
                                 {"12/31/10:110504:Year end"},
                                 {"02/28/10:010004:"},
                                 {"02/29/10:010100:a day 2010 lacks", 13},
                                 {"04/31/10:030500:a day April lacks", 13},
                                 {"03/17/09:020302:another year", 13},
                                 {"03/17/20:020302:another century's year", 13},
                                 {"13/01/10:000500:month 13", 13},
                                 {"00/01/10:000500:month 0", 13},
                                 {"03/00/10:020302:day 0", 13},
                                 {"NNNNNNNN:000003:junk", 13},
                                 {"00000001:000003:junk", 13},
                                 {"03-17-10:020302:dashes", 13},
                                 {"03.17.10:020302:dots", 13},
                                 {" 3/17/10:020302:a blank", 13},
                                 {"03/17/1 :020302:a blank", 13},
                                 {"17/03/10:020302:day first", 13},
                                 // A cell outside the grid is the plain reader's fault, whatever the key.
                                 {"03/17/10:120300:month 12", 9}});
    // 2012 is a leap year, so 02/29/12 reads.
    ExpectLineTable<NoteRecord>(ofYear(2012), format, {{"02/29/12:010304:leap day"}});
    // 2000 is a leap year, so 02/29/00 reads, but a key with "10" names another year and is
    // refused.
    ExpectLineTable<NoteRecord>(ofYear(2000), format, {{"02/29/00:010204:leap day"}, {"02/29/10:010204:", 13}});
    // For 1999 the key's year must be "99"; "00" is refused although both years end a century's
    // count.
    ExpectLineTable<NoteRecord>(ofYear(1999), format, {{"12/31/99:110504:"}, {"12/31/00:110504:", 13}});
}
