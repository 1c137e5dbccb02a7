#pragma once

#include <QString>
#include <cstdint>

// The user's preferences, "UserPreferences.txt" in the program folder: lines each known by its place,
// "key:value". A line's value is what follows as many characters as its key has, whatever those characters are.
// The heading and the two reserved lines have no key: their value is the whole line.
inline const QString PreferencesFileName = QStringLiteral("UserPreferences.txt");

// Every line the program knows, in its place in the file, each named here alone. A line the program keeps only
// is KEPT(name); a line it reads is VALUE(name, key, kind, default): the name is also that of the field of the
// preferences record it fills, the kind says how its value is read and written (PreferenceKind), and the default
// is the field's value before any reading. The program reads, writes and counts the lines from this table alone.
// Lines past these are the person's: the program reads none of them and writes every one back as it was read.
// clang-format off
#define VA_PREFERENCE_LINES(KEPT, VALUE)                                                                               \
    KEPT(Heading)                                                   /* the file's title line */                        \
    VALUE(SharedDirectory, "Shared Directory:", Text, {})           /* the network share's drive letter */             \
    VALUE(CompanyName, "Company Name:", Text, {})                                                                      \
    VALUE(CompanyAddress1, "Company Address 1:", Text, {})                                                             \
    VALUE(CompanyAddress2, "Company Address 2:", Text, {})                                                             \
    VALUE(CompanyCityStateZip, "Company City, State Zip:", Text, {})                                                   \
    VALUE(CompanyPhone, "Company Phone:", Text, {})                                                                    \
    VALUE(CompanyFax, "Company Fax:", Text, {})                                                                        \
    VALUE(CompanyWebsite, "Company Website:", Text, {})                                                                \
    VALUE(CompanyEmail, "Company Email:", Text, {})                                                                    \
    VALUE(AutoCompleteWord, "Auto Complete Word:", Switch, false)   /* typed words are completed */                    \
    VALUE(AutoStartPosition, "Auto Start Position:", Number, 0)     /* a term is offered once a word is longer */      \
    VALUE(ShowFUT, "Show FUT:", Switch, false)                      /* the notes editor opens the terms window */      \
    VALUE(MinimizeFUT, "Minimize FUT:", Switch, false)              /* the terms window opens minimized */             \
    KEPT(FirstReserved)                                                                                                \
    VALUE(DefaultPrinter, "Default Printer:", Text, {})             /* a printer's device name */                      \
    KEPT(SecondReserved)                                                                                               \
    VALUE(DefaultFUTFile, "Frequent Terms File:", Text, {})         /* the list of terms opened first */               \
    VALUE(LoadFUTPosition, "Load FUT Position:", Switch, false)     /* the terms window opens where it was */          \
    VALUE(FUTPosition, "FUT Position:", Text, {})                   /* the terms window's place and size */
// clang-format on

// How a line's value is read into its field and written from it.
enum class PreferenceKind {
    Text,   // the value as it stands
    Switch, // "True" or "False", read also as a number (0 is false)
    Number, // a whole number of 16 bits
};

// Each line of the file by what it holds; its value is its place in the file, from 0.
enum class PreferenceLine : int {
#define VA_PREFERENCE_NAME(name, ...) name,
    VA_PREFERENCE_LINES(VA_PREFERENCE_NAME, VA_PREFERENCE_NAME)
#undef VA_PREFERENCE_NAME
};

// How many lines the program knows.
constexpr int PreferenceLineCount = 0
#define VA_PREFERENCE_ONE(...) +1
    VA_PREFERENCE_LINES(VA_PREFERENCE_ONE, VA_PREFERENCE_ONE)
#undef VA_PREFERENCE_ONE
    ;

// The line's place among the file's lines.
constexpr qsizetype PreferenceIndex(PreferenceLine line) {
    return qsizetype(line);
}

// The type of the field a line of that kind fills.
template <PreferenceKind> struct PreferenceValueType;
template <> struct PreferenceValueType<PreferenceKind::Text> { using type = QString; };
template <> struct PreferenceValueType<PreferenceKind::Switch> { using type = bool; };
template <> struct PreferenceValueType<PreferenceKind::Number> { using type = int16_t; };
template <PreferenceKind kind> using PreferenceValue = typename PreferenceValueType<kind>::type;

// The key text of the line; empty for the heading and the reserved lines.
const QString& PreferenceKey(PreferenceLine line);
// The value of the line; a line shorter than its key has none (Invalid procedure call).
QString ParsePreferenceLine(PreferenceLine line, const QString& text);
QString FormatPreferenceLine(PreferenceLine line, const QString& value);

// A value read into the field its kind fills: a switch or number that is none is a Type mismatch, a number out of
// range an Overflow, and the field keeps what it held.
void ParsePreferenceValue(const QString& value, QString& field);
void ParsePreferenceValue(const QString& value, bool& field);
void ParsePreferenceValue(const QString& value, int16_t& field);
// A field as its line's value holds it.
QString FormatPreferenceValue(const QString& field);
QString FormatPreferenceValue(bool field);
QString FormatPreferenceValue(int16_t field);

// A twips value as the window position line holds it: decimals only when it has them, after a "." in every
// locale, so that the line reads back wherever it is read.
QString PositionNumber(double twips);
// The terms window's place and size in twips as the "FUT Position:" value holds them,
// "Left=120:Top=240:Width=360:Height=480".
QString FormatWindowPosition(float left, float top, float width, float height);
// Sets each value whose key the text holds, in turn, so a key that is missing leaves its value. A Left, Top or
// Width without a ":" after its number is an Invalid procedure call, a number that is none a Type mismatch; the
// values read before it stay set. The numbers read as DecimalField reads them, whatever the locale.
void ParseWindowPosition(const QString& position, float& left, float& top, float& width, float& height);
// "True" or "False", as the preferences hold a switch.
QString PreferenceSwitch(bool on);
