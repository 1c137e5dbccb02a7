#include "calendar/HoverTexts.h"

#include "base/MainWindowPort.h"
#include "base/MarkerPalette.h"
#include "calendar/CalendarState.h"
#include "calendar/CalendarView.h"
#include "calendar/DaySelection.h"
#include "calendar/Frm6Months.h"
#include "calendar/FrmMonth.h"
#include "calendar/FrmYear.h"
#include "calendar/Overlays.h"

#include <array>
#include <vector>

using namespace platform;

namespace {

constexpr int ProbeCount = 21;
constexpr int64_t TemplateRed = 0x0000FF;
constexpr int64_t TemplateGrey = 0xC0C0C0;

using ProbeBand = std::array<int64_t, ProbeCount>;

// The colours painted along the band at the mouse's height, left to right. The positions step from -0.2
// by 0.02 in single precision, so the last one lies just short of +0.2.
ProbeBand readBand(const Surface& picture, float x, float y) {
    ProbeBand band{};
    float offset = -0.2f;
    for (int k = 0; k < ProbeCount; ++k) {
        const float position = x + offset;
        band[size_t(k)] = picture.point(double(position), double(y));
        offset += 0.02f;
    }
    return band;
}

struct Hover {
    const CalendarView& view;
    PictureBox& picture;
    int month;     // the month index the picture shows, -1 when it is not known
    bool nextYear; // the picture shows a month after New Year of the six-month view
    float& lastX;
    float& lastY;
};

// The template's two special day colours, explained.
void explainTemplateDay(PictureBox& picture, float x, float y) {
    for (int64_t colour : readBand(picture, x, y)) {
        if (colour == TemplateRed) {
            picture.setToolTipText(QStringLiteral("31 signifies the last day of any month."));
            return;
        }
        if (colour == TemplateGrey) {
            picture.setToolTipText(QStringLiteral("Icons cannot be saved to this day."));
            return;
        }
    }
}

void hoverOver(const Hover& h, float x, float y) {
    if (noteLists().NotesFormOpen) return;
    // The toolkit repeats moves at one place; and one place serves all the pictures of a window.
    if (x == h.lastX && y == h.lastY) return;

    MainWindowPort& main = mainWindow();
    const PictureCell cell = CellAtPoint(x, y);
    HoverMonth = int16_t(h.month);
    HoverColumn = float(cell.column);
    HoverRow = float(cell.row);

    main.enableHoverTextCommand(false);
    h.picture.setToolTipText(QString());
    if (h.view.hoverShowsIdleOptions()) main.showIdleOptions();

    if (h.view.showsTemplate()) {
        explainTemplateDay(h.picture, x, y);
        return;
    }

    const YearSheet& year = SheetOf(h.nextYear);
    const bool onBand = OnHeadingBand(y);
    const bool inGrid = IsGridCell(h.month, cell.column, cell.row);
    const size_t m = size_t(h.month), c = size_t(cell.column), r = size_t(cell.row);

    QString text;
    const int category = ProbeCategory(h.picture, x, y);
    if (category >= 0) {
        text = MarkerNames[size_t(category)];
        main.enableHoverTextCommand(true);
        // A hover note counts only while its mark does.
        if (!onBand && inGrid && year.marks[m][c][r] && !year.hoverNotes[m][c][r].isEmpty())
            text += QStringLiteral(": ") + year.hoverNotes[m][c][r];
        h.picture.setToolTipText(text);
    }

    if (!onBand && inGrid && !IsEmptyDateCell(year.dates[m][c][r])) {
        main.setDateText(year.dates[m][c][r].trimmed());
        // The birthdays, then the first holiday, as their subsystems name them.
        for (const DayTextSource& dayText : calendarHooks().dayTexts)
            if (dayText(text, h.nextYear, SheetCell{h.month, cell.column, cell.row})) h.picture.setToolTipText(text);
        if (h.view.hoverSetsMarkCommands()) main.enableMarkCommands(year.marks[m][c][r]);
        main.showNoteExists(year.noteFlags[m][c][r]);
    }

    h.lastX = x;
    h.lastY = y;
}

} // namespace

int ProbeCategory(const Surface& picture, float x, float y) {
    const ProbeBand band = readBand(picture, x, y);
    // The lowest category present anywhere in the band wins, wherever it lies. The colours are taken once, as
    // the probe runs at every move of the pointer.
    std::array<int64_t, MarkerSlotCount> wanted;
    for (size_t i = 0; i < wanted.size(); ++i)
        wanted[i] = int64_t(MarkerColors[i] & 0xFFFFFF);
    for (int i = 0; i < MarkerSlotCount; ++i)
        for (int64_t colour : band)
            if (colour >= 0 && colour == wanted[size_t(i)]) return i;
    return -1;
}

void FrmMonth::picMonth_MouseMove(int, int, double x, double y) {
    hoverOver({monthView(), *picMonth, SelectedMonth - 1, false, LastMouseX, LastMouseY}, float(x), float(y));
}

void Frm6Months::picMonth_MouseMove(int index, int, int, double x, double y) {
    // The picture's button names the month shown below it; the hover keeps its choice of year to itself,
    // so the flag a press set stays right for the pressed cell.
    int month = 0;
    int year = 0;
    const bool known = MonthOfViewCaption(cmdView[index].Caption(), month, year);
    hoverOver({sixMonthView(), picMonth[index], known ? month - 1 : -1, known && year != FirstYearShown, LastMouseX,
               LastMouseY},
              float(x), float(y));
}

void FrmYear::picMonth_MouseMove(int index, int, int, double x, double y) {
    hoverOver({yearView(), picMonth[index], index, false, LastMouseX, LastMouseY}, float(x), float(y));
}

void Frm6Months::picMain_MouseMove() {
    mainWindow().showIdleOptions();
}
void FrmYear::picMain_MouseMove() {
    mainWindow().showIdleOptions();
}
