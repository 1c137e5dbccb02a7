#pragma once

#include <QDir>
#include <QDirIterator>
#include <QString>
#include <filesystem>

// Copies a folder with its sub-folders, leaving out the top-level entry named `skip` (if any): how the tests
// and the benchmarks lay out a program folder of their own.
inline void copyTree(const QString& from, const QString& to, const QString& skip = {}) {
    QDir().mkpath(to);
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString src = it.next();
        const QString rel = QDir(from).relativeFilePath(src);
        if (!skip.isEmpty() && (rel == skip || rel.startsWith(skip + u'/'))) continue;
        if (it.fileInfo().isDir()) {
            QDir().mkpath(to + "/" + rel);
            continue;
        }
        // A plain copy: QFile::copy goes through a temporary file and costs a couple of milliseconds a file.
        std::error_code error;
        std::filesystem::copy_file(src.toStdString(), (to + "/" + rel).toStdString(), error);
    }
}
