#pragma once

namespace platform {

// The computer's beep. Every beep is counted, so tests can tell how many the program gave.
void Beep();
int beepCount();
void resetBeepCount();

} // namespace platform
