#pragma once

#include "platform/core/RuntimeError.h"
#include "platform/core/Text.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// One line of a data file as its bytes stand in the file, and the error its reading raises (0: none).
struct LineCase {
    QByteArray bytes;
    int number = 0;
};

// Every good line reads into a record that writes the same bytes again; every bad one raises its error.
template <typename Record>
void ExpectLineTable(const std::function<Record(const QString&)>& parse,
                     const std::function<QString(const Record&)>& format, const std::vector<LineCase>& cases) {
    for (const LineCase& c : cases) {
        const QString line = platform::fromCp1252(c.bytes);
        SCOPED_TRACE(c.bytes.toStdString());
        if (c.number == 0) {
            EXPECT_EQ(platform::toCp1252(format(parse(line))), c.bytes);
            continue;
        }
        try {
            parse(line);
            ADD_FAILURE() << "read without error " << c.number;
        } catch (const platform::RuntimeError& e) {
            EXPECT_EQ(e.number(), c.number);
        }
    }
}
