/*
 * Reads what the X display and its window manager report about the program's windows, and waits
 * for those reports, for cases that run on a real display. When built with XCB support it uses the
 * Qt application's own XCB connection to read properties of the root window and of the program's
 * windows, and to ask where the pointer is. Without that support, each query answers false or
 * nothing. The waits poll through QTest::qWaitFor up to windowSystemCap, so the event loop keeps
 * running while the manager answers. aWindowManagerRuns gates the frame and stacking reads, and
 * actions on the display go out through an xdotool process.
 */
#include "support/WindowSystem.h"

#include <QApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#if VA_TEST_XCB
#include <xcb/xcb.h>
#endif

namespace {

#if VA_TEST_XCB
// Null when there is no application or the platform is not X11, because nativeInterface then
// yields no X11 interface.
xcb_connection_t* x11Connection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// An atom the display already knows, or none: a property nobody has ever named is on no window.
xcb_atom_t knownAtom(xcb_connection_t* c, const char* name) {
    // The 1 is only_if_exists, so the server answers XCB_ATOM_NONE instead of creating the atom. A
    // failed request gives none too, and free on a null reply does nothing.
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// The 32-bit values of a window's property of the given type, empty where it has none.
std::vector<uint32_t> property32(xcb_connection_t* c, xcb_window_t window, const char* name, xcb_atom_t type,
                                 uint32_t count) {
    std::vector<uint32_t> values;
    const xcb_atom_t atom = knownAtom(c, name);
    if (atom == XCB_ATOM_NONE) return values;
    // Asks for up to count 32-bit values from offset 0 without deleting the property. A property
    // of another type or format leaves the vector empty.
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, atom, type, 0, count), nullptr);
    if (reply && reply->type == type && reply->format == 32) {
        const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(reply));
        // The value length is in bytes, so every four bytes make one value. The 16 bytes of a
        // frame extents property give four values.
        values.assign(data, data + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return values;
}

xcb_window_t rootWindow(xcb_connection_t* c) {
    // The root window of the first screen the server lists in its setup.
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

// The X window of a shown top-level window, or none.
xcb_window_t nativeWindow(const QWidget* window) {
    const QWindow* handle = window->window()->windowHandle();
    // Only a window whose platform window already exists gives an id, so a widget never shown
    // matches no listed window.
    return handle && handle->handle() ? static_cast<xcb_window_t>(handle->winId()) : xcb_window_t(XCB_WINDOW_NONE);
}
#endif

// Index of the widget's top-level window in the list, or -1 when it is not listed.
int stackingPlace(const std::vector<QWidget*>& stacking, const QWidget* window) {
    for (std::size_t i = 0; i < stacking.size(); ++i)
        if (stacking[i] == window->window()) return int(i);
    return -1;
}

} // namespace

bool aWindowManagerRuns() {
#if VA_TEST_XCB
    xcb_connection_t* c = x11Connection();
    if (!c) return false;
    const xcb_window_t root = rootWindow(c);
    // The manager keeps a window of its own that names itself the same way, so a stale root property of a
    // manager that has gone names nothing.
    const std::vector<uint32_t> check = property32(c, root, "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW, 1);
    // Both reads must agree: the root must name exactly one window w, and w's own property must
    // hold w.
    return check.size() == 1 &&
           property32(c, check[0], "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW, 1) == std::vector<uint32_t>{check[0]};
#else
    return false;
#endif
}

std::optional<QMargins> managersFrame(const QWidget* window) {
#if VA_TEST_XCB
    xcb_connection_t* c = x11Connection();
    const QWindow* handle = window->window()->windowHandle();
    if (!c || !handle || !handle->handle()) return std::nullopt;
    const std::vector<uint32_t> extents =
        property32(c, static_cast<xcb_window_t>(handle->winId()), "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL, 4);
    // All four extents are needed, so a partly published or absent property counts as not framed.
    if (extents.size() != 4) return std::nullopt;
    // Left, right, top, bottom in device pixels.
    const qreal ratio = handle->devicePixelRatio();
    // Divides by the device pixel ratio and rounds to the nearest whole pixel. At a ratio of 2, an
    // extent of 5 device pixels gives 2.5, which rounds to 3.
    const auto px = [ratio](uint32_t v) { return int(std::lround(v / ratio)); };
    // QMargins takes left, top, right, bottom, so the top extent (index 2) goes second and the
    // right extent (index 1) goes third.
    return QMargins(px(extents[0]), px(extents[2]), px(extents[1]), px(extents[3]));
#else
    (void)window;
    return std::nullopt;
#endif
}

bool waitUntilFramed(QWidget* window) {
    QWidget* top = window->window();
    // Exposure comes first; a window that is never exposed fails here at the cap.
    if (!QTest::qWaitForWindowExposed(top, windowSystemCap)) return false;
    // With no manager there is no frame to wait for, so exposure is all that is needed.
    if (!aWindowManagerRuns()) return true;
    return QTest::qWaitFor(
        [top] {
            // Polled until the manager has published its extents and Qt's frame margins match
            // them. Before that, either side may be missing or still hold a guessed frame.
            const std::optional<QMargins> frame = managersFrame(top);
            return frame && top->windowHandle()->frameMargins() == *frame;
        },
        windowSystemCap);
}

QRect frameOnScreen(const QWidget* window) {
    const QWindow* handle = window->window()->windowHandle();
    // Prefers the QWindow's frame. The widget's own frame is used only when no window handle
    // exists.
    return handle ? handle->frameGeometry() : window->window()->frameGeometry();
}

bool waitUntilActive(QWidget* window) {
    QWidget* top = window->window();
    QWindow* handle = top->windowHandle();
    if (!handle) return false;
    const auto ask = [top] {
        top->raise();
        top->activateWindow();
    };
    // The connection lives only as long as this context object, so the re-asking stops once the
    // wait returns.
    QObject asking;
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, &asking, [handle, ask](QWindow* now) {
        // Any move of the focus away from this window, including to none, triggers another ask.
        if (now != handle) ask();
    });
    ask();
    return QTest::qWaitForWindowActive(top, windowSystemCap);
}

std::vector<QWidget*> managersStacking() {
    std::vector<QWidget*> stacking;
#if VA_TEST_XCB
    xcb_connection_t* c = x11Connection();
    // The stacking list is read only while a manager answers its check, so a list left behind on
    // the root by a manager that has gone is not trusted.
    if (!c || !aWindowManagerRuns()) return stacking;
    // A manager lists every window it manages; a program keeps far fewer than this.
    for (const uint32_t id : property32(c, rootWindow(c), "_NET_CLIENT_LIST_STACKING", XCB_ATOM_WINDOW, 4096))
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && nativeWindow(w) == id) stacking.push_back(w);
#endif
    // Follows the manager's order, lowest first. Windows of other programs and hidden widgets
    // match no entry and are left out.
    return stacking;
}

bool stacksAbove(const QWidget* upper, const QWidget* lower) {
    const std::vector<QWidget*> stacking = managersStacking();
    const int above = stackingPlace(stacking, upper);
    const int below = stackingPlace(stacking, lower);
    // A window missing from the list gives -1, so the answer is false unless both windows are
    // listed.
    return above >= 0 && below >= 0 && above > below;
}

bool waitUntilStackedAbove(const QWidget* upper, const QWidget* lower) {
    // Each poll reads the manager's list again.
    return QTest::qWaitFor([upper, lower] { return stacksAbove(upper, lower); }, windowSystemCap);
}

std::string stackingText() {
    std::string text;
    for (const QWidget* w : managersStacking()) {
        if (!text.empty()) text += " < ";
        // Titles are quoted and joined lowest first, for example "A" < "B".
        text += "\"" + w->windowTitle().toStdString() + "\"";
    }
    return text.empty() ? std::string("nothing stacked") : text;
}

std::optional<QPoint> pointerOnTheDisplay() {
#if VA_TEST_XCB
    xcb_connection_t* c = x11Connection();
    if (!c) return std::nullopt;
    xcb_query_pointer_reply_t* reply = xcb_query_pointer_reply(c, xcb_query_pointer(c, rootWindow(c)), nullptr);
    if (!reply) return std::nullopt;
    // Root coordinates are copied out before the reply is freed.
    const QPoint at(reply->root_x, reply->root_y);
    std::free(reply);
    return at;
#else
    return std::nullopt;
#endif
}

bool actOnTheDisplay(const QStringList& xdotoolArguments) {
    // execute returns the exit code, or a negative value when xdotool cannot start or crashes, so
    // only a clean zero exit counts.
    return QProcess::execute(QStringLiteral("xdotool"), xdotoolArguments) == 0;
}
