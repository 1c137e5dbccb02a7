#include "platform/forms/ListBox.h"

#include "platform/core/Text.h"

#include <QEvent>
#include <QStyledItemDelegate>
#include <algorithm>

namespace platform {

namespace {
class ShownPartDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant& value, const QLocale& locale) const override {
        QString t = QStyledItemDelegate::displayText(value, locale);
        int tab = int(t.indexOf(QChar('\t')));
        return tab >= 0 ? t.left(tab) : t;
    }
};
bool lessNoCase(const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
}

// Stable, in lessNoCase's order.
QStringList sortedNoCase(const QStringList& items) {
    if (inNoCaseOrder(items.constData(), items.size())) return items;
    QStringList ordered;
    ordered.reserve(items.size());
    for (const qsizetype i : noCaseOrder(items.constData(), items.size()))
        ordered << items.at(i);
    return ordered;
}
} // namespace

ListBox::ListBox(QWidget* parent, const QString& name, bool sorted)
    : Control(new QListWidget(parent), name), list_(static_cast<QListWidget*>(widget())), viewport_(list_->viewport()),
      sorted_(sorted) {
    list()->setItemDelegate(new ShownPartDelegate(list()));
    list()->setSelectionMode(QAbstractItemView::SingleSelection);
    // Every row is one line in the list's font: the view need not measure thousands of rows one by one.
    list()->setUniformItemSizes(true);
    watch(list()->viewport());
    // Only a row that becomes selected is a pick: the focus coming into a list without a selection makes its
    // first row current without selecting it.
    QObject::connect(list(), &QListWidget::currentRowChanged, this, [this](int row) {
        if (!settingIndex_ && !mouseDown_ && row >= 0 && ListIndex() == row) fire(Click);
    });
    // A click on the item already selected changes no row but is still a click.
    QObject::connect(list(), &QListWidget::itemClicked, this, [this](QListWidgetItem*) {
        if (!settingIndex_ && !afterDblClick_) fire(Click);
    });
    QObject::connect(list(), &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem*) { fire(DblClick); });
}

bool ListBox::eventFilter(QObject* watched, QEvent* event) {
    // Compared, never asked of the list: while the list is destroyed its viewport still has events.
    if (watched == viewport_) {
        if (event->type() == QEvent::MouseButtonPress) {
            mouseDown_ = true;
            afterDblClick_ = false;
        }
        // The release that ends a double-click is no second click.
        if (event->type() == QEvent::MouseButtonDblClick) afterDblClick_ = true;
        bool r = Control::eventFilter(watched, event);
        if (event->type() == QEvent::MouseButtonRelease) mouseDown_ = false;
        return r;
    }
    return Control::eventFilter(watched, event);
}

void ListBox::AddItem(const QString& item) {
    settingIndex_ = true;
    if (!sorted_) {
        list()->addItem(item);
    } else {
        // The first item greater than the new one, by halves.
        int lo = 0;
        int hi = list()->count();
        while (lo < hi) {
            const int mid = lo + (hi - lo) / 2;
            if (lessNoCase(item, list()->item(mid)->text()))
                hi = mid;
            else
                lo = mid + 1;
        }
        list()->insertItem(lo, item);
    }
    settingIndex_ = false;
}

void ListBox::AddItems(const QStringList& items) {
    if (items.isEmpty()) return;
    if (sorted_ && list()->count() > 0) {
        for (const QString& item : items)
            AddItem(item);
        return;
    }
    settingIndex_ = true;
    if (!sorted_) {
        list()->addItems(items);
    } else {
        list()->addItems(sortedNoCase(items));
    }
    settingIndex_ = false;
}

void ListBox::RemoveItem(int index) {
    settingIndex_ = true;
    const bool wasSelected = index >= 0 && index == ListIndex();
    delete list()->takeItem(index);
    // Taking the selected item away leaves nothing selected; Qt would move the selection on to a neighbour.
    if (wasSelected) {
        list()->setCurrentRow(-1);
        list()->clearSelection();
    }
    settingIndex_ = false;
}

void ListBox::Clear() {
    settingIndex_ = true;
    list()->clear();
    settingIndex_ = false;
}

int ListBox::ListCount() const {
    return list()->count();
}
QString ListBox::List(int index) const {
    QListWidgetItem* it = list()->item(index);
    return it ? it->text() : QString();
}
int ListBox::ListIndex() const {
    if (simple_) return list()->currentRow();
    return list()->currentItem() && list()->currentItem()->isSelected() ? list()->currentRow() : -1;
}

void ListBox::setMultiSelectSimple() {
    simple_ = true;
    list()->setSelectionMode(QAbstractItemView::MultiSelection);
}

bool ListBox::Selected(int index) const {
    QListWidgetItem* it = list()->item(index);
    return it && it->isSelected();
}

void ListBox::setSelected(int index, bool on) {
    QListWidgetItem* it = list()->item(index);
    if (!it) return;
    settingIndex_ = true;
    it->setSelected(on);
    settingIndex_ = false;
}

int ListBox::SelCount() const {
    int n = 0;
    for (int i = 0; i < list()->count(); ++i)
        n += list()->item(i)->isSelected() ? 1 : 0;
    return n;
}

namespace {
// Moves the current row of a multi-select list without touching what is selected.
void setCurrentOnly(QListWidget* list, int index) {
    list->selectionModel()->setCurrentIndex(index < 0 ? QModelIndex() : list->model()->index(index, 0),
                                            QItemSelectionModel::NoUpdate);
}
} // namespace

void ListBox::setListIndex(int index) {
    settingIndex_ = true;
    if (simple_) {
        setCurrentOnly(list(), index);
    } else if (index < 0) {
        list()->setCurrentRow(-1);
        list()->clearSelection();
    } else {
        list()->setCurrentRow(index);
    }
    settingIndex_ = false;
    if (index >= 0) fire(Click);
}

QString ListBox::Text() const {
    int i = ListIndex();
    return i >= 0 ? List(i) : QString();
}

void ListBox::clickItem(int index) {
    settingIndex_ = true;
    if (simple_) {
        setCurrentOnly(list(), index);
        if (QListWidgetItem* it = list()->item(index)) it->setSelected(!it->isSelected());
    } else {
        list()->setCurrentRow(index);
    }
    settingIndex_ = false;
    fire(Click);
}

} // namespace platform
