/*
 * Checks the help topics reader and the help search. ParseHelpTopics splits a text into the global
 * HelpTopics. LoadHelpTopicsFile reads the topics file and reports any fault in one "Program
 * Error" box. HelpSearchPhrase, HelpSearch and HelpFind look for an upper-cased phrase in topic
 * texts. A topic starts at a '*' line that ends in ':' and CR LF, and its text runs to the CR LF
 * before the next '*'. A malformed file, including one whose later '*' stands past character
 * 32767, clears every topic and reports error 13. Search positions are 1-based and topic indices
 * 0-based.
 */
#include "base/ShellState.h"
#include "platform/core/Text.h"
#include "shell/modHelp.h"
#include "support/ProgramFixture.h"

#include <gtest/gtest.h>

// A topic as a failure shows it.
inline void PrintTo(const HelpTopic& t, std::ostream* os) {
    *os << '{' << t.title.toStdString() << " | " << t.text.toStdString() << '}';
}

namespace {

// The fixture's dialog recorder collects every box shown, so the missing- and malformed-file tests
// queue an OK answer before the load to answer the box they expect.
class HelpTopicsTest : public ProgramFixture {
protected:
    // Replaces the shipped topics file by one of the test's own.
    void writeHelp(const QByteArray& bytes, const QString& name = "Help_Topics.txt") {
        // The shipped file is removed first, so when the new file's name differs in letter case
        // the load can only find the new one; with the default name the write takes the shipped
        // file's place.
        removeFile("Help_Topics.txt");
        writeFile(name, bytes);
    }

    // One expected "Program Error" box from ReadHelpTopics, answered; its text.
    QString reportedText() {
        // Exactly one box is expected. With none, the helper returns an empty text instead of
        // indexing an empty list, and the caller's checks then fail on that text.
        EXPECT_EQ(dialogs().asked().size(), 1u);
        if (dialogs().asked().empty()) return {};
        EXPECT_EQ(dialogs().asked()[0].title, "Program Error");
        return dialogs().asked()[0].text;
    }
};

// One parse case: the raw file text and the topics, in file order, that ParseHelpTopics must leave
// in HelpTopics.
struct ParseCase {
    const char* name;
    QString file;
    std::vector<HelpTopic> topics;
};

// Gives the case's name in failure output instead of the whole file text.
void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << c.name;
}

class ParseHelpTopicsTest : public HelpTopicsTest, public ::testing::WithParamInterface<ParseCase> {};

TEST_P(ParseHelpTopicsTest, TitlesAndTexts) {
    const ParseCase& c = GetParam();
    // The result is read from the global HelpTopics, not from a return value.
    ParseHelpTopics(c.file);
    EXPECT_EQ(HelpTopics, c.topics);
}

// The last argument names each instance after its case, so a failure reads as
// Files/ParseHelpTopicsTest.TitlesAndTexts/Example.
INSTANTIATE_TEST_SUITE_P(Files, ParseHelpTopicsTest,
                         ::testing::Values(
                             // Only the last topic keeps the file's final line break.
                             ParseCase{"Example",
                                       "*Getting Started:\r\nFirst text\r\n*Printing:\r\nSecond text\r\n",
                                       {{"Getting Started", "First text"}, {"Printing", "Second text\r\n"}}},
                             ParseCase{"NoFinalBreak",
                                       "*Getting Started:\r\nFirst text\r\n*Printing:\r\nSecond text",
                                       {{"Getting Started", "First text"}, {"Printing", "Second text"}}},
                             ParseCase{"PreambleIgnored",
                                       "Written for version 1.4\r\n: not a topic\r\n*Getting Started:\r\nHello\r\n",
                                       {{"Getting Started", "Hello\r\n"}}},
                             ParseCase{"MultiLineTexts",
                                       "*A:\r\nline 1\r\nline 2\r\n\r\n*B:\r\nx\r\ny\r\n*C:\r\nz",
                                       {{"A", "line 1\r\nline 2\r\n"}, {"B", "x\r\ny"}, {"C", "z"}}},
                             // Colons after the title line belong to the text.
                             ParseCase{"ColonsInText",
                                       "*Alarm:\r\nRings at 10:30.\r\n*Next:\r\nn",
                                       {{"Alarm", "Rings at 10:30."}, {"Next", "n"}}},
                             ParseCase{"EmptyTextAndTitle", "*:\r\n\r\n*Empty:\r\n", {{"", ""}, {"Empty", ""}}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The example with the texts that only the system code page can spell.
TEST_F(HelpTopicsTest, LoadsTheFileWhateverTheCaseOfItsName) {
    // The name differs from "Help_Topics.txt" only in letter case, and the "Intro" line before the
    // first '*' is a preamble that produces no topic.
    writeHelp("Intro\r\n*Getting Started:\r\nCaf\xE9 \x80 5\r\n*Printing:\r\nPrint it.\r\n", "HELP_topics.TXT");
    EXPECT_TRUE(LoadHelpTopicsFile());
    EXPECT_TRUE(dialogs().asked().empty());
    EXPECT_EQ(HelpTopics, (std::vector<HelpTopic>{{"Getting Started", QString::fromUtf8("Café € 5")},
                                                  {"Printing", "Print it.\r\n"}}));
}

TEST_F(HelpTopicsTest, ShippedFileReadsWithoutReportAndStartsWithGettingStarted) {
    EXPECT_TRUE(LoadHelpTopicsFile());
    EXPECT_TRUE(dialogs().asked().empty());
    ASSERT_FALSE(HelpTopics.empty());
    EXPECT_EQ(HelpTopics[0].title, "Getting Started");
}

TEST_F(HelpTopicsTest, MissingFileIsReportedOnceAndLeavesNoTopics) {
    removeFile("Help_Topics.txt");
    dialogs().answer(platform::MsgResult::OK);
    EXPECT_FALSE(LoadHelpTopicsFile());
    const QString text = reportedText();
    EXPECT_TRUE(text.contains("An error occurred in ReadHelpTopics.")) << qPrintable(text);
    // A missing file reports number 53, while the malformed cases below report 13, so the two
    // faults can be told apart in the box.
    EXPECT_TRUE(text.contains("Error Number: 53"));
    EXPECT_TRUE(text.contains("Error Description: File not found"));
    EXPECT_TRUE(readFile("Error.log").contains("An error occurred in ReadHelpTopics."));
    EXPECT_TRUE(HelpTopics.empty());
}

struct MalformedCase {
    const char* name;
    QByteArray file;
};

void PrintTo(const MalformedCase& c, std::ostream* os) {
    *os << c.name;
}

class MalformedHelpTest : public HelpTopicsTest, public ::testing::WithParamInterface<MalformedCase> {};

TEST_P(MalformedHelpTest, ReportedOnceAndNoTopicsKept) {
    // Topics read before must not survive a broken file, nor the good topics ahead of the fault.
    HelpTopics = {{"Old", "old"}};
    writeHelp(GetParam().file);
    dialogs().answer(platform::MsgResult::OK);

    EXPECT_FALSE(LoadHelpTopicsFile());

    const QString text = reportedText();
    EXPECT_TRUE(text.contains("An error occurred in ReadHelpTopics.")) << qPrintable(text);
    EXPECT_TRUE(text.contains("Error Number: 13")) << qPrintable(text);
    EXPECT_TRUE(text.contains("Help_Topics.txt")) << qPrintable(text);
    EXPECT_TRUE(HelpTopics.empty());
}

// In StarTooLate the head is 19 characters and the filler is 32768 - 22 = 32746, followed by 2 for
// the break. The second '*' therefore stands at character 32768, one past the position the next
// test still accepts.
INSTANTIATE_TEST_SUITE_P(
    Files, MalformedHelpTest,
    ::testing::Values(MalformedCase{"Empty", ""}, MalformedCase{"NoTopic", "Just some words: no topics.\r\n"},
                      MalformedCase{"TitleWithoutColon", "*Getting Started\r\nText"},
                      MalformedCase{"LaterTitleWithoutColon", "*Getting Started:\r\nText\r\n*Printing\r\nMore"},
                      // Too short to hold a title line; the scan must not run in circles either.
                      MalformedCase{"AdjacentStars", "*Getting Started:\r\nText\r\n**B:\r\nx"},
                      // Saved with other line ends, every topic would silently lose a character at each end.
                      MalformedCase{"LineFeedsOnly", "*Getting Started:\nText\n*Printing:\nMore\n"},
                      MalformedCase{"TitleColonNotAtLineEnd", "*Alarm: Clock:\r\nRings at 10:30.\r\n*Next:\r\nn"},
                      MalformedCase{"LastTitleWithoutLineEnd", "*A:\r\nText\r\n*B:"},
                      MalformedCase{"TopicRunsIntoTheNextStar", "*A:\r\nText*B:\r\nx"},
                      MalformedCase{"TopicEndsInLoneLineFeed", "*A:\r\nText\n\n*B:\r\nx"},
                      MalformedCase{"StarTooLate",
                                    "*Getting Started:\r\n" + QByteArray(32768 - 1 - 19 - 2, 'x') + "\r\n*Late:\r\nx"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HelpTopicsTest, TopicMayStartAtTheLastCountablePosition) {
    // The second '*' stands at character 32767; the last text may run on beyond it.
    const QByteArray head = "*Getting Started:\r\n";
    // With the 19-character head the filler is 32745 characters, so head, filler and break make
    // 32766 characters and the second '*' falls at 32767.
    const QByteArray filler(32767 - 1 - head.size() - 2, 'x');
    writeHelp(head + filler + "\r\n*Last:\r\n" + QByteArray(100, 'y'));
    // Confirms that the 32766 characters ahead of the '*' still count 32766 after fromCp1252,
    // since the filler is plain ASCII.
    ASSERT_EQ(platform::fromCp1252(head + filler + "\r\n").size(), 32766);

    EXPECT_TRUE(LoadHelpTopicsFile());
    EXPECT_TRUE(dialogs().asked().empty());
    ASSERT_EQ(HelpTopics.size(), 2u);
    EXPECT_EQ(HelpTopics[0].title, "Getting Started");
    // The first text is the filler alone, because the CR LF before "*Last:" ends the topic and is
    // dropped.
    EXPECT_EQ(HelpTopics[0].text.size(), filler.size());
    // HelpTopic compares title and text together, so this one check covers both.
    EXPECT_EQ(HelpTopics[1], (HelpTopic{"Last", QString(100, 'y')}));
}

class HelpSearchTest : public HelpTopicsTest {
protected:
    void SetUp() override {
        HelpTopicsTest::SetUp();
        // Four topics at indices 0 to 3. Only the last keeps its final break, so topic 0's text is
        // "Welcome to your planner.", 24 characters long, which the start-beyond-text row relies
        // on.
        ParseHelpTopics(QString::fromUtf8("*Getting Started:\r\nWelcome to your planner.\r\n"
                                          "*Printing:\r\nPrint the month. A printer is needed.\r\n"
                                          "*Repeats:\r\naaa\r\n"
                                          "*Views:\r\nStraße Calendar View and calendar  view\r\n"));
        // An ASSERT in SetUp keeps the test body from running on a wrong topic list.
        ASSERT_EQ(HelpTopics.size(), 4u);
    }
};

TEST_F(HelpSearchTest, PhraseIsTrimmedAndUpperCased) {
    EXPECT_EQ(HelpSearchPhrase("  calendar View  "), "CALENDAR VIEW");
    EXPECT_EQ(HelpSearchPhrase("   "), "");
    // An all-blank phrase trims to empty, and HelpFind then finds nothing at all rather than a hit
    // at every position.
    EXPECT_FALSE(HelpFind(HelpSearchPhrase("   "), 0, 1).has_value());
}

TEST_F(HelpSearchTest, FindsOverlappingHitsInOneTopic) {
    // Topic 2 holds "aaa", so "AA" matches at 1 and again, overlapping, at 2. HelpSearch returns
    // the first 1-based hit at or after the start within that one topic, and 0 when there is none,
    // even for a start past the text.
    EXPECT_EQ(HelpSearch("AA", 2, 1), 1);
    EXPECT_EQ(HelpSearch("AA", 2, 2), 2);
    EXPECT_EQ(HelpSearch("AA", 2, 3), 0);
    EXPECT_EQ(HelpSearch("AA", 2, 9), 0);
}

// fromTopic and topic are 0-based indices into HelpTopics; fromPos and pos are 1-based character
// positions in a topic's text.
struct FindCase {
    const char* phrase;
    int fromTopic, fromPos;
    int topic, pos; // topic -1: not found
};

TEST_F(HelpSearchTest, FindGoesOnThroughLaterTopics) {
    // In the second row, "Print the month. " takes 17 characters and "A " two more, so "printer"
    // starts at 20. In the last row, topic 0 ends at 24, so a start of 25 finds nothing there, and
    // topic 1's first "A" in any case is the one at 18.
    const FindCase cases[] = {
        {"PRINT", 0, 1, 1, 1},   // inside a longer word, any case
        {"PRINT", 1, 2, 1, 20},  // "printer"
        {"PRINT", 1, 21, -1, 0}, // no later topic holds it
        {"AA", 0, 1, 2, 1},
        {"AA", 2, 3, -1, 0},
        {"GETTING", 0, 1, -1, 0},       // titles are not searched
        {"WELCOME", 1, 1, -1, 0},       // earlier topics are not searched again
        {"CALENDAR VIEW", 0, 1, 3, 8},  // "ß" keeps every later position where it stands
        {"CALENDAR VIEW", 3, 9, -1, 0}, // the second pair has other spacing
        {"A", 0, 25, 1, 18},            // a start beyond the text: on with the next topic
    };
    for (const FindCase& c : cases) {
        SCOPED_TRACE(c.phrase);
        // Phrases repeat across rows, so both traces are needed to identify the failing row.
        SCOPED_TRACE(c.fromPos);
        const auto hit = HelpFind(c.phrase, c.fromTopic, c.fromPos);
        if (c.topic < 0) {
            // The message after << is only built when the expectation fails, which is when hit
            // holds a value, so dereferencing it there is defined.
            EXPECT_FALSE(hit.has_value()) << hit->topic << ":" << hit->pos;
        } else {
            ASSERT_TRUE(hit.has_value());
            EXPECT_EQ(hit->topic, c.topic);
            EXPECT_EQ(hit->pos, c.pos);
        }
    }
}

TEST_F(HelpSearchTest, RepeatedFindVisitsEveryHitInOrder) {
    ParseHelpTopics("*A:\r\nab ab\r\n*B:\r\nno\r\n*C:\r\nAB\r\n");
    QList<std::pair<int, int>> hits;
    int topic = 0;
    int start = 1;
    // Each hit's topic and its position plus one become the next start, so overlapping hits are
    // not skipped. Past a topic's text, HelpFind goes on to later topics, and the loop ends on the
    // first empty result.
    while (const auto hit = HelpFind("AB", topic, start)) {
        hits.append({hit->topic, hit->pos});
        topic = hit->topic;
        start = hit->pos + 1;
    }
    // Topic B holds no "AB", so the hits jump from topic 0 straight to topic 2.
    EXPECT_EQ(hits, (QList<std::pair<int, int>>{{0, 1}, {0, 4}, {2, 1}}));
}

} // namespace
