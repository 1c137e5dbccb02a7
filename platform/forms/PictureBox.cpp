#include "platform/forms/PictureBox.h"
#include "platform/forms/ImageSurface.h"
#include "platform/forms/PixelFrame.h"
#include "platform/forms/QtColor.h"
#include "platform/forms/Screen.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QResizeEvent>

namespace platform {

class PictureBox::Widget : public QWidget {
public:
    explicit Widget(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        // A picture takes the focus when clicked, so the keys that follow go to its window.
        setFocusPolicy(Qt::ClickFocus);
    }
    // Cleared by itself when the box goes; the box never reaches into a widget that is being destroyed.
    QPointer<PictureBox> owner;

protected:
    void paintEvent(QPaintEvent*) override {
        if (!owner) return;
        owner->ensureSize();
        QPainter p(this);
        const int edge = owner->border_ ? 1 : 0;
        if (owner->picture_.isNull()) {
            // A drawing of one colour all over is painted as that colour, without an image made for it.
            if (const auto blank = owner->surface_->blankColour())
                p.fillRect(rect(), toQColor(*blank));
            else
                p.drawImage(0, 0, owner->surface_->image());
        } else {
            p.fillRect(rect(), toQColor(owner->surface_->backColor()));
            p.drawPixmap(edge, edge, owner->picture_);
        }
        if (edge) {
            fillPixelFrame(p, rect(), Qt::black);
        }
    }
    void resizeEvent(QResizeEvent* e) override {
        QWidget::resizeEvent(e);
        if (owner) owner->ensureSize();
    }
};

PictureBox::PictureBox(QWidget* parent, const QString& name) : Control(new Widget(parent), name) {
    static_cast<Widget*>(widget())->owner = this;
    // The drawing starts as one pixel and grows to the control at its first use: a new child widget's
    // default size would cost an image that many small pictures (the month's icons) never draw on.
    surface_ = std::make_unique<ImageSurface>(1, 1, twipsPerPixelX(), widget()->devicePixelRatioF());
}

// The box dies with its widget, while the widget is already half destroyed: nothing here may touch it.
PictureBox::~PictureBox() = default;

// The drawing grows with the control and keeps what was drawn; a smaller control shows part of it. A
// hidden control gets its resize events only when shown, so every drawing call makes sure of the size too.
// It is made for the screen the control is on, and follows it to a screen of another device pixel ratio.
void PictureBox::ensureSize() const {
    const double ratio = widget()->devicePixelRatioF();
    if (ratio != surface_->devicePixelRatio()) surface_->setDevicePixelRatio(ratio);
    const int w = std::max(surface_->widthPx(), widget()->width());
    const int h = std::max(surface_->heightPx(), widget()->height());
    if (w != surface_->widthPx() || h != surface_->heightPx()) surface_->resize(w, h);
}

void PictureBox::setAlign(Align a) {
    align_ = a;
    widget()->setProperty("vaAlign", int(a));
    if (widget()->parentWidget()) {
        QResizeEvent e(widget()->parentWidget()->size(), widget()->parentWidget()->size());
        QCoreApplication::sendEvent(widget()->parentWidget(), &e);
    }
}

void PictureBox::scale(double left, double top, double right, double bottom) {
    // The scale spans the control as it is now, as the painters expect.
    int w = std::max(1, widget()->width());
    int h = std::max(1, widget()->height());
    if (surface_->widthPx() != w || surface_->heightPx() != h) surface_->resize(w, h);
    scaled_ = true;
    surface_->scale(left, top, right, bottom);
}

void PictureBox::resetScale() {
    scaled_ = false;
    surface_->resetScale();
}

double PictureBox::scaleWidth() const {
    return surface_->scaleWidth();
}
double PictureBox::scaleHeight() const {
    return surface_->scaleHeight();
}
double PictureBox::currentX() const {
    return surface_->currentX();
}
double PictureBox::currentY() const {
    return surface_->currentY();
}
void PictureBox::setCurrentX(double x) {
    surface_->setCurrentX(x);
}
void PictureBox::setCurrentY(double y) {
    surface_->setCurrentY(y);
}
void PictureBox::setFontName(const QString& name) {
    surface_->setFontName(name);
}
void PictureBox::setFontSize(double points) {
    surface_->setFontSize(points);
}
void PictureBox::setFontBold(bool bold) {
    surface_->setFontBold(bold);
}
QString PictureBox::fontName() const {
    return surface_->fontName();
}
double PictureBox::fontSize() const {
    return surface_->fontSize();
}
bool PictureBox::fontBold() const {
    return surface_->fontBold();
}
void PictureBox::setForeColor(Color c) {
    surface_->setForeColor(c);
}
Color PictureBox::foreColor() const {
    return surface_->foreColor();
}

void PictureBox::print(const QString& text) {
    ensureSize();
    surface_->print(text);
    widget()->update();
}

void PictureBox::newLine() {
    surface_->newLine();
}
double PictureBox::textWidth(const QString& text) const {
    ensureSize();
    return surface_->textWidth(text);
}
double PictureBox::textHeight(const QString& text) const {
    ensureSize();
    return surface_->textHeight(text);
}

void PictureBox::line(double x1, double y1, double x2, double y2, Color c) {
    ensureSize();
    surface_->line(x1, y1, x2, y2, c);
    widget()->update();
}

void PictureBox::box(double x1, double y1, double x2, double y2, Color c, bool filled) {
    ensureSize();
    surface_->box(x1, y1, x2, y2, c, filled);
    widget()->update();
}

void PictureBox::cls() {
    ensureSize();
    surface_->cls();
    widget()->update();
}

int64_t PictureBox::point(double x, double y) const {
    ensureSize();
    return surface_->point(x, y);
}

void PictureBox::setBackColor(Color c) {
    // A new back colour clears the drawing, as it always has.
    ensureSize();
    surface_->setBackColor(c);
    surface_->cls();
    Control::setBackColor(c);
    widget()->update();
}

QPointF PictureBox::toEventUnits(QPointF px) const {
    if (!scaled_) return Control::toEventUnits(px);
    return {surface_->scaleLeft() + px.x() * surface_->scaleWidth() / std::max(1, surface_->widthPx()),
            surface_->scaleTop() + px.y() * surface_->scaleHeight() / std::max(1, surface_->heightPx())};
}

void PictureBox::paintPicture(const QPixmap& picture, double x, double y, double width, double height) {
    ensureSize();
    surface_->paintPicture(picture, x, y, width, height);
    widget()->update();
}

void PictureBox::setPicture(const QPixmap& picture) {
    picture_ = picture;
    fitToPicture();
    widget()->update();
}

const QPixmap& PictureBox::Picture() const {
    return picture_;
}

void PictureBox::setAutoSize(bool on) {
    autoSize_ = on;
    fitToPicture();
}

void PictureBox::setBorder(bool single) {
    border_ = single;
    fitToPicture();
    widget()->update();
}

void PictureBox::fitToPicture() {
    if (!autoSize_ || picture_.isNull()) return;
    const int edge = border_ ? 2 : 0;
    widget()->resize(picture_.width() + edge, picture_.height() + edge);
}

namespace {
// Where moveChild last put a child, so that reading it back gives the units it was placed at rather than
// the pixel it was rounded to.
const char* const PlacedAt = "vaPlacedAt";
const char* const PlacedPixel = "vaPlacedPixel";
} // namespace

void PictureBox::moveChild(Control& child, double x, double y) const {
    ensureSize();
    // To the nearest pixel: 2.28 units must not land a pixel short.
    const QPoint px = toPixelF(x, y).toPoint();
    child.widget()->move(px);
    child.widget()->setProperty(PlacedAt, QPointF(x, y));
    child.widget()->setProperty(PlacedPixel, px);
}

QPointF PictureBox::childPlace(const Control& child) const {
    const QWidget* w = child.widget();
    if (w->property(PlacedPixel).toPoint() == w->pos() && w->property(PlacedAt).isValid())
        return w->property(PlacedAt).toPointF();
    return toEventUnits(QPointF(w->pos()));
}

double PictureBox::childLeft(const Control& child) const {
    return childPlace(child).x();
}
double PictureBox::childTop(const Control& child) const {
    return childPlace(child).y();
}

double PictureBox::childWidth(const Control& child) const {
    return toEventUnits(QPointF(child.widget()->width(), 0)).x() - toEventUnits(QPointF(0, 0)).x();
}

double PictureBox::childHeight(const Control& child) const {
    return toEventUnits(QPointF(0, child.widget()->height())).y() - toEventUnits(QPointF(0, 0)).y();
}

QPoint PictureBox::toPixel(double x, double y) const {
    if (!scaled_) return {twipsToPixelsX(x), twipsToPixelsY(y)};
    const QPointF px = toPixelF(x, y);
    return {int(px.x()), int(px.y())};
}

QPointF PictureBox::toPixelF(double x, double y) const {
    if (!scaled_) return QPointF(toPixel(x, y));
    return {(x - surface_->scaleLeft()) * surface_->widthPx() / surface_->scaleWidth(),
            (y - surface_->scaleTop()) * surface_->heightPx() / surface_->scaleHeight()};
}

} // namespace platform
