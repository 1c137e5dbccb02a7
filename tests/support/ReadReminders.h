#pragma once

#include "platform/core/Dates.h"
#include "reminders/RemindersState.h"

#include <QStringList>
#include <vector>

// The alerts as their reader leaves them, for tests that set them without a file: each one read, its line
// left empty where the test does not look at it.
inline void setReadAlerts(const std::vector<platform::Date>& days) {
    AlertRecords.clear();
    for (const platform::Date day : days)
        AlertRecords.push_back({QString(), AlertRecord{day, 0, QString()}});
}

// One thing of each alert, in their order: a field of each read alert, a line.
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
