/*
 * Checks the help topics text. Each topic starts with a line "*Title:" and its text runs up to the
 * next such line, with every line ending in CR LF. Whole texts must read and write back unchanged.
 * A bad heading, a bare LF, a colon inside a title, a heading with no text, and a heading that
 * starts too far in are refused with 13.
 */
#include "formats/HelpTopicsFile.h"
#include "LineCodecTable.h"
#include "platform/core/Files.h"

// A topic as a failure shows it.
inline void PrintTo(const HelpTopic& t, std::ostream* os) {
    *os << '{' << t.title.toStdString() << " | " << t.text.toStdString() << '}';
}

TEST(HelpTopicsFile, ReadsAndWritesEachFileAsItStands) {
    // In the last case the x run is sized so that the text before "*Late:" comes to 32767
    // characters: 19 for "*Getting Started:\r\n", 32746 x's and 2 for CR LF. That file must be
    // refused.
    ExpectLineTable<std::vector<HelpTopic>>(
        ParseHelpTopicsText, FormatHelpTopicsText,
        {{"*Getting Started:\r\nFirst text\r\n*Printing:\r\nSecond text\r\n"},
         {"*Getting Started:\r\nFirst text\r\n*Printing:\r\nSecond text"},
         {"*A:\r\nline 1\r\nline 2\r\n\r\n*B:\r\nx\r\ny\r\n*C:\r\nz"},
         {"*Alarm:\r\nRings at 10:30.\r\n*Next:\r\nn"},
         {"*:\r\n\r\n*Empty:\r\n"},
         {"*Caf\xE9:\r\n\xE0 la carte\r\n"},
         {"", 13},
         {"Just some words: no topics.\r\n", 13},
         {"*Getting Started\r\nText", 13},
         {"*Getting Started:\r\nText\r\n*Printing\r\nMore", 13},
         {"*Getting Started:\r\nText\r\n**B:\r\nx", 13},
         {"*Getting Started:\nText\n*Printing:\nMore\n", 13},
         {"*Alarm: Clock:\r\nRings at 10:30.\r\n*Next:\r\nn", 13},
         {"*A:\r\nText\r\n*B:", 13},
         {"*A:\r\nText*B:\r\nx", 13},
         {"*A:\r\nText\n\n*B:\r\nx", 13},
         {"*Getting Started:\r\n" + QByteArray(32768 - 1 - 19 - 2, 'x') + "\r\n*Late:\r\nx", 13}});
}

TEST(HelpTopicsFile, TheShippedTopicsReadAndWriteAsTheyStand) {
    // Reads the shipped help file from the resource folder, so this test depends on that file
    // being present.
    const QString text = platform::readAllText(QStringLiteral(VA_RESOURCES_DIR "/") + HelpTopicsFileName);
    const std::vector<HelpTopic> topics = ParseHelpTopicsText(text);
    ASSERT_GT(topics.size(), 1u);
    EXPECT_EQ(topics[0].title, QStringLiteral("Getting Started"));
    // The shipped text must survive a read and a write unchanged.
    EXPECT_EQ(FormatHelpTopicsText(topics), text);
    // What stands before the first topic is no part of any.
    EXPECT_EQ(ParseHelpTopicsText(QStringLiteral("Written for 1.4\r\n: not a topic\r\n*A:\r\nHello\r\n")),
              (std::vector<HelpTopic>{{QStringLiteral("A"), QStringLiteral("Hello\r\n")}}));
}
