#include "platform/core/Prefault.h"

#include <cerrno>
#include <cstdint>
#include <sys/mman.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace platform {

PrefaultResult prefaultPages(const void* start, std::size_t length) {
#ifdef MADV_POPULATE_WRITE
    if (!start || length == 0) return PrefaultResult::Done;
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto first = reinterpret_cast<std::uintptr_t>(start) & ~(page - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(start) + length + page - 1) & ~(page - 1);
    // The kernel faults each page in as writable; what the pages hold stays as it is.
    if (madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE) == 0) return PrefaultResult::Done;
    return errno == EINVAL ? PrefaultResult::NotSupported : PrefaultResult::Failed;
#else
    (void)start;
    (void)length;
    return PrefaultResult::NotSupported;
#endif
}

void prefaultPagesInBackground(const void* start, std::size_t length) {
    if (!start || length == 0) return;
    try {
        std::thread([start, length] { prefaultPages(start, length); }).detach();
    } catch (const std::system_error&) {
        // No thread to spare: the pages come in at their first touch, as they always did.
    }
}

} // namespace platform
