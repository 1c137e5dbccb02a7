#include "platform/core/Prefault.h"

#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/mman.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace platform;

namespace {

// A private anonymous mapping that no one has touched: none of its pages are there yet.
class FreshMemory {
public:
    explicit FreshMemory(std::size_t pages) : size_(pages * pageSize()) {
        void* p = mmap(nullptr, size_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        base_ = p == MAP_FAILED ? nullptr : static_cast<unsigned char*>(p);
    }
    ~FreshMemory() {
        if (base_) munmap(base_, size_);
    }
    static std::size_t pageSize() { return static_cast<std::size_t>(sysconf(_SC_PAGESIZE)); }
    unsigned char* base() const { return base_; }
    std::size_t size() const { return size_; }
    // How many of its pages are in memory now.
    std::size_t residentPages() const {
        std::vector<unsigned char> in(size_ / pageSize());
        if (mincore(base_, size_, in.data()) != 0) return 0;
        std::size_t n = 0;
        for (unsigned char c : in)
            n += c & 1;
        return n;
    }

private:
    unsigned char* base_ = nullptr;
    std::size_t size_ = 0;
};

bool kernelCanPrefault() {
    FreshMemory probe(1);
    return probe.base() && prefaultPages(probe.base(), probe.size()) != PrefaultResult::NotSupported;
}

} // namespace

TEST(PrefaultTest, BringsEveryPageOfTheRangeInAndLeavesWhatTheyHoldAsItIs) {
    if (!kernelCanPrefault()) GTEST_SKIP() << "this kernel cannot fault pages in ahead";
    FreshMemory m(64);
    ASSERT_NE(m.base(), nullptr);
    // Two pages written beforehand, one of them across the start of the range asked for.
    const std::size_t page = FreshMemory::pageSize();
    std::memset(m.base() + 3 * page, 0x5A, page);
    std::memset(m.base() + 10 * page, 0xC3, page);
    ASSERT_EQ(m.residentPages(), 2u);

    // A range that starts and ends inside pages takes in the whole of both.
    EXPECT_EQ(prefaultPages(m.base() + 10 * page + 100, 40 * page), PrefaultResult::Done);
    EXPECT_EQ(m.residentPages(), 2u + 40u) << "pages 11 to 50 come in, 3 and 10 were there";
    EXPECT_EQ(prefaultPages(m.base(), m.size()), PrefaultResult::Done);
    EXPECT_EQ(m.residentPages(), 64u);

    for (std::size_t i = 0; i < m.size(); ++i) {
        const unsigned char want = i / page == 3 ? 0x5A : i / page == 10 ? 0xC3 : 0;
        if (m.base()[i] != want) {
            ADD_FAILURE() << "byte " << i << " changed";
            break;
        }
    }
}

TEST(PrefaultTest, ARangeThatIsNotThereOrNotWritableIsRefusedUntouched) {
    if (!kernelCanPrefault()) GTEST_SKIP() << "this kernel cannot fault pages in ahead";
    const std::size_t page = FreshMemory::pageSize();
    // Unmapped: the window's memory may be gone by the time a helper thread gets to it.
    void* gone = mmap(nullptr, 8 * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(gone, MAP_FAILED);
    munmap(gone, 8 * page);
    EXPECT_EQ(prefaultPages(gone, 8 * page), PrefaultResult::Failed);

    void* readOnly = mmap(nullptr, 4 * page, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(readOnly, MAP_FAILED);
    EXPECT_NE(prefaultPages(readOnly, 4 * page), PrefaultResult::Done);
    munmap(readOnly, 4 * page);

    EXPECT_EQ(prefaultPages(nullptr, 100), PrefaultResult::Done) << "nothing to do";
    EXPECT_EQ(prefaultPages(&page, 0), PrefaultResult::Done) << "nothing to do";
}

TEST(PrefaultTest, InTheBackgroundThePagesComeInWithoutTheCallerWaiting) {
    if (!kernelCanPrefault()) GTEST_SKIP() << "this kernel cannot fault pages in ahead";
    FreshMemory m(256);
    ASSERT_NE(m.base(), nullptr);
    prefaultPagesInBackground(m.base(), m.size());
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (m.residentPages() < 256 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(m.residentPages(), 256u);
}

namespace {

// The flags (VmFlags) and the name of the mapping that holds an address, from /proc/self/smaps.
struct Mapping {
    std::string name;
    std::string flags;
};

Mapping mappingOf(const void* p) {
    const auto at = reinterpret_cast<std::uintptr_t>(p);
    std::ifstream smaps("/proc/self/smaps");
    Mapping found;
    bool inside = false;
    for (std::string line; std::getline(smaps, line);) {
        std::uintptr_t from = 0, to = 0;
        // A mapping's own line starts with its range; its fields' lines start with a name.
        if (std::sscanf(line.c_str(), "%" SCNxPTR "-%" SCNxPTR, &from, &to) == 2) {
            inside = from <= at && at < to;
            if (inside) {
                const std::size_t lastSpace = line.find_last_of(' ');
                found.name = line.substr(lastSpace + 1);
            }
        } else if (inside && line.rfind("VmFlags:", 0) == 0) {
            found.flags = line.substr(8) + ' ';
            return found;
        }
    }
    return found;
}

} // namespace

TEST(PrefaultTest, TheHeapGetsRoomAdvisedForHugePagesThatStaysItsAcrossFrees) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "a sanitizer's allocator keeps no heap of the C library's";
#endif
    if (!std::ifstream("/sys/kernel/mm/transparent_hugepage/enabled")) GTEST_SKIP() << "no huge pages here";
    ASSERT_TRUE(giveHeapHugePageRoom(std::size_t(16) << 20));

    // Blocks far past the C library's usual 128 KB mmap limit come from the room, and the room outlives a
    // free: the second block lies in it again.
    for (const std::size_t megabytes : {6, 10}) {
        auto* const block = static_cast<char*>(std::malloc(megabytes << 20));
        ASSERT_NE(block, nullptr);
        const Mapping m = mappingOf(block + (megabytes << 19));
        EXPECT_EQ(m.name, "[heap]") << megabytes << " MB";
        EXPECT_NE(m.flags.find(" hg "), std::string::npos) << megabytes << " MB: flags" << m.flags;
        std::free(block);
    }
}
