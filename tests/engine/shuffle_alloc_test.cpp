/*
 * Counts heap allocations by replacing the global new and delete operators, and checks that a
 * whole shuffle, moves and progress reports included, makes none. Each form of new ends in
 * Allocate, which adds to a shared total while counting is on, and each form of delete ends in
 * Release. A test finishes its set-up, constructs an AllocationCounter, runs the code under test
 * and calls Stop() before it does anything else that may allocate, such as a check.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <new>

#include "board.h"
#include "game_session.h"
#include "levels.h"
#include "moves.h"
#include "new_game.h"

// Every global allocation of this binary goes through here, so one that happens while the counter
// is on cannot slip past it. The nothrow, array and aligned forms are all replaced too: left alone,
// a sanitizer's allocator would serve them and then object to our deallocation.

namespace {

// Both are constant-initialized, so allocations made by static constructors already find counting
// off. They are plain variables shared by all counters: use one counter at a time, and allocate
// from one thread while it runs.
bool counting = false;
size_t allocations = 0;

// Every block carries, just before the address handed out, the address malloc gave, so that one
// release serves every alignment with malloc and free alone: Windows' C library has no
// std::aligned_alloc.
void* Allocate(size_t size, std::align_val_t alignment) noexcept {
    if (counting) {
        ++allocations;
    }
    // At least a pointer's alignment, so that the slot just before the returned address can hold a
    // pointer.
    const size_t align = std::max(static_cast<size_t>(alignment), alignof(void*));
    void* const block = std::malloc(sizeof(void*) + align - 1 + size);
    if (!block) {
        return nullptr;
    }
    const uintptr_t first = reinterpret_cast<uintptr_t>(block) + sizeof(void*);
    // Rounds up to the next multiple of align. With 8-byte pointers, align 16 and a block at 1008,
    // first is 1016 and memory is 1024; the slot at 1016 holds 1008. The align - 1 spare bytes
    // cover the worst rounding.
    void* const memory = reinterpret_cast<void*>((first + align - 1) / align * align);
    static_cast<void**>(memory)[-1] = block;
    return memory;
}

void Release(void* memory) noexcept {
    // Deleting a null pointer is legal, and there is no slot in front of one to read.
    if (memory) {
        std::free(static_cast<void**>(memory)[-1]);
    }
}

void* Allocate(size_t size) noexcept {
    return Allocate(size, std::align_val_t{alignof(std::max_align_t)});
}

// The pack is empty or holds one alignment, which selects the matching Allocate overload.
template <class... Alignment>
void* AllocateOrThrow(size_t size, Alignment... alignment) {
    if (void* memory = Allocate(size, alignment...)) {
        return memory;
    }
    throw std::bad_alloc();
}

// Counts the allocations made between its construction and Stop().
class AllocationCounter {
public:
    AllocationCounter() {
        allocations = 0;
        counting = true;
    }
    // Turns counting off even when a test leaves its scope before calling Stop().
    ~AllocationCounter() { counting = false; }
    size_t Stop() {
        counting = false;
        return allocations;
    }
};

}  // namespace

void* operator new(size_t size) {
    return AllocateOrThrow(size);
}
void* operator new[](size_t size) {
    return AllocateOrThrow(size);
}
void* operator new(size_t size, std::align_val_t alignment) {
    return AllocateOrThrow(size, alignment);
}
void* operator new[](size_t size, std::align_val_t alignment) {
    return AllocateOrThrow(size, alignment);
}
// The nothrow forms hand Allocate's null straight to the caller instead of throwing.
void* operator new(size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void* operator new[](size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void* operator new(size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return Allocate(size, alignment);
}
void* operator new[](size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return Allocate(size, alignment);
}
void operator delete(void* memory) noexcept {
    Release(memory);
}
void operator delete[](void* memory) noexcept {
    Release(memory);
}
// The size and alignment passed to the other forms of delete are not needed, because the slot
// before the address already leads to the block.
void operator delete(void* memory, size_t) noexcept {
    Release(memory);
}
void operator delete[](void* memory, size_t) noexcept {
    Release(memory);
}
void operator delete(void* memory, std::align_val_t) noexcept {
    Release(memory);
}
void operator delete[](void* memory, std::align_val_t) noexcept {
    Release(memory);
}
void operator delete(void* memory, size_t, std::align_val_t) noexcept {
    Release(memory);
}
void operator delete[](void* memory, size_t, std::align_val_t) noexcept {
    Release(memory);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
    Release(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    Release(memory);
}
void operator delete(void* memory, std::align_val_t, const std::nothrow_t&) noexcept {
    Release(memory);
}
void operator delete[](void* memory, std::align_val_t, const std::nothrow_t&) noexcept {
    Release(memory);
}

namespace {

constexpr int32_t kMasterPicks = kLevels[4].ShuffleCount;
constexpr uint32_t kSeed = 117;

TEST(ShuffleAllocations, TheCounterSeesAnAllocation) {
    AllocationCounter counter;
    // The volatile pointer keeps the compiler from removing the new and delete as a pair, which
    // C++ allows and which would leave the count at 0.
    int* volatile memory = new int(7);
    const size_t counted = counter.Stop();
    delete memory;
    EXPECT_EQ(counted, 1u);
}

TEST(ShuffleAllocations, AMasterShuffleAllocatesNothing) {
    std::cout << "[   SEED   ] " << kSeed << '\n';
    Board board;
    GameSession session;
    // Handlers that store nothing, so they cannot add allocations of their own to the count.
    session.OnMovesText = [](const std::u16string&) {};
    session.OnSolved = [] {};
    BeginNewGame(session, true);
    ResetToSolved(board, session);
    int32_t moves = 0;
    int32_t lastPercent = -1;

    // Starts after the set-up, whose allocations do not matter here. The callbacks are created
    // inside the counted stretch, so wrapping them on the heap would show up too.
    AllocationCounter counter;
    Shuffle(
        kMasterPicks,
        [&](int32_t tile) {
            if (TryMoveTile(board, tile) != MoveDir::None) {
                CommitMove(board, session);
                ++moves;
            }
        },
        [&](int32_t percent) { lastPercent = percent; }, kSeed);
    const size_t counted = counter.Stop();

    StartPlay(session);
    EXPECT_EQ(counted, 0u);
    // Guards against an empty success: a shuffle that moved nothing or stopped early would also
    // allocate nothing. lastPercent starts at -1, which is no percentage.
    EXPECT_GT(moves, 0);
    EXPECT_EQ(lastPercent, 100);
}

}  // namespace
