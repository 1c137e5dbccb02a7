#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace platform {

// The machine's volumes, by the root folder each is mounted on, as the drive list offers them.

// The mounted volumes whose root is a folder, sorted by root path, without the system's own trees (/proc, /sys,
// /dev, /run), always with the volume that holds the program folder. Read from the mount table only: the
// roots of network and automounted file systems are listed as the table names them and never looked at, so
// a dead server cannot hang the caller.
QStringList mountedVolumes();

// The root of the mounted volume that holds `path` (the mount table's longest root above it), "/" at least.
QString volumeOf(const QString& path);

// Tests hand in a mount table of their own, in the form of /proc/self/mounts; nothing restores the real one.
void setMountTableOverride(std::optional<QByteArray> table);

} // namespace platform
