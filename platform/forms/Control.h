#pragma once

#include "platform/forms/QtColor.h"
#include "platform/forms/Surface.h"
#include <QObject>
#include <QPalette>
#include <QPixmap>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <initializer_list>

namespace platform {

// Mouse buttons and shift keys as the program's handlers receive them.
namespace mouse {
constexpr int Left = 1;
constexpr int Right = 2;
constexpr int Middle = 4;
} // namespace mouse
namespace shiftkey {
constexpr int Shift = 1;
constexpr int Ctrl = 2;
constexpr int Alt = 4;
} // namespace shiftkey

// Mouse pointers the program sets.
enum class MousePointer { Default = 0, Arrow = 1, SizeNS = 7, SizeWE = 9, Hourglass = 11 };

// A control of a window: a thin wrapper of one Qt widget, with geometry in twips and the program's events.
// The wrapper is owned by its widget and dies with it.
class Control : public QObject {
public:
    Control(QWidget* widget, const QString& name);
    ~Control() override;

    QWidget* widget() const { return widget_; }
    const QString& name() const { return name_; }
    int index() const { return index_; }
    void setIndex(int i) { index_ = i; }

    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;
    void setLeft(double twips);
    void setTop(double twips);
    void setWidth(double twips);
    void setHeight(double twips);
    void Move(double left, double top, double width = -1, double height = -1);

    bool Visible() const;
    void setVisible(bool on);
    bool Enabled() const;
    void setEnabled(bool on);
    QString ToolTipText() const;
    void setToolTipText(const QString& text);
    QString Tag;

    Color ForeColor() const;
    void setForeColor(Color c);
    Color BackColor() const;
    void setBackColor(Color c);

    void setFontName(const QString& name);
    void setFontSize(double points);
    void setFontBold(bool bold);

    MousePointer mousePointer() const { return pointer_; }
    void setMousePointer(MousePointer p);

    void SetFocus();

    // Events, named as the program's handlers are.
    std::function<void()> Click;
    std::function<void()> DblClick;
    std::function<void()> Change;
    std::function<void()> GotFocus;
    std::function<void()> LostFocus;
    std::function<void(int button, int shift, double x, double y)> MouseDown;
    std::function<void(int button, int shift, double x, double y)> MouseMove;
    std::function<void(int button, int shift, double x, double y)> MouseUp;
    // Setting keyCode to 0 keeps the key from the control; setting another code has the control handle that
    // key in its place (Enter turned into Right moves the caret instead of breaking the line).
    std::function<void(int& keyCode, int shift)> KeyDown;
    std::function<void(int& keyAscii)> KeyPress;
    // A key let go; a key held down repeats its KeyDown only, so it raises one KeyUp at its release.
    std::function<void(int& keyCode, int shift)> KeyUp;
    // Another control of the program dragged onto this one and let go (see Drag).
    std::function<void(Control& source, double x, double y)> DragDrop;

    // Starts dragging this control, with its drag icon under the pointer. On a display it runs until the
    // button is let go; a drop on a control with a DragDrop handler raises it there. Answers whether the
    // drag ended in a drop that such a handler took (false for a drop anywhere else, or none).
    bool Drag();
    // Ends a drag in progress (a drop handler says it has taken the drop).
    void EndDrag();
    bool Dragging() const { return dragging_; }
    QPixmap DragIcon() const;
    void setDragIcon(const QPixmap& icon) { dragIcon_ = icon; }
    // The widget that receives drops (a scrolled box receives them on its viewport).
    virtual QWidget* dropWidget() const { return widget_; }

    // Converts a point of the widget (pixels) into the units of the mouse events: twips, or a picture's
    // user scale.
    virtual QPointF toEventUnits(QPointF px) const;

    // Raises an event as if Qt had delivered it (used by wrappers whose widget reports through signals).
    void fire(const std::function<void()>& handler) const;
    // The program's name of one of this control's handlers ("cmdNext_Click").
    QString handlerName(const char* event) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Installs the event filter on a further widget (the line edit inside a combo box, a viewport).
    void watch(QWidget* w);
    // Whether a release should raise Click (labels and images; buttons and lists raise it themselves).
    virtual bool clickOnRelease() const { return true; }

    QPointer<QWidget> widget_;
    // Focus events count from this widget only (a combo box, not the line edit inside it).
    QWidget* focusSource_ = nullptr;

private:
    void focusArrived();
    QString name_;
    int index_ = -1;
    bool pressedInside_ = false;
    MousePointer pointer_ = MousePointer::Default;
    QPixmap dragIcon_;
    bool dragging_ = false;
    bool dropTaken_ = false;
    bool resendingKey_ = false;
};

// Colours `roles` of a widget of the program, through the shared palettes: the widget and the widgets inside
// it that keep no colours of their own hold shared palettes, and what it inherits stays its parent's.
void setWidgetColour(QWidget* widget, std::initializer_list<QPalette::ColorRole> roles, Color colour);

// Delivers a drop of `source` at a point of `target` (twips), as the drag of a person would end there.
// Off a display a drag returns at once, so tests hand over its drop through this.
void dropOnto(Control& source, Control& target, double xTwips = 0, double yTwips = 0);

// While a script is set, Drag() runs it in place of the drag of a person (tests: the script drops the
// source somewhere with dropOnto, or nowhere), and then answers as a real drag would. An empty function
// puts the real drag back.
void setDragScript(std::function<void(Control& source)> script);

} // namespace platform
