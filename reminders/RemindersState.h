#pragma once

#include "calendar/BirthdayEntry.h"
#include "formats/AlertLine.h"
#include "platform/core/Dates.h"
#include "platform/core/WholeRead.h"
#include <QString>
#include <cstddef>
#include <optional>
#include <vector>

// One alert of the alerts file: its line as read, kept and written back whatever it holds, and the alert
// read from it. A damaged line has no alert, nor have the lines after it in the manager's order, which the
// reading did not reach.
struct AlertEntry {
    QString Line;
    std::optional<AlertRecord> Record;
};

// The variables of the alerts and birthdays that other windows read or set.
struct RemindersStateData {
    // The alerts in the alert manager's order: an alert's number is its place here.
    std::vector<AlertEntry> AlertRecords;
    // The numbers of the alerts pending at the last reading, in order.
    std::vector<size_t> PendingAlerts;
    // Whether the last reading of each file took all of it; a save never writes over one that was not.
    platform::WholeRead AlertsFileRead;
    platform::WholeRead BirthdaysFileRead;
    // The birthdays in the file's order, until the birthday manager puts them in its own.
    std::vector<BirthdayEntry> BirthdayRecords;
    // The numbers of the birthdays pending at the last reading, in order.
    std::vector<size_t> PendingBirthdays;
    // The next save that writes the birthdays file confirms nothing (the first after the manager opens).
    bool QuietBirthdaySave = false;
    // The birthday manager lists only the pending birthdays.
    bool ShowUpcomingBirthdaysOnly = false;
    bool ShowPendingAlertsOnly = false;
    bool AddingNewAlert = false;
    platform::Date AlertEditDate = 0;
};

inline RemindersStateData remindersState;

inline auto& AlertRecords = remindersState.AlertRecords;
inline auto& PendingAlerts = remindersState.PendingAlerts;
inline auto& AlertsFileRead = remindersState.AlertsFileRead;
inline auto& BirthdaysFileRead = remindersState.BirthdaysFileRead;
inline auto& BirthdayRecords = remindersState.BirthdayRecords;
inline auto& PendingBirthdays = remindersState.PendingBirthdays;
inline auto& QuietBirthdaySave = remindersState.QuietBirthdaySave;
inline auto& ShowUpcomingBirthdaysOnly = remindersState.ShowUpcomingBirthdaysOnly;
inline auto& ShowPendingAlertsOnly = remindersState.ShowPendingAlertsOnly;
inline auto& AddingNewAlert = remindersState.AddingNewAlert;
inline auto& AlertEditDate = remindersState.AlertEditDate;

// The record of alert or birthday number `i`, or none where no read one has that number (a number from an
// older list, a line not read).
template <class Entry> auto RecordAt(const std::vector<Entry>& entries, int i) -> decltype(&*entries[0].Record) {
    if (i < 0 || size_t(i) >= entries.size() || !entries[size_t(i)].Record) return nullptr;
    return &*entries[size_t(i)].Record;
}

inline void ResetRemindersState() {
    remindersState = RemindersStateData{};
}
