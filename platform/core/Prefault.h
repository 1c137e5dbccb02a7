#pragma once

#include <cstddef>

namespace platform {

enum class PrefaultResult { Done, NotSupported, Failed };

// Brings the pages of a range of this process's memory in now, as a first write to each would, without
// reading or changing a byte of it. Memory the system hands out new costs a fault on its first touch, and
// on some machines (virtual ones above all) that fault is dear: a screenful of window is a few thousand
// pages. A range that is not mapped, or not writable, is refused and left as it is.
PrefaultResult prefaultPages(const void* start, std::size_t length);

// The same on a helper thread of its own, which the caller never waits for: it touches nothing but the
// page tables, so the range may be painted, freed or unmapped meanwhile.
void prefaultPagesInBackground(const void* start, std::size_t length);

} // namespace platform
