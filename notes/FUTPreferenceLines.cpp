#include "notes/FUTPreferenceLines.h"

#include "base/ErrorReport.h"
#include "base/ShellState.h"
#include "platform/core/RuntimeError.h"

bool SetPreferenceValues(const std::vector<std::pair<int, QString>>& values) {
    for (const auto& line : values) {
        if (line.first >= PrefLineCount || line.first >= PrefLines.size()) {
            // Without the line there is nothing to write it into; a save would shorten the file.
            ReportError(QStringLiteral("SaveUserPreferences"), platform::err::SubscriptOutOfRange,
                        platform::errorDescription(platform::err::SubscriptOutOfRange));
            return false;
        }
    }
    for (const auto& line : values)
        PrefLines[line.first] = FormatPreferenceLine(line.first, line.second);
    return true;
}
