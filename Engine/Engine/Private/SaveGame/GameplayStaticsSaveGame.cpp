// The save-slot functions of UGameplayStatics.
#include "Core/MemoryReader.h"
#include "Core/MemoryWriter.h"
#include "CoreUObject/UObjectGlobals.h"
#include "Engine/GameFramework/GameplayStatics.h"
#include "Engine/SaveGame/AsyncSaveGameQueue.h"
#include "Engine/SaveGame/SaveGameHeader.h"
#include "Engine/SaveGame/SaveGameSystem.h"

namespace
{
/** A class that save slots may hold and that can be made: a concrete save-game class. */
bool IsConstructibleSaveGameClass(const UClass* Class)
{
    return Class && Class->IsChildOf(USaveGame::StaticClass()) && !Class->HasAnyClassFlags(EClassFlags::Abstract) &&
           Class->GetClassConstructor() != nullptr;
}

// Gives up a partly read object and returns null, so a failed load can end in one statement.
USaveGame* DiscardLoaded(USaveGame* Object)
{
    Object->MarkPendingKill();
    return nullptr;
}
} // namespace

USaveGame* UGameplayStatics::CreateSaveGameObject(TSubclassOf<USaveGame> SaveGameClass)
{
    UClass* Class = SaveGameClass.Get();
    return IsConstructibleSaveGameClass(Class) ? NewObject<USaveGame>(GetTransientPackage(), Class) : nullptr;
}

bool UGameplayStatics::SaveGameToMemory(USaveGame* SaveGameObject, TArray<uint8>& OutSaveData)
{
    // Emptied first, so a failed save does not leave the caller with old bytes.
    OutSaveData.Empty();
    if (!IsValid(SaveGameObject))
    {
        return false;
    }
    TArray<uint8> Payload;
    FMemoryWriter PayloadWriter(Payload);
    // LoadGameFromMemory and the queue's worker set the same mode; keep all three alike so that
    // they treat an object's data the same way.
    PayloadWriter.SetIsSaveGame(true);
    SaveGameObject->Serialize(PayloadWriter);
    if (PayloadWriter.IsError())
    {
        return false;
    }
    OutSaveData = FSaveGameHeader::MakeSaveData(SaveGameObject->GetClass()->GetPathName(), Payload);
    return true;
}

// Rebuilds an object in stages: the header must match the rest of the buffer, its class path must
// lead to a usable class, and the payload must read cleanly to its last byte. A failure at any
// stage gives null.
USaveGame* UGameplayStatics::LoadGameFromMemory(const TArray<uint8>& InSaveData)
{
    FMemoryReader Reader(InSaveData);
    Reader.SetIsSaveGame(true);
    FSaveGameHeader Header;
    Header.Serialize(Reader);
    // After the header, Tell is the payload's offset: with a 60-byte header in a 100-byte buffer,
    // the 40 bytes from offset 60 are checked. IsError comes first because the fields mean nothing
    // after a failed read.
    if (Reader.IsError() || !Header.Describes(InSaveData.GetData() + Reader.Tell(), Reader.TotalSize() - Reader.Tell()))
    {
        return nullptr;
    }
    UClass* Class = FindObject<UClass>(Header.SaveGameClassPath);
    // The path comes from the data and may name a class of another kind, which must not be created
    // as a save game.
    if (!IsConstructibleSaveGameClass(Class))
    {
        return nullptr;
    }
    USaveGame* Object = NewObject<USaveGame>(GetTransientPackage(), Class);
    Object->Serialize(Reader);
    // Leftover bytes mean the class did not read the payload the way it was written, so the object
    // is dropped even without a reader error.
    if (Reader.IsError() || Reader.Tell() != Reader.TotalSize())
    {
        return DiscardLoaded(Object);
    }
    return Object;
}

bool UGameplayStatics::SaveGameToSlot(USaveGame* SaveGameObject, const FString& SlotName, const int32)
{
    TArray<uint8> Bytes;
    if (!FSaveGameSystem::IsValidSlotName(SlotName) || !SaveGameToMemory(SaveGameObject, Bytes))
    {
        return false;
    }
    // An older asynchronous save still in the queue could otherwise land after this one and
    // overwrite it.
    FAsyncSaveGameQueue::Get().WaitForWrites();
    return FSaveGameSystem::SaveGame(SlotName, Bytes);
}

void UGameplayStatics::AsyncSaveGameToSlot(USaveGame* SaveGameObject, const FString& SlotName, const int32 UserIndex,
                                           FAsyncSaveGameToSlotDelegate SavedDelegate)
{
    if (!FSaveGameSystem::IsValidSlotName(SlotName) || !IsValid(SaveGameObject))
    {
        // A refused request runs the delegate at once, inside this call; an accepted one gets its
        // answer from DeliverCompletions.
        SavedDelegate.ExecuteIfBound(SlotName, UserIndex, false);
        return;
    }
    FAsyncSaveGameQueue::Get().Start(*SaveGameObject, FSaveGameSystem::GetSlotPath(SlotName), SlotName, UserIndex,
                                     std::move(SavedDelegate));
}

USaveGame* UGameplayStatics::LoadGameFromSlot(const FString& SlotName, const int32)
{
    if (!FSaveGameSystem::IsValidSlotName(SlotName))
    {
        return nullptr;
    }
    // A queued save to this slot must be on disk first, or the load would return older data.
    FAsyncSaveGameQueue::Get().WaitForWrites();
    TArray<uint8> Bytes;
    USaveGame* Loaded = FSaveGameSystem::LoadGame(SlotName, Bytes) ? LoadGameFromMemory(Bytes) : nullptr;
    // Also reached when the slot has no file, where setting aside does nothing. A file whose class
    // cannot be found is moved aside like a damaged one.
    if (!Loaded)
    {
        // Whoever asked will likely write a fresh save at once; what the player had must not go with it.
        FSaveGameSystem::SetDamagedSlotAside(SlotName);
    }
    return Loaded;
}

bool UGameplayStatics::DoesSaveGameExist(const FString& SlotName, const int32)
{
    if (!FSaveGameSystem::IsValidSlotName(SlotName))
    {
        return false;
    }
    // Without the wait, a first save that is still queued would be reported as missing.
    FAsyncSaveGameQueue::Get().WaitForWrites();
    return FSaveGameSystem::DoesSaveGameExist(SlotName);
}

bool UGameplayStatics::DeleteGameInSlot(const FString& SlotName, const int32)
{
    if (!FSaveGameSystem::IsValidSlotName(SlotName))
    {
        return false;
    }
    // A save still in the queue would otherwise bring the file back after the deletion.
    FAsyncSaveGameQueue::Get().WaitForWrites();
    return FSaveGameSystem::DeleteGame(SlotName);
}
