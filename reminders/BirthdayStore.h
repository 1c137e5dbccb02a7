#pragma once

#include "formats/BirthdayLine.h"
#include "platform/core/Dates.h"
#include "reminders/RemindersState.h"
#include <QString>
#include <QStringList>

// Reads Birthdays.dat into BirthdayRecords, works out which birthdays are pending today and sets the main
// window's birthday indicator. A failure is reported and leaves the indicator as it was.
void ReadBirthdays();
// Writes the birthday manager's master lines to Birthdays.dat (an empty list removes the file) and answers
// whether the file now holds them; a list it sets out to write is BirthdayRecords from then on, to be read
// again. Confirms with "Birthdays Updated." unless QuietBirthdaySave is set. While the last reading could not
// take the whole file, it writes nothing and reports the reader's error.
bool SaveBirthdays(const QStringList& masterLines);
// Fills the window's pending-birthdays list with the names of the pending birthdays.
void ListPendingBirthdays();

// The day of a stored "dd/mm" in a year. 29 February in a common year is taken as 1 March, as date
// arithmetic rolls it over; any other day the year lacks, or a text that is no day and month, throws Type
// mismatch.
platform::Date BirthdayInYear(const QString& dayMonth, int year);
