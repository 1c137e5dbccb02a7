#pragma once

#include <QString>

// The files that the program itself writes, by the folder they lie in, as the names of this library build
// them: what a save's temporary left in that folder may have been meant to become. Names match without regard
// to case, as the files are found on disk.

// The program folder's: the alerts, the birthdays, the icon captions, the marker table, the template, the
// preferences, the to-do list, a year's marks and their backup, and the lists of terms.
bool IsProgramFolderFile(const QString& name);
// The holidays folder's: a year's holidays.
bool IsHolidaysFolderFile(const QString& name);
// A year's folder's: its notes and its months' icons.
bool IsYearFolderFile(const QString& name);
