#pragma once

#include "Engine/GameFramework/CheatManager.h"

class AArena;
class AArenaManager;

/**
 * The arena console commands, for a cheat manager of the game's player controller: it exists only within an
 * ARPGPlayerControllerBase, and the engine makes none for another controller. The module names this class
 * nowhere: content or configuration sets it as a controller's CheatClass, and the engine makes it when cheats are
 * allowed. Both commands use the first arena manager of the world and do nothing without one.
 */
class UArenaCheatManager : public UCheatManager
{
    DECLARE_CLASS(UArenaCheatManager, UCheatManager)

public:
    explicit UArenaCheatManager(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
    ~UArenaCheatManager() override;

    /** Clears every arena the manager lists, in list order; an empty entry is skipped. */
    void ClearAllArenas();
    /** Clears the manager's CurrentArena; nothing when it is null. */
    void ClearArena();

    static void BindReflection(TClassBinder<UArenaCheatManager>& Binder);

private:
    /** The first arena manager of the controller's world, or null. */
    AArenaManager* FindArenaManager() const;
    /** Cancels the arena's timers, raises OnArenaCleared, then destroys the non-player characters inside it. */
    static void ClearArenaOf(AArena* Arena);
};
