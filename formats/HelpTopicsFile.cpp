#include "formats/HelpTopicsFile.h"

#include "formats/OneLineText.h"
#include "platform/core/RuntimeError.h"
#include "platform/core/Text.h"

#include <QStringList>
#include <algorithm>

using platform::RuntimeError;

namespace {

// Topic positions were 16-bit counts, so every topic has to start within this many characters.
constexpr int LastTopicStart = 32767;

[[noreturn]] void malformed(const QString& what) {
    throw RuntimeError(platform::err::TypeMismatch, HelpTopicsFileName + QStringLiteral(" is malformed: ") + what);
}

} // namespace

std::vector<HelpTopic> ParseHelpTopicsText(const QString& fileText) {
    std::vector<HelpTopic> topics;
    // Positions below count from 1, as the file's layout is described.
    int s = int(fileText.indexOf(QChar('*'))) + 1;
    while (s > 0) {
        if (s > LastTopicStart) malformed(QStringLiteral("a topic starts beyond character 32767"));
        const int p = int(fileText.indexOf(QChar('*'), s)) + 1;
        // The two characters before the next '*' are the line break that ends this topic; a '*' too far
        // into the file is refused when its turn comes.
        const QString raw = p == 0 ? fileText.mid(s) : fileText.mid(s, std::max(0, p - 3 - s));
        const int c = int(raw.indexOf(QChar(':'))) + 1;
        const QString topicNumber = QString::number(topics.size() + 1);
        if (c == 0) malformed(QStringLiteral("topic ") + topicNumber + QStringLiteral(" has no ':' after its title"));
        // The layout counts on Windows line ends: with any other, every topic would lose characters.
        if (raw.mid(c, 2) != platform::CrLf)
            malformed(QStringLiteral("the title of topic ") + topicNumber + QStringLiteral(" does not end in CR LF"));
        if (p != 0 && fileText.mid(p - 3, 2) != platform::CrLf)
            malformed(QStringLiteral("topic ") + topicNumber + QStringLiteral(" does not end in CR LF"));
        topics.push_back({raw.left(c - 1), raw.mid(c + 2)});
        if (p == 0) break;
        // The part held its ':', so p - 3 lies past s and the search finds that next '*'.
        s = int(fileText.indexOf(QChar('*'), p - 4)) + 1;
    }
    if (topics.empty()) malformed(QStringLiteral("it holds no topic"));

    return topics;
}

QString FormatHelpTopicsText(const std::vector<HelpTopic>& topics) {
    QStringList parts;
    for (const HelpTopic& topic : topics)
        parts << QChar('*') + OneLineText(topic.title) + QChar(':') + platform::CrLf + topic.text;
    return parts.join(platform::CrLf);
}
