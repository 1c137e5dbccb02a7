#include "platform/forms/Control.h"
#include "platform/forms/HandlerGuard.h"
#include "platform/forms/KeyCodes.h"
#include "platform/forms/Screen.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <deque>
#include <vector>

namespace platform {

namespace {
void takeParentsSharedPalette(QWidget* w);
} // namespace

Control::Control(QWidget* widget, const QString& name) : QObject(widget), widget_(widget), name_(name) {
    widget_->setObjectName(name);
    // The mouse belongs to the control under the pointer: a move over an image on a panel is the image's
    // alone and never reaches the panel's own handlers as well.
    widget_->setAttribute(Qt::WA_NoMousePropagation);
    focusSource_ = widget_;
    watch(widget_);
    widget_->setAcceptDrops(true);
    takeParentsSharedPalette(widget_);
}

Control::~Control() = default;

void Control::watch(QWidget* w) {
    w->installEventFilter(this);
    w->setMouseTracking(true);
}

double Control::Left() const {
    return pixelsToTwipsX(widget_->x());
}
double Control::Top() const {
    return pixelsToTwipsY(widget_->y());
}
double Control::Width() const {
    return pixelsToTwipsX(widget_->width());
}
double Control::Height() const {
    return pixelsToTwipsY(widget_->height());
}
void Control::setLeft(double twips) {
    widget_->move(twipsToPixelsX(twips), widget_->y());
}
void Control::setTop(double twips) {
    widget_->move(widget_->x(), twipsToPixelsY(twips));
}
void Control::setWidth(double twips) {
    widget_->resize(std::max(0, twipsToPixelsX(twips)), widget_->height());
}
void Control::setHeight(double twips) {
    widget_->resize(widget_->width(), std::max(0, twipsToPixelsY(twips)));
}

void Control::Move(double left, double top, double width, double height) {
    widget_->move(twipsToPixelsX(left), twipsToPixelsY(top));
    if (width >= 0) setWidth(width);
    if (height >= 0) setHeight(height);
}

bool Control::Visible() const {
    return !widget_->isHidden();
}
void Control::setVisible(bool on) {
    widget_->setVisible(on);
}
// What was set on this control: one inside a disabled frame or window cannot be used, but keeps its setting.
bool Control::Enabled() const {
    return !widget_->testAttribute(Qt::WA_ForceDisabled);
}
void Control::setEnabled(bool on) {
    widget_->setEnabled(on);
}
QString Control::ToolTipText() const {
    return widget_->toolTip();
}
void Control::setToolTipText(const QString& text) {
    widget_->setToolTip(text);
}

namespace {

quint32 maskOf(std::initializer_list<QPalette::ColorRole> roles) {
    quint32 mask = 0;
    for (QPalette::ColorRole role : roles)
        mask |= 1u << role;
    return mask;
}

// A palette in which every colour of every group is set, so that a widget given it keeps that very palette
// instead of resolving a copy of its own.
QPalette settingEveryColour(QPalette p) {
    for (int g = 0; g < QPalette::NColorGroups; ++g) {
        for (int r = 0; r < QPalette::NColorRoles; ++r) {
            const auto group = QPalette::ColorGroup(g);
            const auto role = QPalette::ColorRole(r);
            p.setBrush(group, role, p.brush(group, role));
        }
    }
    return p;
}

// Whether a palette is one of the shared ones (nothing else sets every colour).
bool isShared(const QPalette& p) {
    static const QPalette::ResolveMask every = settingEveryColour(QPalette()).resolveMask();
    return p.resolveMask() == every;
}

// The style keys its cached pictures (a button's face, a box's frame) by the palette's cacheKey(), and a
// palette copied and changed has a new one even for the same colours: each window loaded anew put a new set
// of pictures into Qt's pixmap cache, which keeps a little of each entry it throws away (live heap per
// round of the three views, measured: 7.4 KiB before, under 0.1 KiB after). The same colours on the same
// palette give the same palette object here.
QPalette paletteWith(const QPalette& base, quint32 roles, Color colour) {
    struct Entry {
        QPalette base;
        quint32 roles;
        Color colour;
        QPalette shared;
    };
    // The program uses a handful of colours; a person choosing colours one after another only pushes the
    // oldest out.
    constexpr std::size_t Kept = 64;
    static std::deque<Entry> entries;
    for (const Entry& e : entries)
        if (e.colour == colour && e.roles == roles && e.base == base) return e.shared;
    QPalette p = base;
    for (int r = 0; r < QPalette::NColorRoles; ++r)
        if (roles & (1u << r)) p.setColor(QPalette::ColorRole(r), toQColor(colour));
    if (entries.size() == Kept) entries.pop_front();
    entries.push_back({base, roles, colour, settingEveryColour(p)});
    return entries.back().shared;
}

// What the program coloured on a widget, in order: each a mask of roles and their colour.
const char* const ColoursProperty = "velmoraColours";
// The palette a widget had of its own (set by its wrapper) before the program coloured it.
const char* const OwnBaseProperty = "velmoraOwnPalette";

// Whether Qt would give the widget its parent's palette for the colours it does not set.
bool inheritsFromParent(const QWidget* w) {
    return !w->isWindow() && w->parentWidget() && QApplication::palette(w).isCopyOf(QApplication::palette());
}

// A widget's shared palette is made of what it inherits and what the program coloured on it; its children
// that keep no colours of their own take the very same palette object, as they would take its colours from
// Qt, so that no widget of the program holds a palette of its own making.
void sharePalette(QWidget* w, const QPalette& inherited) {
    const QVariant ownBase = w->property(OwnBaseProperty);
    QPalette p = ownBase.isValid() ? ownBase.value<QPalette>() : inherited;
    for (const QVariant& v : w->property(ColoursProperty).toList()) {
        const QVariantList ink = v.toList();
        p = paletteWith(p, ink.value(0).toUInt(), Color(ink.value(1).toUInt()));
    }
    if (!isShared(p)) return;
    w->setPalette(p);
    for (QObject* o : w->children()) {
        auto* child = qobject_cast<QWidget*>(o);
        if (!child || !inheritsFromParent(child)) continue;
        // A palette its own wrapper made and the program never coloured is Qt's to resolve.
        if (child->testAttribute(Qt::WA_SetPalette) && !isShared(child->palette())) continue;
        sharePalette(child, p);
    }
}

// The palettes of the coloured widgets below `w`, made again from what they inherit now.
void shareAgainBelow(QWidget* w) {
    for (QObject* o : w->children()) {
        auto* child = qobject_cast<QWidget*>(o);
        if (!child) continue;
        if (child->property(ColoursProperty).isValid())
            sharePalette(child, inheritsFromParent(child) ? w->palette() : QApplication::palette(child));
        else
            shareAgainBelow(child);
    }
}

// A shared palette sets every colour, so Qt no longer hands a coloured widget the colours it inherits from a
// new application palette (another desktop theme). Qt gives the windows the new palette; once it has, the
// shared palettes of the window are made again.
class ApplicationPaletteWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::PaletteChange) return false;
        auto* window = qobject_cast<QWidget*>(watched);
        if (window && window->isWindow()) QTimer::singleShot(0, window, [window] { shareAgainBelow(window); });
        return false;
    }
};

void watchApplicationPalette(QWidget* window) {
    static QPointer<ApplicationPaletteWatch> watch;
    if (!watch) watch = new ApplicationPaletteWatch(qApp);
    window->installEventFilter(watch);
}

void colourWidget(QWidget* w, quint32 roles, Color colour) {
    if (w->testAttribute(Qt::WA_SetPalette) && !isShared(w->palette())) w->setProperty(OwnBaseProperty, w->palette());
    QVariantList colours = w->property(ColoursProperty).toList();
    colours.removeIf([&](const QVariant& v) { return v.toList().value(0).toUInt() == roles; });
    colours.append(QVariant(QVariantList{roles, colour}));
    w->setProperty(ColoursProperty, colours);
    watchApplicationPalette(w->window());
    sharePalette(w, inheritsFromParent(w) ? w->parentWidget()->palette() : QApplication::palette(w));
}

// Made inside a coloured control, a widget takes that control's palette as it is.
void takeParentsSharedPalette(QWidget* w) {
    if (inheritsFromParent(w) && isShared(w->parentWidget()->palette()) && !w->testAttribute(Qt::WA_SetPalette))
        sharePalette(w, w->parentWidget()->palette());
}

} // namespace

void setWidgetColour(QWidget* widget, std::initializer_list<QPalette::ColorRole> roles, Color colour) {
    colourWidget(widget, maskOf(roles), colour);
}

Color Control::ForeColor() const {
    return fromQColor(widget_->palette().color(QPalette::WindowText));
}

void Control::setForeColor(Color c) {
    setWidgetColour(widget_, {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}, c);
}

Color Control::BackColor() const {
    return fromQColor(widget_->palette().color(widget_->backgroundRole()));
}

void Control::setBackColor(Color c) {
    setWidgetColour(widget_, {QPalette::Window, QPalette::Base, QPalette::Button}, c);
    widget_->setAutoFillBackground(true);
}

void Control::setFontName(const QString& name) {
    QFont f = widget_->font();
    f.setFamily(name);
    widget_->setFont(f);
}

void Control::setFontSize(double points) {
    QFont f = widget_->font();
    f.setPointSizeF(points);
    widget_->setFont(f);
}

void Control::setFontBold(bool bold) {
    QFont f = widget_->font();
    f.setBold(bold);
    widget_->setFont(f);
}

void Control::setMousePointer(MousePointer p) {
    pointer_ = p;
    // A pointer belongs to its control alone: the controls inside keep their own (the arrow, or a text
    // box's beam) instead of taking the container's.
    if (p != MousePointer::Default) {
        for (QWidget* child : widget_->findChildren<QWidget*>())
            if (!child->testAttribute(Qt::WA_SetCursor)) child->setCursor(Qt::ArrowCursor);
    }
    switch (p) {
    case MousePointer::SizeWE:
        widget_->setCursor(Qt::SizeHorCursor);
        break;
    case MousePointer::SizeNS:
        widget_->setCursor(Qt::SizeVerCursor);
        break;
    case MousePointer::Hourglass:
        widget_->setCursor(Qt::WaitCursor);
        break;
    case MousePointer::Arrow:
        widget_->setCursor(Qt::ArrowCursor);
        break;
    default:
        widget_->unsetCursor();
        break;
    }
}

void Control::SetFocus() {
    widget_->setFocus(Qt::OtherFocusReason);
}

QString Control::handlerName(const char* event) const {
    return name_ + QChar('_') + QLatin1String(event);
}

void Control::fire(const std::function<void()>& handler) const {
    if (!handler) return;
    const char* event = &handler == &Click       ? "Click"
                        : &handler == &DblClick  ? "DblClick"
                        : &handler == &Change    ? "Change"
                        : &handler == &GotFocus  ? "GotFocus"
                        : &handler == &LostFocus ? "LostFocus"
                                                 : "Event";
    runHandler(handlerName(event), handler);
}

QPointF Control::toEventUnits(QPointF px) const {
    return {pixelsToTwipsX(px.x()), pixelsToTwipsY(px.y())};
}

namespace {
// What a drag of one of the program's controls carries: the control itself. Drags from elsewhere carry
// none and are left to the widgets.
const QString ControlDragFormat = QStringLiteral("application/x-velmora-control");

class ControlDragData : public QMimeData {
public:
    explicit ControlDragData(Control* source) : source(source) { setData(ControlDragFormat, QByteArray()); }
    QPointer<Control> source;
};

Control* draggedControl(const QMimeData* data) {
    auto* d = dynamic_cast<const ControlDragData*>(data);
    return d ? d->source.data() : nullptr;
}

// A control without an icon of its own drags a small sheet of paper.
QPixmap defaultDragIcon() {
    QPixmap px(24, 24);
    px.fill(Qt::transparent);
    QPainter p(&px);
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawRect(4, 2, 15, 19);
    for (int y = 7; y <= 17; y += 4)
        p.drawLine(7, y, 16, y);
    return px;
}

int buttonOf(Qt::MouseButtons b) {
    int r = 0;
    if (b & Qt::LeftButton) r |= mouse::Left;
    if (b & Qt::RightButton) r |= mouse::Right;
    if (b & Qt::MiddleButton) r |= mouse::Middle;
    return r;
}
} // namespace
int shiftOf(Qt::KeyboardModifiers m) {
    int r = 0;
    if (m & Qt::ShiftModifier) r |= shiftkey::Shift;
    if (m & Qt::ControlModifier) r |= shiftkey::Ctrl;
    if (m & Qt::AltModifier) r |= shiftkey::Alt;
    return r;
}
// The key codes of the program's key handlers for the keys Qt names otherwise.
int keyCodeOf(const QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return 9;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_End:
        return 35;
    case Qt::Key_Home:
        return 36;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Delete:
        return 46;
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Control:
        return 17;
    case Qt::Key_Alt:
        return 18;
    case Qt::Key_Pause:
        return 19;
    case Qt::Key_CapsLock:
        return 20;
    case Qt::Key_Print:
        return 44;
    case Qt::Key_Insert:
        return 45;
    case Qt::Key_NumLock:
        return 144;
    case Qt::Key_ScrollLock:
        return 145;
    default:
        break;
    }
    if (e->key() >= Qt::Key_F1 && e->key() <= Qt::Key_F24) return 112 + (e->key() - Qt::Key_F1);
    if (e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z) return 'A' + (e->key() - Qt::Key_A);
    if (e->key() >= Qt::Key_0 && e->key() <= Qt::Key_9) return '0' + (e->key() - Qt::Key_0);
    // Qt's other special keys have no code here; cut to 16 bits they would pass for space or page up.
    if (e->key() >= Qt::Key_Escape) return 0;
    return e->key() & 0xFFFF;
}

bool movesFocus(const QKeyEvent* e) {
    return (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) &&
           !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

QPixmap Control::DragIcon() const {
    return dragIcon_.isNull() ? defaultDragIcon() : dragIcon_;
}

namespace {
std::function<void(Control&)>& dragScript() {
    static std::function<void(Control&)> script;
    return script;
}
} // namespace

void setDragScript(std::function<void(Control& source)> script) {
    dragScript() = std::move(script);
}

bool Control::Drag() {
    if (dragging_ || !widget_) return false;
    QPointer<Control> guard(this);
    dragging_ = true;
    dropTaken_ = false;
    if (dragScript()) {
        dragScript()(*this);
    } else {
        auto* drag = new QDrag(widget_);
        drag->setMimeData(new ControlDragData(this));
        const QPixmap icon = DragIcon();
        drag->setPixmap(icon);
        drag->setHotSpot(QPoint(icon.width() / 2, icon.height() / 2));
        drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
    }
    if (!guard) return false;
    dragging_ = false;
    return dropTaken_;
}

void Control::EndDrag() {
    dragging_ = false;
}

void dropOnto(Control& source, Control& target, double xTwips, double yTwips) {
    QWidget* w = target.dropWidget();
    QPoint at = w->mapFrom(target.widget(), QPoint(twipsToPixelsX(xTwips), twipsToPixelsY(yTwips)));
    ControlDragData data(&source);
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &enter);
    if (!enter.isAccepted()) return;
    QDropEvent drop(QPointF(at), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &drop);
}

namespace {
// The Qt key of a program key code, for the keys a handler may turn a key into.
int qtKeyOf(int code) {
    switch (code) {
    case 8:
        return Qt::Key_Backspace;
    case 9:
        return Qt::Key_Tab;
    case 13:
        return Qt::Key_Return;
    case 27:
        return Qt::Key_Escape;
    case 32:
        return Qt::Key_Space;
    case 33:
        return Qt::Key_PageUp;
    case 34:
        return Qt::Key_PageDown;
    case 35:
        return Qt::Key_End;
    case 36:
        return Qt::Key_Home;
    case 37:
        return Qt::Key_Left;
    case 38:
        return Qt::Key_Up;
    case 39:
        return Qt::Key_Right;
    case 40:
        return Qt::Key_Down;
    case 45:
        return Qt::Key_Insert;
    case 46:
        return Qt::Key_Delete;
    default:
        return 0;
    }
}
} // namespace

bool Control::eventFilter(QObject* watched, QEvent* event) {
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || !widget_) return false;
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* e = static_cast<QDropEvent*>(event);
        if (!draggedControl(e->mimeData())) break;
        // Only a control with a drop handler takes the program's drags; the box's own text drop stays out.
        if (DragDrop)
            e->acceptProposedAction();
        else
            e->ignore();
        return true;
    }
    case QEvent::Drop: {
        auto* e = static_cast<QDropEvent*>(event);
        Control* source = draggedControl(e->mimeData());
        if (!source) break;
        if (!DragDrop) return true;
        e->acceptProposedAction();
        source->dropTaken_ = true;
        QPointF p = toEventUnits(w->mapTo(widget_, e->position().toPoint()));
        runHandler(handlerName("DragDrop"), [&] { DragDrop(*source, p.x(), p.y()); });
        return true;
    }
    case QEvent::KeyRelease: {
        auto* e = static_cast<QKeyEvent*>(event);
        if (e->isAutoRepeat() || !KeyUp || movesFocus(e)) break;
        int code = keyCodeOf(e);
        if (code != 0) runHandler(handlerName("KeyUp"), [&] { KeyUp(code, shiftOf(e->modifiers())); });
        break;
    }
    case QEvent::MouseButtonPress: {
        auto* e = static_cast<QMouseEvent*>(event);
        QPointF p = toEventUnits(w->mapTo(widget_, e->position().toPoint()));
        pressedInside_ = true;
        if (MouseDown)
            runHandler(handlerName("MouseDown"),
                       [&] { MouseDown(buttonOf(e->button()), shiftOf(e->modifiers()), p.x(), p.y()); });
        break;
    }
    case QEvent::MouseButtonDblClick: {
        // The second press of a double-click reaches the program as the double-click alone.
        auto* e = static_cast<QMouseEvent*>(event);
        pressedInside_ = false;
        if (DblClick && e->button() == Qt::LeftButton) {
            fire(DblClick);
            return true;
        }
        break;
    }
    case QEvent::MouseMove: {
        auto* e = static_cast<QMouseEvent*>(event);
        QPointF p = toEventUnits(w->mapTo(widget_, e->position().toPoint()));
        if (MouseMove)
            runHandler(handlerName("MouseMove"),
                       [&] { MouseMove(buttonOf(e->buttons()), shiftOf(e->modifiers()), p.x(), p.y()); });
        break;
    }
    case QEvent::MouseButtonRelease: {
        auto* e = static_cast<QMouseEvent*>(event);
        QPointF p = toEventUnits(w->mapTo(widget_, e->position().toPoint()));
        bool wasPressed = pressedInside_;
        pressedInside_ = false;
        QPointer<QWidget> guard(widget_);
        if (MouseUp)
            runHandler(handlerName("MouseUp"),
                       [&] { MouseUp(buttonOf(e->button()), shiftOf(e->modifiers()), p.x(), p.y()); });
        if (guard && wasPressed && clickOnRelease() && e->button() == Qt::LeftButton &&
            widget_->rect().contains(w->mapTo(widget_, e->position().toPoint())) && Click)
            fire(Click);
        break;
    }
    case QEvent::KeyPress: {
        auto* e = static_cast<QKeyEvent*>(event);
        // The widget moves the focus on.
        if (movesFocus(e)) break;
        int code = keyCodeOf(e);
        if (KeyDown && code != 0 && !resendingKey_) {
            const int pressed = code;
            runHandler(handlerName("KeyDown"), [&] { KeyDown(code, shiftOf(e->modifiers())); });
            if (code == 0) return true;
            // A handler that turned the key into another has the box handle that one instead.
            if (code != pressed) {
                if (const int qtKey = qtKeyOf(code)) {
                    QKeyEvent replaced(QEvent::KeyPress, qtKey, e->modifiers());
                    resendingKey_ = true;
                    QCoreApplication::sendEvent(w, &replaced);
                    resendingKey_ = false;
                    return true;
                }
            }
        }
        if (KeyPress) {
            int ascii = 0;
            if (code == 13 || code == 27 || code == 8)
                ascii = code;
            else if (!e->text().isEmpty())
                ascii = e->text().at(0).unicode();
            if (ascii != 0) {
                runHandler(handlerName("KeyPress"), [&] { KeyPress(ascii); });
                if (ascii == 0) return true;
            }
        }
        break;
    }
    case QEvent::FocusIn: {
        // A pop-up (a list dropping down, a menu) borrows the focus without taking it from the control.
        auto* e = static_cast<QFocusEvent*>(event);
        if (e->reason() == Qt::PopupFocusReason || QApplication::activePopupWidget()) break;
        if (w != focusSource_) break;
        focusArrived();
        break;
    }
    default:
        break;
    }
    return false;
}

namespace {
// The control that has the focus as the program sees it: the last one that got it. A message box, another
// application or a deactivated window borrows the focus without taking it from that control.
QPointer<Control>& focusedControl() {
    static QPointer<Control> c;
    return c;
}
} // namespace

// The focus leaves a control only for another control of the program: that one's arrival first ends the
// old one's editing (LostFocus), then reports its own (GotFocus). The new owner is noted before the old one's
// handler runs, so a box that the handler shows, and the focus coming back after it, start nothing again.
void Control::focusArrived() {
    QPointer<Control> previous = focusedControl();
    if (previous == this) return;
    focusedControl() = this;
    // A control whose window is closing or hidden has nothing left to finish.
    if (previous && previous->widget_ && previous->widget_->isVisible()) previous->fire(previous->LostFocus);
    if (focusedControl() == this) fire(GotFocus);
}

} // namespace platform
