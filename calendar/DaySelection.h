#pragma once

#include "formats/GridCell.h"
#include "platform/core/Dates.h"
#include <QString>

// What the three views share when they turn a point of a month picture into a day: the pictures' 7 x 6.75
// user scale, a heading band of 0.75, then six week rows of 1.

// The column and row a point falls in. Points on a grid line go to the even number, as they always have.
// Not a SheetCell: a place on a picture knows no month, and it may lie off the grid (the heading band, below
// the last row).
struct PictureCell {
    int column = 0;
    int row = 0;
};
PictureCell CellAtPoint(float x, float y);
// Whether a point lies on the heading band (its lower edge included).
bool OnHeadingBand(float y);
// Whether a date cell holds no day.
bool IsEmptyDateCell(const QString& cell);

// The month (1-12) and year that a six-month button's caption "mmmm, yyyy" names; false when it names none.
bool MonthOfViewCaption(const QString& caption, int& month, int& year);
// The date of a cell text "dd/mm/yy" of this year's grid or next year's, with the century of that grid's year.
platform::Date CellTextDate(const QString& text, bool nextYearsGrid);
