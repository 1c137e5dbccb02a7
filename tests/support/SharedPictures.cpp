/*
 * Keeps the one shared copy of the shipped pictures in a temporary folder and notes the bytes of
 * each entry at the moment of copying. unchanged() reads the folder again and compares it with
 * that record, so an entry that was added, removed or altered all count as changes. restore()
 * wipes the folder, copies again and takes a new record; the constructor calls it, so the first
 * instance() call makes the copy.
 */
#include "support/SharedPictures.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace {
const QString ShippedPictures = QStringLiteral(VA_RESOURCES_DIR "/Images");

// Every entry under the folder with its bytes; read with plain calls, since every test looks at them.
std::map<std::string, std::string> picturesIn(const QString& folder) {
    namespace fs = std::filesystem;
    std::map<std::string, std::string> pictures;
    std::error_code error;
    const fs::path root = folder.toStdString();
    // A walk error ends the walk quietly; a missing folder gives an empty map.
    for (fs::recursive_directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
        // "?" marks anything that is not a readable regular file, such as a folder, so a folder
        // never equals an empty file.
        std::string bytes = "?";
        const int fd = ::open(it->path().c_str(), O_RDONLY);
        if (fd >= 0 && it->is_regular_file(error)) {
            bytes.clear();
            char buffer[4096];
            for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
                bytes.append(buffer, size_t(n));
        }
        if (fd >= 0) ::close(fd);
        // Keys are relative to the root, so the same layout compares equal wherever it lies.
        pictures[it->path().lexically_relative(root).string()] = std::move(bytes);
    }
    return pictures;
}
} // namespace

SharedPictures& SharedPictures::instance() {
    static SharedPictures pictures;
    return pictures;
}

SharedPictures::SharedPictures() {
    restore();
}

bool SharedPictures::unchanged() const {
    return picturesIn(folder()) == shipped_;
}

void SharedPictures::restore() {
    QDir(folder()).removeRecursively();
    copyTree(ShippedPictures, folder());
    shipped_ = picturesIn(folder());
}
