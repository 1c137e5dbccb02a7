#include "tests/support/BytesPrinter.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QByteArray>
#include <string>
#include <vector>

namespace {

struct PrintCase {
    QByteArray bytes;
    std::string printed;
};

// What a failed comparison of bytes shows: the bytes as a C literal, each byte as C reads it back.
TEST(BytesPrinterTest, PrintsBytesAsAnEscapedLiteral) {
    const std::vector<PrintCase> cases = {
        {"", R"("")"},
        {"Line one\r\nLine \xE9", R"("Line one\r\nLine \xE9")"},
        {"a\tb\\c\"d'e", R"("a\tb\\c\"d'e")"},
        {QByteArray("\0\x01\x1F \x7F\x80\xFF", 7), R"("\x00\x01\x1F \x7F\x80\xFF")"},
        {" !#$%&()*+,-./09:;<=>?@AZ[]^_`az{|}~", R"(" !#$%&()*+,-./09:;<=>?@AZ[]^_`az{|}~")"},
        // A hexadecimal digit after \xHH would be read as part of it: it starts a literal of its own.
        {"\xE9"
         "Ab",
         R"("\xE9" "Ab")"},
        {"\xE9"
         "0",
         R"("\xE9" "0")"},
        {"\x96"
         "\x96",
         R"("\x96\x96")"},
        {"\xE9Gz \xE9\r", R"("\xE9Gz \xE9\r")"},
    };
    for (const PrintCase& c : cases) {
        SCOPED_TRACE(c.printed);
        EXPECT_EQ(::testing::PrintToString(c.bytes), c.printed);
    }
}

// The printer is the one GoogleTest takes for the bytes inside what it prints too.
TEST(BytesPrinterTest, PrintsBytesInsideContainers) {
    EXPECT_EQ(::testing::PrintToString(std::vector<QByteArray>{"x\r\n", "\xA0"}), R"({ "x\r\n", "\xA0" })");
}

// A failed comparison shows both sides as bytes, a string literal on either side too, and the lines that differ.
TEST(BytesPrinterTest, AFailedComparisonOfBytesShowsThem) {
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(QByteArray("Line one\r\nLine \xE9\r\n"), QByteArray("Line one\r\nLine 2\r\n")),
                            R"(Which is: "Line one\r\nLine \xE9\r\n")");
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(QByteArray("Line one\r\nLine \xE9\r\n"), QByteArray("Line one\r\nLine 2\r\n")),
                            "-Line \\xE9\\r\\n\n+Line 2\\r\\n");
    // A literal the same as its printed text is not printed again, so these are written in small letters.
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(QByteArray("caf\xE9\r\n"), "caf\xe9"), R"(Which is: "caf\xE9")");
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ("caf\xe9", QByteArray("caf\xE9\r\n")), R"(Which is: "caf\xE9")");
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ("caf\xe9", QByteArray("caf\xE9\r\n")), R"(Which is: "caf\xE9\r\n")");
}

} // namespace
