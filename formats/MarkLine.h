#pragma once

#include <QString>
#include <cstdint>

// A year's marks, "<yyyy>Marks.dat" in the program folder: one "mm:cc:rr:colour" line per marked cell of
// the year's grids, in grid order, a hover note after a "-". The following year's file is copied to
// "<yyyy>Marks.bak" before it is written.
QString MarksFileName(int year);
QString MarksBackupFileName(int year);

struct MarkRecord {
    int month = 0, column = 0, row = 0;
    uint32_t colour = 0;
    // The line as read, cut before its note; not written.
    QString cut;
    QString note;
};

// A line that names no cell of the grid (Subscript out of range), whose cell or colour is no number
// (Type mismatch), or whose colour is negative or above 2147483647 (Overflow), is a bad line.
MarkRecord ParseMarkLine(const QString& line);
QString FormatMarkLine(const MarkRecord& mark);
