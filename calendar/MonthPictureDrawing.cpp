/*
 * Holds the drawing helpers that the three month views share, all in the pictures' 7 x 6.75 user
 * scale, plus thin relays to the main window's view buttons, menus and caption. The placement
 * functions only compute a top-left corner from a cell and a text extent. PrintAt and the day
 * printers then set the colour and position and print. The day printers reset the fore colour to
 * black, so each later print starts from black.
 */
#include "calendar/MonthPictureDrawing.h"

#include "base/MainWindowPort.h"
#include "base/ShellState.h"

using namespace platform;

namespace {
constexpr int Columns = 7;
constexpr double PageWidth = 7;
constexpr double PageHeight = 6.75;
constexpr double HeadingBand = 0.75;
constexpr int WeekRows = 6;
} // namespace

DayNumberTexts::DayNumberTexts(const Surface& picture) {
    // Index 0 is left empty, so day numbers index both arrays directly. The height is measured on
    // "1" and serves every number.
    for (int day = 1; day <= 31; ++day) {
        texts_[size_t(day)] = QString::number(day);
        widths_[size_t(day)] = picture.textWidth(texts_[size_t(day)]);
    }
    height_ = picture.textHeight(texts_[1]);
}

TextPlace MultiMonthNumberPlace(int column, int row, double width, double height, bool inCorner) {
    // The corner place keeps the left edge 0.05 in and raises the text by half its height. The
    // centred case, for column 2 and width 0.3, gives left 2.35 and top row + 1.
    if (inCorner) return {column + 0.05, row + 1 - height / 2};
    return {column + 0.5 - width / 2, row + 1.0};
}

TextPlace MonthViewNumberPlace(int column, int row, double width, double height, bool offset) {
    // With a height of 0.25, the top is row + 0.75, on the cell's top line, and the text ends at
    // row + 1.
    if (offset) return {column + 0.05, row + 1 - height};
    return {column + 0.5 - width / 2, row + 1.05};
}

void PrintAt(Surface& picture, const TextPlace& place, const QString& text, Color colour) {
    picture.setForeColor(colour);
    picture.setCurrentX(place.left);
    picture.setCurrentY(place.top);
    picture.print(text);
}

void DrawMonthPage(Surface& picture, int letters, double headingTop, double linesTop) {
    for (int c = 0; c < Columns; ++c) {
        if (letters != 0) {
            const QString& name = WeekdayAbbrev[size_t(c)];
            // With letters 1, "SUN" gives "S". A negative count keeps the whole name.
            const QString heading = letters < 0 ? name : name.left(letters);
            PrintAt(picture, {c + 0.5 - picture.textWidth(heading) / 2, headingTop}, heading, colors::Black);
        }
        // Skips c = 0 because the left edge needs no line.
        if (c > 0) picture.line(c, linesTop, c, PageHeight, colors::Black);
    }
    // Six lines, at y = 0.75, 1.75 and so on up to 5.75.
    for (int r = 0; r < WeekRows; ++r)
        picture.line(0, HeadingBand + r, PageWidth, HeadingBand + r, colors::Black);
}

void DrawDayBox(Surface& picture, int column, int row, Color colour) {
    // Fills the box from column + 0.1 to column + 0.9 and from row + 0.85 to row + 1.65, inside
    // the cell's span of row + 0.75 to row + 1.75.
    picture.box(column + 0.1, row + 0.85, column + 0.9, row + 1.65, colour, true);
}

void PrintBoxedDay(Surface& picture, int column, int row, int day, Color box, Color textColour) {
    DrawDayBox(picture, column, row, box);
    const QString text = QString::number(day);
    // Centred on the box even where the painter puts the numbers in the corner.
    PrintAt(picture, MultiMonthNumberPlace(column, row, picture.textWidth(text), 0, false), text, textColour);
    picture.setForeColor(colors::Black);
}

void PrintMonthViewDay(Surface& picture, int column, int row, int day, Color colour) {
    picture.setFontName(QStringLiteral("MS Sans Serif"));
    picture.setFontBold(true);
    // Size 10 goes with the corner place and size 18 with the centred one, so the number's extent
    // is measured after the size is set.
    picture.setFontSize(NumbersOffset ? 10 : 18);
    const QString text = QString::number(day);
    PrintAt(picture,
            MonthViewNumberPlace(column, row, picture.textWidth(text), picture.textHeight(text), NumbersOffset), text,
            colour);
    picture.setForeColor(colors::Black);
}

QString MonthButtonCaption(Date d) {
    return formatDate(d, QStringLiteral("mmmm, yyyy"));
}

void ShowViewButtons(int pressed) {
    mainWindow().showViewButtons(pressed);
}

void DisableMonthOnlyMenus() {
    mainWindow().disableMonthCommands();
}

void SetCalendarCaption(const QString& text) {
    mainWindow().showCaption(QStringLiteral("Velmora Aster: ") + text + QStringLiteral(" Calendar"));
}
