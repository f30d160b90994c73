#include "QuelvanTweenEventPool.h"

#include <cstdlib>
#include <new>
#include <vector>

#include <sys/mman.h>

#if defined(__SANITIZE_ADDRESS__)
#define QUELVAN_TWEEN_POOL_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUELVAN_TWEEN_POOL_ASAN 1
#endif
#endif
#if defined(QUELVAN_TWEEN_POOL_ASAN)
#include <sanitizer/asan_interface.h>
#endif

namespace
{
constexpr std::size_t BlockSize = std::size_t(2) << 20;
constexpr std::size_t SlotAlign = 64;
// Larger objects (no tween kind comes near) go to the ordinary allocator.
constexpr std::size_t MaxSlot = 64 * 1024;

// A free slot is unreachable memory: under AddressSanitizer a use after free is reported.
void Poison(void* Block, std::size_t Size)
{
#if defined(QUELVAN_TWEEN_POOL_ASAN)
    __asan_poison_memory_region(Block, Size);
#else
    (void)Block;
    (void)Size;
#endif
}

void Unpoison(void* Block, std::size_t Size)
{
#if defined(QUELVAN_TWEEN_POOL_ASAN)
    __asan_unpoison_memory_region(Block, Size);
#else
    (void)Block;
    (void)Size;
#endif
}

struct FPool
{
    // Kept for the life of the program.
    std::vector<void*> Blocks;
    char* Cursor = nullptr;
    char* End = nullptr;
    // Index: slot size / SlotAlign.
    std::vector<std::vector<void*>> FreeSlots;
};

// Never destroyed: events may still be freed while the program's statics are destroyed.
FPool& Pool()
{
    static FPool* const Instance = new FPool;
    return *Instance;
}

void NewBlock(FPool& P)
{
    void* Block = std::aligned_alloc(BlockSize, BlockSize);
    if (!Block)
    {
        throw std::bad_alloc();
    }
#if defined(MADV_HUGEPAGE)
    // Only a request: without huge pages the pool still packs events together.
    madvise(Block, BlockSize, MADV_HUGEPAGE);
#endif
    Poison(Block, BlockSize);
    P.Blocks.push_back(Block);
    P.Cursor = static_cast<char*>(Block);
    P.End = P.Cursor + BlockSize;
}

std::size_t SlotSize(std::size_t Size)
{
    return (Size + SlotAlign - 1) / SlotAlign * SlotAlign;
}
} // namespace

void* FQuelvanTweenEventPool::Allocate(std::size_t Size)
{
    const std::size_t Slot = SlotSize(Size ? Size : 1);
    if (Slot > MaxSlot)
    {
        return ::operator new(Slot, std::align_val_t(SlotAlign));
    }
    FPool& P = Pool();
    const std::size_t Index = Slot / SlotAlign;
    if (P.FreeSlots.size() <= Index)
    {
        P.FreeSlots.resize(Index + 1);
    }
    void* Block = nullptr;
    if (std::vector<void*>& Free = P.FreeSlots[Index]; !Free.empty())
    {
        Block = Free.back();
        Free.pop_back();
    }
    else
    {
        if (std::size_t(P.End - P.Cursor) < Slot)
        {
            NewBlock(P);
        }
        Block = P.Cursor;
        P.Cursor += Slot;
    }
    Unpoison(Block, Slot);
    return Block;
}

void FQuelvanTweenEventPool::Free(void* Block, std::size_t Size) noexcept
{
    if (!Block)
    {
        return;
    }
    const std::size_t Slot = SlotSize(Size ? Size : 1);
    if (Slot > MaxSlot)
    {
        ::operator delete(Block, std::align_val_t(SlotAlign));
        return;
    }
    FPool& P = Pool();
    Poison(Block, Slot);
    try
    {
        P.FreeSlots[Slot / SlotAlign].push_back(Block);
    }
    catch (...)
    {
        // Out of memory for the list: the slot is lost, nothing else.
    }
}
