#include "CoreTestSupport.h"

#include <QDateTime>

using namespace platform;

namespace {

class ClockTest : public CoreTest {};

} // namespace

TEST_F(ClockTest, AFixedClockAnswersWhatTheTestSet) {
    const Date moment = dateSerial(2031, 12, 31) + timeSerial(23, 59, 30);
    setFixedNow(moment);
    EXPECT_DOUBLE_EQ(now(), moment);
    EXPECT_DOUBLE_EQ(today(), dateSerial(2031, 12, 31));
    EXPECT_DOUBLE_EQ(now(), moment); // it does not run on
}

TEST_F(ClockTest, TheSystemClockGivesLocalTimeInWholeSeconds) {
    useSystemClock();
    const QDateTime before = QDateTime::currentDateTime();
    const Date moment = now();
    const QDateTime after = QDateTime::currentDateTime();

    // Taken apart, the moment lies between the two readings of the system clock (to the second).
    const QDateTime asRead(QDate(year(moment), month(moment), day(moment)),
                           QTime(hour(moment), minute(moment), second(moment)));
    EXPECT_GE(asRead.secsTo(before), -1);
    EXPECT_LE(asRead.secsTo(before), 0);
    EXPECT_GE(asRead.secsTo(after), 0);
    EXPECT_DOUBLE_EQ(std::round(moment * 86400) / 86400, moment);
    const Date day0 = today();
    EXPECT_TRUE(day0 == dateOnly(moment) || day0 == dateOnly(moment) + 1); // midnight may pass in between
}
