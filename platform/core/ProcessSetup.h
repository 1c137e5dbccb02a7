#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QProcessEnvironment>
#include <optional>

namespace platform {

// What both programs set up first, before anything else runs. A write past the file-size limit (ulimit -f)
// then fails as on a full disk, so the program reports it and keeps what it has, instead of the system
// ending it on the spot with a half-written file and no word. The heap also gets its room in huge pages
// (giveHeapHugePageRoom) before anything fills it.
void prepareProcess();

// The Qt platform the programs ask for where the person has chosen none: X first, and Wayland where no X
// server answers. The programs place windows and keep some on top, which Wayland lets no program do, and
// on a Wayland session Qt would take Wayland by itself; through XWayland both work.
inline constexpr char PreferredQtPlatforms[] = "xcb;wayland";

// What to put in QT_QPA_PLATFORM before the application object exists, given the environment and the
// command line the program was started with (argv[0] first): PreferredQtPlatforms where the person chose no
// platform, nothing where they did, by a non-empty QT_QPA_PLATFORM or Qt's own "-platform" argument. An
// empty QT_QPA_PLATFORM names no platform (Qt reads it as unset), so it is no choice either.
std::optional<QByteArray> qtPlatformToAskFor(const QProcessEnvironment& environment, const QByteArrayList& arguments);

// Sets QT_QPA_PLATFORM as qtPlatformToAskFor says, for this process. Call before the application object.
void chooseQtPlatform(int argc, const char* const* argv);

} // namespace platform
