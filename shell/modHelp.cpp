/*
 * Loads the help topics from the topics file beside the program into HelpTopics and searches their
 * texts without regard to case. Loading finds the file ignoring case, parses it, and on any
 * RuntimeError empties the topics and reports once. HelpSearch looks within one topic using
 * 1-based positions, and HelpFind walks the topics from a starting point onward.
 */
#include "shell/modHelp.h"

#include "base/ErrorReport.h"
#include "base/ShellState.h"
#include "formats/HelpTopicsFile.h"
#include "platform/core/Files.h"
#include "platform/core/RuntimeError.h"
#include "platform/core/Text.h"

#include <QStringList>

using platform::RuntimeError;

namespace {

// Upper case one character at a time, so a hit's position in the upper-case text is its position in the
// text shown ("ß" would otherwise grow to "SS" and shift every later position).
QString upperKeepingLength(const QString& s) {
    QString upper = s;
    for (QChar& c : upper)
        c = c.toUpper();
    return upper;
}

} // namespace

void ParseHelpTopics(const QString& fileText) {
    // Clearing first means a parse that throws leaves no topics rather than the old ones.
    HelpTopics.clear();
    HelpTopics = ParseHelpTopicsText(fileText);
}

bool LoadHelpTopicsFile() {
    try {
        const auto path = platform::findNoCase(AppPath, HelpTopicsFileName, false);
        if (!path) platform::raise(platform::err::FileNotFound);
        ParseHelpTopics(platform::readAllText(*path));
        return true;
    } catch (const RuntimeError& e) {
        HelpTopics.clear();
        ReportError(QStringLiteral("ReadHelpTopics"), e.number(), e.description());
        return false;
    }
}

QString HelpSearchPhrase(const QString& typed) {
    return upperKeepingLength(platform::trim(typed));
}

int HelpSearch(const QString& phrase, int topic, int start1) {
    if (phrase.isEmpty() || topic < 0 || size_t(topic) >= HelpTopics.size() || start1 < 1) return 0;
    const QString& text = HelpTopics[size_t(topic)].text;
    if (start1 > text.size()) return 0;
    // indexOf answers -1 when the phrase is absent, which becomes 0; a hit at index 4 becomes 5.
    return int(upperKeepingLength(text).indexOf(upperKeepingLength(phrase), start1 - 1)) + 1;
}

std::optional<HelpHit> HelpFind(const QString& phrase, int fromTopic, int fromPos) {
    if (phrase.isEmpty()) return std::nullopt;
    int start1 = fromPos;
    for (int topic = std::max(0, fromTopic); size_t(topic) < HelpTopics.size(); ++topic) {
        if (const int q = HelpSearch(phrase, topic, start1); q > 0) return HelpHit{topic, q};
        // After the starting topic, every later topic is searched from its first character.
        start1 = 1;
    }
    return std::nullopt;
}
