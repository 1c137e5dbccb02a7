// first_paint [--timeout SECONDS] [--double-click X,Y [--settle MS]] -- PROGRAM [ARGS...]
//
// Starts a program on the X display and watches it from outside: every top-level window created after the
// launch gets a Damage object, and the first damage of a mapped one is the first paint of the program's
// main window. Then it samples the program's peak RSS, kills it and prints one line:
//
//   paint_ms=<launch to first paint> map_ms=<launch to map> peak_rss_kb=<VmHWM> width=<w> height=<h>
//   damaged=<w>x<h> title=<window name>
//
// With --double-click it goes on as a person would after the start: it waits until none of the program's
// windows has been painted for SETTLE ms (1000 unless told), rests the pointer on the point X,Y of the main
// window (pixels from its top left corner), double-clicks there through XTest and watches for the first
// damage of a window mapped after the second press: the window that the double-click opened. The peak RSS
// is then sampled and a second line printed:
//
//   open_ms=<second press to first paint> open_map_ms=<second press to map> width=<w> height=<h>
//   damaged=<w>x<h> title=<window name>
//
// The program is told nothing and needs no switch: the measure is the same for any X client.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <map>
#include <poll.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace {

double nowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Windows vanish while they are watched; the requests that meet a gone window are of no interest.
int ignoreErrors(Display*, XErrorEvent*) {
    return 0;
}

long statusField(pid_t pid, const char* field) {
    const std::string path = "/proc/" + std::to_string(pid) + "/status";
    FILE* f = std::fopen(path.c_str(), "r");
    if (!f) return -1;
    char line[256];
    long value = -1;
    const size_t n = std::strlen(field);
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, field, n) == 0 && line[n] == ':') value = std::strtol(line + n + 1, nullptr, 10);
    std::fclose(f);
    return value;
}

// The window's _NET_WM_PID, or 0 when it has none.
long windowPid(Display* dpy, Window w) {
    const Atom pidAtom = XInternAtom(dpy, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    long pid = 0;
    if (XGetWindowProperty(dpy, w, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after, &data) ==
            Success &&
        data && items == 1 && format == 32)
        pid = long(*reinterpret_cast<unsigned long*>(data));
    if (data) XFree(data);
    return pid;
}

std::string windowName(Display* dpy, Window w) {
    const Atom utf8 = XInternAtom(dpy, "UTF8_STRING", False);
    const Atom netName = XInternAtom(dpy, "_NET_WM_NAME", False);
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    std::string name;
    if (XGetWindowProperty(dpy, w, netName, 0, 1024, False, utf8, &type, &format, &items, &after, &data) == Success &&
        data)
        name.assign(reinterpret_cast<char*>(data), items);
    if (data) XFree(data);
    if (name.empty()) {
        char* plain = nullptr;
        if (XFetchName(dpy, w, &plain) && plain) {
            name = plain;
            XFree(plain);
        }
    }
    return name;
}

struct Watched {
    Damage damage = 0;
    bool mapped = false;
    double mappedAt = 0;
};

struct Paint {
    Window window = 0;
    double at = 0;
    XRectangle area{};
};

// The program's top-level windows and what has been painted of them.
class Watcher {
public:
    Watcher(Display* dpy, int damageEvent, pid_t pid) : dpy_(dpy), damageEvent_(damageEvent), pid_(pid) {}

    const Watched& window(Window w) { return windows_[w]; }
    double lastPaintAt() const { return lastPaintAt_; }

    // Reads the events until `done` holds, the program ends or the deadline passes; answers whether `done`
    // held. The first paint that `wanted` takes is kept in `first`.
    bool waitFor(const std::function<bool()>& done, double deadline, const std::function<bool(Window)>& wanted,
                 Paint& first) {
        for (;;) {
            while (XPending(dpy_)) {
                XEvent e;
                XNextEvent(dpy_, &e);
                handle(e, wanted, first);
            }
            if (done()) return true;
            if (exited()) return false;
            if (nowMs() > deadline) return false;
            pollfd p{ConnectionNumber(dpy_), POLLIN, 0};
            const double left = deadline - nowMs();
            poll(&p, 1, left < 20 ? int(left > 0 ? left : 0) + 1 : 20);
        }
    }

    bool exited() {
        if (!exited_ && waitpid(pid_, &status_, WNOHANG) == pid_) exited_ = true;
        return exited_;
    }

private:
    void handle(const XEvent& e, const std::function<bool(Window)>& wanted, Paint& first) {
        if (e.type == CreateNotify) {
            const XCreateWindowEvent& c = e.xcreatewindow;
            // Pop-ups and tooltips are no main window.
            if (c.parent != DefaultRootWindow(dpy_) || c.override_redirect) return;
            Watched& w = windows_[c.window];
            // A window manager may take it into a frame of its own: its map is watched on itself.
            XSelectInput(dpy_, c.window, StructureNotifyMask);
            w.damage = XDamageCreate(dpy_, c.window, XDamageReportNonEmpty);
        } else if (e.type == MapNotify) {
            auto it = windows_.find(e.xmap.window);
            if (it != windows_.end() && !it->second.mapped) {
                it->second.mapped = true;
                it->second.mappedAt = nowMs();
            }
        } else if (e.type == UnmapNotify) {
            auto it = windows_.find(e.xunmap.window);
            if (it != windows_.end()) it->second.mapped = false;
        } else if (e.type == DestroyNotify) {
            windows_.erase(e.xdestroywindow.window);
        } else if (e.type == damageEvent_ + XDamageNotify) {
            const auto& d = reinterpret_cast<const XDamageNotifyEvent&>(e);
            auto it = windows_.find(d.drawable);
            if (it == windows_.end()) return;
            // Emptied, so that the next paint is told of too.
            XDamageSubtract(dpy_, it->second.damage, None, None);
            if (!it->second.mapped) return;
            const long owner = windowPid(dpy_, d.drawable);
            if (owner != 0 && owner != long(pid_)) return;
            lastPaintAt_ = nowMs();
            if (first.window || !wanted(d.drawable)) return;
            first.window = d.drawable;
            first.at = lastPaintAt_;
            first.area = d.area;
        }
    }

    Display* dpy_;
    int damageEvent_;
    pid_t pid_;
    std::map<Window, Watched> windows_;
    double lastPaintAt_ = 0;
    bool exited_ = false;
    int status_ = 0;
};

struct Point {
    int x = -1;
    int y = -1;
};

int usage() {
    std::fprintf(stderr,
                 "usage: first_paint [--timeout SECONDS] [--double-click X,Y [--settle MS]] -- PROGRAM [ARGS...]\n");
    return 2;
}

void press(Display* dpy, bool down) {
    XTestFakeButtonEvent(dpy, 1, down ? True : False, CurrentTime);
    XFlush(dpy);
}

} // namespace

int main(int argc, char** argv) {
    double timeoutS = 60;
    double settleMs = 1000;
    Point click;
    int i = 1;
    for (; i < argc; ++i) {
        if (std::strcmp(argv[i], "--timeout") == 0 && i + 1 < argc) {
            timeoutS = std::atof(argv[++i]);
        } else if (std::strcmp(argv[i], "--double-click") == 0 && i + 1 < argc) {
            if (std::sscanf(argv[++i], "%d,%d", &click.x, &click.y) != 2 || click.x < 0 || click.y < 0) return usage();
        } else if (std::strcmp(argv[i], "--settle") == 0 && i + 1 < argc) {
            settleMs = std::atof(argv[++i]);
        } else if (std::strcmp(argv[i], "--") == 0) {
            ++i;
            break;
        } else {
            return usage();
        }
    }
    if (i >= argc) return usage();

    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy) {
        std::fprintf(stderr, "first_paint: cannot open the display\n");
        return 1;
    }
    int damageEvent = 0, damageError = 0;
    if (!XDamageQueryExtension(dpy, &damageEvent, &damageError)) {
        std::fprintf(stderr, "first_paint: the display has no Damage extension\n");
        return 1;
    }
    int xtestEvent = 0, xtestError = 0, xtestMajor = 0, xtestMinor = 0;
    if (click.x >= 0 && !XTestQueryExtension(dpy, &xtestEvent, &xtestError, &xtestMajor, &xtestMinor)) {
        std::fprintf(stderr, "first_paint: the display has no XTest extension\n");
        return 1;
    }
    XSetErrorHandler(ignoreErrors);
    const Window root = DefaultRootWindow(dpy);
    XSelectInput(dpy, root, SubstructureNotifyMask);
    XSync(dpy, False);
    fcntl(ConnectionNumber(dpy), F_SETFD, FD_CLOEXEC);

    const double launched = nowMs();
    const double deadline = launched + timeoutS * 1e3;
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("first_paint: fork");
        return 1;
    }
    if (pid == 0) {
        execvp(argv[i], argv + i);
        std::perror("first_paint: exec");
        _exit(127);
    }

    Watcher watcher(dpy, damageEvent, pid);
    const auto fail = [&](const char* why) {
        if (!watcher.exited()) kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        std::fprintf(stderr, "first_paint: %s\n", why);
        XCloseDisplay(dpy);
        return 1;
    };
    const auto any = [](Window) { return true; };
    const auto none = [](Window) { return false; };
    Paint main;
    if (!watcher.waitFor([&] { return main.window != 0; }, deadline, any, main))
        return fail(watcher.exited() ? "the program ended before it painted a window"
                                     : "no window painted within the time allowed");

    Paint opened;
    double secondPress = 0;
    if (click.x >= 0) {
        // The start-up may go on painting after its first paint: the person clicks once it is still.
        Paint ignored;
        if (!watcher.waitFor([&] { return nowMs() - watcher.lastPaintAt() >= settleMs; }, deadline, none, ignored))
            return fail("the program did not come to rest");
        int x = 0, y = 0;
        Window child = 0;
        XTranslateCoordinates(dpy, main.window, root, click.x, click.y, &x, &y, &child);
        XTestFakeMotionEvent(dpy, DefaultScreen(dpy), x, y, CurrentTime);
        XFlush(dpy);
        // The pointer comes to rest before the first press, and the second press follows as a person's does.
        const auto pause = [&](double ms) {
            const double until = nowMs() + ms;
            watcher.waitFor([&] { return nowMs() >= until; }, deadline, none, ignored);
        };
        pause(300);
        press(dpy, true);
        press(dpy, false);
        pause(80);
        secondPress = nowMs();
        press(dpy, true);
        press(dpy, false);
        const auto openedWindow = [&](Window w) {
            const Watched& watched = watcher.window(w);
            return w != main.window && watched.mapped && watched.mappedAt >= secondPress;
        };
        if (!watcher.waitFor([&] { return opened.window != 0; }, deadline, openedWindow, opened))
            return fail(watcher.exited() ? "the program ended before the double-click opened a window"
                                         : "the double-click opened no window within the time allowed");
    }

    // The peak so far is the peak of what was measured: sampled before the kill, while the figures still exist.
    const long peakKb = statusField(pid, "VmHWM");
    const auto describe = [&](const Paint& p) {
        XWindowAttributes attributes{};
        XGetWindowAttributes(dpy, p.window, &attributes);
        char line[160];
        std::snprintf(line, sizeof line, "width=%d height=%d damaged=%dx%d title=", attributes.width, attributes.height,
                      p.area.width, p.area.height);
        return std::string(line) + windowName(dpy, p.window);
    };
    const std::string mainText = describe(main);
    const std::string openedText = opened.window ? describe(opened) : std::string();
    const double mainMappedAt = watcher.window(main.window).mappedAt;
    const double openedMappedAt = opened.window ? watcher.window(opened.window).mappedAt : 0;
    kill(pid, SIGKILL);
    rusage usage{};
    int status = 0;
    wait4(pid, &status, 0, &usage);

    std::printf("paint_ms=%.1f map_ms=%.1f peak_rss_kb=%ld %s\n", main.at - launched, mainMappedAt - launched,
                peakKb > 0 ? peakKb : usage.ru_maxrss, mainText.c_str());
    if (opened.window)
        std::printf("open_ms=%.1f open_map_ms=%.1f %s\n", opened.at - secondPress, openedMappedAt - secondPress,
                    openedText.c_str());
    XCloseDisplay(dpy);
    return 0;
}
