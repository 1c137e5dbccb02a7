#pragma once

#include "platform/forms/Surface.h"
#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include <QMainWindow>
#include <QMdiSubWindow>

class QMdiArea;

namespace platform {

class Menu;

enum class FormKind { TopLevel, MdiFrame, MdiChild };
// Why a window is being closed, as its close handlers are told.
enum class UnloadMode { ControlMenu = 0, Code = 1, AppWindows = 2, TaskManager = 3, MdiForm = 4 };
enum class WindowState { Normal = 0, Minimized = 1, Maximized = 2 };

// A window of the program. Each window class has one instance, reached through its accessor; the first
// touch creates it and runs its load handler without showing it (see FormSlot).
class Form : public QObject {
public:
    Form(const QString& name, FormKind kind = FormKind::TopLevel, Form* mdiParent = nullptr);
    ~Form() override;

    const QString& name() const { return name_; }
    FormKind kind() const { return kind_; }
    QMainWindow* window() const { return window_; }
    QWidget* client() const { return client_; } // controls are placed here
    QMdiArea* mdiArea() const { return mdiArea_; }
    QMdiSubWindow* subWindow() const { return sub_; }
    // The widget that is moved and sized as the window: the top-level window, or the child frame.
    QWidget* frameWidget() const;

    QString Caption() const;
    void setCaption(const QString& text);
    // A window's place (Left, Top, Move) is its frame's. Until the window manager has framed the window, its frame
    // is to stand where the window was placed, and goes there once it has one.
    // A window's size (Width, Height, Move) is the old toolkit's outer size: its inside and the frame the old toolkit
    // drew around it for the window's border. The inside is the same under every window manager, whose own frame,
    // whatever it is, comes outside it; a place alone changes no size.
    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;
    void setLeft(double twips);
    void setTop(double twips);
    void setWidth(double twips);
    void setHeight(double twips);
    void Move(double left, double top, double width = -1, double height = -1);
    // Moves the window to a place it kept (as Move does), unless no screen would show it whole there: then the least
    // distance that puts its frame whole on the screen.
    void moveWholeOnScreen(double left, double top, double width = -1, double height = -1);
    // Sizes the window so that its client area (below its menu bar) is width x height twips, centred on
    // the screen.
    void setClientSizeCentred(double width, double height);
    // Centres the window's frame on the screen, or on the screen's top or left edge where it is larger.
    void centreOnScreen();
    // Gives the window its outer size (as Move does) and centres that size on the screen, or puts it on the screen's
    // top or left edge where it is larger.
    void moveCentred(double width, double height);
    double ScaleWidth() const; // the client area, in twips
    double ScaleHeight() const;
    WindowState windowState() const;
    void setWindowState(WindowState s);
    bool Visible() const;
    void setBackColor(Color c);
    void setMaxButton(bool on);
    void setMinButton(bool on);
    // A fixed border: the window keeps the size the program gives it, and the person cannot resize it.
    void setFixedBorder(bool on);
    bool FixedBorder() const { return fixedBorder_; }
    // The frame of the program's dialogs: a fixed border, no minimise or maximise button. A dialog is at least
    // as wide as its title needs.
    void setDialogFrame();
    // A tool window: it has no entry of its own in the desktop's task bar.
    void setToolWindow(bool on);
    bool ToolWindow() const;
    // What the old toolkit's frame took at each side of the window's inside for its border, in pixels.
    QMargins oldFrame() const;

    // Shows modeless and brings forward. Every window opens above every window of the program, those kept on top
    // too (while one of them is on the screen, the window that opens is kept on top as well), save one that can be
    // maximised, which those kept on top stay above.
    void Show();
    void Hide();
    // Shows the window and brings it forward, leaving the focus where it is.
    void showWithoutActivating();
    // Keeps the window above every other window.
    void setTopmost(bool on);
    bool Topmost() const;

    Menu& menuBar();
    // The order in which Tab moves the focus through the window's controls, first to last.
    void setTabOrder(const std::vector<class Control*>& controls);

    // Handlers, named as the program's are.
    virtual void Form_Load() {}
    virtual void Form_Resize() {}
    virtual void Form_Activate() {}
    virtual void Form_QueryUnload(int& cancel, UnloadMode mode) {
        (void)cancel;
        (void)mode;
    }
    virtual void Form_Unload(int& cancel) { (void)cancel; }
    // With KeyPreview on, every key pressed in the window reaches this first; setting keyCode to 0
    // keeps it from the control that has the focus.
    virtual void Form_KeyDown(int& keyCode, int shift) {
        (void)keyCode;
        (void)shift;
    }
    bool KeyPreview = false;

    // The layer's own bookkeeping.
    void runLoad();
    bool unloading() const { return unloading_; }
    void setSlotReset(std::function<void()> reset) { slotReset_ = std::move(reset); }
    // Lays the docked panels out again (after one of them changed size or visibility).
    void relayout();

private:
    friend bool Unload(Form& form, UnloadMode mode);
    class Window;
    enum class WantedPlace { None, At, Centred, Whole };
    QPoint framePlace() const;
    QRect frameRect() const;
    void placeFrame(QPoint place);
    void placeKeptFrameWhole(QPoint kept);
    bool waitsForFrame() const;
    void lookForFrameOnScreen();
    void applyWantedFrame();
    void forgetWantedFrame();
    void settleLayout() const;
    void resizeFrame(QSize size);
    void giveOuterSize(double width, double height);
    QSize insideSize() const;
    void resizeInside(QSize inside);
    void keepGivenSize(const QMargins& frameBefore);
    void holdControls();
    void customiseSubWindowButtons();
    void openAboveTheProgramsWindows();
    void standByTheWindowBelow();
    QString name_;
    QString caption_;
    FormKind kind_;
    QPointer<QMainWindow> window_;
    QWidget* client_ = nullptr;
    QMdiArea* mdiArea_ = nullptr;
    QPointer<QMdiSubWindow> sub_;
    Form* mdiParent_ = nullptr;
    std::unique_ptr<Menu> menuBar_;
    std::function<void()> slotReset_;
    bool unloading_ = false;
    bool destroyed_ = false;
    bool fixedBorder_ = false;
    bool dialogFrame_ = false;
    bool onTopToOpen_ = false;                    // kept on top only to open above a window kept on top
    bool outerSizeGiven_ = false;                 // last sized by its outer size, not by its client area's
    WantedPlace wantedPlace_ = WantedPlace::None; // where the frame is to stand once the window has one
    QPoint wantedFramePlace_;
};

// Closes a window: its query-unload handler may cancel, then its unload handler may cancel, then it is
// destroyed. Answers false when the window stays.
bool Unload(Form& form, UnloadMode mode = UnloadMode::Code);

// The loaded windows in the order they were loaded.
std::vector<Form*> loadedForms();

// Ends the program. Tests replace what that does.
void End();
void setEndHandler(std::function<void()> handler);
// Whether End has been called: a program that ends before its event loop runs must not start it.
bool endRequested();
// Destroys every window at once, without asking (tests start each case from none).
void destroyAllForms();

// What a window's frame adds at each of its sides, as the window system tells it: nothing until the window manager
// has framed the window, which may be a moment after the window first shows. Tests stand in for a window
// manager with a source of their own; an empty function puts the window system's back.
void setFrameExtentSource(std::function<QMargins(const QWidget& window)> source);

// The one instance of a window class: created and loaded on first touch.
template <class T> class FormSlot {
public:
    T& get() {
        if (form_) return *form_;
        // A window may unload itself while it loads; the caller still gets the (unloaded) window it made,
        // which lives until the events in progress are done.
        T* made = new T();
        form_ = made;
        made->setSlotReset([this] { form_ = nullptr; });
        made->runLoad();
        return *made;
    }
    bool loaded() const { return form_ != nullptr; }
    T* ifLoaded() const { return form_; }

private:
    T* form_ = nullptr;
};

} // namespace platform
