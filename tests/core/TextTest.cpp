/*
 * Tests the text helpers the programs read and write their files with. It covers Windows-1252
 * conversion both ways, chr, 1-based substrings and search, and trimming of blanks. It also covers
 * conversions from text to 16-bit and 32-bit integers, Single and Boolean, where failures must
 * carry the program's error numbers, as errorNumberOf reports them (0 when nothing is raised).
 * Number patterns and locale separators are checked, with useLocale switching the locale inside a
 * test. Last comes the case-blind ordering, which must match a stable sort by QString's
 * case-insensitive comparison.
 */
#include "platform/core/Text.h"
#include "CoreTestSupport.h"

#include <QSet>
#include <algorithm>
#include <numeric>

using namespace platform;

namespace {

class TextTest : public CoreTest {};

// The result holds byte i at position i for i from 0 to 255, so one round trip covers every value
// a file can hold.
QByteArray allBytes() {
    QByteArray bytes;
    for (int b = 0; b < 256; ++b)
        bytes += char(b);
    return bytes;
}

} // namespace

// ---- Windows-1252 ----

TEST_F(TextTest, EveryByteSurvivesAReadAndAWrite) {
    const QByteArray bytes = allBytes();
    const QString text = fromCp1252(bytes);
    // Each byte must decode to exactly one UTF-16 unit, with no multi-byte sequences.
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(toCp1252(text), bytes);
    // Every byte reads as a different character, so nothing of a file is merged on the way in.
    QSet<QChar> distinct(text.begin(), text.end());
    // 256 distinct characters means no two bytes collide, which is what lets toCp1252 give back
    // the original bytes.
    EXPECT_EQ(distinct.size(), 256);
}

TEST_F(TextTest, CodePageCharactersMapBothWays) {
    struct Case {
        unsigned char byte;
        char16_t unicode;
    };
    // The 0x80 to 0x9F bytes are where the code page differs from Latin-1, for example 0x80 is
    // U+20AC. 0x81 and 0x9D pass through as U+0081 and U+009D, and from 0xA0 up each byte equals
    // its code point.
    const Case cases[] = {
        {0x41, u'A'},   {0x80, 0x20AC}, {0x85, 0x2026}, {0x8A, 0x0160}, {0x92, 0x2019}, {0x96, 0x2013},
        {0x9F, 0x0178}, {0xA0, 0x00A0}, {0xD2, 0x00D2}, {0xD5, 0x00D5}, {0xE0, 0x00E0}, {0xF3, 0x00F3},
        {0xF5, 0x00F5}, {0xFF, 0x00FF}, {0x81, 0x0081}, {0x9D, 0x009D},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.byte));
        EXPECT_EQ(fromCp1252(QByteArray(1, char(c.byte))), QString(QChar(c.unicode)));
        EXPECT_EQ(toCp1252(QString(QChar(c.unicode))), QByteArray(1, char(c.byte)));
    }
}

TEST_F(TextTest, CharactersOutsideTheCodePageBecomeOneQuestionMarkEach) {
    // U+03A9 has no byte in the code page, so it becomes one '?' between the untouched a and b.
    EXPECT_EQ(toCp1252(QStringLiteral("a\u03A9b")), QByteArray("a?b"));
    EXPECT_EQ(toCp1252(QString::fromUtf8("x\xF0\x9F\x98\x80y")), QByteArray("x?y")); // one emoji, two units
    EXPECT_EQ(toCp1252(QString(QChar(0x0080))), QByteArray("?"));                    // the byte 0x80 is the euro sign
}

TEST_F(TextTest, ChrGivesTheCharactersTheFilesUseAsMarkers) {
    // Notes keep CR and LF as codes 213 and 210, the to-do list its marks as 243 and 245, pending lists 224.
    for (const int code : {210, 213, 224, 243, 245, 0, 65, 128, 255}) {
        SCOPED_TRACE(code);
        // For every code from 0 to 255, chr gives the character whose code-page byte is that same
        // code.
        EXPECT_EQ(toCp1252(QString(chr(code))), QByteArray(1, char(code)));
    }
    // Codes outside 0 to 255 are rejected rather than wrapped into the byte range.
    EXPECT_EQ(errorNumberOf([] { chr(256); }), err::InvalidProcedureCall);
    EXPECT_EQ(errorNumberOf([] { chr(-1); }), err::InvalidProcedureCall);
}

// ---- Substrings ----

TEST_F(TextTest, SubstringsCountFromOne) {
    // Positions count from 1: mid(s, 4, 2) takes characters 4 and 5 of "15/03/10", which is "03".
    // A length running past the end is clipped, so mid(s, 8, 5) is "0", and a start past the end
    // gives an empty text, not an error.
    const QString s = QStringLiteral("15/03/10");
    EXPECT_EQ(left(s, 2), u"15");
    EXPECT_EQ(left(s, 0), u"");
    EXPECT_EQ(left(s, 20), s);
    EXPECT_EQ(right(s, 2), u"10");
    EXPECT_EQ(right(s, 20), s);
    EXPECT_EQ(mid(s, 4, 2), u"03");
    EXPECT_EQ(mid(s, 7), u"10");
    EXPECT_EQ(mid(s, 8, 5), u"0");
    EXPECT_EQ(mid(s, 9), u"");
    EXPECT_EQ(mid(s, 20, 2), u"");
    EXPECT_EQ(mid(QString(), 1, 2), u"");
}

// Only negative lengths and positions below 1 fail; a length of 0 is allowed and gives an empty
// text.
TEST_F(TextTest, NegativeLengthsAndPositionsBelowOneAreInvalidCalls) {
    const QString s = QStringLiteral("abc");
    EXPECT_EQ(errorNumberOf([&] { left(s, -1); }), err::InvalidProcedureCall);
    EXPECT_EQ(errorNumberOf([&] { right(s, -1); }), err::InvalidProcedureCall);
    EXPECT_EQ(errorNumberOf([&] { mid(s, 0, 1); }), err::InvalidProcedureCall);
    EXPECT_EQ(errorNumberOf([&] { mid(s, 1, -2); }), err::InvalidProcedureCall);
    EXPECT_EQ(errorNumberOf([&] { inStr(0, s, QStringLiteral("a")); }), err::InvalidProcedureCall);
}

TEST_F(TextTest, InStrFindsFromTheStartPosition) {
    struct Case {
        int start;
        const char* haystack;
        const char* needle;
        int expected;
    };
    // The result is the 1-based position of the match, or 0 when there is none. "Top=" starts at
    // the tenth character of "Left=120:Top=240", so the result is 10. An empty needle gives the
    // start itself for starts 1 and 2 of "abc", but 0 for start 4, one past its three characters.
    const Case cases[] = {
        {1, "Left=120:Top=240", "Top=", 10},
        {1, "a:b:c", ":", 2},
        {3, "a:b:c", ":", 4},
        {5, "a:b:c", ":", 0},
        {1, "abc", "B", 0}, // case counts
        {1, "abc", "", 1},
        {2, "abc", "", 2},
        {4, "abc", "", 0},
        {1, "", "a", 0},
        {1, "abc", "abcd", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.haystack) + " / " + c.needle);
        EXPECT_EQ(inStr(c.start, QString::fromLatin1(c.haystack), QString::fromLatin1(c.needle)), c.expected);
    }
}

// Only spaces are stripped; tabs, CR and LF at either end stay.
TEST_F(TextTest, TrimRemovesBlanksOnly) {
    EXPECT_EQ(trim(QStringLiteral("  a b  ")), u"a b");
    EXPECT_EQ(trim(QStringLiteral("\tab\t")), u"\tab\t");
    EXPECT_EQ(trim(QStringLiteral(" \r\n")), u"\r\n");
    EXPECT_EQ(trim(QStringLiteral("   ")), u"");
}

// ---- Conversions ----

TEST_F(TextTest, IntegerConversionsRoundHalfToEven) {
    struct Case {
        const char* text;
        int expected;
    };
    // Halves round to the even neighbour: "2.5" gives 2, "3.5" gives 4, "-2.5" gives -2 and ".5"
    // gives 0, while "2.51" gives 3. "&HFFFF" gives -1 from toInt32 as well as toInt16, and "&o17"
    // is octal, giving 15.
    const Case cases[] = {
        {"12", 12},       {" 12 ", 12},       {"+7", 7},      {"-5", -5},        {"2.5", 2},    {"3.5", 4},
        {"-2.5", -2},     {"2.51", 3},        {"0.4", 0},     {"1e3", 1000},     {"1.5E1", 15}, {".5", 0},
        {"32767", 32767}, {"-32768", -32768}, {"&HFFFF", -1}, {"&H7FFF", 32767}, {"&o17", 15},  {"007", 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(toInt16(QString::fromLatin1(c.text)), c.expected);
        EXPECT_EQ(toInt32(QString::fromLatin1(c.text)), c.expected);
    }
}

TEST_F(TextTest, ConversionFailuresCarryTheProgramsNumbers) {
    struct Case {
        const char* text;
        int int16Error;
        int int32Error;
    };
    // Malformed text is a type mismatch in both conversions, while well-formed numbers outside a
    // type's range overflow. "32768" overflows only the 16-bit conversion, and the 0 in the 32-bit
    // column means that conversion succeeded. "1e400" overflows even before it reaches an integer.
    const Case cases[] = {
        {"", err::TypeMismatch, err::TypeMismatch},
        {"   ", err::TypeMismatch, err::TypeMismatch},
        {"abc", err::TypeMismatch, err::TypeMismatch},
        {"12abc", err::TypeMismatch, err::TypeMismatch},
        {"1,000", err::TypeMismatch, err::TypeMismatch}, // stored numbers never carry group separators
        {"1e", err::TypeMismatch, err::TypeMismatch},
        {"- 5", err::TypeMismatch, err::TypeMismatch},
        {"&H", err::TypeMismatch, err::TypeMismatch},
        {"32768", err::Overflow, 0},
        {"32767.5", err::Overflow, 0}, // rounds to 32768
        {"-32769", err::Overflow, 0},
        {"2147483648", err::Overflow, err::Overflow},
        {"-2147483649", err::Overflow, err::Overflow},
        {"1e400", err::Overflow, err::Overflow},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(errorNumberOf([&] { toInt16(text); }), c.int16Error);
        EXPECT_EQ(errorNumberOf([&] { toInt32(text); }), c.int32Error);
    }
}

TEST_F(TextTest, ThirtyTwoBitConversionsReachColourValues) {
    EXPECT_EQ(toInt32(QStringLiteral("16711680")), 16711680); // blue, red in the lowest byte
    EXPECT_EQ(toInt32(QStringLiteral("&HFF0000")), 16711680);
    EXPECT_EQ(toInt32(QStringLiteral("2147483647")), 2147483647);
    EXPECT_EQ(toInt32(QStringLiteral("-2147483648")), INT32_MIN);
    // Eight hex digits fill all 32 bits, so &HFFFFFFFF reads as -1.
    EXPECT_EQ(toInt32(QStringLiteral("&HFFFFFFFF")), -1);
}

// The separator comes from the current locale. "1e39" is past the largest Single, so it overflows
// rather than failing as malformed text.
TEST_F(TextTest, SingleUsesTheLocalesDecimalSeparator) {
    EXPECT_FLOAT_EQ(toSingle(QStringLiteral("120.5")), 120.5f);
    EXPECT_FLOAT_EQ(toSingle(QStringLiteral(" -0.25 ")), -0.25f);
    EXPECT_FLOAT_EQ(toSingle(QStringLiteral("480")), 480.0f);
    EXPECT_EQ(errorNumberOf([] { toSingle(QStringLiteral("120,5")); }), err::TypeMismatch);
    EXPECT_EQ(errorNumberOf([] { toSingle(QStringLiteral("1e39")); }), err::Overflow);
    EXPECT_EQ(errorNumberOf([] { toSingle(QString()); }), err::TypeMismatch);

    // Under the German locale the comma becomes the separator, and the period is then a mismatch.
    useLocale(QLocale::German, QLocale::Germany);
    EXPECT_FLOAT_EQ(toSingle(QStringLiteral("120,5")), 120.5f);
    EXPECT_EQ(errorNumberOf([] { toSingle(QStringLiteral("120.5")); }), err::TypeMismatch);
}

TEST_F(TextTest, BooleansReadTheirNamesOrANumber) {
    struct Case {
        const char* text;
        bool expected;
    };
    // Names match regardless of case and surrounding blanks. Numbers are true when nonzero without
    // rounding first, so "0.4" is true and "0.0" is false.
    const Case cases[] = {{"True", true}, {"False", false}, {"TRUE", true}, {"false", false}, {" True ", true},
                          {"0", false},   {"-1", true},     {"2", true},    {"0.0", false},   {"0.4", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(toBoolean(QString::fromLatin1(c.text)), c.expected);
    }
    // A partial name, extra letters, or a word other than True or False is a mismatch.
    for (const char* bad : {"", "yes", "Tru", "TrueX", "on"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(errorNumberOf([&] { toBoolean(QString::fromLatin1(bad)); }), err::TypeMismatch);
    }
}

// ---- Number patterns ----

TEST_F(TextTest, NumberPatternsOfTheProgram) {
    struct Case {
        double value;
        const char* pattern;
        const char* expected;
    };
    // '#' shows a digit only when it is significant, so 0 under the grouping pattern gives an
    // empty text, while '0' always shows a digit, giving "007". Digits beyond the pattern still
    // appear, as "1234" does. Unlike the integer conversions, halves here round away from zero.
    // -0.4 rounds to nothing and loses its sign. A trailing point stays with "#.##". Quoted and
    // plain literal text is copied, and sections after ';' give the negative and zero forms
    // without a minus sign.
    const Case cases[] = {
        {0, "###,###,###,###,###", ""},
        {1, "###,###,###,###,###", "1"},
        {24, "###,###,###,###,###", "24"},
        {1440, "###,###,###,###,###", "1,440"},
        {86400, "###,###,###,###,###", "86,400"},
        {-1, "###,###,###,###,###", "-1"},
        {-31536000, "###,###,###,###,###", "-31,536,000"},
        {2147483647.0 * 10, "###,###,###,###,###", "21,474,836,470"},
        {7, "000", "007"},
        {143, "000", "143"},
        {1234, "000", "1234"},
        {0, "0#", "00"},
        {5, "0#", "05"},
        {55, "0#", "55"},
        {5, "#0", "5"},
        {0, "#0", "0"},
        {2.5, "#", "3"}, // half away from zero
        {-2.5, "#", "-3"},
        {-0.4, "#", ""},
        {3.14159, "0.00", "3.14"},
        {3.1, "0.0#", "3.1"},
        {3, "#.##", "3."},
        {42, "\"No. \"#", "No. 42"},
        {12, "# items", "12 items"},
        {-5, "0;(0)", "(5)"},
        {0, "0;(0);\"none\"", "none"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " " + std::to_string(c.value));
        EXPECT_EQ(formatNumber(c.value, QString::fromLatin1(c.pattern)), QString::fromLatin1(c.expected));
    }
}

TEST_F(TextTest, NumberPatternsUseTheLocalesSeparators) {
    // The German locale groups with '.' and separates decimals with ','.
    useLocale(QLocale::German, QLocale::Germany);
    EXPECT_EQ(formatNumber(86400, QStringLiteral("###,###,###,###,###")), u"86.400");
    EXPECT_EQ(formatNumber(3.5, QStringLiteral("0.0")), u"3,5");
}

// The fast case-blind order must be the comparison's own, over every character of the code page, with
// doubles (equal texts keep their places) and a text outside the basic plane.
TEST_F(TextTest, TheCaseBlindOrderIsTheComparisonsOwnAndKeepsEqualTextsInPlace) {
    // Every code-page character from 32 to 255 gets a trailing x. Added to these are case variants
    // of "ax", "ss", "a" and an empty text, so ties and prefixes both occur.
    QStringList texts;
    for (int code = 32; code < 256; ++code)
        texts << QString(platform::chr(code)) + QStringLiteral("x");
    texts << QStringLiteral("ax") << QStringLiteral("Ax") << QStringLiteral("AX") << QStringLiteral("ss")
          << QStringLiteral("") << QStringLiteral("a");
    // The oracle stable-sorts indices rather than texts, so equal texts keep their input order and
    // the result is a permutation directly comparable with noCaseOrder's.
    const auto stableOracle = [](QStringList list) {
        std::vector<qsizetype> order(size_t(list.size()));
        std::iota(order.begin(), order.end(), qsizetype(0));
        std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
            return QString::compare(list[a], list[b], Qt::CaseInsensitive) < 0;
        });
        return order;
    };
    EXPECT_EQ(platform::noCaseOrder(texts.constData(), texts.size()), stableOracle(texts));

    // The same character outside the basic plane, added twice, is stored as surrogate pairs, and
    // the two copies must keep their order.
    texts << QStringLiteral("\U0001F600") << QStringLiteral("\U0001F600");
    EXPECT_EQ(platform::noCaseOrder(texts.constData(), texts.size()), stableOracle(texts));

    // Texts already in order, equal ones among them ("ax", "Ax", "AX"), stay as they are; one text out of
    // place at the end is still sorted in.
    QStringList inOrder;
    // Reorders the texts by the oracle, so noCaseOrder on them must return the identity 0, 1, 2
    // and so on.
    for (const qsizetype i : stableOracle(texts))
        inOrder << texts[i];
    std::vector<qsizetype> asTheyStand(size_t(inOrder.size()));
    std::iota(asTheyStand.begin(), asTheyStand.end(), qsizetype(0));
    EXPECT_EQ(platform::noCaseOrder(inOrder.constData(), inOrder.size()), asTheyStand);
    // "aX" ties with "ax", "Ax" and "AX", so as the last entry it must be placed after all three.
    inOrder << QStringLiteral("aX");
    EXPECT_EQ(platform::noCaseOrder(inOrder.constData(), inOrder.size()), stableOracle(inOrder));
}
