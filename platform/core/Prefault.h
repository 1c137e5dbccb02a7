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

// Gives the heap `room` bytes (whole huge pages) to grow into that are backed by huge pages where the
// system offers them on request (transparent huge pages). The start-up fills a few megabytes of new heap:
// in pages of 4 KB that is a fault for every page, in huge pages one for every 2 MB. From then on blocks of
// up to a few times the room come from the heap, and the heap keeps what is free at its end rather than
// handing it back at each free, so the room stays the heap's. Returns whether the room was set aside and
// advised; without the C library's heap (a sanitizer's allocator) it changes nothing but those two limits.
bool giveHeapHugePageRoom(std::size_t room);

} // namespace platform
