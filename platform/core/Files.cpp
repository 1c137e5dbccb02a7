#include "platform/core/Files.h"
#include "platform/core/RuntimeError.h"
#include "platform/core/Text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// What is there (a file, a folder or anything else), or a link, whether or not what it names is there.
enum class Kind { Any, File, Folder, Link };

QString joinPath(const QString& folder, const QString& name) {
    if (folder.isEmpty()) return name;
    if (folder.endsWith(u'/')) return folder + name;
    return folder + u'/' + name;
}

// A link to a missing file or folder is that missing entry, neither a file nor a folder; only a path, to be
// written through, still names it.
bool isKind(const QFileInfo& info, Kind kind) {
    if (kind == Kind::Link) return info.isSymLink();
    if (!info.exists()) return false;
    if (kind == Kind::File) return !info.isDir();
    if (kind == Kind::Folder) return info.isDir();
    return true;
}

// The real name of the entry of `folder` called `name` in any case, of the first of `kinds` that there is one
// of; within a kind the exact spelling wins, then the first in name order, so a folder holding both "a" and "A"
// answers the same every time.
std::optional<QString> entryNoCase(const QString& folder, const QString& name, std::initializer_list<Kind> kinds) {
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    std::optional<QStringList> entries;
    for (const Kind kind : kinds) {
        if (isKind(QFileInfo(joinPath(folder, name)), kind)) return name;
        // The listing holds links to missing entries among the system ones; each kind is told by itself.
        if (!entries)
            entries = dir.entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                    QDir::Name);
        for (const QString& entry : *entries)
            if (entry.compare(name, Qt::CaseInsensitive) == 0 && isKind(QFileInfo(joinPath(folder, entry)), kind))
                return entry;
    }
    return std::nullopt;
}

// The path as it is spelt on disk: the exact path when it exists, else each component found without regard to
// case, as far as the components exist; the rest keeps the spelling given.
QString resolvePath(const QString& path) {
    if (path.isEmpty() || QFileInfo::exists(path)) return path;
    const bool trailingSlash = path.size() > 1 && path.endsWith(u'/');
    const QStringList parts = path.split(u'/', Qt::SkipEmptyParts);
    QString current = path.startsWith(u'/') ? QStringLiteral("/") : QString();
    qsizetype i = 0;
    for (; i < parts.size(); ++i) {
        const QString& part = parts[i];
        if (part == u"." || part == u"..") {
            current = joinPath(current, part);
            continue;
        }
        const bool last = i == parts.size() - 1 && !trailingSlash;
        // A last component may be a link to a file not made yet, which a write goes through; an entry that is
        // there comes first, so that a write goes where a read would.
        const auto found =
            last ? entryNoCase(current, part, {Kind::Any, Kind::Link}) : entryNoCase(current, part, {Kind::Folder});
        if (!found) break;
        current = joinPath(current, *found);
    }
    for (; i < parts.size(); ++i)
        current = joinPath(current, parts[i]);
    if (trailingSlash) current += u'/';
    return current;
}

// Only the owner, group and other bits: the "user" flags describe the caller's access, not the file.
QFileDevice::Permissions modeBits(QFileDevice::Permissions p) {
    constexpr auto bits = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                          QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                          QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    return p & bits;
}

bool parentIsFolder(const QString& path) {
    return QFileInfo(QFileInfo(path).absolutePath()).isDir();
}

// The number the program knows for a failed operation on `path`.
[[noreturn]] void fail(const QString& path, bool mustExist, QFileDevice::FileError error = QFileDevice::NoError) {
    if (!parentIsFolder(path)) raise(err::PathNotFound);
    if (mustExist && !QFileInfo::exists(path)) raise(err::FileNotFound);
    if (error == QFileDevice::ResourceError) raise(err::DiskFull);
    raise(err::PathFileAccess);
}

// An existing file that must be there and be a file.
QString existingFile(const QString& path) {
    if (path.isEmpty()) raise(err::BadFileName);
    const QString real = resolvePath(path);
    const QFileInfo info(real);
    if (!info.exists() || info.isDir()) fail(real, true);
    return real;
}

// Opens `path` with `flags` when it is a regular file or a link to one; anything else throws 75, as a file
// that may not be read. A FIFO would hold the open until someone came to its other end, and a device may act
// on being opened at all, so the entry is looked at before the open; the open itself never waits either, and
// what it opened is looked at again, in case the entry changed in between. A failed open gives -1 and errno.
int openRegularFile(const QByteArray& path, int flags) {
    struct stat st {};
    if (::stat(path.constData(), &st) == 0 && !S_ISREG(st.st_mode)) raise(err::PathFileAccess);
    const int fd = ::open(path.constData(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) return -1;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        raise(err::PathFileAccess);
    }
    // A regular file's reads and writes go on as ever.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

// A file without write permission is read-only: it is neither replaced, appended to nor removed until its
// attributes are cleared, as the program's writers expect of such a file.
bool isReadOnly(const QFileInfo& info) {
    return info.exists() && !(info.permissions() & QFileDevice::WriteOwner);
}

// Where a new or replaced file goes; throws when it cannot be written there.
QString writableTarget(const QString& path) {
    if (path.isEmpty()) raise(err::BadFileName);
    const QString real = resolvePath(path);
    const QFileInfo info(real);
    if (!parentIsFolder(real)) raise(err::PathNotFound);
    if (info.isDir() || isReadOnly(info)) raise(err::PathFileAccess);
    return real;
}

// The temporary of a whole-file write is ".<name>.va-save-" and six letters or digits, beside its file: a
// name that no person gives a file, so that what a killed save leaves can be told apart and removed.
const QString SaveMarker = QStringLiteral(".va-save-");
constexpr int SaveSuffixLength = 6;
// Keeps the temporary's name within what a file system allows for a name, however long the file's is.
constexpr qsizetype LongestNameInTemporary = 200;

bool isSuffixCharacter(QChar c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
}

QString temporaryNameFor(const QString& fileName) {
    static const char characters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString name = fileName;
    while (QFile::encodeName(name).size() > LongestNameInTemporary) {
        name.chop(1);
        if (!name.isEmpty() && name.back().isHighSurrogate()) name.chop(1);
    }
    QString suffix;
    for (int i = 0; i < SaveSuffixLength; ++i)
        suffix += QLatin1Char(characters[QRandomGenerator::global()->bounded(int(sizeof characters) - 1)]);
    return u'.' + name + SaveMarker + suffix;
}

// The number the program knows for a failed system call while writing `path`.
[[noreturn]] void failWithErrno(const QString& path, int error) {
    if (!parentIsFolder(path)) raise(err::PathNotFound);
    // A file-size limit (or a quota) stops a write as surely as a full disk does.
    if (error == ENOSPC || error == EFBIG || error == EDQUOT) raise(err::DiskFull);
    raise(err::PathFileAccess);
}

// Linux follows no more links than this in one path.
constexpr int MostLinksFollowed = 40;

// The path a link points at: its text, taken from the link's own folder when it is relative.
QString linkTarget(const QString& link) {
    QByteArray text(PATH_MAX, Qt::Uninitialized);
    const ssize_t length = ::readlink(QFile::encodeName(link).constData(), text.data(), size_t(text.size()));
    if (length < 0 || length >= text.size()) raise(err::PathFileAccess);
    const QString target = QFile::decodeName(text.left(length));
    return target.startsWith(u'/') ? target : joinPath(QFileInfo(link).path(), target);
}

// Where a whole-file write of `path` goes. A link is written through to the file at its end and stays a
// link; that file is replaced only when it is a regular one, or made when it is missing from a folder that is
// there. Anything else at the path or at a link's end (a FIFO, a socket, a device, a loop of links) is no
// file of ours to rename a temporary over, and the write is refused as for a file that may not be written.
QString replaceableFile(const QString& path) {
    QString file = writableTarget(path);
    for (int links = 0; links <= MostLinksFollowed; ++links) {
        struct stat st {};
        if (::lstat(QFile::encodeName(file).constData(), &st) != 0) {
            if (errno == ENOENT && parentIsFolder(file)) return file;
            raise(err::PathFileAccess);
        }
        if (S_ISREG(st.st_mode)) return file;
        if (!S_ISLNK(st.st_mode)) raise(err::PathFileAccess);
        file = linkTarget(file);
    }
    raise(err::PathFileAccess);
}

// The mode a file made anew gets: what the umask leaves of 0666. Read from the process's status, which leaves
// the umask alone: setting it to read it back would change it for every thread for a moment.
mode_t newFileMode() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        const QByteArray label = "Umask:";
        for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
            bool ok = false;
            const uint mask = line.startsWith(label) ? line.mid(label.size()).trimmed().toUInt(&ok, 8) : 0;
            if (ok) return 0666 & ~mode_t(mask);
        }
    }
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// A renamed file stands under its name in the folder's copy in memory until the folder itself is on the disk:
// a power cut before then would bring the old file back after the save was reported done. A folder that may
// not be opened for reading cannot be synced, and the rename stands as made.
void syncFolder(const QString& folder, const QString& file) {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    const int synced = ::fsync(fd);
    const int error = errno;
    ::close(fd);
    // The new file is in place then, but a save not surely on the disk is not reported done.
    if (synced != 0 && error != EINVAL && error != ENOTSUP) failWithErrno(file, error);
}

// The whole file anew, through a temporary beside it that is renamed over the old one only once every byte
// is written and on the disk: a failure at any point leaves the old file untouched and the temporary gone.
// Every step is checked, the last write and the sync included; a step that went unchecked would let a
// full disk rename a cut-off file over the old one.
void replaceFile(const QString& path, const QByteArray& bytes, std::optional<mode_t> mode = std::nullopt) {
    const QString real = replaceableFile(path);
    const QByteArray target = QFile::encodeName(real);
    // A replaced file keeps its permissions; a new one gets those of any new file.
    struct stat old {};
    if (!mode) mode = ::stat(target.constData(), &old) == 0 ? old.st_mode & 07777 : newFileMode();

    // The temporary is the owner's alone until it takes the file's place with the file's own mode.
    const QFileInfo info(real);
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = QFile::encodeName(joinPath(info.path(), temporaryNameFor(info.fileName())));
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST) failWithErrno(real, errno);
    }
    if (fd < 0) raise(err::PathFileAccess);

    const auto abandon = [&](int error) {
        if (fd >= 0) ::close(fd);
        ::unlink(temporary.constData());
        failWithErrno(real, error);
    };
    const char* next = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, next, size_t(left));
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) abandon(written < 0 ? errno : EIO);
        next += written;
        left -= written;
    }
    // A file system that keeps no modes of its own (a FAT stick) refuses the change, and its files have the
    // one mode it gives every file.
    if (::fchmod(fd, *mode) != 0 && errno != EPERM && errno != ENOTSUP) abandon(errno);
    // A file system that cannot sync says so; one that could not write the bytes out says that instead.
    if (::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP) abandon(errno);
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0) abandon(errno);
    if (::rename(temporary.constData(), target.constData()) != 0) abandon(errno);
    syncFolder(info.path(), real);
}

QByteArray joinLines(const QStringList& lines) {
    QString text;
    for (const QString& line : lines)
        text += line + CrLf;
    return toCp1252(text);
}

enum class EntryType { Other, File, Folder };

// Reads the entry's type from the folder listing itself where the file system gives it, so a mount point
// among the entries (a network share, perhaps on a dead server) is never looked at.
EntryType typeOf(const QByteArray& folder, const dirent* entry) {
    if (entry->d_type == DT_DIR) return EntryType::Folder;
    if (entry->d_type == DT_REG) return EntryType::File;
    if (entry->d_type != DT_LNK && entry->d_type != DT_UNKNOWN) return EntryType::Other;
    struct stat st {};
    if (::stat((folder + '/' + entry->d_name).constData(), &st) != 0) return EntryType::Other;
    if (S_ISDIR(st.st_mode)) return EntryType::Folder;
    if (S_ISREG(st.st_mode)) return EntryType::File;
    return EntryType::Other;
}

// The visible entries of one type in a folder, sorted without regard to case (ties in plain order, so the
// same folder always lists the same way). Throws when the folder cannot be opened.
QStringList visibleEntries(const QString& folder, EntryType wanted) {
    if (folder.isEmpty()) raise(err::BadFileName);
    const QByteArray dirPath = QFile::encodeName(resolvePath(folder));
    DIR* dir = ::opendir(dirPath.constData());
    if (!dir) raise(errno == ENOENT || errno == ENOTDIR ? err::PathNotFound : err::PathFileAccess);
    QStringList names;
    while (const dirent* entry = ::readdir(dir)) {
        if (entry->d_name[0] == '.') continue;
        if (typeOf(dirPath, entry) == wanted) names << QFile::decodeName(entry->d_name);
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return names;
}

} // namespace

std::optional<QString> findNoCase(const QString& folder, const QString& name, bool wantFolder) {
    if (name.isEmpty()) return std::nullopt;
    const Kind kind = wantFolder ? Kind::Folder : Kind::File;
    const QString dir = resolvePath(folder);
    if (!QFileInfo(dir.isEmpty() ? QStringLiteral(".") : dir).isDir()) return std::nullopt;
    if (name.contains(u'/')) {
        const QString real = resolvePath(joinPath(dir, name));
        if (isKind(QFileInfo(real), kind)) return real;
        return std::nullopt;
    }
    const auto entry = entryNoCase(dir, name, {kind});
    if (!entry) return std::nullopt;
    return joinPath(dir, *entry);
}

QString resolveNoCase(const QString& base, const QString& relative) {
    if (relative.isEmpty()) return base;
    return resolvePath(joinPath(base, relative));
}

bool fileExistsNoCase(const QString& folder, const QString& name) {
    return findNoCase(folder, name, false).has_value();
}

bool folderExistsNoCase(const QString& folder, const QString& name) {
    return findNoCase(folder, name, true).has_value();
}

QByteArray readAllBytes(const QString& path) {
    const QString real = existingFile(path);
    const int fd = openRegularFile(QFile::encodeName(real), O_RDONLY);
    if (fd < 0) fail(real, true);
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        fail(real, true, file.error());
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) fail(real, true, file.error());
    return bytes;
}

QString readAllText(const QString& path) {
    return fromCp1252(readAllBytes(path));
}

QStringList readLines(const QString& path) {
    // Each line is decoded on its own: the bytes of CR and LF are those characters in Windows-1252, and the
    // whole file never stands in memory a second time as text.
    const QByteArray bytes = readAllBytes(path);
    const char* const begin = bytes.constData();
    const char* const end = begin + bytes.size();
    QStringList lines;
    lines.reserve(qsizetype(std::count(begin, end, '\r')) + 1);
    const char* start = begin;
    // A line ends at CR LF or at a lone CR; a lone LF is a character of its line.
    while (const char* cr = static_cast<const char*>(std::memchr(start, '\r', size_t(end - start)))) {
        lines << fromCp1252(QByteArrayView(start, cr - start));
        start = cr + 1 < end && cr[1] == '\n' ? cr + 2 : cr + 1;
    }
    // A last line without its line end still counts; a line end at the very end adds no empty line.
    if (start < end) lines << fromCp1252(QByteArrayView(start, end - start));
    return lines;
}

void writeAllText(const QString& path, const QString& text) {
    replaceFile(path, toCp1252(text));
}

void writeLines(const QString& path, const QStringList& lines) {
    replaceFile(path, joinLines(lines));
}

void writeAllBytes(const QString& path, const QByteArray& bytes) {
    replaceFile(path, bytes);
}

void appendText(const QString& path, const QString& text) {
    const QString real = writableTarget(path);
    const int fd = openRegularFile(QFile::encodeName(real), O_WRONLY | O_APPEND | O_CREAT);
    if (fd < 0) failWithErrno(real, errno);
    QFile file;
    if (!file.open(fd, QIODevice::WriteOnly | QIODevice::Append, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        fail(real, false, file.error());
    }
    const QByteArray bytes = toCp1252(text);
    if (file.write(bytes) != bytes.size() || !file.flush()) fail(real, false, file.error());
}

qint64 fileLength(const QString& path) {
    return QFileInfo(existingFile(path)).size();
}

void removeFile(const QString& path) {
    const QString real = existingFile(path);
    if (isReadOnly(QFileInfo(real))) raise(err::PathFileAccess);
    QFile file(real);
    if (!file.remove()) fail(real, true, file.error());
}

void makeFolder(const QString& path) {
    if (path.isEmpty()) raise(err::BadFileName);
    const QString real = resolvePath(path);
    if (!parentIsFolder(real)) raise(err::PathNotFound);
    // A folder (or file) of that name in any case is already there.
    if (QFileInfo::exists(real)) raise(err::PathFileAccess);
    if (!QDir().mkdir(real)) raise(err::PathFileAccess);
}

void renameFile(const QString& from, const QString& to) {
    if (from.isEmpty() || to.isEmpty()) raise(err::BadFileName);
    const QString source = resolvePath(from);
    const QFileInfo sourceInfo(source);
    if (!sourceInfo.exists()) fail(source, true);
    QString target = resolvePath(to);
    const QFileInfo targetInfo(target);
    if (targetInfo.exists()) {
        // Only the same entry under another spelling may stand there: that is a change of case.
        if (targetInfo.canonicalFilePath() != sourceInfo.canonicalFilePath()) raise(err::FileAlreadyExists);
        target = joinPath(targetInfo.path(), QFileInfo(to).fileName());
        if (target == source) return;
    }
    if (!parentIsFolder(target)) raise(err::PathNotFound);
    const bool moved = sourceInfo.isDir() ? QDir().rename(source, target) : QFile::rename(source, target);
    if (!moved) raise(err::PathFileAccess);
}

void copyFile(const QString& from, const QString& to) {
    const QString source = existingFile(from);
    const QByteArray bytes = readAllBytes(source);
    // The copy keeps the source's permissions, so a copied executable still runs.
    struct stat st {};
    if (::stat(QFile::encodeName(source).constData(), &st) != 0) fail(source, true);
    replaceFile(to, bytes, st.st_mode & 0777);
}

void setNormalAttributes(const QString& path) {
    if (path.isEmpty()) raise(err::BadFileName);
    const QString real = resolvePath(path);
    const QFileInfo info(real);
    if (!info.exists()) fail(real, true);
    if (!QFile::setPermissions(real, modeBits(info.permissions()) | QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        raise(err::PathFileAccess);
}

void copyPermissions(const QString& from, const QString& to) {
    const QString source = existingFile(from);
    const QString target = existingFile(to);
    if (!QFile::setPermissions(target, modeBits(QFileInfo(source).permissions()))) raise(err::PathFileAccess);
}

bool samePath(const QString& a, const QString& b) {
    const QString left = QFileInfo(resolvePath(a)).canonicalFilePath();
    return !left.isEmpty() && left == QFileInfo(resolvePath(b)).canonicalFilePath();
}

QStringList filesWithExtension(const QString& folder, const QString& ext) {
    QStringList files;
    try {
        files = visibleEntries(folder, EntryType::File);
    } catch (const RuntimeError&) {
        return {};
    }
    QStringList matching;
    for (const QString& name : files)
        if (name.endsWith(ext, Qt::CaseInsensitive)) matching << name;
    return matching;
}

QStringList subFolders(const QString& folder) {
    return visibleEntries(folder, EntryType::Folder);
}

std::optional<QString> unfinishedSaveOf(const QString& name) {
    const qsizetype tail = SaveMarker.size() + SaveSuffixLength;
    if (name.size() < 2 + tail || !name.startsWith(u'.')) return std::nullopt;
    if (QStringView(name).sliced(name.size() - tail, SaveMarker.size()) != SaveMarker) return std::nullopt;
    if (!std::all_of(name.end() - SaveSuffixLength, name.end(), isSuffixCharacter)) return std::nullopt;
    return name.sliced(1, name.size() - 1 - tail);
}

void removeUnfinishedSaves(const QString& folder, const std::function<bool(const QString&)>& isOwnFile) {
    if (folder.isEmpty()) return;
    const QByteArray dirPath = QFile::encodeName(resolvePath(folder));
    DIR* dir = ::opendir(dirPath.constData());
    if (!dir) return;
    while (const dirent* entry = ::readdir(dir)) {
        const auto file = unfinishedSaveOf(QFile::decodeName(entry->d_name));
        if (!file || !isOwnFile(*file)) continue;
        // Only a plain file is a save's temporary; a link or folder of such a name is someone else's.
        const QByteArray path = dirPath + '/' + entry->d_name;
        struct stat st {};
        if (::lstat(path.constData(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(path.constData());
    }
    ::closedir(dir);
}

} // namespace platform
