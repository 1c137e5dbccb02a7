#pragma once

#include "platform/core/ProgramInfo.h"

#include <QString>

namespace platform {

// Shortcuts are freedesktop desktop entries: "<caption>.desktop" in the user's desktop or applications
// folder, starting the target program in its own folder.
//
// Writes the entry into `folder` (created when missing), naming the icon file `iconPath` and the class of the
// windows the target opens, `windowClass` (StartupWMClass, by which a desktop finds the entry of a window on
// X), each unless it is empty. On failure answers false and, when `error` is given, a text saying what went
// wrong.
bool createDesktopEntry(const QString& folder, const QString& caption, const QString& targetPath,
                        const QString& arguments, const QString& iconPath, const QString& windowClass,
                        QString* error = nullptr);

// The class on X of the windows of the program `names` stands for, once applyProgramNames(names) ran.
QString windowClassOf(const ProgramNames& names);

// Names this application as the desktop knows it, for the dock to show its entry's icon and group its
// windows under it: its windows' class on X (Qt's xcb takes it from the application name) and its app id
// on Wayland (the desktop file name), the shortcut's entry. Call once the application object exists,
// before the first window.
void applyProgramNames(const ProgramNames& names);

// The user's desktop and applications folders. Tests point them elsewhere; empty texts restore the
// system's folders.
QString desktopFolder();
QString applicationsFolder();
void setShortcutFolders(const QString& desktop, const QString& applications);

// The Exec value that starts `targetPath` with `arguments`, quoted and escaped for a desktop entry.
QString desktopExecValue(const QString& targetPath, const QString& arguments);

} // namespace platform
