#pragma once

#include "platform/forms/Control.h"
#include "platform/forms/Surface.h"
#include <QPixmap>
#include <QWidget>
#include <memory>

namespace platform {

class ImageSurface;

// Where a panel docks on its window's client area.
enum class Align { None, Top, Bottom, Left, Right };

// A picture control: a container for other controls and a drawing surface whose drawing persists (across
// resizes and while hidden) until it is cleared. Mouse events arrive in its user scale once one is set.
class PictureBox : public Control, public Surface {
public:
    PictureBox(QWidget* parent, const QString& name);
    ~PictureBox() override;

    Align align() const { return align_; }
    void setAlign(Align a);
    const ImageSurface& imageSurface() const { return *surface_; }

    // Surface
    void scale(double left, double top, double right, double bottom) override;
    void resetScale() override;
    double scaleWidth() const override;
    double scaleHeight() const override;
    double currentX() const override;
    double currentY() const override;
    void setCurrentX(double x) override;
    void setCurrentY(double y) override;
    void setFontName(const QString& name) override;
    void setFontSize(double points) override;
    void setFontBold(bool bold) override;
    QString fontName() const override;
    double fontSize() const override;
    bool fontBold() const override;
    void setForeColor(Color c) override;
    Color foreColor() const override;
    void print(const QString& text) override;
    void newLine() override;
    double textWidth(const QString& text) const override;
    double textHeight(const QString& text) const override;
    void line(double x1, double y1, double x2, double y2, Color c) override;
    void box(double x1, double y1, double x2, double y2, Color c, bool filled) override;
    void cls() override;
    int64_t point(double x, double y) const override;

    void setBackColor(Color c);
    void paintPicture(const QPixmap& picture, double x, double y, double width, double height) override;

    // A picture shown at the top-left corner inside the border, over the back colour. (A box that shows a
    // picture is not drawn on.)
    void setPicture(const QPixmap& picture);
    const QPixmap& Picture() const;
    // Sizes the control to its picture plus its border, now and whenever the picture changes.
    void setAutoSize(bool on);
    // A one-pixel black border inside the control's edge.
    void setBorder(bool single);

    // A child control's place and size in this box's user units (twips while no scale is set).
    void moveChild(Control& child, double x, double y) const;
    double childLeft(const Control& child) const;
    double childTop(const Control& child) const;
    double childWidth(const Control& child) const;
    double childHeight(const Control& child) const;
    QPointF toEventUnits(QPointF px) const override;
    // The user-unit point at the centre of a pixel, and the pixel of a user point.
    QPoint toPixel(double x, double y) const;

private:
    class Widget;
    friend class Widget;
    void ensureSize() const;
    void fitToPicture();
    QPointF childPlace(const Control& child) const;
    QPointF toPixelF(double x, double y) const;
    std::unique_ptr<ImageSurface> surface_;
    QPixmap picture_;
    bool autoSize_ = false;
    bool border_ = false;
    Align align_ = Align::None;
    bool scaled_ = false;
};

} // namespace platform
