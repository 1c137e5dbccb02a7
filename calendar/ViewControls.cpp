/*
 * Builds the controls the view windows share: the Prev/Next strip, whose two buttons sit in a
 * picture box and share one bold font, and a month picture's font and user scale.
 */
#include "calendar/ViewControls.h"

using namespace platform;

NavStrip MakeNavStrip(QWidget* parent, double left, double top) {
    NavStrip s;
    s.picNav = new PictureBox(parent, QStringLiteral("picNav"));
    s.picNav->Move(left, top, 1695, 375);
    s.picNav->setBackColor(colors::ButtonFace);
    s.cmdPrev = new CommandButton(s.picNav->widget(), QStringLiteral("cmdPrev"), QStringLiteral("< Prev."));
    s.cmdNext = new CommandButton(s.picNav->widget(), QStringLiteral("cmdNext"), QStringLiteral("Next >"));
    s.cmdPrev->Move(0, 0, 855, 285);
    // Both buttons are 855 wide and Next starts at 840, so the pair spans 1695, the strip's width.
    s.cmdNext->Move(840, 0, 855, 285);
    s.cmdPrev->setToolTipText(QStringLiteral("Shortcut = Left Key"));
    s.cmdNext->setToolTipText(QStringLiteral("Shortcut = Right Key"));
    for (CommandButton* b : {s.cmdPrev, s.cmdNext}) {
        b->setFontName(QStringLiteral("MS Sans Serif"));
        b->setFontSize(8.25);
        b->setFontBold(true);
    }
    return s;
}

void SetUpMonthPicture(PictureBox& picture) {
    picture.setFontName(QStringLiteral("MS Sans Serif"));
    picture.setFontSize(8.25);
    picture.setFontBold(true);
    // The picture is seven units across, one per weekday column, which matches the painters' lines
    // from 0 to 7.
    picture.scale(0, 0, 7, 6.75);
}
