/*
 * Implements the upgrade's file operations by passing each call straight to the platform layer,
 * with one shared instance for every caller.
 */
#include "installer/FileOperations.h"
#include "platform/core/Files.h"

namespace {

class PlatformFileOperations : public FileOperations {
public:
    std::optional<QString> findFile(const QString& folder, const QString& name) override {
        return platform::findNoCase(folder, name, false);
    }
    bool entryExists(const QString& folder, const QString& name) override {
        // A file and a folder both count, so a name a folder already has is not free either.
        return platform::fileExistsNoCase(folder, name) || platform::folderExistsNoCase(folder, name);
    }
    bool samePath(const QString& a, const QString& b) override { return platform::samePath(a, b); }
    void copyFile(const QString& from, const QString& to) override { platform::copyFile(from, to); }
    void renameFile(const QString& from, const QString& to) override { platform::renameFile(from, to); }
    void copyPermissions(const QString& from, const QString& to) override { platform::copyPermissions(from, to); }
    void setNormalAttributes(const QString& path) override { platform::setNormalAttributes(path); }
    void removeFile(const QString& path) override { platform::removeFile(path); }
};

} // namespace

FileOperations& platformFileOperations() {
    // Made on the first call and kept until the program ends; every call returns this same object.
    static PlatformFileOperations operations;
    return operations;
}
