#pragma once

#include <QString>

// The to-do list's file, "To Do.dat" in the program folder: ten lines, each a done mark (character 243
// done, 245 open) and the row's text.
inline const QString ToDoFileName = QStringLiteral("To Do.dat");
constexpr int ToDoRowCount = 10;

struct ToDoRecord {
    bool done = false;
    QString text;
};

// Any first character counts as the mark, only 243 means done. An empty line has no mark, and its row
// keeps the done state it had: the store does not read one through this.
ToDoRecord ParseToDoLine(const QString& line);
// A line break in the text would end the line there and move every later row, so each one is a blank.
QString FormatToDoLine(const ToDoRecord& row);
