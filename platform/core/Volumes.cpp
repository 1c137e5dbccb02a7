/*
 * Reads the mount table, either the kernel's /proc/self/mounts or one a test set, into pairs of
 * root path and file system type, and answers two questions from it: which volumes the drive list
 * offers, and which volume holds a path. mountedVolumes drops the system trees and repeated roots,
 * checks that a local root is a folder, never touches a root that may wait, and always adds the
 * program folder's volume. The table is read again on every call.
 */
#include "platform/core/Volumes.h"
#include "platform/core/ProgramInfo.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>

namespace platform {

namespace {

// When this holds a table, readMounts parses it instead of the kernel's, even when it is empty.
std::optional<QByteArray>& tableOverride() {
    static std::optional<QByteArray> table;
    return table;
}

struct Mount {
    QString root;
    QByteArray type;
};

// The mount table escapes a space, tab, line end and backslash in a path as three octal digits.
QString unescape(const QByteArray& field) {
    QByteArray out;
    for (qsizetype i = 0; i < field.size(); ++i) {
        // A backslash needs three octal digits after it to be decoded: "/mnt/my\040disk" gives
        // "/mnt/my disk". Any other backslash is kept as it stands.
        if (field[i] == '\\' && i + 3 < field.size()) {
            const QByteArray digits = field.mid(i + 1, 3);
            bool ok = false;
            const int code = digits.toInt(&ok, 8);
            if (ok && digits.size() == 3) {
                out += char(code);
                i += 3;
                continue;
            }
        }
        out += field[i];
    }
    return QFile::decodeName(out);
}

std::vector<Mount> readMounts() {
    QByteArray table;
    if (tableOverride()) {
        table = *tableOverride();
    } else {
        // The kernel's table is generated on reading and never blocks on a mounted file system.
        QFile file(QStringLiteral("/proc/self/mounts"));
        if (file.open(QIODevice::ReadOnly)) table = file.readAll();
    }
    std::vector<Mount> mounts;
    for (const QByteArray& line : table.split('\n')) {
        // simplified() collapses runs of blanks, so field 1 is the mount point and field 2 the
        // type. Lines with fewer fields, or with a mount point that is not absolute, are skipped.
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 3 || !fields[1].startsWith('/')) continue;
        mounts.push_back({unescape(fields[1]), fields[2]});
    }
    return mounts;
}

bool isUnder(const QString& path, const QString& root) {
    // "/" needs its own case, since root + '/' would be "//". "/mnt" holds "/mnt/a" but not
    // "/mntx".
    if (root == u"/") return path.startsWith(u'/');
    return path == root || path.startsWith(root + u'/');
}

bool isSystemTree(const QString& root) {
    for (const char* tree : {"/proc", "/sys", "/dev", "/run"})
        if (isUnder(root, QString::fromLatin1(tree))) return true;
    return false;
}

// File systems whose root may not answer at once: a share on another machine, or one mounted on first touch.
bool mayWait(const QByteArray& type) {
    static const QSet<QByteArray> remote = {
        "nfs",   "nfs4",       "cifs",        "smb3",        "smbfs",          "ncpfs",     "afs",
        "coda",  "9p",         "ceph",        "glusterfs",   "lustre",         "davfs",     "autofs",
        "sshfs", "fuse.sshfs", "fuse.davfs2", "fuse.rclone", "fuse.glusterfs", "fuse.s3fs", "fuse.gcsfuse"};
    return remote.contains(type);
}

// Starts from "/", so the answer is never empty. The longest root wins: with "/" and "/home"
// mounted, "/home/u/x" gives "/home".
QString volumeAmong(const std::vector<Mount>& mounts, const QString& path) {
    QString best = QStringLiteral("/");
    for (const Mount& m : mounts)
        if (isUnder(path, m.root) && m.root.size() > best.size()) best = m.root;
    return best;
}

} // namespace

QStringList mountedVolumes() {
    const std::vector<Mount> mounts = readMounts();
    QStringList roots;
    for (const Mount& m : mounts) {
        // A root mounted over more than once is listed once.
        if (isSystemTree(m.root) || roots.contains(m.root)) continue;
        // Looking at a network or automounted root could block, so only local roots are checked to
        // be folders.
        if (!mayWait(m.type) && !QFileInfo(m.root).isDir()) continue;
        roots << m.root;
    }
    // Added even when the filters above dropped it.
    const QString own = volumeAmong(mounts, programFolder());
    if (!roots.contains(own)) roots << own;
    // QString's order, which is case-sensitive.
    std::sort(roots.begin(), roots.end());
    return roots;
}

QString volumeOf(const QString& path) {
    return volumeAmong(readMounts(), path);
}

void setMountTableOverride(std::optional<QByteArray> table) {
    tableOverride() = std::move(table);
}

} // namespace platform
