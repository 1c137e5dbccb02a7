#include "reminders/FrmBDay.h"

#include "base/ErrorReport.h"
#include "platform/core/Clock.h"
#include "platform/core/RuntimeError.h"
#include "reminders/BirthdayStore.h"
#include "reminders/RemindersState.h"

#include <cmath>

using namespace platform;

namespace {
bool isLeapYear(int y) {
    return isValidDay(y, 2, 29);
}
} // namespace

int AgeInYears(Date birth, Date today) {
    const int birthYear = year(birth);
    const int thisYear = year(today);
    // The leap days lived through are taken out, so a year is 365 days and the age goes up on the day.
    const int first = isLeapYear(birthYear) && birth > dateSerial(birthYear, 2, 29) ? birthYear + 1 : birthYear;
    const int last = isLeapYear(thisYear) && today <= dateSerial(thisYear, 2, 29) ? thisYear - 1 : thisYear;
    int leapDays = 0;
    for (int y = first; y <= last; ++y)
        if (isLeapYear(y)) ++leapDays;
    const double days = std::floor(today) - std::floor(birth) - leapDays;
    // A birthday typed without a year stands in this year, maybe still ahead: that is age 0, not -1.
    return int(std::trunc(days / 365));
}

void FrmBDay::CalculateAge(int index) {
    try {
        const BirthdayRecord* read = RecordAt(BirthdayRecords, index);
        if (!read) raise(err::SubscriptOutOfRange);
        const BirthdayRecord& b = *read;
        bool ok = false;
        const int y = b.BirthYear.toInt(&ok);
        if (!ok) raise(err::TypeMismatch);
        // The stored four-digit year, so a birthday in 1925 is not read as 2025.
        const int age = AgeInYears(BirthdayInYear(b.DayMonth, y), today());
        lblAge->setCaption(QStringLiteral("Age = ") + QString::number(age));
    } catch (const RuntimeError& e) {
        lblAge->setCaption(QStringLiteral("Age = "));
        ReportError(QStringLiteral("CalculateAge"), e.number(), e.description());
    }
}
