#pragma once

#include "Core/Array.h"
#include "Engine/GameFramework/Actor.h"

class AArena;

/**
 * Collects the level's arenas: at begin-play every arena of the world is appended to Arenas (entries set in the
 * editor stay, so such an arena is listed twice). Content points CurrentArena at one of them; the arena console
 * commands (UArenaCheatManager) clear them.
 */
class AArenaManager : public AActor
{
    DECLARE_CLASS(AArenaManager, AActor)

public:
    explicit AArenaManager(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
    ~AArenaManager() override;

    /** The arenas listed; filled once at begin-play, arenas spawned later are not added. */
    TArray<AArena*> Arenas;
    /** The arena ClearArena clears; set by content only. */
    AArena* CurrentArena = nullptr;

    void BeginPlay() override;
    void Tick(float DeltaSeconds) override;

    static void BindReflection(TClassBinder<AArenaManager>& Binder);
};
