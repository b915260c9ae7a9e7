#pragma once

#include "Engine/SaveGame/SaveGame.h"

#include <future>

/**
 * The engine's asynchronous slot writes. A write's bytes are captured on the game thread before it is queued; a
 * worker thread writes them (writes reach the disk in the order they were started); the completion runs on the
 * game thread, in DeliverCompletions, which the engine's tick calls at the start of every frame.
 *
 * Delivery is deterministic: DeliverCompletions waits for every write started before it and runs their
 * completions in start order, so a write started in one frame completes at the start of the next. A write
 * started by a completion is delivered at the following call, never in the same one.
 */
class FAsyncSaveGameQueue
{
public:
    /** The engine's queue (game thread only). */
    static FAsyncSaveGameQueue& Get();

    /** Queues the write of Bytes to FilePath; Completion gets SlotName, UserIndex and the write's success. */
    void Start(const FString& FilePath, TArray<uint8> Bytes, const FString& SlotName, int32 UserIndex,
               FAsyncSaveGameToSlotDelegate Completion);

    /** Waits for the writes started so far and runs their completions in start order; returns how many ran. */
    int32 DeliverCompletions();

    /** Waits until every write started so far is on disk; runs no completion (for readers of the slots). */
    void WaitForWrites() const;

    /** Writes started whose completion has not run yet. */
    int32 NumPending() const { return Pending.Num(); }

private:
    struct FPendingSave
    {
        std::shared_future<bool> Result;
        FString SlotName;
        int32 UserIndex = 0;
        FAsyncSaveGameToSlotDelegate Completion;
    };

    TArray<FPendingSave> Pending;
    /** The latest write; each write waits for the one before it, so this one finishing means all have. */
    std::shared_future<bool> LastWrite;
};
