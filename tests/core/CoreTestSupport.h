#pragma once

#include "platform/core/Clock.h"
#include "platform/core/Dates.h"
#include "platform/core/RuntimeError.h"
#include "support/BytesPrinter.h"

#include <QLocale>
#include <QString>
#include <gtest/gtest.h>
#include <ostream>

// Readable failure messages for texts.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

// Core tests run in the C locale on a fixed clock (15 March 2010, 09:30), like the rest of the program's tests.
class CoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        QLocale::setDefault(QLocale::c());
        platform::setFixedNow(platform::dateSerial(2010, 3, 15) + platform::timeSerial(9, 30, 0));
    }
    void TearDown() override {
        QLocale::setDefault(QLocale::c());
        platform::useSystemClock();
    }
    static void useLocale(QLocale::Language language, QLocale::Territory territory) {
        QLocale::setDefault(QLocale(language, territory));
    }
};

// The error number a call throws, or 0 when it throws none.
template <typename Call> int errorNumberOf(Call&& call) {
    try {
        call();
    } catch (const platform::RuntimeError& e) {
        return e.number();
    }
    return 0;
}
