#pragma once

#include "platform/core/Dates.h"
#include "platform/forms/Surface.h"
#include <QString>
#include <array>

// What the three views draw alike on their month pictures, in the pictures' 7 x 6.75 user scale: column c
// (Sunday first) spans x = c to c + 1, the heading band y = 0 to 0.75 and week row r y = r + 0.75 to r + 1.75.
// Also the main window's view buttons, menus and caption that every view sets.

// Where a text's top-left corner goes.
struct TextPlace {
    double left = 0;
    double top = 0;
};

// The day numbers "1" to "31" and their extents in a picture's font, measured once per paint instead of at
// every cell.
class DayNumberTexts {
public:
    explicit DayNumberTexts(const platform::Surface& picture);
    const QString& text(int day) const { return texts_[size_t(day)]; }
    double width(int day) const { return widths_[size_t(day)]; }
    double height() const { return height_; }

private:
    std::array<QString, 32> texts_;
    std::array<double, 32> widths_{};
    double height_ = 0;
};

// A day number in the six- and twelve-month pictures: centred with its top at r + 1, or in the cell's upper
// left corner (the six-month view while NumbersOffset is on).
TextPlace MultiMonthNumberPlace(int column, int row, double width, double height, bool inCorner);
// A day number in the one-month picture: centred at size 18 with its top at r + 1.05, or at size 10 in the
// upper left corner, ending a quarter unit below the cell's top line (offset mode, NumbersOffset).
TextPlace MonthViewNumberPlace(int column, int row, double width, double height, bool offset);

// Prints text at a place in a colour.
void PrintAt(platform::Surface& picture, const TextPlace& place, const QString& text, platform::Color colour);

// The weekday headings, centred on their columns with their tops at `headingTop`: the first `letters`
// characters of WeekdayAbbrev (all of them when -1), or none when `letters` is 0. With them the column lines from
// `linesTop` to the bottom edge, then the row lines under the heading band and between the weeks, across the whole
// width.
void DrawMonthPage(platform::Surface& picture, int letters, double headingTop, double linesTop);

// The day box of the six- and twelve-month views in cell (column, row).
void DrawDayBox(platform::Surface& picture, int column, int row, platform::Color colour);

// A day box in cell (column, row) with the day number centred on it in textColour.
void PrintBoxedDay(platform::Surface& picture, int column, int row, int day, platform::Color box,
                   platform::Color textColour);
// A day number of the month view in colour: large and centred, or small in the corner with NumbersOffset.
void PrintMonthViewDay(platform::Surface& picture, int column, int row, int day, platform::Color colour);

// "mmmm, yyyy": the caption of a month button.
QString MonthButtonCaption(platform::Date d);

// The main window's view buttons: `pressed` (0 one month, 1 six months, 2 a year) shows its pressed
// picture, the others their idle one; -1 leaves all three idle.
void ShowViewButtons(int pressed);
// The menu items that only the month view can serve, disabled for the six- and twelve-month views.
void DisableMonthOnlyMenus();
// "Velmora Aster: " + text + " Calendar" as the main window's caption.
void SetCalendarCaption(const QString& text);
