#pragma once

// Prints the month the month view shows (or the month template) on one page of the chosen printer.
void Print1MonthCalendar();
