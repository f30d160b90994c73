#pragma once

#include <cstddef>

// Where tween events live: blocks of 2 MB that ask the system for huge pages, cut into slots of a multiple
// of 64 bytes (so an event starts on a cache line), one free list per slot size. A frame of a large tween
// system reads the first two cache lines of every event; with each event in a 4 KB page of its own
// neighbours those reads missed the TLB every few events, which cost as much as the rest of the frame.
// Slots are reused, never given back to the system. Game thread only, as every object is.
class FQuelvanTweenEventPool
{
public:
    static void* Allocate(std::size_t Size);
    static void Free(void* Block, std::size_t Size) noexcept;
};
