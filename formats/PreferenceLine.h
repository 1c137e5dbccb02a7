#pragma once

#include <QString>

// The user's preferences, "UserPreferences.txt" in the program folder: twenty lines, each known by its
// position, "key:value". A line's value is what follows as many characters as its key has, whatever those
// characters are. Lines 0, 14 and 16 are reserved: they have no key and their value is the whole line.
inline const QString PreferencesFileName = QStringLiteral("UserPreferences.txt");
constexpr int PreferenceLineCount = 20;

// The key text of the line at that index (0-19).
const QString& PreferenceKey(int index);
// The value of a line at its index; a line shorter than its key has none (Invalid procedure call).
QString ParsePreferenceLine(int index, const QString& line);
QString FormatPreferenceLine(int index, const QString& value);

// A twips value as the window position line holds it: decimals only when it has them.
QString PositionNumber(double twips);
// The terms window's place and size in twips as the "FUT Position:" value holds them,
// "Left=120:Top=240:Width=360:Height=480".
QString FormatWindowPosition(float left, float top, float width, float height);
// Sets each value whose key the text holds, in turn, so a key that is missing leaves its value. A Left, Top or
// Width without a ":" after its number is an Invalid procedure call, a number that is none a Type mismatch; the
// values read before it stay set.
void ParseWindowPosition(const QString& position, float& left, float& top, float& width, float& height);
// "True" or "False", as the preferences hold a switch.
QString PreferenceSwitch(bool on);
