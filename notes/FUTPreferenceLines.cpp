#include "notes/FUTPreferenceLines.h"

#include "platform/core/RuntimeError.h"
#include "shell/ShellState.h"
#include "shell/modMain.h"

#include <QLocale>

bool SetPreferenceLines(const std::vector<std::pair<int, QString>>& lines) {
    for (const auto& line : lines) {
        if (line.first >= PrefLineCount || line.first >= PrefLines.size()) {
            // Without the line there is nothing to write it into; a save would shorten the file.
            ReportError(QStringLiteral("SaveUserPreferences"), platform::err::SubscriptOutOfRange,
                        platform::errorDescription(platform::err::SubscriptOutOfRange));
            return false;
        }
    }
    for (const auto& line : lines) PrefLines[line.first] = line.second;
    return true;
}

QString PositionNumber(double twips) {
    QString s = QString::number(float(twips), 'g', 7);
    s.replace(u'.', QLocale().decimalPoint());
    return s;
}

QString PreferenceSwitch(bool on) { return on ? QStringLiteral("True") : QStringLiteral("False"); }
