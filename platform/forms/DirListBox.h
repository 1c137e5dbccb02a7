#pragma once

#include "platform/core/RuntimeError.h"
#include "platform/forms/ListBox.h"
#include <functional>

namespace platform {

// A folder list: one row for each folder of the current path from "/" down, then the current folder's
// sub-folders, each indented below its parent; the current folder's row is selected. A double click or Enter
// opens a row's folder (the path changes, Change fires); a single click or an arrow key only selects a row
// (Click fires) and leaves the path as it is.
class DirListBox : public ListBox {
public:
    DirListBox(QWidget* parent, const QString& name);
    // The current folder, without a trailing '/' except for the root.
    QString Path() const { return path_; }
    // Opens `folder` and fires Change. Throws 76 when it is not there and 75 when it cannot be read; the list
    // stays as it was then.
    void setPath(const QString& folder);
    // The folder a row stands for.
    QString RowPath(int index) const;
    // Opens the folder of a row, as a double click does.
    void openRow(int index);
    // A folder that a person opens and that cannot be read is reported here; the list stays as it was.
    std::function<void(const RuntimeError& error)> OpenFailed;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void openByPerson();
    QString path_;
};

} // namespace platform
