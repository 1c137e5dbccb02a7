#pragma once

#include "platform/forms/Dialogs.h"

#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

// For the cases that need Qt's own boxes and pop-ups on the screen instead of the script's answers. While it
// lives, the program's message and input boxes are Qt's. The first box or pop-up that comes up gets the
// keystrokes typed at its focus, as a person types them; once they are in, the box is closed without an answer
// if it is still up. Every later box is closed at once and its text kept: a key that went astray often shows
// as one.
class RealBoxes {
public:
    struct Keystroke {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    };
    // `after` is the dialog service to put back at the end (a test fixture's script).
    RealBoxes(std::vector<Keystroke> keys, platform::DialogService& after);
    ~RealBoxes();
    RealBoxes(const RealBoxes&) = delete;
    RealBoxes& operator=(const RealBoxes&) = delete;

    // Called with the first box as it comes up, before a key is typed into it.
    std::function<void(QWidget& box)> onFirstBox;
    // Whether the first box came up and took the keystrokes.
    bool typed() const { return typed_; }
    // The texts of the boxes that came up after the first one.
    const QStringList& laterBoxes() const { return later_; }

private:
    void tick();
    std::vector<Keystroke> keys_;
    platform::DialogService& after_;
    QTimer timer_;
    QPointer<QWidget> first_;
    bool typing_ = false;
    bool typed_ = false;
    QStringList later_;
};
