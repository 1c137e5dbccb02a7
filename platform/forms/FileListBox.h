#pragma once

#include "platform/forms/ListBox.h"

namespace platform {

// A file list: the files of one folder whose names end in the pattern's extension, without regard to case,
// hidden ones left out, sorted. A click names a file (Click fires; FileName answers it).
class FileListBox : public ListBox {
public:
    FileListBox(QWidget* parent, const QString& name);
    QString Path() const { return path_; }
    void setPath(const QString& folder); // lists the folder's files anew
    QString Pattern() const { return pattern_; }
    void setPattern(const QString& pattern); // "*.qex"
    QString FileName() const { return Text(); }

private:
    void refresh();
    QString path_;
    QString pattern_ = QStringLiteral("*.*");
};

} // namespace platform
