#include "notes/FUTPreferenceLines.h"

#include "base/ErrorReport.h"
#include "base/UserPreferences.h"
#include "platform/core/RuntimeError.h"

bool SetPreferenceLines(std::initializer_list<PreferenceLine> lines) {
    for (const PreferenceLine line : lines) {
        if (PreferenceIndex(line) >= PrefLines.size()) {
            // Without the line there is nothing to write it into; a save would shorten the file.
            ReportError(QStringLiteral("SaveUserPreferences"), platform::err::SubscriptOutOfRange,
                        platform::errorDescription(platform::err::SubscriptOutOfRange));
            return false;
        }
    }
    for (const PreferenceLine line : lines)
        PrefLines[PreferenceIndex(line)] = FormatPreferenceLine(line, PreferenceFieldValue(UserPrefs, line));
    return true;
}
