#include "notes/FUTPreferenceLines.h"

#include "base/ErrorReport.h"
#include "base/ShellState.h"
#include "platform/core/RuntimeError.h"

bool SetPreferenceValues(const std::vector<std::pair<PreferenceLine, QString>>& values) {
    for (const auto& line : values) {
        if (PreferenceIndex(line.first) >= PrefLines.size()) {
            // Without the line there is nothing to write it into; a save would shorten the file.
            ReportError(QStringLiteral("SaveUserPreferences"), platform::err::SubscriptOutOfRange,
                        platform::errorDescription(platform::err::SubscriptOutOfRange));
            return false;
        }
    }
    for (const auto& line : values)
        PrefLines[PreferenceIndex(line.first)] = FormatPreferenceLine(line.first, line.second);
    return true;
}
