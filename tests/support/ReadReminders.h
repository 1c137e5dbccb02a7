#pragma once

#include "platform/core/Dates.h"
#include "reminders/RemindersState.h"

#include <QStringList>
#include <vector>

// The alerts and birthdays as their readers leave them, for tests that set them without a file: each one
// read, its line left empty where the test does not look at it.
inline void setReadAlerts(const std::vector<platform::Date>& days) {
    AlertRecords.clear();
    for (const platform::Date day : days)
        AlertRecords.push_back({QString(), AlertRecord{day, 0, QString()}});
}
inline void setReadBirthdays(const std::vector<BirthdayRecord>& birthdays) {
    BirthdayRecords.clear();
    for (const BirthdayRecord& b : birthdays)
        BirthdayRecords.push_back({QString(), b, QString(), QString()});
}

// One thing of each alert or birthday, in their order: a field of each read alert, a line, a cell key.
template <class Field> std::vector<Field> readAlertFields(Field AlertRecord::*field) {
    std::vector<Field> fields;
    for (const AlertEntry& alert : AlertRecords)
        if (alert.Record) fields.push_back((*alert.Record).*field);
    return fields;
}
inline QStringList alertLines() {
    QStringList lines;
    for (const AlertEntry& alert : AlertRecords)
        lines << alert.Line;
    return lines;
}
inline std::vector<QString> birthdayCells(QString BirthdayEntry::*key) {
    std::vector<QString> cells;
    for (const BirthdayEntry& b : BirthdayRecords)
        cells.push_back(b.*key);
    return cells;
}
