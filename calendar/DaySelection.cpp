#include "calendar/DaySelection.h"

#include "base/MainWindowPort.h"
#include "calendar/CalendarState.h"
#include "calendar/CalendarView.h"
#include "calendar/DateGrid.h"
#include "calendar/Frm6Months.h"
#include "calendar/FrmMonth.h"
#include "calendar/FrmYear.h"
#include "calendar/MonthSummaries.h"
#include "calendar/Overlays.h"
#include "platform/core/RuntimeError.h"
#include "platform/forms/Menu.h"

#include <cmath>

using namespace platform;

namespace {

// The nearest whole number, a half going to the even neighbour.
int nearestWhole(float v) {
    return int(std::nearbyint(v));
}

// A press on a month picture whose month index is known (or not, when a six-month button names none).
// Column and row come from the point; the grids are this year's or, for a month after New Year in the
// six-month view, next year's.
void pressOnPicture(const CalendarView& view, bool monthKnown, bool nextYearsGrids, int button, float x, float y) {
    const PictureCell cell = CellAtPoint(x, y);
    CurrentCellColumn = float(cell.column);
    CurrentCellRow = float(cell.row);

    MainWindowPort& main = mainWindow();
    if (OnHeadingBand(y)) {
        SelectedDateText.clear();
        SelectedDayText.clear();
        if (view.clearsDateOnHeadingBand()) main.setDateText(QString());
        return;
    }

    const CellGrid<QString>& dates = nextYearsGrids ? NextYearsDateHolders : ThisYearsDateHolders;
    const CellGrid<bool>& marks = nextYearsGrids ? NextYearsMarks : ThisYearsMarks;
    const int month = CurrentCellMonth;
    // A cell outside the grid (a picture whose month is unknown) holds no day.
    const bool inGrid = monthKnown && IsGridCell(month, cell.column, cell.row);
    const QString cellText = inGrid ? dates[size_t(month)][size_t(cell.column)][size_t(cell.row)] : QString();
    SelectedDateText = (!inGrid || IsEmptyDateCell(cellText)) ? QString() : cellText.trimmed();

    // The box's change handler records the day in PointedCellDate.
    main.setDateText(SelectedDateText);
    if (SelectedDateText.isEmpty()) {
        SelectedDayText.clear();
        main.setDateText(QString());
        return;
    }
    SelectedDayText = SelectedDateText.left(2);

    const bool marked = marks[size_t(month)][size_t(cell.column)][size_t(cell.row)];
    main.enableMarkCommands(marked);

    // Each step of a press that fails is skipped and the press goes on: what the step sets keeps its previous
    // value, and the later steps work from that.
    platform::resumeNext([&] { SelectedDate = CellTextDate(SelectedDateText, nextYearsGrids); });
    TaskListDate = SelectedDate;
    if (view.pressTakesDateParts()) {
        SelectedDay = int16_t(platform::day(SelectedDate));
        SelectedMonth = int16_t(platform::month(SelectedDate));
        SelectedYear = int16_t(platform::year(SelectedDate));
    }
    platform::resumeNext([] { ShowDateInCombos(); });
    platform::resumeNext([] { ListMonthTasks(); });

    if (button != mouse::Right) return;
    // An icon's own right-click enables the item; a day's menu has no icon to remove.
    if (view.hasIcons()) main.enableRemoveIcon(false);
    main.popUpDateMenu();
}

// The double-click of every view: it opens the note of the day last pressed or pointed at, provided the
// date selector still shows that day. The pointer's place plays no part.
void doubleClickOnPicture() {
    // A selector that names no day is told and changes nothing.
    if (!mainWindow().readSelectorDate()) return;
    if (SelectedDate != PointedCellDate) return;
    SetDateVariables();
    calendarHooks().openNote();
}

} // namespace

PictureCell CellAtPoint(float x, float y) {
    return {nearestWhole(x - 0.5f), nearestWhole(y - 1.25f)};
}

bool OnHeadingBand(float y) {
    return y <= 0.75f;
}

bool IsEmptyDateCell(const QString& cell) {
    return cell.isEmpty() || cell.at(0) == QChar(0);
}

bool MonthOfViewCaption(const QString& caption, int& month, int& year) {
    const qsizetype comma = caption.indexOf(QChar(','));
    if (comma < 0) return false;
    const QString name = caption.left(comma).trimmed();
    const QString yearText = caption.mid(comma + 1).trimmed();
    bool isNumber = false;
    const int y = yearText.toInt(&isNumber);
    if (!isNumber || yearText.size() != 4) return false;
    for (int m = 1; m <= 12; ++m) {
        if (name.compare(monthName(m), Qt::CaseInsensitive) == 0) {
            month = m;
            year = y;
            return true;
        }
    }
    return false;
}

Date CellTextDate(const QString& text, bool nextYearsGrid) {
    // The grids are filled for the year the painter derived; before any paint that is FirstOfYear's.
    const int thisYear = ThisYear > 0 ? ThisYear : platform::year(FirstOfYear);
    const int gridYear = nextYearsGrid ? (NextYear > 0 ? NextYear : thisYear + 1) : thisYear;
    return cDateInYear(text, gridYear);
}

void FrmMonth::picMonth_MouseDown(int button, int, double x, double y) {
    // The month the painter shows is the selected date's, also while the template is shown.
    CurrentCellMonth = int16_t(SelectedMonth - 1);
    pressOnPicture(monthView(), true, false, button, float(x), float(y));
}

void Frm6Months::picMonth_MouseDown(int index, int button, int, double x, double y) {
    ClickedPicture = int16_t(index);
    int month = 0;
    int year = 0;
    const bool monthKnown = MonthOfViewCaption(cmdView[index].Caption(), month, year);
    if (monthKnown) {
        CurrentCellMonth = int16_t(month - 1);
        NextYearClicked = year == FirstYearShown ? 0 : 1;
    }
    pressOnPicture(sixMonthView(), monthKnown, NextYearClicked == 1, button, float(x), float(y));
}

void FrmYear::picMonth_MouseDown(int index, int button, int, double x, double y) {
    CurrentCellMonth = int16_t(index);
    pressOnPicture(yearView(), true, false, button, float(x), float(y));
}

void FrmMonth::picMonth_DblClick() {
    doubleClickOnPicture();
}
void Frm6Months::picMonth_DblClick(int) {
    doubleClickOnPicture();
}
void FrmYear::picMonth_DblClick(int) {
    doubleClickOnPicture();
}
