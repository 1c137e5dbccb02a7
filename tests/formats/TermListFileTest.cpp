/*
 * Checks the naming and text rules for term list files. A list name gains the ".fut" ending and
 * loses it again, even when the name has a dot of its own. The list's text is its terms, each
 * ended by CR LF.
 */
#include "formats/TermListFile.h"

#include <gtest/gtest.h>

TEST(TermListFile, NamesAndText) {
    EXPECT_EQ(TermListFileName(QStringLiteral("Medical")), QStringLiteral("Medical.fut"));
    EXPECT_EQ(TermListName(QStringLiteral("Medical.fut")), QStringLiteral("Medical"));
    EXPECT_EQ(TermListName(TermListFileName(QStringLiteral("a.b"))), QStringLiteral("a.b"));
    // Each term is followed by CR LF, so the text ends in a line break. The empty term at the end
    // adds nothing to the text.
    EXPECT_EQ(FormatTermListText({QStringLiteral("Aspirin"), QStringLiteral("Caf\u00E9"), QString()}),
              QStringLiteral("Aspirin\r\nCaf\u00E9\r\n"));
    EXPECT_EQ(FormatTermListText({}), QString());
}
