#pragma once

#include <future>

namespace platform {

// The first printer question of a run (whether a printer is there, for the notes editor's width or a print
// command) loads Qt's print support plugin and the print system's client libraries: 20-30 ms of library
// loading on the main thread, most of a note's first open. This brings those libraries into memory on a
// helper thread instead, without asking the print system anything and without making a Qt object, so the
// question itself is still asked on first need and answered as before, only sooner. Once per run; later
// calls return the first call's future. Where no helper thread can be had, nothing is loaded ahead.
std::shared_future<void> loadPrintSupportInBackground();

} // namespace platform
