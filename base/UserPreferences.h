#pragma once

#include "formats/PreferenceLine.h"
#include <QString>
#include <QStringList>

// The user's preferences as the program holds them: the file's lines as read, and the record of the values the
// program reads from them. Both are filled by GetUserPreferences.

// A field for each line the program reads, named as its line, with its default (the table in PreferenceLine.h).
struct UserPreferencesRecord {
#define VA_PREFERENCE_NO_FIELD(name)
#define VA_PREFERENCE_FIELD(name, key, kind, value) PreferenceValue<PreferenceKind::kind> name = value;
    VA_PREFERENCE_LINES(VA_PREFERENCE_NO_FIELD, VA_PREFERENCE_FIELD)
#undef VA_PREFERENCE_FIELD
};

// Calls visit(line, field) for each line that fills a field of the record, in the file's order.
template <typename Record, typename Visit> void ForEachPreferenceField(Record& record, Visit&& visit) {
#define VA_PREFERENCE_VISIT(name, ...) visit(PreferenceLine::name, record.name);
    VA_PREFERENCE_LINES(VA_PREFERENCE_NO_FIELD, VA_PREFERENCE_VISIT)
#undef VA_PREFERENCE_VISIT
}
#undef VA_PREFERENCE_NO_FIELD

// The value the line holds for the record's field; empty for a line that fills none.
QString PreferenceFieldValue(const UserPreferencesRecord& record, PreferenceLine line);

struct UserPreferencesData {
    // Every line of the file as read, in order (a PreferenceLine's at its PreferenceIndex, the person's own lines
    // after them); a save writes them all back.
    QStringList PrefLines;
    UserPreferencesRecord UserPrefs;
};

inline UserPreferencesData userPreferences;

inline auto& PrefLines = userPreferences.PrefLines;
inline auto& UserPrefs = userPreferences.UserPrefs;

inline void ResetUserPreferences() {
    userPreferences = UserPreferencesData{};
}
