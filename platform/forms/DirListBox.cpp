/*
 * Builds the folder list. setPath resolves the folder and reads its sub-folders before touching
 * the rows, then refills them, storing each row's full path under a private item role that RowPath
 * reads back. Double click and Enter both go through openByPerson, which opens the selected row's
 * folder and hands a RuntimeError to OpenFailed instead of letting it escape.
 */
#include "platform/forms/DirListBox.h"
#include "platform/core/Files.h"

#include <QKeyEvent>

namespace platform {

namespace {
// Each row keeps its full folder path in this role, apart from its indented display text.
constexpr int PathRole = Qt::UserRole + 1;
const QString Indent = QStringLiteral("    ");
} // namespace

DirListBox::DirListBox(QWidget* parent, const QString& name) : ListBox(parent, name) {
    // The second press of a double click comes here alone (the first has selected the row).
    DblClick = [this] { openByPerson(); };
}

QString DirListBox::RowPath(int index) const {
    QListWidgetItem* item = list()->item(index);
    return item ? item->data(PathRole).toString() : QString();
}

void DirListBox::setPath(const QString& folder) {
    QString target = resolveNoCase(QString(), folder);
    // Trailing slashes are cut but a lone "/" stays: "/home/a//" becomes "/home/a".
    while (target.size() > 1 && target.endsWith(u'/'))
        target.chop(1);
    if (!target.startsWith(u'/')) target.prepend(u'/');
    const QStringList children = subFolders(target); // throws before anything changes

    Clear();
    const QStringList parts = target.split(u'/', Qt::SkipEmptyParts);
    QString rowPath = QStringLiteral("/");
    AddItem(QStringLiteral("/"));
    list()->item(0)->setData(PathRole, rowPath);
    for (qsizetype depth = 0; depth < parts.size(); ++depth) {
        // For "/home/a" the rows are "/" (path "/"), "    home" (path "/home") and "        a"
        // (path "/home/a"), and the current row is 2.
        rowPath = depth == 0 ? u'/' + parts[depth] : rowPath + u'/' + parts[depth];
        AddItem(Indent.repeated(depth + 1) + parts[depth]);
        list()->item(ListCount() - 1)->setData(PathRole, rowPath);
    }
    const int current = ListCount() - 1;
    for (const QString& child : children) {
        AddItem(Indent.repeated(parts.size() + 1) + child);
        // The root's children get "/child", with no doubled slash.
        list()->item(ListCount() - 1)->setData(PathRole, target == u"/" ? u'/' + child : target + u'/' + child);
    }
    path_ = target;
    // Selecting the current row is no click.
    {
        // Signals are blocked so that this selection fires no Click, and only Change follows.
        const QSignalBlocker quiet(list());
        list()->setCurrentRow(current);
    }
    fire(Change);
}

void DirListBox::openRow(int index) {
    if (index < 0 || index >= ListCount()) return;
    setPath(RowPath(index));
}

void DirListBox::openByPerson() {
    try {
        // openRow ignores an index out of range, such as -1 when no row is selected.
        openRow(ListIndex());
    } catch (const RuntimeError& e) {
        if (OpenFailed) OpenFailed(e);
    }
}

bool DirListBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            openByPerson();
            // Enter is used up here and never reaches the list.
            return true;
        }
    }
    return ListBox::eventFilter(watched, event);
}

} // namespace platform
