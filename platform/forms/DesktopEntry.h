#pragma once

#include <QString>

namespace platform {

// Shortcuts are freedesktop desktop entries: "<caption>.desktop" in the user's desktop or applications
// folder, starting the target program in its own folder.
//
// Writes the entry into `folder` (created when missing), naming the icon file `iconPath` unless it is empty.
// On failure answers false and, when `error` is given, a text saying what went wrong.
bool createDesktopEntry(const QString& folder, const QString& caption, const QString& targetPath,
                        const QString& arguments, const QString& iconPath, QString* error = nullptr);

// The user's desktop and applications folders. Tests point them elsewhere; empty texts restore the
// system's folders.
QString desktopFolder();
QString applicationsFolder();
void setShortcutFolders(const QString& desktop, const QString& applications);

// The Exec value that starts `targetPath` with `arguments`, quoted and escaped for a desktop entry.
QString desktopExecValue(const QString& targetPath, const QString& arguments);

} // namespace platform
