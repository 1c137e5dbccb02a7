/*
 * Walks every field of the record and formats the one whose line matches; with no match the value
 * stays empty.
 */
#include "base/UserPreferences.h"

QString PreferenceFieldValue(const UserPreferencesRecord& record, PreferenceLine line) {
    QString value;
    ForEachPreferenceField(record, [&](PreferenceLine fieldLine, const auto& field) {
        if (fieldLine == line) value = FormatPreferenceValue(field);
    });
    return value;
}
