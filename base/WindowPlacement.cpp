/*
 * Raises a form above the others or centres it on the screen; a failure while raising is reported,
 * not thrown.
 */
#include "base/WindowPlacement.h"

#include "base/ErrorReport.h"
#include "platform/core/RuntimeError.h"
#include "platform/forms/Form.h"

using namespace platform;

void MakeMeTopmost(Form& form, bool topmost, double, double, double, double) {
    // A false flag does nothing and leaves the form as it is.
    if (!topmost) return;
    try {
        form.setTopmost(true);
        form.showWithoutActivating();
    } catch (const RuntimeError& e) {
        ReportError(QStringLiteral("MakeMeTopmost"), e.number(), e.description());
    }
}

void CenterForm(Form& form) {
    if (form.windowState() == WindowState::Minimized) return;
    form.centreOnScreen();
}
