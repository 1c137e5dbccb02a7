#pragma once

#include "formats/BirthdayLine.h"
#include "platform/core/Dates.h"
#include "platform/core/WholeRead.h"
#include <QString>
#include <cstdint>
#include <vector>

// The variables of the alerts and birthdays that other windows read or set.
struct RemindersStateData {
    int32_t PendingAlertCount = 0;
    int32_t AlertCount = 0;
    // The alerts file's lines in the alert manager's order, and each alert's day and notice period.
    std::vector<QString> AlertLines;
    std::vector<platform::Date> AlertDates;
    std::vector<int16_t> AlertPeriods;
    std::vector<QString> AlertMessages;
    std::vector<QString> PendingAlertLines;
    // Whether the last reading of each file took all of it; a save never writes over one that was not.
    platform::WholeRead AlertsFileRead;
    platform::WholeRead BirthdaysFileRead;
    std::vector<BirthdayRecord> BirthdayRecords;
    int32_t BirthdayCount = 0;
    // The birthdays file's lines, same index as BirthdayRecords; a pending one's line, else "".
    std::vector<QString> BirthdayLines;
    std::vector<QString> PendingBirthdayLines;
    int32_t PendingBirthdayCount = 0;
    // The next save that writes the birthdays file confirms nothing (the first after the manager opens).
    bool QuietBirthdaySave = false;
    // The birthday manager lists only the pending birthdays.
    bool ShowUpcomingBirthdaysOnly = false;
    // Each birthday's cell key "MMCCRR" in the displayed year and in the year after it; empty where the
    // day does not occur (29 February in a common year).
    std::vector<QString> ThisYearsBirthdayCells;
    std::vector<QString> NextYearsBirthdayCells;
    bool ShowPendingAlertsOnly = false;
    bool AddingNewAlert = false;
    platform::Date AlertEditDate = 0;
};

inline RemindersStateData remindersState;

inline auto& PendingAlertCount = remindersState.PendingAlertCount;
inline auto& AlertCount = remindersState.AlertCount;
inline auto& AlertLines = remindersState.AlertLines;
inline auto& AlertDates = remindersState.AlertDates;
inline auto& AlertPeriods = remindersState.AlertPeriods;
inline auto& AlertMessages = remindersState.AlertMessages;
inline auto& PendingAlertLines = remindersState.PendingAlertLines;
inline auto& AlertsFileRead = remindersState.AlertsFileRead;
inline auto& BirthdaysFileRead = remindersState.BirthdaysFileRead;
inline auto& BirthdayRecords = remindersState.BirthdayRecords;
inline auto& BirthdayCount = remindersState.BirthdayCount;
inline auto& BirthdayLines = remindersState.BirthdayLines;
inline auto& PendingBirthdayLines = remindersState.PendingBirthdayLines;
inline auto& PendingBirthdayCount = remindersState.PendingBirthdayCount;
inline auto& QuietBirthdaySave = remindersState.QuietBirthdaySave;
inline auto& ShowUpcomingBirthdaysOnly = remindersState.ShowUpcomingBirthdaysOnly;
inline auto& ThisYearsBirthdayCells = remindersState.ThisYearsBirthdayCells;
inline auto& NextYearsBirthdayCells = remindersState.NextYearsBirthdayCells;
inline auto& ShowPendingAlertsOnly = remindersState.ShowPendingAlertsOnly;
inline auto& AddingNewAlert = remindersState.AddingNewAlert;
inline auto& AlertEditDate = remindersState.AlertEditDate;

inline void ResetRemindersState() {
    remindersState = RemindersStateData{};
}
