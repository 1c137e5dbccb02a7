#include "markings/DayOverlay.h"

#include "base/ShellState.h"
#include "calendar/CalendarState.h"
#include "calendar/Frm6Months.h"
#include "calendar/FrmMonth.h"
#include "calendar/FrmYear.h"
#include "calendar/MonthPictureDrawing.h"
#include "markings/MarkingsState.h"

using namespace platform;

std::vector<PictureBox*> SixMonthPicturesOf(int year, int month) {
    std::vector<PictureBox*> found;
    Frm6Months* f = frm6MonthsIfLoaded();
    if (!f) return found;
    const QString tag = QString::number(year) + QStringLiteral("%1").arg(month, 2, 10, QChar('0'));
    for (int i = 0; i < 6; ++i) {
        if (!f->picMonth.exists(i)) continue;
        PictureBox& p = f->picMonth[i];
        if (p.Tag.startsWith(tag)) found.push_back(&p);
    }
    return found;
}

void PrintBoxedDay(PictureBox& picture, int column, int row, int day, Color box, Color textColour) {
    DrawDayBox(picture, column, row, box);
    const QString text = QString::number(day);
    // Centred on the box even where the painter puts the numbers in the corner.
    PrintAt(picture, MultiMonthNumberPlace(column, row, picture.textWidth(text), 0, false), text, textColour);
    picture.setForeColor(colors::Black);
}

void PrintMonthViewDay(PictureBox& picture, int column, int row, int day, Color colour) {
    picture.setFontName(QStringLiteral("MS Sans Serif"));
    picture.setFontBold(true);
    picture.setFontSize(NumbersOffset ? 10 : 18);
    const QString text = QString::number(day);
    PrintAt(picture,
            MonthViewNumberPlace(column, row, picture.textWidth(text), picture.textHeight(text), NumbersOffset), text,
            colour);
    picture.setForeColor(colors::Black);
}

void PaintDayOverlay(int view, int year, int monthIndex, int column, int row, int day, Color colour) {
    if (view == 1) {
        // The template shows January in the selected month's cells: nothing of the month belongs there.
        if (TemplateMode || monthIndex + 1 != SelectedMonth) return;
        if (FrmMonth* f = frmMonthIfLoaded()) PrintMonthViewDay(*f->picMonth, column, row, day, colour);
        return;
    }
    if (view != 6 && view != 12) return;
    if (colour == 0) {
        colour = colors::White;
        TextColor = colors::Black;
    }
    if (view == 6) {
        for (PictureBox* p : SixMonthPicturesOf(year, monthIndex + 1)) PrintBoxedDay(*p, column, row, day, colour, TextColor);
        return;
    }
    if (FrmYear* f = frmYearIfLoaded()) PrintBoxedDay(f->picMonth[monthIndex], column, row, day, colour, TextColor);
}
