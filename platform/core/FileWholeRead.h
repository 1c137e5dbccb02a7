#pragma once

#include "platform/core/WholeRead.h"

#include <QString>

namespace platform {

// What a store that reads one of several files (a year's marks, a month's icons) remembers of its last read:
// which file it was and whether it was read whole. A save checks only the file the store last read, so a
// file the store never read, or read again since, is not held back by another file's read.
class FileWholeRead {
public:
    void readWhole(const QString& file) {
        file_ = file;
        whole_.readWhole();
    }
    void stoppedAt(const QString& file, const RuntimeError& e) {
        file_ = file;
        whole_.stoppedAt(e);
    }
    // Throws the reader's error when `file` is the one last read and it was not read whole.
    void checkWhole(const QString& file) const {
        if (file == file_) whole_.checkWhole();
    }

private:
    QString file_;
    WholeRead whole_;
};

} // namespace platform
