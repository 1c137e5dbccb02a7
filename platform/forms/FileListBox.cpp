/*
 * Each change of path or pattern clears the list and refills it through refresh, which turns the
 * pattern into an extension.
 */
#include "platform/forms/FileListBox.h"
#include "platform/core/Files.h"

namespace platform {

FileListBox::FileListBox(QWidget* parent, const QString& name) : ListBox(parent, name) {}

void FileListBox::setPath(const QString& folder) {
    path_ = folder;
    refresh();
}

void FileListBox::setPattern(const QString& pattern) {
    pattern_ = pattern;
    refresh();
}

void FileListBox::refresh() {
    Clear();
    if (path_.isEmpty()) return;
    // "*.qex" keeps the names ending in ".qex"; "*.*" and "*" keep every name.
    QString ext = pattern_.startsWith(u'*') ? pattern_.mid(1) : pattern_;
    // "*.*" leaves ".*", cleared here so that an empty extension keeps every name.
    if (ext == u".*") ext.clear();
    for (const QString& file : filesWithExtension(path_, ext))
        AddItem(file);
}

} // namespace platform
