#include "shell/modHelp.h"

#include "platform/core/Files.h"
#include "platform/core/RuntimeError.h"
#include "platform/core/Text.h"
#include "shell/ShellState.h"
#include "shell/modMain.h"

#include <QStringList>

using platform::RuntimeError;

namespace {

const QString HelpFileName = QStringLiteral("Help_Topics.txt");

// Topic positions were 16-bit counts, so every topic has to start within this many characters.
constexpr int LastTopicStart = 32767;

[[noreturn]] void malformed(const QString& what) {
    throw RuntimeError(platform::err::TypeMismatch, HelpFileName + QStringLiteral(" is malformed: ") + what);
}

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
    HelpTopicTitles.clear();
    HelpTopicTexts.clear();
    HelpTopicCount = 0;

    QStringList titles;
    QStringList texts;
    // Positions below count from 1, as the file's layout is described.
    int s = int(fileText.indexOf(QChar('*'))) + 1;
    while (s > 0) {
        if (s > LastTopicStart) malformed(QStringLiteral("a topic starts beyond character 32767"));
        const int p = int(fileText.indexOf(QChar('*'), s)) + 1;
        // The two characters before the next '*' are the line break that ends this topic; a '*' too far
        // into the file is refused when its turn comes.
        const QString raw = p == 0 ? fileText.mid(s) : fileText.mid(s, std::max(0, p - 3 - s));
        const int c = int(raw.indexOf(QChar(':'))) + 1;
        const QString topicNumber = QString::number(titles.size() + 1);
        if (c == 0) malformed(QStringLiteral("topic ") + topicNumber + QStringLiteral(" has no ':' after its title"));
        // The layout counts on Windows line ends: with any other, every topic would lose characters.
        if (raw.mid(c, 2) != platform::CrLf)
            malformed(QStringLiteral("the title of topic ") + topicNumber + QStringLiteral(" does not end in CR LF"));
        if (p != 0 && fileText.mid(p - 3, 2) != platform::CrLf)
            malformed(QStringLiteral("topic ") + topicNumber + QStringLiteral(" does not end in CR LF"));
        titles.append(raw.left(c - 1));
        texts.append(raw.mid(c + 2));
        if (p == 0) break;
        // The part held its ':', so p - 3 lies past s and the search finds that next '*'.
        s = int(fileText.indexOf(QChar('*'), p - 4)) + 1;
    }
    if (titles.isEmpty()) malformed(QStringLiteral("it holds no topic"));

    HelpTopicTitles = titles;
    HelpTopicTexts = texts;
    HelpTopicCount = int16_t(titles.size());
}

bool LoadHelpTopicsFile() {
    try {
        const auto path = platform::findNoCase(AppPath, HelpFileName, false);
        if (!path) platform::raise(platform::err::FileNotFound);
        ParseHelpTopics(platform::readAllText(*path));
        return true;
    } catch (const RuntimeError& e) {
        HelpTopicTitles.clear();
        HelpTopicTexts.clear();
        HelpTopicCount = 0;
        ReportError(QStringLiteral("ReadHelpTopics"), e.number(), e.description());
        return false;
    }
}

QString HelpSearchPhrase(const QString& typed) {
    return upperKeepingLength(platform::trim(typed));
}

int HelpSearch(const QString& phrase, int topic, int start1) {
    if (phrase.isEmpty() || topic < 0 || topic >= HelpTopicTexts.size() || start1 < 1) return 0;
    const QString& text = HelpTopicTexts[topic];
    if (start1 > text.size()) return 0;
    return int(upperKeepingLength(text).indexOf(upperKeepingLength(phrase), start1 - 1)) + 1;
}

std::optional<HelpHit> HelpFind(const QString& phrase, int fromTopic, int fromPos) {
    if (phrase.isEmpty()) return std::nullopt;
    int start1 = fromPos;
    for (int topic = std::max(0, fromTopic); topic < HelpTopicCount; ++topic) {
        if (const int q = HelpSearch(phrase, topic, start1); q > 0) return HelpHit{topic, q};
        start1 = 1;
    }
    return std::nullopt;
}
