#pragma once

#include "Engine/SaveGame/SaveGame.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

/**
 * The engine's asynchronous slot writes. The game thread captures what is saved when the write starts (a copy
 * of the save object's stored values); one worker thread, started by the first write and living as long as the
 * queue, serialises, checksums and writes them in the order they were started; the completion runs on the game
 * thread, in DeliverCompletions, which the engine's tick calls at the start of every frame.
 *
 * Delivery is deterministic: DeliverCompletions waits for every write started before it and runs their
 * completions in start order, so a write started in one frame completes at the start of the next. A write
 * started by a completion is delivered at the following call, never in the same one.
 *
 * A write's bytes are freed once they are on disk, and its copy is released to the collector when its completion
 * runs, so memory stays flat however many saves a session makes.
 */
class FAsyncSaveGameQueue
{
public:
    /** The engine's queue (game thread only). */
    static FAsyncSaveGameQueue& Get();

    FAsyncSaveGameQueue();
    /** Finishes every write started, then stops the worker; completions not delivered are dropped. */
    ~FAsyncSaveGameQueue();
    FAsyncSaveGameQueue(const FAsyncSaveGameQueue&) = delete;
    FAsyncSaveGameQueue& operator=(const FAsyncSaveGameQueue&) = delete;

    /** Queues the write of Bytes to FilePath; Completion gets SlotName, UserIndex and the write's success. */
    void Start(const FString& FilePath, TArray<uint8> Bytes, const FString& SlotName, int32 UserIndex,
               FAsyncSaveGameToSlotDelegate Completion);

    /**
     * Queues the write of SaveGameObject as a whole slot to FilePath; Completion gets SlotName, UserIndex and the
     * write's success. The object's reflected values are copied now, so later changes to it do not reach this
     * write; the copy is serialised and checksummed on the worker.
     */
    void Start(const USaveGame& SaveGameObject, const FString& FilePath, const FString& SlotName, int32 UserIndex,
               FAsyncSaveGameToSlotDelegate Completion);

    /** Waits for the writes started so far and runs their completions in start order; returns how many ran. */
    int32 DeliverCompletions();

    /** Waits until every write started so far is on disk; runs no completion (for readers of the slots). */
    void WaitForWrites() const;

    /** Writes started whose completion has not run yet. */
    int32 NumPending() const { return Pending.Num(); }

private:
    /** One write, shared by the game thread (which queued it) and the worker (which does it). */
    struct FWrite
    {
        FString FilePath;
        /** The bytes to write, when the caller made them; freed by the worker once written. */
        TArray<uint8> Bytes;
        /** Else the copy to serialise, rooted until the completion runs; the worker reads its stored values only. */
        USaveGame* Snapshot = nullptr;
        /** The saved object's class path, for the slot's header. */
        FString ClassPath;
        /** Set by the worker under the queue's lock. */
        bool bDone = false;
        bool bSuccess = false;
    };

    struct FPendingSave
    {
        std::shared_ptr<FWrite> Write;
        FString SlotName;
        int32 UserIndex = 0;
        FAsyncSaveGameToSlotDelegate Completion;
    };

    void Enqueue(std::shared_ptr<FWrite> Write, const FString& SlotName, int32 UserIndex,
                 FAsyncSaveGameToSlotDelegate Completion);
    void RunWorker();
    void WaitUntilDone(const FWrite& Write) const;

    /** Game thread only. */
    TArray<FPendingSave> Pending;

    mutable std::mutex Mutex;
    /** Signals the worker (new write, stop) and the waiters (a write done). */
    mutable std::condition_variable WorkChanged;
    mutable std::condition_variable WriteDone;
    std::deque<std::shared_ptr<FWrite>> Queued;
    uint64 NumStarted = 0;
    uint64 NumFinished = 0;
    bool bStopping = false;
    std::thread Worker;
};
