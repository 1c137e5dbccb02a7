#include "base/DateTexts.h"
#include "base/FileNames.h"
#include "platform/core/ProgramInfo.h"
#include "support/CaseName.h"
#include "support/ProgramFixture.h"

namespace {

struct ReverseCase {
    const char* text;
    bool fullDate;
    const char* expected;
};

// Used by the test framework to show a case in failure messages.
void PrintTo(const ReverseCase& c, std::ostream* os) {
    *os << c.text << (c.fullDate ? " full" : " short");
}

// The exact text of the refusal box, including its CR LF line break.
const QString refusal = "Action Cancelled. File Name cannot include any of \r\n"
                        "the following characters: / \\ : * ? < > |";

} // namespace

class ReverseDateTest : public ProgramFixture, public ::testing::WithParamInterface<ReverseCase> {};

TEST_P(ReverseDateTest, SwapsTheFirstTwoFieldsAndKeepsATwoDigitYear) {
    const ReverseCase c = GetParam();
    // fullDate is true for three-field texts and false for day and month only.
    EXPECT_EQ(ReverseDate(c.text, c.fullDate), QString(c.expected)) << c.text;
    EXPECT_TRUE(dialogs().asked().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ReverseDateTest,
    ::testing::Values(ReverseCase{"25/12/08", true, "12/25/08"}, ReverseCase{"12/25/08", true, "25/12/08"},
                      ReverseCase{"01/02/31", true, "02/01/31"}, ReverseCase{"25/12/2008", true, "12/25/08"},
                      ReverseCase{"25.12.08", true, "12/25/08"}, ReverseCase{"25/12", false, "12/25"},
                      ReverseCase{"12/25", false, "25/12"}, ReverseCase{"25-12", false, "12/25"}),
    ReadableCaseName());

struct NameCase {
    const char* name;
    bool refused;
};

void PrintTo(const NameCase& c, std::ostream* os) {
    *os << '"' << c.name << '"';
}

class IllegalFileNameTest : public ProgramFixture, public ::testing::WithParamInterface<NameCase> {};

TEST_P(IllegalFileNameTest, RefusesWithOneMessageWhateverTheNameHolds) {
    const NameCase c = GetParam();
    // An answer is queued only for names that should be refused.
    if (c.refused) dialogs().answer(platform::MsgResult::OK);
    EXPECT_EQ(IllegalFileName(c.name), c.refused) << c.name;
    if (c.refused) {
        ASSERT_EQ(dialogs().asked().size(), 1u) << c.name;
        EXPECT_EQ(dialogs().asked()[0].text, refusal);
        EXPECT_EQ(dialogs().asked()[0].title, platform::programTitle());
        EXPECT_EQ(dialogs().asked()[0].buttons, platform::MsgButtons::OK);
    } else {
        EXPECT_TRUE(dialogs().asked().empty()) << c.name;
    }
}

// "a/b|c" and the full set of forbidden characters still give a single box, and the empty name is
// accepted.
INSTANTIATE_TEST_SUITE_P(Names, IllegalFileNameTest,
                         ::testing::Values(NameCase{"a/b", true}, NameCase{"a\\b", true}, NameCase{"C:list", true},
                                           NameCase{"list*", true}, NameCase{"what?", true}, NameCase{"<list", true},
                                           NameCase{"list>", true}, NameCase{"a|b", true}, NameCase{"a/b|c", true},
                                           NameCase{"/\\:*?<>|", true}, NameCase{"Shopping List", false},
                                           NameCase{"Terms.2026 (old)", false}, NameCase{"", false}),
                         ReadableCaseName());
