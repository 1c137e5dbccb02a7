/*
 * Sounds the platform beep and counts each one, for tests to read and reset.
 */
#include "platform/forms/Beep.h"

#include <QApplication>

namespace platform {

namespace {
int beeps = 0;
}

void Beep() {
    ++beeps;
    QApplication::beep();
}

int beepCount() {
    return beeps;
}
void resetBeepCount() {
    beeps = 0;
}

} // namespace platform
