#include "platform/forms/ComboBox.h"
#include "platform/core/Text.h"
#include "platform/forms/EditingKeys.h"
#include "platform/forms/TextBox.h"

#include <QLineEdit>

namespace platform {

ComboBox::ComboBox(QWidget* parent, const QString& name) : Control(new QComboBox(parent), name) {
    combo()->setEditable(true);
    combo()->setInsertPolicy(QComboBox::NoInsert);
    combo()->setMaxVisibleItems(15);
    // What is typed stays as typed: no completion from the list ("20" in a year box is not "2008").
    combo()->setCompleter(nullptr);
    // The box itself takes the focus (its line edit passes it on), so its focus events are the box's.
    focusSource_ = combo();
    watch(combo()->lineEdit());
    holdOnOneLine(combo()->lineEdit());
    // Click is a pick from the list (the mouse, the arrow keys). Qt also activates an item when Enter or
    // leaving the box finds the typed text in the list; those are typing, not picks.
    QObject::disconnect(combo()->lineEdit(), SIGNAL(returnPressed()), combo(), SLOT(_q_returnPressed()));
    QObject::disconnect(combo()->lineEdit(), SIGNAL(editingFinished()), combo(), SLOT(_q_editingFinished()));
    QObject::connect(combo(), &QComboBox::activated, this, [this](int row) {
        picked_ = row;
        fire(Click);
    });
    QObject::connect(combo()->lineEdit(), &QLineEdit::textEdited, this, [this](const QString&) { fire(Change); });
}

bool ComboBox::eventFilter(QObject* watched, QEvent* event) {
    // A box being destroyed still has events (~QWidget takes the focus from it) once it is a QComboBox no longer:
    // asked, never assumed, and then nothing of it is the program's.
    auto* box = qobject_cast<QComboBox*>(widget());
    if (!box) return false;
    // The box has the focus and hands its keys on to its line edit, so its keys are filtered here.
    if (yieldShortcutToMenus(watched, box, event)) return true;
    if (Control::eventFilter(watched, event)) return true;
    return keyNotForBox(watched, box, event);
}

QString ComboBox::Text() const {
    return combo()->lineEdit()->text();
}

void ComboBox::setText(const QString& text) {
    combo()->lineEdit()->setText(singleLine(text));
    fire(Change);
}

void ComboBox::AddItem(const QString& item) {
    const QString keep = Text();
    combo()->addItem(item);
    // Adding the first item must not change what the box shows.
    combo()->lineEdit()->setText(keep);
}

void ComboBox::Clear() {
    picked_ = -1;
    const QString keep = Text();
    combo()->clear();
    combo()->lineEdit()->setText(keep);
}

int ComboBox::ListCount() const {
    return combo()->count();
}
QString ComboBox::List(int index) const {
    return combo()->itemText(index);
}
int ComboBox::ListIndex() const {
    if (picked_ >= 0 && picked_ < combo()->count() && combo()->itemText(picked_) == Text()) return picked_;
    // A text typed or set by code names the first row that shows it.
    return combo()->findText(Text(), Qt::MatchExactly);
}

void ComboBox::setListIndex(int index) {
    picked_ = index;
    combo()->setCurrentIndex(index);
    if (index >= 0) combo()->lineEdit()->setText(combo()->itemText(index));
    fire(Click);
}

void ComboBox::setSelLength(int length) {
    QLineEdit* e = combo()->lineEdit();
    if (length <= 0)
        e->deselect();
    else
        e->setSelection(e->cursorPosition(), length);
}

int ComboBox::SelLength() const {
    return int(combo()->lineEdit()->selectedText().size());
}

} // namespace platform
