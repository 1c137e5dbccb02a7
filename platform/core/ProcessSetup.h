#pragma once

namespace platform {

// What both programs set up first, before anything else runs. A write past the file-size limit (ulimit -f)
// then fails as on a full disk, so the program reports it and keeps what it has, instead of the system
// ending it on the spot with a half-written file and no word. The heap also gets its room in huge pages
// (giveHeapHugePageRoom) before anything fills it.
void prepareProcess();

} // namespace platform
