/*
 * Shows a kept picture on a label, scaled to the label's size until stretch is turned off.
 */
#include "platform/forms/Image.h"

namespace platform {

Image::Image(QWidget* parent, const QString& name) : Control(new QLabel(parent), name) {
    label()->setScaledContents(true);
}

void Image::setPicture(const QPixmap& picture) {
    picture_ = picture;
    label()->setPixmap(picture);
}

void Image::setStretch(bool on) {
    label()->setScaledContents(on);
}

void Image::setBorder(bool single) {
    label()->setFrameStyle(single ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
}

bool samePicture(const QPixmap& a, const QPixmap& b) {
    // A null picture matches only another null one.
    if (a.isNull() || b.isNull()) return a.isNull() == b.isNull();
    // A shared cache key answers at once; otherwise both are converted to images and compared
    // pixel by pixel.
    return a.cacheKey() == b.cacheKey() || a.toImage() == b.toImage();
}

} // namespace platform
