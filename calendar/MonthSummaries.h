#pragma once

// The lists of a month, read from the subsystems' lists that calendar/Overlays.h holds.

// The month view's message list: one coloured line per holiday, birthday and mark of the shown month.
void DisplayTTTLabels();
// The main window's task list: the marks with a hover note and the day notes of TaskListDate's month.
void ListMonthTasks();
