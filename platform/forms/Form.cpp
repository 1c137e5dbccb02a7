#include "platform/forms/Form.h"
#include "platform/core/Prefault.h"
#include "platform/forms/Control.h"
#include "platform/forms/DialogWindows.h"
#include "platform/forms/HandlerGuard.h"
#include "platform/forms/KeyCodes.h"
#include "platform/forms/Menu.h"
#include "platform/forms/QtColor.h"
#include "platform/forms/Screen.h"

#include <QApplication>
#include <QBackingStore>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QImage>
#include <QLayout>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <dlfcn.h>

namespace platform {

namespace {
std::vector<Form*>& registry() {
    static std::vector<Form*> forms;
    return forms;
}
std::function<void()>& endHandler() {
    static std::function<void()> h;
    return h;
}
std::function<QMargins(const QWidget&)>& frameExtentSource() {
    static std::function<QMargins(const QWidget&)> source;
    return source;
}
// Sends what the X connection holds to the display server now, without waiting for an answer, so that the
// server makes a new window's store while the program goes on building it (bench/startup.sh empty 20: the
// program's start 303 ms with this against 326 ms without, 0.93; 0.89 in a second round). The program links
// no X library itself: xcb_flush is found in the process's global scope because QtGui links libX11, which
// links libxcb. Where a Qt is built without that link the symbol is missing, and the request simply goes
// out with Qt's own next flush, as it did before this step.
void sendToDisplayServer() {
#if QT_CONFIG(xcb)
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection()) return;
    using Flush = int (*)(void*);
    static const auto flush = reinterpret_cast<Flush>(dlsym(RTLD_DEFAULT, "xcb_flush"));
    if (!flush) return;
    flush(x11->connection());
#endif
}

// Makes a top-level window's native window and its backing store at the window's size now, and brings the store's
// memory (a screenful of new pages) in on a helper thread while the caller goes on: the first paint then writes to
// memory that is there already, instead of faulting it in page by page. That matters where the window is built just
// before it shows, as the notes editor is (bench/noteopen.sh 15, paired both ways: 81.2 against 115.8 ms and 94.6
// against 123.6 ms without the helper thread, 0.70 and 0.77); the main window's start shows no gain (bench/startup.sh
// empty 20, four rounds: 0.99, 0.99, 1.02 and 1.10 of the time without it). The display server is asked for its side of
// the store (a window-sized pixmap, dear to make) at once too, and makes it while the program goes on building. Only
// the X11 and the headless stores have their memory from their resize on; Wayland's makes its buffer at the first paint
// and has no paint device to give before it.
void readyBackingStore(QWidget* window) {
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("xcb") && platform != QLatin1String("offscreen")) return;
    window->winId();
    QBackingStore* store = window->backingStore();
    if (!store || store->size() == window->size()) return;
    store->resize(window->size());
    const QPaintDevice* device = store->paintDevice();
    if (!device || device->devType() != QInternal::Image) return;
    const auto* image = static_cast<const QImage*>(device);
    prefaultPagesInBackground(image->constBits(), static_cast<std::size_t>(image->sizeInBytes()));
    if (platform == QLatin1String("xcb")) sendToDisplayServer();
}
// What the frame around a top-level window adds at each of its sides; a child window's frame is a part of it.
QMargins frameMargins(const QWidget* f) {
    if (!f->isWindow()) return QMargins();
    if (frameExtentSource()) return frameExtentSource()(*f);
    const QRect outside = f->frameGeometry();
    const QRect inside = f->geometry();
    return QMargins(inside.left() - outside.left(), inside.top() - outside.top(), outside.right() - inside.right(),
                    outside.bottom() - inside.bottom());
}
// What the frame adds to the window's size.
QSize extentOf(const QMargins& m) {
    return QSize(m.left() + m.right(), m.top() + m.bottom());
}
QSize frameExtent(const QWidget* f) {
    return extentOf(frameMargins(f));
}

// The frame the old toolkit drew around a window, in twips (its metrics at 96 dots per inch, 15 twips to the pixel):
// the title bar, smaller on a tool window, and the border at each side, wider where the person can drag it. The
// program's windows were laid out for the inside these left of the sizes it gives them.
constexpr double OldTitleBar = 19 * 15;
constexpr double OldToolTitleBar = 15 * 15;
constexpr double OldFixedBorder = 3 * 15;
constexpr double OldSizableBorder = 4 * 15;

// The client area: docked panels take their edges in the order they were made; an MDI area, when there
// is one, fills what is left.
class ClientArea : public QWidget {
public:
    explicit ClientArea(QWidget* parent) : QWidget(parent) {}
    QMdiArea* mdi = nullptr;

    void relayout() {
        if (layingOut_) return;
        layingOut_ = true;
        QRect r = rect();
        for (QObject* o : children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (!w || w == mdi || w->isHidden()) continue;
            int a = w->property("vaAlign").toInt();
            switch (a) {
            case 1: // top
                w->setGeometry(r.left(), r.top(), r.width(), w->height());
                r.setTop(r.top() + w->height());
                break;
            case 2: // bottom
                w->setGeometry(r.left(), r.bottom() + 1 - w->height(), r.width(), w->height());
                r.setBottom(r.bottom() - w->height());
                break;
            case 3: // left
                w->setGeometry(r.left(), r.top(), w->width(), r.height());
                r.setLeft(r.left() + w->width());
                break;
            case 4: // right
                w->setGeometry(r.right() + 1 - w->width(), r.top(), w->width(), r.height());
                r.setRight(r.right() - w->width());
                break;
            default:
                break;
            }
        }
        if (mdi) mdi->setGeometry(r.isValid() ? r : QRect(r.topLeft(), QSize(0, 0)));
        layingOut_ = false;
    }

protected:
    void resizeEvent(QResizeEvent* e) override {
        QWidget::resizeEvent(e);
        relayout();
    }
    bool event(QEvent* e) override {
        if (e->type() == QEvent::ChildAdded) {
            if (auto* w = qobject_cast<QWidget*>(static_cast<QChildEvent*>(e)->child())) w->installEventFilter(this);
        }
        return QWidget::event(e);
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        auto* w = qobject_cast<QWidget*>(o);
        if (w && w->parentWidget() == this && w->property("vaAlign").toInt() != 0 &&
            (e->type() == QEvent::Show || e->type() == QEvent::Hide || e->type() == QEvent::Resize))
            relayout();
        return false;
    }

private:
    bool layingOut_ = false;
};
} // namespace

class Form::Window : public QMainWindow {
public:
    explicit Window(Form* f) : form(f) {}
    QPointer<Form> form;

    // While code changes the window's state, the resizes on the way (Qt's and the window system's) are
    // gathered into one run of the resize handler once they are through.
    void beginStateChange() { ++gathering_; }
    void endStateChange() {
        QTimer::singleShot(0, this, [this] {
            if (--gathering_ > 0 || !gatheredDue_) return;
            gatheredDue_ = false;
            runResize();
        });
    }

protected:
    void closeEvent(QCloseEvent* e) override {
        if (!form || form->unloading()) {
            e->accept();
            return;
        }
        // A close handler that fails keeps the window: nothing in it is lost.
        bool gone = false;
        runHandler(QStringLiteral("Form_QueryUnload"), [&] { gone = Unload(*form, UnloadMode::ControlMenu); });
        if (gone)
            e->accept();
        else
            e->ignore();
    }
    void resizeEvent(QResizeEvent* e) override {
        QMainWindow::resizeEvent(e);
        if (gathering_ > 0) {
            gatheredDue_ = true;
            return;
        }
        stateDue_ = false;
        runResize();
    }
    void showEvent(QShowEvent* e) override {
        QMainWindow::showEvent(e);
        if (!form) return;
        form->holdControls();
        form->applyWantedFrame();
        if (form->waitsForFrame()) lookForFrame();
    }
    // A window manager moves a window into the frame it gives it.
    void moveEvent(QMoveEvent* e) override {
        QMainWindow::moveEvent(e);
        if (form) form->applyWantedFrame();
    }
    void changeEvent(QEvent* e) override {
        QMainWindow::changeEvent(e);
        // A maximised child window writes its own title into the frame's, and puts back an old one as
        // windows come and go: the frame shows exactly the caption the program set.
        if ((e->type() == QEvent::WindowTitleChange || e->type() == QEvent::ActivationChange) && form &&
            form->kind() == FormKind::MdiFrame && windowTitle() != form->caption_)
            setWindowTitle(form->caption_);
        if (e->type() == QEvent::ActivationChange && isActiveWindow() && form)
            runHandler(QStringLiteral("Form_Activate"), [this] { form->Form_Activate(); });
        // Minimising and restoring bring no resize, yet the window's resize handler must hear of them. A
        // change that does resize the window is heard through that resize alone.
        if (e->type() == QEvent::WindowStateChange && isWindow()) {
            if (gathering_ > 0) {
                gatheredDue_ = true;
                return;
            }
            stateDue_ = true;
            QTimer::singleShot(0, this, [this] {
                if (!stateDue_) return;
                stateDue_ = false;
                runResize();
            });
        }
    }

public:
    // A window manager frames a new window a moment after it shows, and need not tell of it: the window looks
    // again for a while, until its frame is known and its outer size and place made good.
    void lookForFrame() {
        if (!frameTimer_) {
            frameTimer_ = new QTimer(this);
            frameTimer_->setInterval(25);
            QObject::connect(frameTimer_, &QTimer::timeout, this, [this] {
                if (form) form->applyWantedFrame();
                if (!form || !form->waitsForFrame() || ++frameLooks_ >= 80) frameTimer_->stop();
            });
        }
        frameLooks_ = 0;
        frameTimer_->start();
    }

private:
    void runResize() {
        if (form && !form->unloading()) runHandler(QStringLiteral("Form_Resize"), [this] { form->Form_Resize(); });
    }
    QTimer* frameTimer_ = nullptr;
    int frameLooks_ = 0;
    int gathering_ = 0;
    bool gatheredDue_ = false;
    bool stateDue_ = false;
};

namespace {
// Hands every key press to the window it happens in before its focused control sees it, for the windows
// that ask for that (KeyPreview).
class KeyPreviewFilter : public QObject {
public:
    explicit KeyPreviewFilter(std::function<Form*(QWidget*)> owner) : owner_(std::move(owner)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto* w = qobject_cast<QWidget*>(watched);
        // A key press travels up the parents of the focused widget; the window sees it once, first.
        if (!w || (QApplication::focusWidget() && w != QApplication::focusWidget())) return false;
        Form* form = owner_(w);
        if (!form || !form->KeyPreview || form->unloading()) return false;
        auto* e = static_cast<QKeyEvent*>(event);
        if (movesFocus(e)) return false;
        int code = keyCodeOf(e);
        if (code == 0) return false;
        runHandler(QStringLiteral("Form_KeyDown"), [&] { form->Form_KeyDown(code, shiftOf(e->modifiers())); });
        return code == 0;
    }

private:
    std::function<Form*(QWidget*)> owner_;
};

// The filter is made once, with the first window, and lives as long as the program: the application holds it,
// and nothing frees it. The sanitizer run's leak check is told so by this function's name (scripts/lsan.supp).
void installKeyPreviewFilter(std::function<Form*(QWidget*)> owner) {
    qApp->installEventFilter(new KeyPreviewFilter(std::move(owner)));
}
} // namespace

Form::Form(const QString& name, FormKind kind, Form* mdiParent) : name_(name), kind_(kind), mdiParent_(mdiParent) {
    static const bool keyPreviewInstalled = [] {
        installKeyPreviewFilter([](QWidget* w) -> Form* {
            // A child window's frame holds the window it frames: with the focus on the frame itself, the
            // keys are still that window's.
            if (auto* frame = qobject_cast<QMdiSubWindow*>(w); frame && frame->widget()) w = frame->widget();
            for (; w; w = w->parentWidget()) {
                if (auto* win = dynamic_cast<Window*>(w)) return win->form.data();
                // A message box, an input box or a pop-up is a window of its own over the form it belongs to:
                // the keys typed into it are its alone.
                if (w->isWindow()) return nullptr;
            }
            return nullptr;
        });
        return true;
    }();
    (void)keyPreviewInstalled;
    setObjectName(name);
    auto* w = new Window(this);
    window_ = w;
    w->setObjectName(name);
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    auto* client = new ClientArea(w);
    client_ = client;
    w->setCentralWidget(client);
    if (kind == FormKind::MdiFrame) {
        mdiArea_ = new QMdiArea(client);
        client->mdi = mdiArea_;
        mdiArea_->setBackground(QBrush(toQColor(colors::AppWorkspace)));
        // A fixed-size child opens at its own size over a maximised view, and the view stays maximised.
        mdiArea_->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    }
    if (kind == FormKind::MdiChild && mdiParent_ && mdiParent_->mdiArea()) {
        sub_ = mdiParent_->mdiArea()->addSubWindow(w);
        sub_->setAttribute(Qt::WA_DeleteOnClose, false);
        sub_->hide();
    }
    registry().push_back(this);
}

Form::~Form() {
    auto& r = registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
    if (slotReset_) slotReset_();
    // The menu objects are children of the window's menu bar: they go first while the bar still exists,
    // or are already gone with a window that went before its form.
    if (window_)
        menuBar_.reset();
    else
        (void)menuBar_.release();
    if (sub_)
        delete sub_.data();
    else if (window_)
        delete window_.data();
}

QWidget* Form::frameWidget() const {
    if (sub_) return sub_;
    return window_;
}

void Form::runLoad() {
    Form_Load();
}

void Form::relayout() {
    static_cast<ClientArea*>(client_)->relayout();
}

// The caption as the program set it: a maximised child window adds its own to the title that Qt shows.
QString Form::Caption() const {
    return caption_;
}
void Form::setCaption(const QString& text) {
    caption_ = text;
    window_->setWindowTitle(text);
    if (sub_) sub_->setWindowTitle(text);
    if (dialogFrame_) resizeFrame(frameWidget()->size());
}

// A window's place is its frame's.
QPoint Form::framePlace() const {
    QWidget* f = frameWidget();
    const QMargins m = frameMargins(f);
    return f->geometry().topLeft() - QPoint(m.left(), m.top());
}
// The frame's place and size; until the window manager has framed the window, its frame is taken to be the old
// toolkit's.
QRect Form::frameRect() const {
    QWidget* f = frameWidget();
    const QMargins m = frameMargins(f);
    return QRect(framePlace(), f->size() + extentOf(m.isNull() ? oldFrame() : m));
}
double Form::Left() const {
    return pixelsToTwipsX(framePlace().x());
}
double Form::Top() const {
    return pixelsToTwipsY(framePlace().y());
}
QMargins Form::oldFrame() const {
    const bool tool = ToolWindow();
    const double border = fixedBorder_ ? OldFixedBorder : OldSizableBorder;
    const int x = twipsToPixelsX(border);
    const int y = twipsToPixelsY(border);
    return QMargins(x, twipsToPixelsY((tool ? OldToolTitleBar : OldTitleBar) + border), x, y);
}

// The inside is the window's own widget, below its menu bar the client area. A child window's frame is Qt's, drawn
// in the margins it keeps around the window it frames.
QSize Form::insideSize() const {
    if (sub_) return sub_->size() - extentOf(sub_->contentsMargins());
    return window_->size();
}
double Form::Width() const {
    return pixelsToTwipsX(insideSize().width() + extentOf(oldFrame()).width());
}
double Form::Height() const {
    return pixelsToTwipsY(insideSize().height() + extentOf(oldFrame()).height());
}

void Form::Move(double left, double top, double width, double height) {
    giveOuterSize(width, height);
    placeFrame(QPoint(twipsToPixelsX(left), twipsToPixelsY(top)));
    lookForFrameOnScreen();
}

void Form::moveWholeOnScreen(double left, double top, double width, double height) {
    giveOuterSize(width, height);
    const QPoint kept(twipsToPixelsX(left), twipsToPixelsY(top));
    if (sub_)
        placeFrame(kept);
    else
        placeKeptFrameWhole(kept);
    lookForFrameOnScreen();
}

// A size below 0 is kept as it is.
void Form::giveOuterSize(double width, double height) {
    const QSize old = extentOf(oldFrame());
    QSize inside = insideSize();
    if (width >= 0) inside.setWidth(std::max(1, twipsToPixelsX(width) - old.width()));
    if (height >= 0) inside.setHeight(std::max(1, twipsToPixelsY(height) - old.height()));
    if (width >= 0 || height >= 0) {
        resizeInside(inside);
        outerSizeGiven_ = true;
    } else if (!frameWidget()->testAttribute(Qt::WA_Resized)) {
        // A window never sized would take a size of its own choosing as it shows: it keeps the one it reads.
        resizeFrame(frameWidget()->size());
    }
}

// The kept place is looked at again once the window manager has framed the window.
void Form::placeKeptFrameWhole(QPoint kept) {
    placeFrame(wholeOnAScreen(QRect(kept, frameRect().size())).topLeft());
    if (wantedPlace_ == WantedPlace::At) {
        wantedPlace_ = WantedPlace::Whole;
        wantedFramePlace_ = kept;
    }
}

void Form::resizeInside(QSize inside) {
    if (sub_) inside += extentOf(sub_->contentsMargins());
    resizeFrame(inside);
}

// A border changed after the window was given its outer size keeps that size, as the old toolkit's border, a
// property of the window's design, did; one changed after its client area was sized keeps the client area.
void Form::keepGivenSize(const QMargins& frameBefore) {
    if (!outerSizeGiven_) return;
    const QSize change = extentOf(frameBefore) - extentOf(oldFrame());
    if (change.isNull()) return;
    const QSize inside = insideSize() + change;
    resizeInside(QSize(std::max(1, inside.width()), std::max(1, inside.height())));
}

// A control that cannot be seen is of no use: where a window's own controls reach past its inside, the inside grows
// to hold them. Docked panels and the child windows' area fill the client area by their nature.
void Form::holdControls() {
    QWidget* f = frameWidget();
    if (f->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)) return;
    QRect reach;
    for (QObject* o : client_->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w == mdiArea_ || w->isWindow() || w->isHidden() || w->property("vaAlign").toInt() != 0) continue;
        reach |= w->geometry();
    }
    if (reach.isEmpty()) return;
    const QSize missing(std::max(0, reach.right() + 1 - client_->width()),
                        std::max(0, reach.bottom() + 1 - client_->height()));
    if (missing.isNull()) return;
    resizeFrame(f->size() + missing);
}

// The frame's top-left corner goes to `place`. Until the window has a frame, the window stands there as it is, and
// its frame goes there once it has one.
void Form::placeFrame(QPoint place) {
    QWidget* f = frameWidget();
    wantedPlace_ = WantedPlace::None;
    const QMargins m = frameMargins(f);
    if (sub_ || !m.isNull()) {
        f->setGeometry(QRect(place + QPoint(m.left(), m.top()), f->size()));
        return;
    }
    f->move(place);
    wantedPlace_ = WantedPlace::At;
    wantedFramePlace_ = place;
}

void Form::centreOnScreen() {
    QWidget* f = frameWidget();
    const QSize outer = f->size() + frameExtent(f);
    const QRect screen = primaryScreenRect();
    placeFrame(QPoint(screen.left() + std::max(0, screen.width() / 2 - outer.width() / 2),
                      screen.top() + std::max(0, screen.height() / 2 - outer.height() / 2)));
    // The frame's share of the outer size is known only with the frame.
    if (wantedPlace_ == WantedPlace::At) wantedPlace_ = WantedPlace::Centred;
    lookForFrameOnScreen();
}

void Form::moveCentred(double width, double height) {
    Move(screenLeftTwips() + std::max(0.0, (screenWidthTwips() - width) / 2),
         screenTopTwips() + std::max(0.0, (screenHeightTwips() - height) / 2), width, height);
}

bool Form::waitsForFrame() const {
    return wantedPlace_ != WantedPlace::None;
}

// A window on the screen may be framed any moment now.
void Form::lookForFrameOnScreen() {
    if (waitsForFrame() && !sub_ && window_->isVisible()) static_cast<Window*>(window_.data())->lookForFrame();
}

void Form::applyWantedFrame() {
    if (!waitsForFrame()) return;
    QWidget* f = frameWidget();
    if (sub_ || (f->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized))) {
        forgetWantedFrame();
        return;
    }
    // The wanted place waits for the frame.
    if (frameMargins(f).isNull()) return;
    const WantedPlace place = wantedPlace_;
    wantedPlace_ = WantedPlace::None;
    if (place == WantedPlace::At)
        placeFrame(wantedFramePlace_);
    else if (place == WantedPlace::Centred)
        centreOnScreen();
    else if (place == WantedPlace::Whole)
        placeKeptFrameWhole(wantedFramePlace_);
}

void Form::forgetWantedFrame() {
    wantedPlace_ = WantedPlace::None;
}

// A fixed window is held at its size by its minimum and maximum, which every size the program sets moves along.
// A dialog is never narrower than its title needs.
void Form::resizeFrame(QSize size) {
    QWidget* f = frameWidget();
    if (dialogFrame_ && !sub_) size.setWidth(std::max(size.width(), titleBarWidth(caption_)));
    if (fixedBorder_)
        f->setFixedSize(size);
    else
        f->resize(size);
}

void Form::setClientSizeCentred(double width, double height) {
    settleLayout();
    QWidget* f = frameWidget();
    const QSize around = f->size() - client_->size();
    const QSize size(twipsToPixelsX(width) + around.width(), twipsToPixelsY(height) + around.height());
    outerSizeGiven_ = false;
    resizeFrame(size);
    centreOnScreen();
}

void Form::setLeft(double twips) {
    Move(twips, Top());
}
void Form::setTop(double twips) {
    Move(Left(), twips);
}
void Form::setWidth(double twips) {
    Move(Left(), Top(), twips, -1);
}
void Form::setHeight(double twips) {
    Move(Left(), Top(), -1, twips);
}

// A hidden window lays itself out only when it is shown, but load handlers ask for the client size (and
// the docked panels' sizes) before that.
void Form::settleLayout() const {
    bool hidden = false;
    for (QWidget* w : {static_cast<QWidget*>(sub_.data()), static_cast<QWidget*>(window_.data())}) {
        if (!w || w->isVisible()) continue;
        hidden = true;
        if (QLayout* l = w->layout()) {
            l->invalidate();
            l->activate();
        }
    }
    if (hidden) static_cast<ClientArea*>(client_)->relayout();
}

double Form::ScaleWidth() const {
    settleLayout();
    return pixelsToTwipsX(client_->width());
}
double Form::ScaleHeight() const {
    settleLayout();
    return pixelsToTwipsY(client_->height());
}

WindowState Form::windowState() const {
    Qt::WindowStates s = frameWidget()->windowState();
    if (s & Qt::WindowMinimized) return WindowState::Minimized;
    if (s & Qt::WindowMaximized) return WindowState::Maximized;
    return WindowState::Normal;
}

void Form::setWindowState(WindowState s) {
    QWidget* f = frameWidget();
    forgetWantedFrame();
    auto* top = sub_ ? nullptr : static_cast<Window*>(window_.data());
    if (top) top->beginStateChange();
    switch (s) {
    case WindowState::Minimized:
        f->setWindowState(Qt::WindowMinimized);
        break;
    case WindowState::Maximized:
        // The window manager maximises a window on the monitor it stands on, and gives it back the size and place it
        // had before once it is no longer maximised, its own frame around it: a window maximised before it first shows
        // keeps its own size, centred on the screen, where any frame fits. (One maximised at the screen's size would
        // come back larger than the screen by its frame.) Without a window manager nothing maximises it, and it keeps
        // that size.
        if (!sub_ && !f->isVisible() && !(f->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
            centreOnScreen();
            forgetWantedFrame();
        }
        f->setWindowState(Qt::WindowMaximized);
        break;
    default:
        f->setWindowState(Qt::WindowNoState);
        break;
    }
    if (top) top->endStateChange();
    // A window maximised before it first shows is first painted at the size it has now.
    if (s == WindowState::Maximized && top && !f->isVisible()) readyBackingStore(f);
}

bool Form::Visible() const {
    return frameWidget()->isVisible();
}

void Form::setBackColor(Color c) {
    setWidgetColour(client_, {QPalette::Window}, c);
    client_->setAutoFillBackground(true);
}

void Form::setMaxButton(bool on) {
    window_->setWindowFlag(Qt::WindowMaximizeButtonHint, on);
    if (sub_) sub_->setWindowFlag(Qt::WindowMaximizeButtonHint, on);
    customiseSubWindowButtons();
}

void Form::setMinButton(bool on) {
    frameWidget()->setWindowFlag(Qt::WindowMinimizeButtonHint, on);
    customiseSubWindowButtons();
}

// A child window shows every button unless told which ones it has.
void Form::customiseSubWindowButtons() {
    if (!sub_) return;
    sub_->setWindowFlags(sub_->windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
}

void Form::setFixedBorder(bool on) {
    const QMargins before = oldFrame();
    fixedBorder_ = on;
    QWidget* f = frameWidget();
    if (on) {
        f->setFixedSize(f->size());
    } else {
        f->setMinimumSize(0, 0);
        f->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    keepGivenSize(before);
}

void Form::setDialogFrame() {
    dialogFrame_ = true;
    setMaxButton(false);
    setMinButton(false);
    setFixedBorder(true);
    resizeFrame(frameWidget()->size());
}

void Form::setToolWindow(bool on) {
    const QMargins before = oldFrame();
    QWidget* f = frameWidget();
    const bool shown = f->isVisible();
    f->setWindowFlags((f->windowFlags() & ~Qt::WindowType_Mask) | (on ? Qt::Tool : Qt::Window));
    // Changing a window's kind hides it.
    if (shown) f->show();
    keepGivenSize(before);
}

bool Form::ToolWindow() const {
    return (frameWidget()->windowFlags() & Qt::WindowType_Mask) == Qt::Tool;
}

// A window opens above every window of the program, those kept on top of the others too, save a window the person
// works in, one that can be maximised (the main window, the notes editor): the windows kept on top serve that one and
// stay in sight above it, while every box, dialog and fixed or unmaximisable window opened from either goes above
// both. One kept on top for that alone is an ordinary window again when it is shown once no other is kept on top.
void Form::openAboveTheProgramsWindows() {
    if (sub_) return;
    const bool worksIn =
        !fixedBorder_ && !ToolWindow() && window_->windowFlags().testFlag(Qt::WindowMaximizeButtonHint);
    const bool mustBeOnTop = !worksIn && mustOpenOnTop(window_);
    if (!Topmost() && mustBeOnTop) {
        setTopmost(true);
        onTopToOpen_ = true;
    } else if (onTopToOpen_ && !mustBeOnTop) {
        setTopmost(false);
    }
}

// Qt makes a tool window without a parent transient for the program as a whole, which some window managers keep above
// every other window of the program, the windows opened from it too. A tool window is made transient for the window
// it is opened from, the active one, instead: it stays above that one, and what is opened from it can stand above it.
void Form::standByTheWindowBelow() {
    if (sub_ || !ToolWindow() || window_->isVisible()) return;
    QWidget* below = QApplication::activeWindow();
    if (!below || below == window_ || below->windowType() == Qt::Tool || !below->windowHandle()) return;
    window_->winId();
    if (QWindow* handle = window_->windowHandle()) handle->setTransientParent(below->windowHandle());
}

void Form::Show() {
    openAboveTheProgramsWindows();
    standByTheWindowBelow();
    if (sub_) {
        window_->show();
        sub_->show();
        sub_->raise();
        if (mdiParent_ && mdiParent_->mdiArea()) mdiParent_->mdiArea()->setActiveSubWindow(sub_);
        return;
    }
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void Form::Hide() {
    frameWidget()->hide();
}

void Form::showWithoutActivating() {
    openAboveTheProgramsWindows();
    standByTheWindowBelow();
    QWidget* f = frameWidget();
    const bool keep = f->testAttribute(Qt::WA_ShowWithoutActivating);
    f->setAttribute(Qt::WA_ShowWithoutActivating, true);
    if (sub_) window_->show();
    f->show();
    f->raise();
    f->setAttribute(Qt::WA_ShowWithoutActivating, keep);
}

// Qt re-creates a window to change its flags (it hides and shows it again, which resizes it): only a
// real change is worth that.
bool Form::Topmost() const {
    return window_->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void Form::setTopmost(bool on) {
    onTopToOpen_ = false;
    if (Topmost() == on) return;
    bool visible = window_->isVisible();
    window_->setWindowFlag(Qt::WindowStaysOnTopHint, on);
    if (visible) window_->show();
}

Menu& Form::menuBar() {
    if (!menuBar_) menuBar_ = std::make_unique<Menu>(window_->menuBar(), QStringLiteral("MenuBar"));
    return *menuBar_;
}

bool Unload(Form& form, UnloadMode mode) {
    if (form.unloading_) return true;
    form.unloading_ = true;
    int cancel = 0;
    try {
        form.Form_QueryUnload(cancel, mode);
        if (cancel == 0) form.Form_Unload(cancel);
    } catch (...) {
        // A close handler that failed leaves the window loaded, and a later close asks again.
        form.unloading_ = false;
        throw;
    }
    if (cancel != 0) {
        form.unloading_ = false;
        return false;
    }
    // The window goes at once from the program's view; its widgets are freed once the events that led
    // here have finished with them.
    auto& r = registry();
    r.erase(std::remove(r.begin(), r.end(), &form), r.end());
    if (form.slotReset_) {
        form.slotReset_();
        form.slotReset_ = nullptr;
    }
    form.frameWidget()->hide();
    form.deleteLater();
    return true;
}

std::vector<Form*> loadedForms() {
    return registry();
}

namespace {
bool ended = false;
}

bool endRequested() {
    return ended;
}

void End() {
    ended = true;
    if (endHandler())
        endHandler()();
    else
        QCoreApplication::exit(0);
}

void setEndHandler(std::function<void()> handler) {
    endHandler() = std::move(handler);
}

void setFrameExtentSource(std::function<QMargins(const QWidget&)> source) {
    frameExtentSource() = std::move(source);
}

void destroyAllForms() {
    std::vector<Form*> forms = registry();
    for (auto it = forms.rbegin(); it != forms.rend(); ++it)
        delete *it;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace platform

namespace platform {

void Form::setTabOrder(const std::vector<Control*>& controls) {
    for (size_t i = 1; i < controls.size(); ++i)
        QWidget::setTabOrder(controls[i - 1]->widget(), controls[i]->widget());
}

} // namespace platform
