#pragma once

#include "Core/CoreTypes.h"

#include <memory>
#include <vector>

/**
 * A T the calling thread keeps for each level of nesting of a call, handed out for the call's lifetime. Every
 * instant effect copies its spec and gathers its execution's output; copying into a kept object reuses the
 * storage of its arrays instead of allocating it for every hit. One per level, because an effect's callbacks may
 * apply further effects before the outer call is done with its own.
 *
 * The object keeps whatever the last user left in it: a user resets or overwrites what it reads, and releases
 * what must not outlive its call (shared handles, say) before the scope ends.
 */
template <typename T>
class TNestedScratch
{
public:
    TNestedScratch()
    {
        FLevels& Levels = ThreadLevels();
        if (Levels.Depth == Levels.Items.size())
        {
            Levels.Items.push_back(std::make_unique<T>());
        }
        Item = Levels.Items[Levels.Depth++].get();
    }
    ~TNestedScratch() { --ThreadLevels().Depth; }
    TNestedScratch(const TNestedScratch&) = delete;
    TNestedScratch& operator=(const TNestedScratch&) = delete;

    T& Get() const { return *Item; }

private:
    struct FLevels
    {
        std::vector<std::unique_ptr<T>> Items;
        std::size_t Depth = 0;
    };
    static FLevels& ThreadLevels()
    {
        thread_local FLevels Levels;
        return Levels;
    }

    T* Item = nullptr;
};
