#pragma once

#include <QString>
#include <optional>

// The file operations that the upgrade performs, so that tests can make any one of them fail. Paths are
// '/'-separated; every name is found on disk without regard to case. Each operation throws
// platform::RuntimeError when it fails.
class FileOperations {
public:
    virtual ~FileOperations() = default;
    // The real path of `folder`'s file called `name` in any case (hidden ones included), or nothing.
    virtual std::optional<QString> findFile(const QString& folder, const QString& name) = 0;
    // Whether `folder` holds a file or folder called `name` in any case.
    virtual bool entryExists(const QString& folder, const QString& name) = 0;
    virtual bool samePath(const QString& a, const QString& b) = 0;
    virtual void copyFile(const QString& from, const QString& to) = 0;   // replaces `to`, atomically
    virtual void renameFile(const QString& from, const QString& to) = 0; // never over another entry
    virtual void copyPermissions(const QString& from, const QString& to) = 0;
    virtual void setNormalAttributes(const QString& path) = 0;
    virtual void removeFile(const QString& path) = 0;
};

// The real ones, on the platform layer.
FileOperations& platformFileOperations();
