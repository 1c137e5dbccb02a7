#include "support/RealBoxes.h"

#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QTest>

namespace {

QString textOf(QWidget* box) {
    if (auto* m = qobject_cast<QMessageBox*>(box)) return m->text();
    if (auto* i = qobject_cast<QInputDialog*>(box)) return i->labelText();
    return QString::fromLatin1(box->metaObject()->className());
}

void closeBox(QWidget* box) {
    if (auto* d = qobject_cast<QDialog*>(box))
        d->reject();
    else
        box->close();
}

} // namespace

RealBoxes::RealBoxes(std::vector<Keystroke> keys, platform::DialogService& after)
    : keys_(std::move(keys)), after_(after) {
    platform::setDialogService(std::make_shared<platform::QtDialogService>());
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
    timer_.start();
}

RealBoxes::~RealBoxes() {
    timer_.stop();
    // The fixture keeps its script alive; the service only borrows it.
    platform::setDialogService(std::shared_ptr<platform::DialogService>(std::shared_ptr<void>(), &after_));
}

void RealBoxes::tick() {
    QWidget* up = QApplication::activePopupWidget();
    if (!up) up = QApplication::activeModalWidget();
    if (!up) return;
    if (!typed_ && !typing_) {
        first_ = up;
        typing_ = true;
        if (onFirstBox) onFirstBox(*up);
        // Typed from a timer of its own: a box that a key opens runs its own loop inside the typing, and
        // this timer goes on ticking there to close it.
        QTimer::singleShot(0, [this, box = QPointer<QWidget>(up)] {
            QPointer<QWidget> at = QApplication::focusWidget();
            if (!at || at->window() != box) at = box;
            for (const Keystroke& k : keys_) {
                if (!box || !box->isVisible() || !at) break;
                QTest::keyClick(at, k.key, k.modifiers);
            }
            typing_ = false;
            typed_ = true;
        });
        return;
    }
    if (up == first_) {
        if (!typing_) closeBox(up);
        return;
    }
    later_ << textOf(up);
    closeBox(up);
}
