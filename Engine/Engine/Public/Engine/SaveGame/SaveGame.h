#pragma once

#include "Core/UnrealString.h"
#include "CoreUObject/Delegate.h"
#include "CoreUObject/Object.h"
#include "CoreUObject/ObjectInitializer.h"

/**
 * The base of objects written to save slots (UGameplayStatics::SaveGameToSlot and friends). A subclass declares
 * its stored fields as reflected properties; the slot keeps the subclass's class path and the properties by name.
 * Loading constructs the class, then runs Serialize with a loading archive: override Serialize (calling
 * Super::Serialize first) to convert data written by an older version. An asynchronous save runs Serialize on the
 * save worker, over a copy holding the stored properties only: a saving override reads nothing else. Abstract: make
 * a subclass.
 */
class USaveGame : public UObject
{
    DECLARE_CLASS(USaveGame, UObject)

public:
    explicit USaveGame(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

/** Completion of UGameplayStatics::AsyncSaveGameToSlot: slot name, user index, whether the slot was written. */
using FAsyncSaveGameToSlotDelegate = TDelegate<void(const FString&, const int32, bool)>;
