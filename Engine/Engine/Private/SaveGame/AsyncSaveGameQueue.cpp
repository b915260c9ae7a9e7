/*
 * Writes save games on one worker thread and reports the results later. Start builds an FWrite
 * from ready bytes or from a snapshot of the object, and Enqueue puts it both in Queued, for the
 * worker, and in Pending, for delivery. The worker takes writes one at a time in order, so two
 * saves to one file land in the order they were started. DeliverCompletions waits for each pending
 * write, releases its snapshot and runs its delegate. Mutex guards Queued, the counters, bStopping
 * and the results; Pending and Worker are used without it, so starting and delivering belong on
 * one thread.
 */
#include "Engine/SaveGame/AsyncSaveGameQueue.h"

#include "Core/MemoryWriter.h"
#include "CoreUObject/Class.h"
#include "CoreUObject/Package.h"
#include "CoreUObject/Property.h"
#include "CoreUObject/UObjectGlobals.h"
#include "Engine/SaveGame/SaveGameHeader.h"
#include "Engine/SaveGame/SaveGameSystem.h"

#include <utility>

namespace
{
/**
 * A new object of Source's class holding a copy of every value a slot stores. Rooted, so no collection frees it
 * while the worker reads it.
 */
USaveGame* CopyStoredValues(const USaveGame& Source)
{
    UClass* Class = Source.GetClass();
    USaveGame* Copy = NewObject<USaveGame>(GetTransientPackage(), Class);
    Class->ForEachProperty(
        [Copy, &Source](FProperty& Property)
        {
            if (!Property.HasAnyPropertyFlags(EPropertyFlags::Transient | EPropertyFlags::Deprecated))
            {
                Property.CopyValue(Property.ContainerPtrToValuePtr(Copy), Property.ContainerPtrToValuePtr(&Source));
            }
        });
    Copy->AddToRoot();
    return Copy;
}

/** Worker side: the snapshot's slot bytes. Reads no object flag and no game-thread state. */
bool SerializeSnapshot(USaveGame& Snapshot, const FString& ClassPath, TArray<uint8>& OutBytes)
{
    TArray<uint8> Payload;
    FMemoryWriter Writer(Payload);
    Writer.SetIsSaveGame(true);
    Snapshot.Serialize(Writer);
    if (Writer.IsError())
    {
        return false;
    }
    OutBytes = FSaveGameHeader::MakeSaveData(ClassPath, Payload);
    return true;
}
} // namespace

FAsyncSaveGameQueue& FAsyncSaveGameQueue::Get()
{
    static FAsyncSaveGameQueue Queue;
    return Queue;
}

FAsyncSaveGameQueue::FAsyncSaveGameQueue() = default;

FAsyncSaveGameQueue::~FAsyncSaveGameQueue()
{
    // No worker means nothing was ever queued, and joining a thread that never started would
    // throw.
    if (!Worker.joinable())
    {
        return;
    }
    {
        // Set under the lock, or the worker could test its condition just before the change and
        // then sleep through the notification.
        std::lock_guard Lock(Mutex);
        bStopping = true;
    }
    WorkChanged.notify_all();
    // The worker empties Queued before it returns, so writes already started are still attempted;
    // their delegates are not run here.
    Worker.join();
}

void FAsyncSaveGameQueue::Start(const FString& FilePath, TArray<uint8> Bytes, const FString& SlotName, int32 UserIndex,
                                FAsyncSaveGameToSlotDelegate Completion)
{
    auto Write = std::make_shared<FWrite>();
    Write->FilePath = FilePath;
    Write->Bytes = std::move(Bytes);
    Enqueue(std::move(Write), SlotName, UserIndex, std::move(Completion));
}

void FAsyncSaveGameQueue::Start(const USaveGame& SaveGameObject, const FString& FilePath, const FString& SlotName,
                                int32 UserIndex, FAsyncSaveGameToSlotDelegate Completion)
{
    auto Write = std::make_shared<FWrite>();
    Write->FilePath = FilePath;
    // Copied before Start returns, so changes the caller makes to the object afterwards do not
    // reach the file.
    Write->Snapshot = CopyStoredValues(SaveGameObject);
    Write->ClassPath = SaveGameObject.GetClass()->GetPathName();
    Enqueue(std::move(Write), SlotName, UserIndex, std::move(Completion));
}

void FAsyncSaveGameQueue::Enqueue(std::shared_ptr<FWrite> Write, const FString& SlotName, int32 UserIndex,
                                  FAsyncSaveGameToSlotDelegate Completion)
{
    if (!Worker.joinable())
    {
        // Started with the first write, so a process that never saves asynchronously (or forks before it does,
        // as a test's child process may) has no thread of ours.
        Worker = std::thread([this] { RunWorker(); });
    }
    {
        std::lock_guard Lock(Mutex);
        // The worker and Pending share this FWrite, so the pointer is copied here and moved only
        // at its last use below.
        Queued.push_back(Write);
        ++NumStarted;
    }
    WorkChanged.notify_one();
    Pending.Add(FPendingSave{std::move(Write), SlotName, UserIndex, std::move(Completion)});
}

void FAsyncSaveGameQueue::RunWorker()
{
    std::unique_lock Lock(Mutex);
    while (true)
    {
        WorkChanged.wait(Lock, [this] { return bStopping || !Queued.empty(); });
        // The wait ends with an empty queue only when bStopping is set, so the thread exits after
        // the last queued write.
        if (Queued.empty())
        {
            return;
        }
        std::shared_ptr<FWrite> Write = std::move(Queued.front());
        Queued.pop_front();
        // Serializing and file work run unlocked, so a slow disk does not block Enqueue.
        Lock.unlock();
        bool bSuccess = !Write->Snapshot || SerializeSnapshot(*Write->Snapshot, Write->ClassPath, Write->Bytes);
        bSuccess = bSuccess && FSaveGameSystem::WriteFileAtomically(Write->FilePath, Write->Bytes);
        // Frees the memory now, since the FWrite lives on until its completion is delivered.
        Write->Bytes = TArray<uint8>();
        Lock.lock();
        Write->bSuccess = bSuccess;
        Write->bDone = true;
        ++NumFinished;
        WriteDone.notify_all();
    }
}

void FAsyncSaveGameQueue::WaitUntilDone(const FWrite& Write) const
{
    std::unique_lock Lock(Mutex);
    WriteDone.wait(Lock, [&Write] { return Write.bDone; });
}

int32 FAsyncSaveGameQueue::DeliverCompletions()
{
    // Pending is emptied before any delegate runs, so a save started inside a delegate joins the
    // fresh list and waits for the next call.
    TArray<FPendingSave> Finished = std::move(Pending);
    Pending = TArray<FPendingSave>();
    for (const FPendingSave& Save : Finished)
    {
        WaitUntilDone(*Save.Write);
        // The write is done, so the worker no longer reads the snapshot and it can be given up for
        // collection.
        if (USaveGame* Snapshot = std::exchange(Save.Write->Snapshot, nullptr))
        {
            Snapshot->RemoveFromRoot();
            Snapshot->MarkPendingKill();
        }
        Save.Completion.ExecuteIfBound(Save.SlotName, Save.UserIndex, Save.Write->bSuccess);
    }
    return Finished.Num();
}

void FAsyncSaveGameQueue::WaitForWrites() const
{
    std::unique_lock Lock(Mutex);
    // Covers only writes started before this call: with 5 started and 3 finished it returns once 5
    // are done, even if a sixth is queued meanwhile.
    const uint64 Target = NumStarted;
    WriteDone.wait(Lock, [this, Target] { return NumFinished >= Target; });
}
