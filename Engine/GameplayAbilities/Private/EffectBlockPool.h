#pragma once

#include "Core/CoreTypes.h"

#include <cstddef>
#include <new>

/**
 * Memory blocks of one size, kept by each thread for its next allocation of that size. Every instant effect makes
 * and drops a spec, a context and the counts of their shared handles; reusing those blocks keeps the general
 * allocator off the path of a hit. A thread keeps at most MaxKeptBlocks of a size and frees them when it ends; a
 * block may be freed on another thread than the one that took it.
 *
 * Under AddressSanitizer every block goes to the allocator, so that a use after free is still reported.
 */
template <std::size_t BlockSize>
class TEffectBlockPool
{
public:
    static void* Allocate()
    {
#if !defined(__SANITIZE_ADDRESS__)
        FFreeList& List = Blocks;
        if (FFreeBlock* Block = List.Head)
        {
            List.Head = Block->Next;
            --List.Count;
            return Block;
        }
#endif
        return ::operator new(StoredSize);
    }

    static void Free(void* Memory)
    {
#if !defined(__SANITIZE_ADDRESS__)
        // Declared here so that it exists whenever the list holds a block, and frees them when the thread ends.
        thread_local FDrainAtThreadExit Drain;
        FFreeList& List = Blocks;
        if (!List.bDrained && List.Count < MaxKeptBlocks)
        {
            FFreeBlock* Block = static_cast<FFreeBlock*>(Memory);
            Block->Next = List.Head;
            List.Head = Block;
            ++List.Count;
            return;
        }
#endif
        ::operator delete(Memory);
    }

private:
    static constexpr int32 MaxKeptBlocks = 64;

    struct FFreeBlock
    {
        FFreeBlock* Next;
    };
    static constexpr std::size_t StoredSize = BlockSize < sizeof(FFreeBlock) ? sizeof(FFreeBlock) : BlockSize;

    /** Trivially destructible, so it stays usable while the thread's other locals are destroyed. */
    struct FFreeList
    {
        FFreeBlock* Head = nullptr;
        int32 Count = 0;
        bool bDrained = false;
    };

    struct FDrainAtThreadExit
    {
        ~FDrainAtThreadExit()
        {
            FFreeList& List = Blocks;
            List.bDrained = true;
            while (FFreeBlock* Block = List.Head)
            {
                List.Head = Block->Next;
                ::operator delete(Block);
            }
            List.Count = 0;
        }
    };

    static thread_local FFreeList Blocks;
};

template <std::size_t BlockSize>
thread_local typename TEffectBlockPool<BlockSize>::FFreeList TEffectBlockPool<BlockSize>::Blocks;

/** A standard allocator that takes single objects from TEffectBlockPool: for the shared counts of effect handles. */
template <typename T>
struct TEffectPoolAllocator
{
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "pooled blocks have the allocator's alignment");

    using value_type = T;

    TEffectPoolAllocator() = default;
    template <typename U>
    TEffectPoolAllocator(const TEffectPoolAllocator<U>&)
    {
    }

    T* allocate(std::size_t Count)
    {
        return static_cast<T*>(Count == 1 ? TEffectBlockPool<sizeof(T)>::Allocate()
                                          : ::operator new(Count * sizeof(T)));
    }
    void deallocate(T* Memory, std::size_t Count)
    {
        if (Count == 1)
        {
            TEffectBlockPool<sizeof(T)>::Free(Memory);
        }
        else
        {
            ::operator delete(Memory);
        }
    }

    template <typename U>
    bool operator==(const TEffectPoolAllocator<U>&) const
    {
        return true;
    }
};
