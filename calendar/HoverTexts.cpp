#include "calendar/HoverTexts.h"

#include "calendar/CalendarState.h"
#include "calendar/DaySelection.h"
#include "calendar/Frm6Months.h"
#include "calendar/FrmMonth.h"
#include "calendar/FrmYear.h"
#include "markings/MarkingsState.h"
#include "notes/NotesState.h"
#include "reminders/RemindersState.h"
#include "shell/FrmMain.h"

#include <array>
#include <vector>

using namespace platform;

namespace {

constexpr int ProbeCount = 21;
constexpr int CategoryCount = 14;
constexpr int BirthdayCategory = 4;
constexpr int HolidayCategory = 8;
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

// What a hover reads of one year: this year's grids and lists or the next year's.
struct YearData {
    const CellGrid<QString>& dates;
    const CellGrid<bool>& marks;
    const CellGrid<QString>& hoverNotes;
    const CellGrid<bool>& birthdayFlags;
    const std::vector<QString>& birthdayCells;
    const CellGrid<bool>& holidayFlags;
    const std::vector<QString>& holidayCells;
    const std::vector<QString>& holidayNames;
    int holidayCount;
    const CellGrid<bool>& noteFlags;
};

YearData yearData(bool nextYear) {
    if (nextYear)
        return {NextYearsDateHolders,   NextYearsMarks,        NextYearsHoverNotes,   NextYearsBirthdayFlags,
                NextYearsBirthdayCells, NextYearsHolidayFlags, NextYearsHolidayCells, NextYearsHolidayNames,
                NextYearsHolidayCount,  NextYearsNoteFlags};
    return {ThisYearsDateHolders,  ThisYearsMarks, ThisYearsHoverNotes, ThisYearsBirthdayFlags, ThisYearsBirthdayCells,
            ThisYearsHolidayFlags, HolidayCells,   HolidayNames,        HolidayCount,           ThisYearsNoteFlags};
}

// Whether a cell key "MMCCRR" names the cell; a key that is not three two-digit numbers names none.
bool keyNamesCell(const QString& key, int month, int column, int row) {
    const QString k = key.trimmed();
    if (k.size() != 6) return false;
    for (QChar c : k)
        if (!c.isDigit()) return false;
    return k.mid(0, 2).toInt() == month && k.mid(2, 2).toInt() == column && k.mid(4, 2).toInt() == row;
}

void appendBirthdays(QString& text, const YearData& year, int month, int column, int row) {
    const size_t count =
        std::min({size_t(std::max(BirthdayCount, 0)), BirthdayRecords.size(), year.birthdayCells.size()});
    bool first = true;
    for (size_t i = 0; i < count; ++i) {
        if (!keyNamesCell(year.birthdayCells[i], month, column, row)) continue;
        if (!first)
            text += QStringLiteral(", ");
        else if (text == QStringLiteral("Birthday"))
            text += QStringLiteral(": ");
        else if (text.isEmpty())
            text = QStringLiteral("Birthday: ");
        else
            text += QStringLiteral(", Birthday: ");
        text += BirthdayRecords[i].Name;
        first = false;
    }
}

void appendHoliday(QString& text, const YearData& year, int month, int column, int row) {
    const size_t count =
        std::min({size_t(std::max(year.holidayCount, 0)), year.holidayCells.size(), year.holidayNames.size()});
    for (size_t i = 0; i < count; ++i) {
        if (!keyNamesCell(year.holidayCells[i], month, column, row)) continue;
        // Only the first holiday of the day is named.
        if (text.isEmpty())
            text = QStringLiteral("Holiday: ");
        else if (text == QStringLiteral("Holiday"))
            text += QStringLiteral(": ");
        else
            text += QStringLiteral(", Holiday: ");
        text += year.holidayNames[i];
        return;
    }
}

enum class HoveredView { Month, SixMonths, Year };

struct Hover {
    HoveredView view;
    PictureBox& picture;
    int month;     // the month index the picture shows, -1 when it is not known
    bool nextYear; // the picture shows a month after New Year of the six-month view
    float& lastX;
    float& lastY;
};

void showNoFocusOptions(FrmMain& main) {
    for (int i = 0; i < 2; ++i)
        main.imgOpt[i].setPicture(main.imgOptNoFocus[i].Picture());
}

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
    if (NotesFormOpen) return;
    // The toolkit repeats moves at one place; and one place serves all the pictures of a window.
    if (x == h.lastX && y == h.lastY) return;

    FrmMain& main = frmMain();
    const PictureCell cell = CellAtPoint(x, y);
    HoverMonth = int16_t(h.month);
    HoverColumn = float(cell.column);
    HoverRow = float(cell.row);

    main.mnuOptDateAttachHoverText->setEnabled(false);
    h.picture.setToolTipText(QString());
    if (h.view != HoveredView::Month) showNoFocusOptions(main);

    if (h.view == HoveredView::Month && TemplateMode) {
        explainTemplateDay(h.picture, x, y);
        return;
    }

    const YearData year = yearData(h.nextYear);
    const bool onBand = OnHeadingBand(y);
    const bool inGrid = IsGridCell(h.month, cell.column, cell.row);
    const size_t m = size_t(h.month), c = size_t(cell.column), r = size_t(cell.row);

    QString text;
    const int category = ProbeCategory(h.picture, x, y);
    if (category >= 0) {
        text = MarkerNames[size_t(category)];
        main.mnuOptDateAttachHoverText->setEnabled(true);
        // A hover note counts only while its mark does.
        if (!onBand && inGrid && year.marks[m][c][r] && !year.hoverNotes[m][c][r].isEmpty())
            text += QStringLiteral(": ") + year.hoverNotes[m][c][r];
        h.picture.setToolTipText(text);
    }

    if (!onBand && inGrid && !IsEmptyDateCell(year.dates[m][c][r])) {
        main.txtDate->setText(year.dates[m][c][r].trimmed());
        if (!MarkerHidden[BirthdayCategory] && year.birthdayFlags[m][c][r]) {
            appendBirthdays(text, year, h.month, cell.column, cell.row);
            h.picture.setToolTipText(text);
        }
        if (!MarkerHidden[HolidayCategory] && year.holidayFlags[m][c][r]) {
            appendHoliday(text, year, h.month, cell.column, cell.row);
            h.picture.setToolTipText(text);
        }
        if (h.view == HoveredView::SixMonths) {
            main.mnuOptDateQuickMark->setEnabled(!year.marks[m][c][r]);
            main.mnuOptDateClearMark->setEnabled(year.marks[m][c][r]);
        }
        main.imgOpt[1].setPicture(year.noteFlags[m][c][r] ? main.imgOptExists[1].Picture()
                                                          : main.imgOptNoFocus[1].Picture());
    }

    h.lastX = x;
    h.lastY = y;
}

} // namespace

int ProbeCategory(const Surface& picture, float x, float y) {
    const ProbeBand band = readBand(picture, x, y);
    // The lowest category present anywhere in the band wins, wherever it lies.
    for (int i = 0; i < CategoryCount; ++i) {
        const int64_t wanted = int64_t(MarkerColors[size_t(i)] & 0xFFFFFF);
        for (int64_t colour : band)
            if (colour >= 0 && colour == wanted) return i;
    }
    return -1;
}

void FrmMonth::picMonth_MouseMove(int, int, double x, double y) {
    hoverOver({HoveredView::Month, *picMonth, SelectedMonth - 1, false, LastMouseX, LastMouseY}, float(x), float(y));
}

void Frm6Months::picMonth_MouseMove(int index, int, int, double x, double y) {
    // The picture's button names the month shown below it; the hover keeps its choice of year to itself,
    // so the flag a press set stays right for the pressed cell.
    int month = 0;
    int year = 0;
    const bool known = MonthOfViewCaption(cmdView[index].Caption(), month, year);
    hoverOver({HoveredView::SixMonths, picMonth[index], known ? month - 1 : -1, known && year != FirstYearShown,
               LastMouseX, LastMouseY},
              float(x), float(y));
}

void FrmYear::picMonth_MouseMove(int index, int, int, double x, double y) {
    hoverOver({HoveredView::Year, picMonth[index], index, false, LastMouseX, LastMouseY}, float(x), float(y));
}

void Frm6Months::picMain_MouseMove() {
    showNoFocusOptions(frmMain());
}
void FrmYear::picMain_MouseMove() {
    showNoFocusOptions(frmMain());
}
