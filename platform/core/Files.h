#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace platform {

// Paths are plain '/'-separated texts. Every operation that fails throws RuntimeError with the program's
// numbers: 53 "File not found", 76 "Path not found", 75 "Path/File access error", 61 "Disk full",
// 58 "File already exists" (a rename onto another file), 52 "Bad file name or number" (an empty path).
//
// Every operation finds its path on disk without regard to case, as the program's files always were found: an
// existing entry of another spelling is the one read, written, renamed or removed, and a new file or folder gets
// the spelling given. A file without write permission counts as read-only: it is not replaced, appended to or
// removed (75) until setNormalAttributes clears it.

// The entry of `folder` whose name equals `name` without regard to case: its real path, or nothing.
// `wantFolder` picks folders only; otherwise files only (hidden ones included). A link counts as what it names,
// so one to a missing file is no file: it reads as a missing file does, and a write makes the file it names.
std::optional<QString> findNoCase(const QString& folder, const QString& name, bool wantFolder);

// Resolves `relative` ("Holidays/2026Holidays.dat") under `base` component by component without regard to
// case. Components that do not exist keep the spelling given, so a new file gets the program's own name.
QString resolveNoCase(const QString& base, const QString& relative);

bool fileExistsNoCase(const QString& folder, const QString& name);
bool folderExistsNoCase(const QString& folder, const QString& name);

// Reading: the whole file as Windows-1252 text, or its lines (split at CR LF and at a lone CR; a lone LF
// stays in its line). Only a regular file, or a link to one, is read or appended to: anything else (a FIFO,
// a socket, a device) is refused at once with 75, as a file that may not be read, and never waited on.
QString readAllText(const QString& path);
QStringList readLines(const QString& path);
QByteArray readAllBytes(const QString& path);

// Whole-file writes replace the old file atomically: a failed write leaves the old file as it was. The new
// bytes go to a temporary ".<name>.va-save-XXXXXX" beside the file, readable by its owner alone, which gets
// the old file's mode (a new file's: that of any new file) and is renamed over it once they are on the disk;
// the folder is then synced, so the rename is on the disk too. A write past the disk's room or the file-size
// limit fails with 61. A write through a link replaces the regular file at its end, or makes a missing one in
// a folder that is there, and keeps the link; anything else there, or at the path itself, is refused with 75.
void writeAllText(const QString& path, const QString& text);
void writeLines(const QString& path, const QStringList& lines); // each line followed by CR LF
void writeAllBytes(const QString& path, const QByteArray& bytes);

// Appends text (Windows-1252) to the end of a file, creating it when missing.
void appendText(const QString& path, const QString& text);

qint64 fileLength(const QString& path);
void removeFile(const QString& path);
void makeFolder(const QString& path);
void renameFile(const QString& from, const QString& to); // files and folders; never over another entry
void copyFile(const QString& from, const QString& to);   // replaces `to`; keeps the source's permissions
void setNormalAttributes(const QString& path);           // clears read-only
// Gives `to` the owner, group and other permission bits of `from`.
void copyPermissions(const QString& from, const QString& to);
// Whether two paths name the same entry on disk (compared as canonical paths; both must exist).
bool samePath(const QString& a, const QString& b);

// The names of `folder`'s files ending in `ext` (".qex", ".fut") without regard to case, as spelt on disk: hidden ones
// left out, sorted without regard to case. A folder that cannot be listed has none.
QStringList filesWithExtension(const QString& folder, const QString& ext);
// The names of `folder`'s sub-folders, hidden ones left out, sorted without regard to case. A folder that
// cannot be opened throws: 76 when it is not there, 75 when it may not be read.
QStringList subFolders(const QString& folder);

// The name of the file whose whole-file write had `name` for its temporary, or nothing when `name` is no such
// temporary: a save killed before it finished leaves one.
std::optional<QString> unfinishedSaveOf(const QString& name);
// Removes the temporaries that unfinished saves of `folder`'s own files left, and nothing else: a temporary
// counts only when `isOwnFile` says that the file it was to become is one the program writes in that folder,
// for a person may name a file ".Notes.dat.va-save-backup" too. A folder that cannot be read, or a temporary
// that cannot be removed, is left as it is.
void removeUnfinishedSaves(const QString& folder, const std::function<bool(const QString&)>& isOwnFile);

} // namespace platform
