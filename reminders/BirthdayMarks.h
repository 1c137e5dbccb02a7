#pragma once

// Places every birthday on the displayed year's date grid (its cell flags and each birthday's cell key) and
// paints its day on the view that is shown.
void ReadAndMarkBirthdays();
// The same on the following year's grid, for that year's months in a six-month view across New Year.
void ReadAndMarkNextYearsBirthdays();
// The placing alone, without painting: for a command that repaints the whole view after it.
void PlaceBirthdays();
void PlaceNextYearsBirthdays();
