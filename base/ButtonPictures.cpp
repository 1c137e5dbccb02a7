#include "base/ButtonPictures.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace ButtonPictures {

namespace {
constexpr int Size = 20;

// A picture of width x height pixels for the ratio; a painter on it draws in the picture's pixels.
QPixmap canvas(int width, int height, double ratio) {
    QPixmap pm(int(std::ceil(width * ratio)), int(std::ceil(height * ratio)));
    pm.setDevicePixelRatio(ratio);
    return pm;
}

// The pens of one pixel, which cover at any ratio the pixels they cover at a ratio of one. There Qt puts such a
// pen on the pixel to the right of and below its point and joins nothing; above one it centres the pen on the
// point and bevels its corners, so the painter is moved half a pixel while this lasts, and corners are
// mitred. Fills and text are drawn outside it, where they fall the same at any ratio.
class OnePixelPens {
public:
    explicit OnePixelPens(QPainter& p) : p_(p) {
        p_.save();
        if (p_.device()->devicePixelRatioF() > 1) p_.translate(0.5, 0.5);
    }
    ~OnePixelPens() { p_.restore(); }
    OnePixelPens(const OnePixelPens&) = delete;
    OnePixelPens& operator=(const OnePixelPens&) = delete;
    void use(const QColor& colour) { p_.setPen(QPen(colour, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin)); }

private:
    QPainter& p_;
};

// A button face: flat when normal, lit and raised under the mouse, sunk when it is the current view.
void face(QPainter& p, State state) {
    QColor base = state == State::Pressed  ? QColor(170, 190, 215)
                  : state == State::Raised ? QColor(250, 250, 235)
                                           : QColor(225, 225, 225);
    p.fillRect(0, 0, Size, Size, base);
    QColor light = Qt::white, dark = QColor(110, 110, 110);
    if (state == State::Pressed) std::swap(light, dark);
    if (state == State::Normal) light = dark = QColor(160, 160, 160);
    OnePixelPens pens(p);
    pens.use(light);
    p.drawLine(0, 0, Size - 1, 0);
    p.drawLine(0, 0, 0, Size - 1);
    pens.use(dark);
    p.drawLine(Size - 1, 0, Size - 1, Size - 1);
    p.drawLine(0, Size - 1, Size - 1, Size - 1);
}

QPixmap blank(double ratio) {
    QPixmap pm = canvas(Size, Size, ratio);
    pm.fill(Qt::transparent);
    return pm;
}
} // namespace

QPixmap viewButton(int index, State state, double ratio) {
    QPixmap pm = blank(ratio);
    QPainter p(&pm);
    face(p, state);
    // A small calendar page with the number of months it shows.
    p.fillRect(3, 4, 14, 13, Qt::white);
    p.fillRect(3, 4, 14, 3, QColor(200, 40, 40));
    {
        OnePixelPens pens(p);
        pens.use(QColor(60, 60, 60));
        p.drawRect(3, 4, 13, 12);
    }
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(index == 2 ? 8 : 9);
    f.setBold(true);
    f.setStyleStrategy(QFont::NoAntialias);
    p.setFont(f);
    p.setPen(Qt::black);
    static const char* labels[] = {"1", "6", "12"};
    p.drawText(QRect(3, 7, 14, 10), Qt::AlignCenter, QString::fromLatin1(labels[index % 3]));
    return pm;
}

QPixmap actionButton(int index, State state, bool noteExists, double ratio) {
    QPixmap pm = blank(ratio);
    QPainter p(&pm);
    face(p, state);
    if (index == 0) {
        // An arrow pointing at a date.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 120, 40));
        QPolygon arrow({QPoint(4, 8), QPoint(10, 8), QPoint(10, 4), QPoint(16, 10), QPoint(10, 16), QPoint(10, 12),
                        QPoint(4, 12)});
        p.drawPolygon(arrow);
    } else {
        // A note page; yellow with lines written on it when the day under the mouse has a note.
        OnePixelPens pens(p);
        pens.use(QColor(60, 60, 60));
        p.setBrush(noteExists ? QColor(255, 230, 80) : Qt::white);
        p.drawRect(5, 3, 10, 14);
        pens.use(noteExists ? QColor(200, 40, 40) : QColor(150, 150, 150));
        for (int y = 6; y <= 14; y += 3)
            p.drawLine(7, y, 13, y);
    }
    return pm;
}

QPixmap alertIndicator(bool pending, double ratio) {
    QPixmap pm = canvas(18, 18, ratio);
    pm.fill(pending ? QColor(255, 240, 120) : QColor(235, 235, 235));
    QPainter p(&pm);
    OnePixelPens pens(p);
    // A bell: grey and quiet, or gold with a red clapper.
    pens.use(QColor(70, 70, 70));
    p.setBrush(pending ? QColor(230, 170, 0) : QColor(190, 190, 190));
    QPainterPath bell;
    bell.moveTo(4, 13);
    bell.cubicTo(5, 11, 5, 4, 9, 4);
    bell.cubicTo(13, 4, 13, 11, 14, 13);
    bell.closeSubpath();
    p.drawPath(bell);
    p.setBrush(pending ? QColor(220, 30, 30) : QColor(120, 120, 120));
    p.drawEllipse(QPoint(9, 14), 2, 2);
    return pm;
}

QPixmap birthdayIndicator(bool pending, double ratio) {
    QPixmap pm = canvas(18, 18, ratio);
    pm.fill(pending ? QColor(255, 220, 235) : QColor(235, 235, 235));
    QPainter p(&pm);
    OnePixelPens pens(p);
    // A cake: grey without candles lit, pink with lit candles.
    pens.use(QColor(70, 70, 70));
    p.setBrush(pending ? QColor(240, 120, 170) : QColor(190, 190, 190));
    p.drawRect(3, 9, 12, 6);
    p.setBrush(pending ? QColor(255, 255, 255) : QColor(215, 215, 215));
    p.drawRect(3, 9, 12, 2);
    pens.use(QColor(60, 60, 200));
    p.drawLine(6, 5, 6, 8);
    p.drawLine(9, 5, 9, 8);
    p.drawLine(12, 5, 12, 8);
    if (pending) {
        pens.use(QColor(255, 140, 0));
        p.drawPoint(6, 4);
        p.drawPoint(9, 4);
        p.drawPoint(12, 4);
    }
    return pm;
}

QPixmap checkBox(bool ticked, double ratio) {
    QPixmap pm = canvas(17, 17, ratio);
    pm.fill(Qt::white);
    QPainter p(&pm);
    {
        OnePixelPens pens(p);
        pens.use(QColor(80, 80, 80));
        p.drawRect(0, 0, 16, 16);
    }
    if (ticked) {
        // A pen two pixels wide is centred on its points at every ratio.
        QPen pen(QColor(0, 130, 0));
        pen.setWidth(2);
        p.setPen(pen);
        p.drawLine(3, 8, 7, 12);
        p.drawLine(7, 12, 13, 4);
    }
    return pm;
}

QPixmap helpButton(double ratio) {
    QPixmap pm = canvas(18, 18, ratio);
    pm.fill(QColor(220, 235, 255));
    QPainter p(&pm);
    {
        OnePixelPens pens(p);
        pens.use(QColor(40, 80, 160));
        p.drawRect(0, 0, 17, 17);
    }
    p.setPen(QColor(40, 80, 160));
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(14);
    f.setBold(true);
    f.setStyleStrategy(QFont::NoAntialias);
    p.setFont(f);
    p.drawText(QRect(0, 0, 18, 18), Qt::AlignCenter, QStringLiteral("?"));
    return pm;
}

} // namespace ButtonPictures
