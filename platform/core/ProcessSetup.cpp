#include "platform/core/ProcessSetup.h"

#include "platform/core/Prefault.h"

#include <csignal>

namespace platform {

void prepareProcess() {
    std::signal(SIGXFSZ, SIG_IGN);
    // Before Qt starts. Every start fills at least this much of the heap before its first paint, so no huge
    // page of it stands half used.
    giveHeapHugePageRoom(std::size_t(4) << 20);
}

} // namespace platform
