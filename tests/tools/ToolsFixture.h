#pragma once

#include "platform/forms/Beep.h"
#include "platform/forms/Control.h"
#include "platform/forms/Form.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/Timer.h"
#include "shell/FrmMain.h"
#include "support/ProgramFixture.h"

#include <QApplication>
#include <QTest>

// The date tools open from the main window's menus, with the timers held (the clock is fixed: a test
// ticks them itself), the beeps counted and every OK box acknowledged and recorded.
class ToolsFixture : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        platform::Timer::setAllHeld(true);
        platform::resetBeepCount();
        dialogs().setAutoAcknowledge(true);
        frmMain().Show();
        settle();
    }
    void TearDown() override {
        ProgramFixture::TearDown();
        platform::Timer::setAllHeld(false);
        QLocale::setDefault(QLocale::c());
    }
    static void settle() {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }
    // What a person does in a box: puts the text there, then presses Enter.
    static void typeAndEnter(platform::TextBox& box, const QString& text) {
        box.setText(text);
        QTest::keyClick(box.widget(), Qt::Key_Return);
        settle();
    }
    static void focusOn(platform::Control& c) {
        c.SetFocus();
        settle();
    }
    static bool hasFocus(platform::Control& c) { return c.widget()->hasFocus(); }
    static bool windowActive(platform::Form& f) { return QTest::qWaitForWindowActive(f.window()); }
};
