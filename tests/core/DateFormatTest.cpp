/*
 * Checks formatDate and its helpers against the program's own date patterns, the named formats,
 * locale-dependent separators and month names, serials before the zero date, and twoDigits
 * padding. Every test derives from CoreTest, which sets the C locale and a fixed clock before each
 * test and restores the C locale afterwards, so a locale a test switches to does not leak into the
 * next one. Table-driven tests put the pattern or locale in SCOPED_TRACE, so a failure names the
 * case that broke.
 */
#include "platform/core/DateFormat.h"
#include "CoreTestSupport.h"

#include <algorithm>

using namespace platform;

namespace {

class DateFormatTest : public CoreTest {};

// The time serial adds a fraction of a day to the date serial; hour, minute and second default to
// midnight.
Date at(int y, int mo, int d, int h = 0, int n = 0, int s = 0) {
    return dateSerial(y, mo, d) + timeSerial(h, n, s);
}

} // namespace

TEST_F(DateFormatTest, PatternsOfTheProgram) {
    struct Case {
        Date moment;
        const char* pattern;
        const char* expected;
    };
    // morning is a Friday in the first quarter, day 64 of 2010 (31 + 28 + 5); evening falls in the
    // fourth quarter and after noon, so both halves of the 12-hour patterns are covered.
    const Date morning = at(2010, 3, 5, 9, 5, 7);
    const Date evening = at(2010, 10, 16, 19, 0, 0);
    // "mm" means minutes after "hh" and months elsewhere. Both 00:30 and 12:30 show hour 12 in the
    // AM/PM patterns, and only the suffix tells them apart.
    const Case cases[] = {
        {morning, "dd/mm/yy", "05/03/10"},
        {morning, "dd/mm", "05/03"},
        {morning, "mm/dd/yy", "03/05/10"},
        {morning, "dd", "05"},
        {morning, "d", "5"},
        {morning, "mm", "03"},
        {morning, "m", "3"},
        {morning, "yy", "10"},
        {morning, "yyyy", "2010"},
        {morning, "mmmm", "March"},
        {morning, "mmm", "Mar"},
        {morning, "mmm dd, yyyy", "Mar 05, 2010"},
        {morning, "dd mmm, yyyy", "05 Mar, 2010"},
        {evening, "mmmm, yyyy", "October, 2010"},
        {morning, "dddd", "Friday"},
        {morning, "ddd d mmm", "Fri 5 Mar"},
        {morning, "hh:mm:ss AM/PM ", "09:05:07 AM "},
        {evening, "hh:mm:ss AM/PM ", "07:00:00 PM "},
        {at(2010, 3, 5, 0, 30), "hh:mm:ss AM/PM ", "12:30:00 AM "},
        {at(2010, 3, 5, 12, 30), "hh:mm:ss AM/PM ", "12:30:00 PM "},
        {evening, "hh:mm AMPM", "07:00 PM"},
        {morning, "hh:mm AMPM", "09:05 AM"},
        {evening, "h:mm am/pm", "7:00 pm"},
        {evening, "h A/P", "7 P"},
        {evening, "hh:mm", "19:00"},
        {morning, "hh:mm", "09:05"},
        {morning, "hh:nn:ss", "09:05:07"},
        {morning, "h:m:s", "9:5:7"},
        {morning, "yyyy-mm-dd", "2010-03-05"},
        {morning, "q", "1"},
        {evening, "q", "4"},
        {morning, "y", "64"}, // day of the year
        {morning, "w", "6"},  // a Friday
        {at(2010, 1, 2), "ww", "1"},
        {at(2010, 1, 3), "ww", "2"}, // the first Sunday starts week 2
        {morning, "\"Day \"d", "Day 5"},
        {morning, "\\d\\d d", "dd 5"},
        {at(2030, 7, 1), "dd/mm/yy", "01/07/30"},
        {at(1999, 12, 31), "yy", "99"},
        {at(2000, 1, 1), "yy", "00"},
        {morning, "DD/MM/YYYY", "05/03/2010"}, // letters in any case
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(formatDate(c.moment, QString::fromLatin1(c.pattern)), QString::fromLatin1(c.expected));
    }
}

TEST_F(DateFormatTest, NamedFormats) {
    const Date both = at(2010, 3, 15, 9, 30, 0);
    // General Date shows only the parts that are present: a whole serial drops the time, and a
    // value below one day (19:05 alone) drops the date.
    EXPECT_EQ(formatDate(both, QStringLiteral("General Date")), u"15/03/2010 09:30:00");
    EXPECT_EQ(formatDate(dateSerial(2010, 3, 15), QStringLiteral("General Date")), u"15/03/2010");
    EXPECT_EQ(formatDate(timeSerial(19, 5, 0), QStringLiteral("General Date")), u"19:05:00");
    EXPECT_EQ(formatDate(both, QStringLiteral("Long Date")), u"Monday, 15 March 2010");
    EXPECT_EQ(formatDate(both, QStringLiteral("Short Date")), u"15/03/2010");
    // Named formats are matched whatever the case of their letters.
    EXPECT_EQ(formatDate(both, QStringLiteral("short date")), u"15/03/2010");
    EXPECT_EQ(formatDate(both, QStringLiteral("Long Time")), u"09:30:00");
    EXPECT_EQ(formatDate(both, QStringLiteral("Medium Date")), u"15-Mar-10");
    EXPECT_EQ(formatDate(both, QStringLiteral("Short Time")), u"09:30");
    // Medium Time uses the 12-hour clock, so 21:30 shows as 09:30 PM.
    EXPECT_EQ(formatDate(at(2010, 3, 15, 21, 30), QStringLiteral("Medium Time")), u"09:30 PM");
}

TEST_F(DateFormatTest, TheSlashIsTheLocalesDateSeparator) {
    EXPECT_EQ(dateSeparator(), u"/");
    // Under a German default locale, every unescaped slash in a pattern becomes the locale's
    // separator, named formats follow the locale, and month names come out in German.
    useLocale(QLocale::German, QLocale::Germany);
    EXPECT_EQ(dateSeparator(), u".");
    EXPECT_EQ(formatDate(at(2010, 3, 5), QStringLiteral("dd/mm/yy")), u"05.03.10");
    EXPECT_EQ(formatDate(at(2010, 3, 5), QStringLiteral("Short Date")), u"05.03.2010");
    EXPECT_EQ(formatDate(at(2010, 3, 5), QStringLiteral("mmmm")), u"März");
    // A literal slash stays one.
    EXPECT_EQ(formatDate(at(2010, 3, 5), QStringLiteral("dd\\/mm")), u"05/03");
}

// Right-to-left locales put direction marks in their short date pattern ("d\u200f/M\u200f/yyyy"); a date shows the
// separator a person sees, and no mark takes its place.
TEST_F(DateFormatTest, TheSeparatorIsTheVisibleCharacterOfThePattern) {
    const struct {
        const char* locale;
        const char16_t* separator;
    } cases[] = {{"ar_EG", u"/"}, {"ar_SA", u"/"}, {"fa_IR", u"/"}, {"he_IL", u"."}};
    // Flags any Unicode format character (category Cf), such as a direction mark, so the Long Date
    // text can be checked free of them.
    const auto hasFormatCharacter = [](const QString& text) {
        return std::any_of(text.begin(), text.end(), [](QChar c) { return c.category() == QChar::Other_Format; });
    };
    const Date day = at(2026, 12, 20, 9, 5, 7);
    const auto shown = [&](const char* pattern) { return formatDate(day, QString::fromLatin1(pattern)).toStdString(); };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
        // The expected separator is spliced into each expected string, so every locale runs the
        // same four patterns.
        const std::string sep = QString::fromUtf16(c.separator).toStdString();
        EXPECT_EQ(dateSeparator().toStdString(), sep);
        EXPECT_EQ(shown("dd/mm/yy"), "20" + sep + "12" + sep + "26");
        EXPECT_EQ(shown("dd/mm"), "20" + sep + "12");
        EXPECT_EQ(shown("Short Date"), "20" + sep + "12" + sep + "2026");
        EXPECT_EQ(shown("General Date"), "20" + sep + "12" + sep + "2026 09:05:07");
        EXPECT_FALSE(hasFormatCharacter(formatDate(day, QStringLiteral("Long Date"))));
    }
}

TEST_F(DateFormatTest, DatesBeforeTheZeroDate) {
    // The date comes from the whole part and the time from the size of the fraction. For -1.25,
    // that gives the day before 30/12/1899 at 0.25 of a day, which is 06:00, and not 18:00 on the
    // day before that.
    EXPECT_EQ(formatDate(-1.25, QStringLiteral("dd/mm/yyyy hh:mm")), u"29/12/1899 06:00");
    EXPECT_EQ(formatDate(dateSerial(1850, 6, 1), QStringLiteral("Short Date")), u"01/06/1850");
}

TEST_F(DateFormatTest, TwoDigitsPadOnlyOneDigit) {
    for (const auto& [n, text] :
         {std::pair{0, "00"}, std::pair{5, "05"}, std::pair{10, "10"}, std::pair{99, "99"}, std::pair{100, "100"},
          std::pair{2010, "2010"}, std::pair{-1, "-1"}, std::pair{-12, "-12"}}) {
        // Only one digit is padded. Wider numbers and negative ones keep all their characters,
        // which matches QString::arg with width 2 and '0' as the fill.
        EXPECT_EQ(twoDigits(n), QString::fromLatin1(text)) << n;
        // Every place that writes a key padded its numbers so.
        EXPECT_EQ(twoDigits(n), QStringLiteral("%1").arg(n, 2, 10, QChar('0'))) << n;
    }
}
