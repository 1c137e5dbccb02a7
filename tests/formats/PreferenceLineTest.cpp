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
