/*
 * Tests the guard that stops a save after a file was read only in part. WholeRead keeps the error
 * that cut a read short, checkWhole rethrows it until readWhole clears it, and the line-feed
 * helpers find, name and refuse lines that hold a line feed.
 */
#include "platform/core/WholeRead.h"

#include <gtest/gtest.h>

using platform::RuntimeError;
using platform::WholeRead;

TEST(WholeReadTest, ASaveRaisesTheReadersErrorUntilTheFileReadsWholeAgain) {
    WholeRead state;
    EXPECT_NO_THROW(state.checkWhole());

    // Recording an error makes the state not whole, and checkWhole then throws that same number
    // and description instead of returning.
    state.stoppedAt(RuntimeError(6, QStringLiteral("Overflow")));
    EXPECT_FALSE(state.isWhole());
    try {
        state.checkWhole();
        FAIL() << "a save after a partial read went on";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), 6);
        EXPECT_EQ(e.description(), QStringLiteral("Overflow"));
    }

    // Calling readWhole after the partial read drops the kept error, so the next check passes.
    state.readWhole();
    EXPECT_TRUE(state.isWhole());
    EXPECT_NO_THROW(state.checkWhole());
}

TEST(WholeReadTest, TheFirstLineHoldingALineFeedIsNamed) {
    EXPECT_EQ(platform::firstLineHoldingLineFeed({"a", "b"}), -1);
    EXPECT_EQ(platform::firstLineHoldingLineFeed({}), -1);
    // The answer is 1, not 2: the search stops at the first line that holds a line feed, which
    // here is "b\nc".
    EXPECT_EQ(platform::firstLineHoldingLineFeed({"a", "b\nc", "d\n"}), 1);

    const RuntimeError e = platform::lineFeedError(QStringLiteral("Alerts.dat"), 1);
    EXPECT_EQ(e.number(), 13);
    EXPECT_EQ(e.description(), QStringLiteral("Type mismatch: Alerts.dat line 2 does not end in CR LF"));
    EXPECT_THROW(platform::requireWindowsLineEnds({"x", "y\nz"}, QStringLiteral("To Do.dat")), RuntimeError);
    EXPECT_NO_THROW(platform::requireWindowsLineEnds({"x", "y"}, QStringLiteral("To Do.dat")));
}

TEST(WholeReadTest, OnlyALineFeedMarksALineOfAnotherSystemsLineEnds) {
    const struct {
        const char* line;
        bool holds;
    } cases[] = {{"", false}, {"a", false}, {"a\r", false}, {"\n", true}, {"a\nb", true}, {"a\r\n", true}};
    for (const auto& c : cases)
        EXPECT_EQ(platform::holdsLineFeed(QString::fromLatin1(c.line)), c.holds) << c.line;
}
