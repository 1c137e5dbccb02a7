#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QStringList>
#include <optional>
#include <string>
#include <vector>

class QWidget;

// What the cases on a real display wait for. The window system answers a window's show when it pleases: the X
// server exposes a window after its map, and a window manager frames it, places it and gives it the focus a moment
// later, later still on a loaded machine. A case waits for the very thing it reads, never for a time; each wait
// gives up after a cap long enough for any machine, and the case then fails saying what never came.

// The longest a wait for the window system lasts, in milliseconds.
constexpr int windowSystemCap = 60000;

// Whether a window manager manages the display the program shows on: on X11, the root window names the
// manager's check window. Never on a headless platform.
bool aWindowManagerRuns();

// The frame the window manager says it has put around a shown top-level window (what it adds at the left, top,
// right and bottom, in the window's pixels), or nothing while it has not framed the window or where no manager
// runs.
std::optional<QMargins> managersFrame(const QWidget* window);

// Waits until a shown window's top-level window stands as the window system leaves it: exposed and, where a
// window manager runs, framed, with the frame Qt's window knows the manager's own. Until then Qt may know no frame,
// or one it guessed from a frame the manager had not yet sized (one pixel wide). False at the cap.
bool waitUntilFramed(QWidget* window);

// A shown top-level window's frame on the screen, as its window knows it from the display. A widget's own
// frameGeometry() is the frame Qt knew at the widget's last move or resize, which may have come before the window
// manager framed it; it keeps that frame until the window moves again.
QRect frameOnScreen(const QWidget* window);

// Asks for a shown window's top-level window to be made the active one and waits until it is. A window manager may
// still be handing the focus back from a box that has just closed, after the ask: whenever the focus goes to
// another window first, the ask is made again. False at the cap.
bool waitUntilActive(QWidget* window);

// The program's shown top-level windows in the order the window manager stacks them, lowest first, as it lists them
// on the root window (_NET_CLIENT_LIST_STACKING). Empty where no manager runs.
std::vector<QWidget*> managersStacking();

// Whether the window manager stacks `upper`'s top-level window above `lower`'s: both listed, `upper` later.
bool stacksAbove(const QWidget* upper, const QWidget* lower);

// Waits until the window manager stacks `upper`'s top-level window above `lower`'s. False at the cap.
bool waitUntilStackedAbove(const QWidget* upper, const QWidget* lower);

// The titles of the windows in managersStacking(), lowest first, for a case's failure message.
std::string stackingText();

// Where the display server has the pointer, in the screen's pixels, or nothing where it cannot tell.
std::optional<QPoint> pointerOnTheDisplay();

// Acts on the display as a person does, through the display server (xdotool with these arguments: "type", "click"
// ...): keys go to whichever window has the focus there, clicks to whichever window stands under the pointer. False
// where it cannot.
bool actOnTheDisplay(const QStringList& xdotoolArguments);
