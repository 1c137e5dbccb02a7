#pragma once

#include "calendar/BirthdayEntry.h"
#include "calendar/CalendarState.h"
#include "calendar/CalendarView.h"
#include "calendar/Holiday.h"
#include "formats/NoteLine.h"
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

// What the views need of the subsystems laid over them (holidays, birthdays, marks, icons, notes), without
// knowing them (the marker table's categories they read in base/MarkerPalette.h): the subsystems fill this registry
// once at start-up (the program's and the tests' alike), and the painters, the press, the hover and the month's lists
// go through it. A subsystem's own state stays with it; the registry holds where it is.

// Whose months an overlay paints: the displayed year's, or the following year's months of a six-month view
// that crosses New Year.
enum class OverlayYear { This, Next };

class FrmMonth;

// One subsystem's days laid over a view after its painter drew the day numbers.
using OverlayPainter = void (*)(CalendarView& view);

// Appends a painter to a year's list; the lists are painted in the order they were filled.
void AddOverlay(OverlayYear year, OverlayPainter painter);
// Runs a year's painters in order on the view.
void PaintOverlays(OverlayYear year, CalendarView& view);

// The lines of both years' marks files and the displayed year's holidays, as the markings keep them.
struct MarkListsSource {
    const std::vector<QString>& MarkLines;
    const std::vector<QString>& NextYearsMarkLines;
    const std::vector<Holiday>& Holidays;
};

// The birthdays, each with its record once read and its cell key in the displayed year.
struct BirthdayListSource {
    const std::vector<BirthdayEntry>& BirthdayRecords;
};

// The notes of both years' stores, and whether the notes editor is open.
struct NoteListsSource {
    const std::vector<NoteRecord>& ThisYearsNotes;
    const std::vector<NoteRecord>& NextYearsNotes;
    const bool& NotesFormOpen;
};

// A text a hover adds for a day of a year's sheet: false when the day has none of it. Those that add
// something set the picture's tooltip to the text so far.
using DayTextSource = std::function<bool(QString& text, bool nextYear, const SheetCell& cell)>;

struct CalendarHooks {
    // The subsystems' lists, each put here once as its subsystem connects.
    std::optional<MarkListsSource> markLists;
    std::optional<BirthdayListSource> birthdays;
    std::optional<NoteListsSource> notes;

    // The first step of every paint: the notes editor, open, asks about a changed note and closes; the paint
    // goes on whatever the answer.
    std::function<void()> unloadNotesEditor;
    // Reads the notes of SelectedDate's year into this year's store and sheet.
    std::function<void()> readThisYearsNotes;
    // Reads the notes of the year after the first one a six-month view shows into next year's store and
    // sheet, once that year's overlays are painted.
    std::function<void()> readNextYearsNotes;
    // Opens the note of the selected day.
    std::function<void()> openNote;
    // The hover's texts of a day, in order.
    std::vector<DayTextSource> dayTexts;

    // The month view's icons: its window loaded and unloaded, the icons of the month shown before cleared,
    // the month's icons file chosen for SelectedDate, the template's icons shown, and whether icon control
    // `i` stands on the picture.
    std::function<void()> monthWindowLoaded;
    std::function<void()> monthWindowUnloaded;
    std::function<void()> clearMonthIcons;
    std::function<void()> chooseMonthIconsFile;
    std::function<void()> showTemplateIcons;
    std::function<bool(int)> iconControlUsed;
    // What lands on the month view (an icon dragged from the palette or moved), and the presses, moves and
    // releases of the icons on it: the markings place and move them.
    std::function<void(FrmMonth& view, double x, double y)> monthDrop;
    std::function<void(FrmMonth& view, int icon, int button)> iconPressed;
    std::function<void(FrmMonth& view, int icon, int button)> iconMoved;
    std::function<void(FrmMonth& view)> iconReleased;

    std::vector<OverlayPainter> thisYearsOverlays;
    std::vector<OverlayPainter> nextYearsOverlays;
};

// The one registry. It is filled once and kept across ResetProgramState, which resets state, not wiring.
inline CalendarHooks theCalendarHooks;
inline CalendarHooks& calendarHooks() {
    return theCalendarHooks;
}

// Shorthands for the sources, which the start-up has filled. One asked for before that throws
// (std::bad_optional_access), which is reported like any other error, and reads nothing.
inline const MarkListsSource& markLists() {
    return calendarHooks().markLists.value();
}
inline const BirthdayListSource& birthdayList() {
    return calendarHooks().birthdays.value();
}
inline const NoteListsSource& noteLists() {
    return calendarHooks().notes.value();
}
