#include "platform/core/Prefault.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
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

bool giveHeapHugePageRoom(std::size_t room) {
#if defined(__GLIBC__) && defined(MADV_HUGEPAGE)
    constexpr std::size_t huge = std::size_t(2) << 20;
    if (room < huge || room % huge != 0 || room > std::size_t(INT_MAX) / 16) return false;
    // A block that the heap's free end cannot hold makes the heap grow by about its size; freed at once, it
    // leaves all of that free at the heap's end, untouched but for two block headers. Two huge pages more
    // than the room leave the room's whole huge pages clear of those headers, wherever the heap's end lies.
    const std::size_t block = room + 2 * huge;
    // The block comes from the heap only below the mmap limit, and stays the heap's only below the trim
    // limit: the C library's own rule keeps the one at twice the other.
    mallopt(M_MMAP_THRESHOLD, int(2 * block));
    mallopt(M_TRIM_THRESHOLD, int(4 * block));
    auto* const before = static_cast<char*>(sbrk(0));
    void* const p = std::malloc(block);
    auto* const after = static_cast<char*>(sbrk(0));
    std::free(p);
    if (!p || before == reinterpret_cast<char*>(-1) || after <= before) return false;
    const auto from = (reinterpret_cast<std::uintptr_t>(before) + huge - 1) & ~std::uintptr_t(huge - 1);
    if (from + room > reinterpret_cast<std::uintptr_t>(after)) return false;
    return madvise(reinterpret_cast<void*>(from), room, MADV_HUGEPAGE) == 0;
#else
    (void)room;
    return false;
#endif
}

} // namespace platform
