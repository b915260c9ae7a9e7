#pragma once

#include "CoreUObject/SubclassOf.h"
#include "Engine/GameFramework/BlueprintFunctionLibrary.h"
#include "Engine/SaveGame/SaveGame.h"

class AActor;
class APawn;
class ACharacter;
class APlayerController;
class UGameInstance;
template <typename T>
class TClassBinder;

/** Static helpers over the world of a context object (any object that lives in a world). */
class UGameplayStatics : public UBlueprintFunctionLibrary
{
    DECLARE_CLASS(UGameplayStatics, UBlueprintFunctionLibrary)

public:
    explicit UGameplayStatics(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    /**
     * Empties OutActors, then fills it with every live actor of ActorClass (or a subclass) in the context's world,
     * in the world's spawn order. Stays empty for a null class or a context outside a world.
     */
    static void GetAllActorsOfClass(const UObject* WorldContextObject, TSubclassOf<AActor> ActorClass,
                                    TArray<AActor*>& OutActors);
    /** The PlayerIndex-th player controller of the context's world (in spawn order), or null. */
    static APlayerController* GetPlayerController(const UObject* WorldContextObject, int32 PlayerIndex);
    /** The pawn of that player controller, or null. */
    static APawn* GetPlayerPawn(const UObject* WorldContextObject, int32 PlayerIndex);
    static ACharacter* GetPlayerCharacter(const UObject* WorldContextObject, int32 PlayerIndex);
    /** The game instance of the context's world, or null (no world, or a world without one). */
    static UGameInstance* GetGameInstance(const UObject* WorldContextObject);
    /** Seconds of play in the context's world, or 0 outside a world. */
    static float GetTimeSeconds(const UObject* WorldContextObject);

    // Save slots (FSaveGameSystem: one file per slot under the saved folder). A slot name that could leave the
    // save folder (empty, a path separator, "..") makes every slot function fail: false, null, or a failed
    // completion. Reads and synchronous writes first wait for asynchronous writes already started, so they see them.

    /** A new object of SaveGameClass with its constructed defaults; null for no class or an abstract one. */
    static USaveGame* CreateSaveGameObject(TSubclassOf<USaveGame> SaveGameClass);
    /** The slot's bytes for SaveGameObject (header and tagged properties); false for a null object. */
    static bool SaveGameToMemory(USaveGame* SaveGameObject, TArray<uint8>& OutSaveData);
    /** The object the bytes describe, loaded and post-processed by its Serialize; null for any bad bytes. */
    static USaveGame* LoadGameFromMemory(const TArray<uint8>& InSaveData);
    /** Writes SaveGameObject to the slot, replacing it whole; false for a null object, a bad name or a failed write. */
    static bool SaveGameToSlot(USaveGame* SaveGameObject, const FString& SlotName, const int32 UserIndex);
    /**
     * Captures a copy of SaveGameObject's stored values now; a worker thread serialises and writes it. Completion
     * runs on the game thread at the start of the next engine tick (FAsyncSaveGameQueue) with the slot name, the
     * user index and whether the slot was written. For a null object or a bad slot name it runs at once, inside
     * this call, with false.
     */
    static void AsyncSaveGameToSlot(USaveGame* SaveGameObject, const FString& SlotName, const int32 UserIndex,
                                    FAsyncSaveGameToSlotDelegate SavedDelegate = FAsyncSaveGameToSlotDelegate());
    /** The slot's object, or null when the slot is missing or its bytes cannot be loaded. */
    static USaveGame* LoadGameFromSlot(const FString& SlotName, const int32 UserIndex);
    static bool DoesSaveGameExist(const FString& SlotName, const int32 UserIndex);
    /** Removes the slot; true when there was one. */
    static bool DeleteGameInSlot(const FString& SlotName, const int32 UserIndex);

    static void BindReflection(TClassBinder<UGameplayStatics>& Binder);
};
