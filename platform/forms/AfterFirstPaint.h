#pragma once

#include <functional>

namespace platform {

// Runs `work` once, from the event loop, right after the first window of the program to be shown has had
// its first paint: for work that the start must not wait for, but that should be done before a person
// gets to use the window.
void afterFirstPaint(std::function<void()> work);

} // namespace platform
