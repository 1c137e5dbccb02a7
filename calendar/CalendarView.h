#pragma once

#include "platform/forms/PictureBox.h"
#include <array>
#include <vector>

// What the three view windows (one month, six months, a year) are to the rest of the program: one interface,
// so that a command, a painter or an overlay asks the view in hand instead of testing which view it is. Each
// window's file implements it; the object exists while its window is not loaded, and only the calls that say
// so load the window.
class CalendarView {
public:
    virtual ~CalendarView() = default;

    // How many months the view shows: 1, 6 or 12, which is also the number CurrentView keeps for it.
    virtual int months() const = 0;
    // Its button among the main window's three view pictures: 0, 1 or 2.
    virtual int buttonIndex() const = 0;
    // Paints the view in full, loading and showing its window.
    virtual void paint() = 0;
    // Whether its window is open, as its load and unload keep it.
    virtual bool isOpen() const = 0;
    // Unloads its window when it is loaded.
    virtual void close() = 0;

    // Month picture `index` (0 for the month view), loading the window.
    virtual platform::PictureBox& picture(int index) = 0;
    // The pictures that show month `monthIndex` (0-11) of `year`, while the window is loaded. The month view's
    // picture shows the selected month, the year view's picture `monthIndex` of whatever year it shows.
    virtual std::vector<platform::PictureBox*> picturesOf(int year, int monthIndex) = 0;
    // The picture that holds the current cell (CurrentCellMonth, or the pressed picture), while loaded.
    virtual platform::PictureBox* currentCellPicture() = 0;
    // Whether the current cell lies in the following year's grids (a press past New Year).
    virtual bool currentCellInNextYear() const { return false; }
    // Paints one marked day over what the painter drew: in the month view the day number itself takes the
    // colour (never over the template, only in the shown month); in the others a box in `colour` carries the
    // number in `textColour`.
    virtual void paintDay(int year, int monthIndex, int column, int row, int day, platform::Color colour,
                          platform::Color textColour) = 0;

    // A marked day is a box with its number on it (six and twelve months), or the number itself in colour.
    virtual bool boxesDays() const { return true; }
    // The view shows the month template instead of a month.
    virtual bool showsTemplate() const { return false; }
    // The view carries month icons (and the palette, and their save question).
    virtual bool hasIcons() const { return false; }
    // The view draws its day numbers in the corner while NumbersOffset is on.
    virtual bool showsNumbersOffset() const { return false; }
    // Lists the month's day messages, where the view has a list for them.
    virtual void listMessages() {}

    // How a press and a hover on a picture behave. The year view takes a press on the heading band as a
    // press on no day; the six-month view may show another year than the selector's, so a press takes the
    // pressed date's parts, and a hover sets the mark commands for the day under the pointer; the pictures of
    // several months light the option pictures' idle faces as the pointer moves over them.
    virtual bool clearsDateOnHeadingBand() const { return false; }
    virtual bool pressTakesDateParts() const { return false; }
    virtual bool hoverSetsMarkCommands() const { return false; }
    virtual bool hoverShowsIdleOptions() const { return true; }
};

// The three views, in the order of the main window's view buttons.
const std::array<CalendarView*, 3>& allViews();
// The view that shows `months` months (1, 6 or 12); none for any other number.
CalendarView* viewFor(int months);
// The view that painted last (CurrentView); none before the first paint.
CalendarView* currentView();

// Paints a view: 1, 6 or 12 months.
void PaintView(int view);
// Paints the open view again (CurrentView); nothing before the first paint.
void RepaintCurrentView();
