#include "platform/core/Clock.h"

#include <QDateTime>
#include <optional>

namespace platform {

namespace {

std::optional<Date>& fixedMoment() {
    static std::optional<Date> moment;
    return moment;
}

Date systemNow() {
    // Whole seconds of local time, as the program's clock has always shown them.
    const QDateTime local = QDateTime::currentDateTime();
    const QTime t = local.time();
    const Date date = dateSerial(local.date().year(), local.date().month(), local.date().day());
    const Date time = timeSerial(t.hour(), t.minute(), t.second());
    return date >= 0 ? date + time : date - time;
}

} // namespace

Date now() {
    return fixedMoment() ? *fixedMoment() : systemNow();
}

Date today() {
    return dateOnly(now());
}

void setFixedNow(Date moment) {
    fixedMoment() = moment;
}

void useSystemClock() {
    fixedMoment().reset();
}

} // namespace platform
