// first_paint [--timeout SECONDS] -- PROGRAM [ARGS...]
//
// Starts a program on the X display and watches it from outside: every top-level window created after the
// launch gets a Damage object, and the first damage of a mapped one is the first paint of the program's
// main window. Then it samples the program's peak RSS, kills it and prints one line:
//
//   paint_ms=<launch to first paint> map_ms=<launch to map> peak_rss_kb=<VmHWM> width=<w> height=<h>
//   damaged=<w>x<h> title=<window name>
//
// The program is told nothing and needs no switch: the measure is the same for any X client.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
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

int usage() {
    std::fprintf(stderr, "usage: first_paint [--timeout SECONDS] -- PROGRAM [ARGS...]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    double timeoutS = 60;
    int i = 1;
    for (; i < argc; ++i) {
        if (std::strcmp(argv[i], "--timeout") == 0 && i + 1 < argc) {
            timeoutS = std::atof(argv[++i]);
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
    XSetErrorHandler(ignoreErrors);
    const Window root = DefaultRootWindow(dpy);
    XSelectInput(dpy, root, SubstructureNotifyMask);
    XSync(dpy, False);
    fcntl(ConnectionNumber(dpy), F_SETFD, FD_CLOEXEC);

    const double launched = nowMs();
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

    std::map<Window, Watched> windows;
    Window painted = 0;
    double paintedAt = 0;
    XRectangle area{};
    bool exited = false;
    int status = 0;
    while (!painted) {
        while (!painted && XPending(dpy)) {
            XEvent e;
            XNextEvent(dpy, &e);
            if (e.type == CreateNotify) {
                const XCreateWindowEvent& c = e.xcreatewindow;
                // Pop-ups and tooltips are no main window.
                if (c.parent != root || c.override_redirect) continue;
                Watched& w = windows[c.window];
                // A window manager may take it into a frame of its own: its map is watched on itself.
                XSelectInput(dpy, c.window, StructureNotifyMask);
                w.damage = XDamageCreate(dpy, c.window, XDamageReportNonEmpty);
            } else if (e.type == MapNotify) {
                auto it = windows.find(e.xmap.window);
                if (it != windows.end() && !it->second.mapped) {
                    it->second.mapped = true;
                    it->second.mappedAt = nowMs();
                }
            } else if (e.type == DestroyNotify) {
                windows.erase(e.xdestroywindow.window);
            } else if (e.type == damageEvent + XDamageNotify) {
                const auto& d = reinterpret_cast<const XDamageNotifyEvent&>(e);
                auto it = windows.find(d.drawable);
                if (it == windows.end() || !it->second.mapped) continue;
                const long owner = windowPid(dpy, d.drawable);
                if (owner != 0 && owner != long(pid)) continue;
                painted = d.drawable;
                paintedAt = nowMs();
                area = d.area;
            }
        }
        if (painted) break;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            exited = true;
            break;
        }
        if (nowMs() - launched > timeoutS * 1e3) break;
        pollfd p{ConnectionNumber(dpy), POLLIN, 0};
        poll(&p, 1, 20);
    }

    if (!painted) {
        if (!exited) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
        }
        std::fprintf(stderr, exited ? "first_paint: the program ended before it painted a window\n"
                                    : "first_paint: no window painted within the time allowed\n");
        XCloseDisplay(dpy);
        return 1;
    }

    // The peak so far is the peak of the start-up: sampled before the kill, while the figures still exist.
    const long peakKb = statusField(pid, "VmHWM");
    XWindowAttributes attributes{};
    XGetWindowAttributes(dpy, painted, &attributes);
    const std::string title = windowName(dpy, painted);
    kill(pid, SIGKILL);
    rusage usage{};
    wait4(pid, &status, 0, &usage);

    std::printf("paint_ms=%.1f map_ms=%.1f peak_rss_kb=%ld width=%d height=%d damaged=%dx%d title=%s\n",
                paintedAt - launched, windows[painted].mappedAt - launched, peakKb > 0 ? peakKb : usage.ru_maxrss,
                attributes.width, attributes.height, area.width, area.height, title.c_str());
    XCloseDisplay(dpy);
    return 0;
}
