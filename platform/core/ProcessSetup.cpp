#include "platform/core/ProcessSetup.h"

#include "platform/core/Prefault.h"

#include <csignal>

namespace platform {

void prepareProcess() {
    std::signal(SIGXFSZ, SIG_IGN);
    // Before Qt starts. A start fills about this much of the heap before its first paint, more with years of
    // data, so hardly any of a huge page of it stands unused. Measured with bench/startup.sh empty 20 against
    // a start without it, four rounds: 0.97, 0.96, 0.96 and 0.90 of its time, for 1.2 to 1.4 MB more peak RSS.
    giveHeapHugePageRoom(std::size_t(6) << 20);
}

} // namespace platform
