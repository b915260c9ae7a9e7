#include "Engine/SaveGame/AsyncSaveGameQueue.h"

#include "Engine/SaveGame/SaveGameSystem.h"

#include <utility>

FAsyncSaveGameQueue& FAsyncSaveGameQueue::Get()
{
    static FAsyncSaveGameQueue Queue;
    return Queue;
}

void FAsyncSaveGameQueue::Start(const FString& FilePath, TArray<uint8> Bytes, const FString& SlotName, int32 UserIndex,
                                FAsyncSaveGameToSlotDelegate Completion)
{
    std::shared_future<bool> Previous = LastWrite;
    LastWrite = std::async(std::launch::async,
                           [Previous, FilePath, Bytes = std::move(Bytes)]()
                           {
                               if (Previous.valid())
                               {
                                   Previous.wait();
                               }
                               return FSaveGameSystem::WriteFileAtomically(FilePath, Bytes);
                           })
                    .share();
    Pending.Add(FPendingSave{LastWrite, SlotName, UserIndex, std::move(Completion)});
}

int32 FAsyncSaveGameQueue::DeliverCompletions()
{
    TArray<FPendingSave> Finished = std::move(Pending);
    Pending = TArray<FPendingSave>();
    for (const FPendingSave& Save : Finished)
    {
        const bool bSuccess = Save.Result.get();
        Save.Completion.ExecuteIfBound(Save.SlotName, Save.UserIndex, bSuccess);
    }
    return Finished.Num();
}

void FAsyncSaveGameQueue::WaitForWrites() const
{
    if (LastWrite.valid())
    {
        LastWrite.wait();
    }
}
