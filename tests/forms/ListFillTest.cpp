/*
 * Tests the order of items in a ListBox. A sorted list filled one item at a time with AddItem and
 * one filled with AddItems must end in the same case-blind order, with each new item after the
 * items equal to it. An unsorted list keeps the order of adding, and filling raises no Click. The
 * parameterised cases give the items already in the list, the items added and the list expected.
 */
#include "platform/forms/ListBox.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>
#include <string>

using namespace platform;

namespace {

// Reads the items back through ListCount and List(i), as the program sees them.
QStringList itemsOf(const ListBox& list) {
    QStringList r;
    for (int i = 0; i < list.ListCount(); ++i)
        r << list.List(i);
    return r;
}

// A case such as EqualItemsGoAfterTheLanded: APPLE equals Apple without case and lands after it,
// and B after b, giving a, Apple, APPLE, b, B.
struct FillCase {
    std::string name;
    QStringList landed; // already in the list
    QStringList added;
    QStringList expected;
};
// Makes gtest name a failing case by its name.
void PrintTo(const FillCase& c, std::ostream* os) {
    *os << c.name;
}

class SortedFillTest : public ::testing::TestWithParam<FillCase> {
protected:
    void SetUp() override { host = std::make_unique<QWidget>(); }
    void TearDown() override { host.reset(); }
    std::unique_ptr<QWidget> host;
};

// One by one and as a batch, a sorted list ends the same: case-blind order, a new item after its equals.
TEST_P(SortedFillTest, OneByOneAndInABatchGiveTheSameOrder) {
    const FillCase& c = GetParam();
    // Two separate controls that share a name; only their contents are compared.
    ListBox single(host.get(), "lst", true);
    ListBox batch(host.get(), "lst", true);
    for (const QString& s : c.landed) {
        single.AddItem(s);
        batch.AddItem(s);
    }
    for (const QString& s : c.added)
        single.AddItem(s);
    // The batch path must give the same list as the one-by-one loop above.
    batch.AddItems(c.added);
    EXPECT_EQ(itemsOf(single), c.expected);
    EXPECT_EQ(itemsOf(batch), c.expected);
}

// The last argument names each test after FillCase::name, so those names must be unique and usable
// as test names.
INSTANTIATE_TEST_SUITE_P(
    Cases, SortedFillTest,
    ::testing::Values(
        FillCase{"IntoAnEmptyList", {}, {"beta", "Alpha", "gamma", "ALPHA"}, {"Alpha", "ALPHA", "beta", "gamma"}},
        FillCase{"EqualItemsGoAfterTheLanded", {"b", "Apple"}, {"APPLE", "a", "B"}, {"a", "Apple", "APPLE", "b", "B"}},
        FillCase{"AtBothEnds", {"m"}, {"z", "a", ""}, {"", "a", "m", "z"}},
        FillCase{"NothingAdded", {"x", "y"}, {}, {"x", "y"}},
        // Letters beyond ASCII fold as the comparison folds them: É with é, Ÿ with ÿ, Š with š, µ as Greek mu.
        FillCase{"AccentedAndSpecialLetters",
                 {},
                 {"é", "Š", "_x", "ÿ", "ß", "µ", "É", "Ax", "š", "Ÿ", "Œ", "ss", "z"},
                 {"_x", "Ax", "ss", "z", "ß", "é", "É", "ÿ", "Ÿ", "Œ", "Š", "š", "µ"}},
        FillCase{"ATextOutsideTheBasicPlane", {}, {"b", "\U0001F600", "A", "a"}, {"A", "a", "b", "\U0001F600"}}),
    [](const ::testing::TestParamInfo<FillCase>& info) { return info.param.name; });

TEST(UnsortedFillTest, AnUnsortedListKeepsTheOrderOfAdding) {
    QWidget host;
    ListBox list(&host, "lst", false);
    list.AddItem("z");
    list.AddItems({"b", "a", "B"});
    EXPECT_EQ(itemsOf(list), QStringList({"z", "b", "a", "B"}));
}

TEST(UnsortedFillTest, FillingRaisesNoClick) {
    QWidget host;
    ListBox list(&host, "lst", true);
    int clicks = 0;
    list.Click = [&] { ++clicks; };
    list.AddItems({"b", "a"});
    list.AddItem("c");
    list.AddItems({"d"});
    EXPECT_EQ(clicks, 0);
    // Nothing is selected after filling, so ListIndex stays -1.
    EXPECT_EQ(list.ListIndex(), -1);
}

} // namespace
