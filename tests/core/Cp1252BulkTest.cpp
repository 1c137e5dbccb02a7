// A whole file decodes byte for byte as each of its bytes alone does: the code page's own characters among
// plain text, at the start, at the end, next to each other, and NUL bytes among them.

#include "platform/core/Text.h"

#include <QByteArray>
#include <QString>
#include <gtest/gtest.h>

using platform::fromCp1252;

TEST(Cp1252BulkTest, AFileDecodesAsItsBytesOneByOne) {
    QByteArray file;
    for (int line = 0; line < 200; ++line) {
        file += "05/03:07:Person Number ";
        file += QByteArray::number(line);
        // Every byte of the range that differs from Latin-1, and some that do not.
        file += char(0x80 + line % 32);
        file += char(0xD2);
        file += char(0x9F - line % 32);
        if (line % 7 == 0) file += QByteArray(2, '\0');
        file += "\r\n";
    }
    for (const QByteArray& bytes : {file,
                                    QByteArray("\x80"
                                               "abc"
                                               "\x9f"),
                                    QByteArray("\x93\x94"), QByteArray()}) {
        QString oneByOne;
        for (char b : bytes)
            oneByOne += fromCp1252(QByteArray(1, b));
        EXPECT_EQ(fromCp1252(bytes), oneByOne);
        EXPECT_EQ(fromCp1252(bytes).size(), bytes.size());
    }
}
