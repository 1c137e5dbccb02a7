#pragma once

#include <QString>

// The user's preferences, "UserPreferences.txt" in the program folder: twenty lines, each known by its
// position, "key:value". A line's value is what follows as many characters as its key has, whatever those
// characters are. The heading and the two reserved lines have no key: their value is the whole line.
inline const QString PreferencesFileName = QStringLiteral("UserPreferences.txt");
constexpr int PreferenceLineCount = 20;

// Each line of the file by what it holds; its value is its place in the file, from 0.
enum class PreferenceLine : int {
    Heading,             // the file's title line, kept as it is
    SharedDirectory,     // "Shared Directory:", the network share's drive letter
    CompanyName,         // "Company Name:"
    CompanyAddress1,     // "Company Address 1:"
    CompanyAddress2,     // "Company Address 2:"
    CompanyCityStateZip, // "Company City, State Zip:"
    CompanyPhone,        // "Company Phone:"
    CompanyFax,          // "Company Fax:"
    CompanyWebsite,      // "Company Website:"
    CompanyEmail,        // "Company Email:"
    AutoCompleteWord,    // "Auto Complete Word:", a switch: typed words are completed
    AutoStartPosition,   // "Auto Start Position:", a term is offered once a typed word is longer than it
    ShowFUT,             // "Show FUT:", a switch: the notes editor opens the terms window
    MinimizeFUT,         // "Minimize FUT:", a switch: the terms window to open minimized
    FirstReserved,       // kept as it is
    DefaultPrinter,      // "Default Printer:", a printer's device name
    SecondReserved,      // kept as it is
    DefaultFUTFile,      // "Frequent Terms File:", the list of terms opened first
    LoadFUTPosition,     // "Load FUT Position:", a switch: the terms window opens where it was
    FUTPosition,         // "FUT Position:", the terms window's place and size
};
static_assert(int(PreferenceLine::FUTPosition) + 1 == PreferenceLineCount);

// The line's place among the file's lines.
constexpr qsizetype PreferenceIndex(PreferenceLine line) {
    return qsizetype(line);
}

// The key text of the line; empty for the heading and the reserved lines.
const QString& PreferenceKey(PreferenceLine line);
// The value of the line; a line shorter than its key has none (Invalid procedure call).
QString ParsePreferenceLine(PreferenceLine line, const QString& text);
QString FormatPreferenceLine(PreferenceLine line, const QString& value);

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
