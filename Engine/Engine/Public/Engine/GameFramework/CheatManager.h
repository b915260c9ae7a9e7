#pragma once

#include "CoreUObject/Object.h"
#include "CoreUObject/ObjectInitializer.h"

class APlayerController;
template <typename T>
class TClassBinder;

/**
 * The holder of a player controller's cheat commands: its functions flagged Exec are console commands, found by
 * APlayerController::ConsoleCommand after the controller's own. A controller makes one of its CheatClass, with
 * itself as the outer, when the engine allows cheats (UEngine::bAllowCheats).
 */
class UCheatManager : public UObject
{
    DECLARE_CLASS(UCheatManager, UObject)

public:
    explicit UCheatManager(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    /** The controller that made this cheat manager (its outer), or null for one made elsewhere. */
    APlayerController* GetOuterAPlayerController() const;
    /** The world of the owning controller. */
    UWorld* GetWorld() const override;

    /** Called once by the controller right after making the cheat manager. */
    virtual void InitCheatManager() {}

    static void BindReflection(TClassBinder<UCheatManager>& Binder);
};
