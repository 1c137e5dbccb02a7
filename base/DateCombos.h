#pragma once

namespace platform {
class ComboBox;
} // namespace platform

// The lists of a date selector: a month, a day and a year box.

// Fills the lists of a date selector: the locale's month names, the days 1-31 and the years from 2008 to ten
// years past the present (at least to 2020). What the boxes show is left as it was.
void FillDateCombos(platform::ComboBox& month, platform::ComboBox& day, platform::ComboBox& year);
// Fills a month, day and year selector (the locale's month names, days 1-31, the years from 2008 to ten
// years ahead) and shows today in it.
void LoadDateCombos(platform::ComboBox& month, platform::ComboBox& day, platform::ComboBox& year);
