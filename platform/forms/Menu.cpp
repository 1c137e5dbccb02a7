/*
 * Builds a window's menus as a tree of Menu objects over Qt actions: the bar at the root, submenus
 * backed by a QMenu, and items backed by a plain QAction. Each child is made by its parent's
 * addMenu or addItem, which attaches the new action to the parent's bar or QMenu and records the
 * child in items_. A pick on an item goes through triggered to runHandler under the item's name
 * plus "_Click". find, reachable and click walk the same tree, and PopupMenu hands a submenu to a
 * test handler when one is set.
 */
#include "platform/forms/Menu.h"
#include "platform/forms/HandlerGuard.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QMenuBar>

namespace platform {

namespace {
// One handler for the whole program, empty until setPopupHandler fills it.
std::function<void(Menu&)>& popupHandler() {
    static std::function<void(Menu&)> h;
    return h;
}
} // namespace

Menu::Menu(QMenuBar* bar, const QString& name) : QObject(bar), name_(name), bar_(bar) {}

Menu::Menu(Menu* parent, const QString& name, const QString& caption, bool submenu)
    : QObject(parent), name_(name), parent_(parent) {
    // The QMenu or QAction is made a child of the parent's bar or menu widget, which owns it from
    // then on.
    QWidget* host = parent->bar_ ? static_cast<QWidget*>(parent->bar_) : static_cast<QWidget*>(parent->menu_);
    if (submenu) {
        menu_ = new QMenu(caption, host);
        menu_->setObjectName(name);
        action_ = menu_->menuAction();
    } else {
        action_ = new QAction(caption, host);
        // Connected with this as the context object, so the connection ends when the Menu goes.
        QObject::connect(action_, &QAction::triggered, this, [this] {
            // The tick is the program's to set: a pick does not reverse it by itself, the command does.
            if (action_->isChecked() != checked_) action_->setChecked(checked_);
            runHandler(name_ + QStringLiteral("_Click"), Click);
        });
    }
    action_->setObjectName(name);
    if (parent->bar_)
        parent->bar_->addAction(action_);
    else
        parent->menu_->addAction(action_);
}

Menu::~Menu() = default;

QString Menu::Caption() const {
    return action_ ? action_->text() : QString();
}
void Menu::setCaption(const QString& text) {
    if (action_) action_->setText(text);
}

bool Menu::Checked() const {
    return action_ && action_->isChecked();
}
void Menu::setChecked(bool on) {
    // Kept even without an action, because every pick resets the action's tick to this value;
    // turning the tick off leaves the action checkable.
    checked_ = on;
    if (!action_) return;
    if (on) action_->setCheckable(true);
    action_->setChecked(on);
}

bool Menu::Enabled() const {
    // A bar has no action, so it reads as enabled and visible, and the setters do nothing for it.
    return !action_ || action_->isEnabled();
}
void Menu::setEnabled(bool on) {
    if (action_) action_->setEnabled(on);
}
bool Menu::Visible() const {
    return !action_ || action_->isVisible();
}
void Menu::setVisible(bool on) {
    if (action_) action_->setVisible(on);
}

void Menu::hideKeepingShortcuts() {
    if (!action_) return;
    action_->setVisible(false);
    // A plain item has no items below it whose shortcuts need keeping.
    if (!menu_) return;
    // Qt drops the shortcuts of a hidden menu's items; the window itself carries them instead.
    const Menu* root = this;
    while (root->parent_)
        root = root->parent_;
    QWidget* window = root->bar_ ? root->bar_->window() : nullptr;
    if (!window) return;
    // Walks the subtree with an explicit stack: a submenu's items go back on the stack, and each
    // item with a shortcut is added to the window, where it goes on firing while its menu is
    // hidden.
    std::vector<Menu*> pending = items_;
    while (!pending.empty()) {
        Menu* m = pending.back();
        pending.pop_back();
        if (m->menu_)
            pending.insert(pending.end(), m->items_.begin(), m->items_.end());
        else if (m->action_ && !m->action_->shortcut().isEmpty())
            window->addAction(m->action_);
    }
}

void Menu::setShortcut(const QKeySequence& keys) {
    if (!action_) return;
    action_->setShortcut(keys);
    // The shortcut works wherever the focus is inside the window, child windows included.
    action_->setShortcutContext(Qt::WindowShortcut);
}

Menu& Menu::addMenu(const QString& name, const QString& caption) {
    auto* m = new Menu(this, name, caption, true);
    items_.push_back(m);
    return *m;
}

Menu& Menu::addItem(const QString& name, const QString& caption, const QKeySequence& shortcut) {
    auto* m = new Menu(this, name, caption, false);
    if (!shortcut.isEmpty()) m->setShortcut(shortcut);
    items_.push_back(m);
    return *m;
}

void Menu::addSeparator() {
    if (bar_)
        bar_->addSeparator();
    else if (menu_)
        menu_->addSeparator();
}

Menu* Menu::find(const QString& name, int index) {
    for (Menu* m : items_) {
        // Depth first: a match at this level comes before anything inside it, and an index of -1
        // matches any index.
        if (m->name_ == name && (index < 0 || m->index_ == index)) return m;
        if (Menu* f = m->find(name, index)) return f;
    }
    return nullptr;
}

bool Menu::reachable() const {
    // Climbs the parents up to the bar, whose missing action ends the walk; one disabled or hidden
    // menu on the way makes the item unreachable.
    for (const Menu* m = this; m && m->action_; m = m->parent_)
        if (!m->action_->isEnabled() || !m->action_->isVisible()) return false;
    return true;
}

bool Menu::click() {
    // A bar or submenu is never picked; it gives false, as an unreachable item does.
    if (!action_ || menu_ || !reachable()) return false;
    action_->trigger();
    return true;
}

void PopupMenu(Menu& submenu) {
    // A test handler replaces the pop-up entirely, whatever menu it is given.
    if (popupHandler()) {
        popupHandler()(submenu);
        return;
    }
    if (!submenu.menu()) return;
    ModalLoopScope modal;
    // exec blocks until the menu closes, so a picked item's Click has already run by the time this
    // returns.
    submenu.menu()->exec(QCursor::pos());
}

void setPopupHandler(std::function<void(Menu&)> handler) {
    popupHandler() = std::move(handler);
}

} // namespace platform
