#include "platform/core/ProcessSetup.h"

#include <csignal>

namespace platform {

void prepareProcess() {
    std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace platform
