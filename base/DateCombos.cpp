/*
 * Fills the three lists of a date selector, and for LoadDateCombos then shows today in them. Each
 * list is cleared before it is filled, so calling either function again adds no duplicate items.
 */
#include "base/DateCombos.h"

#include "platform/core/Clock.h"
#include "platform/core/Dates.h"
#include "platform/forms/ComboBox.h"

#include <algorithm>

using namespace platform;

void LoadDateCombos(ComboBox& month, ComboBox& day, ComboBox& year) {
    FillDateCombos(month, day, year);
    const Date t = now();
    // The month is shown by name through the same "mmmm" format that filled the list, so the text
    // matches one of its items.
    month.setText(formatDate(t, QStringLiteral("mmmm")));
    day.setText(QString::number(platform::day(t)));
    year.setText(QString::number(platform::year(t)));
}

void FillDateCombos(ComboBox& month, ComboBox& day, ComboBox& year) {
    month.Clear();
    for (int m = 1; m <= 12; ++m)
        month.AddItem(formatDate(dateSerial(2008, m, 1), QStringLiteral("mmmm")));
    day.Clear();
    for (int d = 1; d <= 31; ++d)
        day.AddItem(QString::number(d));
    year.Clear();
    // The years reach ten years past the present, and at least 2020.
    const int last = std::max(2020, platform::year(now()) + 10);
    for (int y = 2008; y <= last; ++y)
        year.AddItem(QString::number(y));
}
