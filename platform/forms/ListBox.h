#pragma once

#include "platform/forms/Control.h"
#include <QListWidget>

namespace platform {

// A list box, sorted or in the order of adding; single choice, or a simple multi-select list where a click
// toggles a row's selection and the current row is the list's own, apart from what is selected. An item's text after
// its first tab stays out of sight, so the program can carry a record index at the end of an item.
class ListBox : public Control {
public:
    ListBox(QWidget* parent, const QString& name, bool sorted = false);
    // A sorted list puts the item after every item it equals without regard to case, before the first
    // greater one.
    void AddItem(const QString& item);
    // Adds many items at once, ending as AddItem of each in turn would (a sorted list in order, equal items
    // in the order given; an unsorted list appends them in order).
    void AddItems(const QStringList& items);
    void RemoveItem(int index);
    void Clear();
    int ListCount() const;
    QString List(int index) const;
    int ListIndex() const;
    void setListIndex(int index); // raises Click, as a pick does
    QString Text() const;         // the selected item (simple multi-select: the current row's), or ""
    void setMultiSelectSimple();
    bool multiSelectSimple() const { return simple_; }
    bool Selected(int index) const;
    void setSelected(int index, bool on);
    int SelCount() const;
    bool Sorted() const { return sorted_; }
    // Kept from the start: a list that is being destroyed is no QListWidget any more, yet its events still
    // come here and are told apart by comparing with it.
    QListWidget* list() const { return list_; }
    // A person's click on an item, as tests drive it.
    void clickItem(int index);

protected:
    bool clickOnRelease() const override { return false; }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QListWidget* const list_;
    const QObject* viewport_;
    bool sorted_;
    bool simple_ = false;
    bool settingIndex_ = false;
    bool mouseDown_ = false; // a press is under way: its click comes with the release
    bool afterDblClick_ = false;
};

} // namespace platform
