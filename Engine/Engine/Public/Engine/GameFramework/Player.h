#pragma once

#include "CoreUObject/Object.h"
#include "CoreUObject/ObjectInitializer.h"

class APlayerController;
template <typename T>
class TClassBinder;

/** A player of the game, local or remote; the player controller that stands for it names it as its Player. */
class UPlayer : public UObject
{
    DECLARE_CLASS(UPlayer, UObject)

public:
    explicit UPlayer(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    /** The controller of this player, or null. */
    APlayerController* PlayerController = nullptr;

    static void BindReflection(TClassBinder<UPlayer>& Binder);
};
