#pragma once

#include <QKeySequence>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;

namespace platform {

// A menu bar, a submenu or an item of a window's menus. Captions carry their access key after '&';
// shortcuts work from every child window of the window that owns the bar.
class Menu : public QObject {
public:
    explicit Menu(QMenuBar* bar, const QString& name);
    Menu(Menu* parent, const QString& name, const QString& caption, bool submenu);
    ~Menu() override;

    const QString& name() const { return name_; }
    int index() const { return index_; }
    void setIndex(int i) { index_ = i; }

    QString Caption() const;
    void setCaption(const QString& text);
    bool Checked() const;
    void setChecked(bool on);
    bool Enabled() const;
    void setEnabled(bool on);
    bool Visible() const;
    void setVisible(bool on);
    // Hides a submenu whose items' shortcuts go on working, in its own window only: a window's unseen
    // command menu. (A menu hidden by setVisible takes its shortcuts with it.)
    void hideKeepingShortcuts();
    void setShortcut(const QKeySequence& keys);

    Menu& addMenu(const QString& name, const QString& caption);
    Menu& addItem(const QString& name, const QString& caption, const QKeySequence& shortcut = QKeySequence());
    void addSeparator();

    std::function<void()> Click;

    QAction* action() const { return action_; }
    QMenu* menu() const { return menu_; }
    Menu* parentMenu() const { return parent_; }
    const std::vector<Menu*>& items() const { return items_; }
    // The item of that name (and index, for an item of an array) anywhere below this menu.
    Menu* find(const QString& name, int index = -1);

    // A person's pick: runs Click when the item and every menu above it is enabled and visible.
    bool click();
    // Whether a person could pick it now.
    bool reachable() const;

private:
    QString name_;
    int index_ = -1;
    Menu* parent_ = nullptr;
    QMenuBar* bar_ = nullptr;
    QMenu* menu_ = nullptr;
    QAction* action_ = nullptr;
    bool checked_ = false;
    std::vector<Menu*> items_;
};

// Ctrl with a key: the shortcut of most menu items.
inline QKeySequence ctrlKey(Qt::Key key) {
    return QKeySequence(Qt::ControlModifier | key);
}

// Pops a submenu up at the mouse. The chosen item's Click has run when this returns.
void PopupMenu(Menu& submenu);
// Tests decide what a pop-up does: the handler gets the menu and may click an item of it.
void setPopupHandler(std::function<void(Menu&)> handler);

} // namespace platform
