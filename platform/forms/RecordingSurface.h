#pragma once

#include "Surface.h"
#include "SurfaceScale.h"
#include <QFontMetricsF>
#include <QImage>
#include <QStringList>
#include <vector>

namespace platform {

// A drawing surface for tests: it draws nothing and keeps every call with its arguments and the state it
// was made in. Current point, font and colours follow the same rules as the picture's ImageSurface, and text
// is measured exactly as a picture of the same size measures it (the substituted font at 1440 / twips per
// pixel dpi, its advance width and its line height, converted into user units), so recorded positions are
// those a picture would draw at.
class RecordingSurface : public Surface {
public:
    struct Call {
        QString op;     // the method's name: "print", "line", "box", "setFontSize", "newPage", ...
        double x = 0;   // print: the text's left; line, box: first corner; scale: left; setters: the value
        double y = 0;   // print: the text's top; line, box: first corner; scale: top
        double x2 = 0;  // print: the text's right end; line, box: second corner; scale: right
        double y2 = 0;  // print: the text's bottom; line, box: second corner; scale: bottom
        QString text;   // print: the text; setFontName: the name
        QImage picture; // paintPicture: the picture (x, y to x2, y2 is its rectangle)
        bool filled = false;
        Color color = 0;  // line, box, setForeColor: the colour given; every other call: the fore colour
        QString fontName; // the font at the time of the call
        double fontSize = 0;
        bool fontBold = false;
        int page = 0; // on a printer, the page the call was made on
        QString toString() const;
    };

    // The size in pixels of the picture it stands for; 15 twips per pixel is 96 dpi.
    RecordingSurface(int widthPx, int heightPx, double twipsPerPixel = 15.0);

    void scale(double left, double top, double right, double bottom) override;
    void resetScale() override;
    double scaleWidth() const override { return scale_.width(); }
    double scaleHeight() const override { return scale_.height(); }
    double scaleLeft() const { return scale_.left(); }
    double scaleTop() const { return scale_.top(); }

    double currentX() const override { return x_; }
    double currentY() const override { return y_; }
    void setCurrentX(double x) override;
    void setCurrentY(double y) override;

    void setFontName(const QString& name) override;
    void setFontSize(double points) override;
    void setFontBold(bool bold) override;
    QString fontName() const override { return fontName_; }
    double fontSize() const override { return fontSize_; }
    bool fontBold() const override { return fontBold_; }

    void setForeColor(Color c) override;
    Color foreColor() const override { return foreColor_; }
    void setBackColor(Color c);
    Color backColor() const { return backColor_; }

    void print(const QString& text) override;
    void newLine() override;
    double textWidth(const QString& text) const override;
    double textHeight(const QString& text) const override;

    void line(double x1, double y1, double x2, double y2, Color c) override;
    void box(double x1, double y1, double x2, double y2, Color c, bool filled) override;
    void cls() override;
    void paintPicture(const QPixmap& picture, double x, double y, double width, double height) override;
    // The colour of the last filled box since cls() that contains the point, else the back colour;
    // -1 outside the scale.
    int64_t point(double x, double y) const override;

    const std::vector<Call>& calls() const { return calls_; }
    std::vector<Call> calls(const QString& op) const;
    // The texts printed, in order; a text with line breaks is recorded one line at a time.
    QStringList printed() const;
    void clearCalls() { calls_.clear(); }

    // For a printer built on the recorder: a call of its own (a page break) and the page calls are made on.
    void record(const QString& op);
    void setPage(int page) { page_ = page; }

private:
    Call& append(const QString& op);
    void printLine(const QString& text);
    QFontMetricsF metrics() const;

    SurfaceScale scale_;
    std::vector<Call> calls_;
    struct Fill {
        double x1, y1, x2, y2;
        Color color;
    };
    std::vector<Fill> fills_; // since the last cls(), for point()
    double x_ = 0;
    double y_ = 0;
    QString fontName_ = QStringLiteral("MS Sans Serif");
    double fontSize_ = 8.25;
    bool fontBold_ = false;
    Color foreColor_ = colors::Black;
    Color backColor_ = colors::White;
    int page_ = 0;
};

} // namespace platform
