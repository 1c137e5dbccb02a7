#include "platform/core/ProcessSetup.h"

#include "platform/core/Prefault.h"

#include <csignal>

namespace platform {

void prepareProcess() {
    std::signal(SIGXFSZ, SIG_IGN);
    // Before Qt starts. A start fills about this much of the heap before its first paint, more with years of
    // data, so hardly any of a huge page of it stands unused.
    giveHeapHugePageRoom(std::size_t(6) << 20);
}

} // namespace platform
