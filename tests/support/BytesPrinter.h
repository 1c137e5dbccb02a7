#pragma once

#include <QByteArray>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <string_view>

// Bytes as a C string literal, quoted: \r, \n, \t, \\ and \" for those bytes, \xHH for every other byte outside
// printable ASCII. A hexadecimal digit right after a \xHH starts a literal of its own ("\xE9" "A"), as C reads
// it, so that what is printed is the bytes and nothing else.
inline std::string escapedBytes(std::string_view bytes) {
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string text = "\"";
    bool afterHex = false;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        const bool hexDigit =
            (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'F') || (byte >= 'a' && byte <= 'f');
        if (afterHex && hexDigit) text += "\" \"";
        afterHex = false;
        const char* named = byte == '\r'   ? "\\r"
                            : byte == '\n' ? "\\n"
                            : byte == '\t' ? "\\t"
                            : byte == '\\' ? "\\\\"
                            : byte == '"'  ? "\\\""
                                           : nullptr;
        if (named) {
            text += named;
        } else if (byte >= 0x20 && byte < 0x7F) {
            text += c;
        } else {
            text += {'\\', 'x', Digits[byte >> 4], Digits[byte & 0xF]};
            afterHex = true;
        }
    }
    return text + '"';
}

// GoogleTest would print a QByteArray as a list of chars with their numbers, cut after the first 32; a failed
// comparison of a file's bytes reads as their text instead. It is found by argument-dependent lookup, so every
// test file that prints a QByteArray must see it (the fixtures' headers include it), or the programs' files
// would disagree on how one prints.
inline void PrintTo(const QByteArray& bytes, std::ostream* os) {
    *os << escapedBytes(std::string_view(bytes.constData(), size_t(bytes.size())));
}

// A string literal compared with bytes is the bytes expected, not an address: GoogleTest prints a char pointer
// compared with anything but a std::string as a pointer, and takes these specialisations of its own to do
// otherwise, as it does for std::string.
namespace testing::internal {
template <> class FormatForComparison<char*, QByteArray> {
public:
    static std::string Format(const char* value) { return escapedBytes(value); }
};
template <> class FormatForComparison<const char*, QByteArray> {
public:
    static std::string Format(const char* value) { return escapedBytes(value); }
};
} // namespace testing::internal
