#include "formats/PreferenceLine.h"
#include "LineCodecTable.h"
#include "platform/core/Files.h"

TEST(PreferenceLine, ReadsAndWritesEachLineAsTheFileHoldsIt) {
    const QStringList lines = platform::readLines(QStringLiteral(VA_RESOURCES_DIR "/") + PreferencesFileName);
    ASSERT_EQ(lines.size(), PreferenceLineCount);
    for (int i = 0; i < PreferenceLineCount; ++i)
        EXPECT_EQ(FormatPreferenceLine(i, ParsePreferenceLine(i, lines[i])), lines[i]) << i;
    // A line is known by its place: what stands where the key should is not looked at.
    EXPECT_EQ(ParsePreferenceLine(10, QStringLiteral("Auto Complete Xxxx:True")), QStringLiteral("True"));
    EXPECT_EQ(ParsePreferenceLine(0, QStringLiteral("Anything: at all")), QStringLiteral("Anything: at all"));
    EXPECT_EQ(FormatPreferenceLine(18, PreferenceSwitch(true)), QStringLiteral("Load FUT Position:True"));
}

TEST(PreferenceLine, ALineShorterThanItsKeyHasNoValue) {
    for (const auto& [index, line] : {std::pair{1, "Shared Dir"}, std::pair{19, ""}, std::pair{12, "Show FUT"}}) {
        try {
            ParsePreferenceLine(index, QString::fromLatin1(line));
            ADD_FAILURE() << line;
        } catch (const platform::RuntimeError& e) {
            EXPECT_EQ(e.number(), 5) << line;
        }
    }
    EXPECT_EQ(ParsePreferenceLine(12, QStringLiteral("Show FUT:")), QString());
}

namespace {
struct Position {
    float left = -1, top = -1, width = -1, height = -1;
};
Position parsePosition(const QString& text) {
    Position p;
    ParseWindowPosition(text, p.left, p.top, p.width, p.height);
    return p;
}
QString formatPosition(const Position& p) {
    return FormatWindowPosition(p.left, p.top, p.width, p.height);
}
} // namespace

TEST(PreferenceLine, TheTermsWindowPositionReadsAndWritesAsTheLineHoldsIt) {
    ExpectLineTable<Position>(parsePosition, formatPosition,
                              {{"Left=120:Top=240:Width=360:Height=480"},
                               {"Left=11820:Top=3045:Width=2805:Height=6345"},
                               {"Left=7.5:Top=0:Width=-15:Height=6345.25"},
                               {"Left=120", 5},
                               {"Left=abc:Top=240:Width=360:Height=480", 13},
                               {"Left=120:Top=240:Width=360:Height=", 13}});
}

TEST(PreferenceLine, AKeyTheTermsWindowPositionLacksLeavesItsValue) {
    const Position kept = parsePosition(QStringLiteral("Top=240:Height=480"));
    EXPECT_EQ(kept.left, -1);
    EXPECT_EQ(kept.top, 240);
    EXPECT_EQ(kept.width, -1);
    EXPECT_EQ(kept.height, 480);
    // A failing value keeps the values read before it.
    float left = -1, top = -1, width = -1, height = -1;
    try {
        ParseWindowPosition(QStringLiteral("Left=120:Top=240:Width=360"), left, top, width, height);
        ADD_FAILURE() << "read without error";
    } catch (const platform::RuntimeError& e) {
        EXPECT_EQ(e.number(), 5);
    }
    EXPECT_EQ(left, 120);
    EXPECT_EQ(top, 240);
    EXPECT_EQ(width, -1);
    EXPECT_EQ(height, -1);
}
