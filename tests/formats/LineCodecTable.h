#pragma once

#include "platform/core/RuntimeError.h"
#include "platform/core/Text.h"
#include "tests/support/BytesPrinter.h"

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

template <typename Record>
void ExpectRefused(const std::function<Record(const QString&)>& parse, const QString& line, int number) {
    try {
        parse(line);
        ADD_FAILURE() << "read without error " << number;
    } catch (const platform::RuntimeError& e) {
        EXPECT_EQ(e.number(), number);
    }
}

// Every good line reads into a record that writes the same bytes again; every bad one raises its error.
template <typename Record>
void ExpectLineTable(const std::function<Record(const QString&)>& parse,
                     const std::function<QString(const Record&)>& format, const std::vector<LineCase>& cases) {
    for (const LineCase& c : cases) {
        const QString line = platform::fromCp1252(c.bytes);
        SCOPED_TRACE(c.bytes.toStdString());
        if (c.number == 0)
            EXPECT_EQ(platform::toCp1252(format(parse(line))), c.bytes);
        else
            ExpectRefused(parse, line, c.number);
    }
}

// Lines as a person may have edited them, in a form the writer never uses: every one that reads is written back
// as a line that reads again into the same record (`fields` lists what a record keeps), and every other one is
// refused where it is read, with its error.
template <typename Record>
void ExpectEditedLineTable(const std::function<Record(const QString&)>& parse,
                           const std::function<QString(const Record&)>& format,
                           const std::function<QStringList(const Record&)>& fields,
                           const std::vector<LineCase>& cases) {
    for (const LineCase& c : cases) {
        const QString line = platform::fromCp1252(c.bytes);
        SCOPED_TRACE(c.bytes.toStdString());
        if (c.number != 0) {
            ExpectRefused(parse, line, c.number);
            continue;
        }
        Record read;
        try {
            read = parse(line);
        } catch (const platform::RuntimeError& e) {
            ADD_FAILURE() << "refused with " << e.number();
            continue;
        }
        const QString written = format(read);
        const auto shown = [&](const Record& r) { return fields(r).join(QStringLiteral(" | ")).toStdString(); };
        try {
            EXPECT_EQ(shown(parse(written)), shown(read)) << "written back as " << written.toStdString();
        } catch (const platform::RuntimeError& e) {
            ADD_FAILURE() << "written back as " << written.toStdString() << ", which raises " << e.number();
        }
    }
}
