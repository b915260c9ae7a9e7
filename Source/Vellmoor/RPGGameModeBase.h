#pragma once

#include "Engine/GameFramework/GameModeBase.h"

/**
 * The game's game mode: names the game's game state and player controller, ends the match once (GameOver), hands
 * restarts to content (ResetLevel raises K2_DoRestart) and, from its begin-play to its end-play, turns off the
 * user interface's tab, key and analog navigation for the whole process.
 */
class ARPGGameModeBase : public AGameModeBase
{
    DECLARE_CLASS(ARPGGameModeBase, AGameModeBase)

public:
    explicit ARPGGameModeBase(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    /** Ends the match: raises K2_OnGameOver, then marks the match ended; later calls do nothing. */
    virtual void GameOver();

    void BeginPlay() override;
    /** Turns the navigation switches on again, whatever they held before begin-play. */
    void EndPlay(const EEndPlayReason::Type EndPlayReason) override;
    /** True once GameOver has finished (still false while K2_OnGameOver runs). */
    bool HasMatchEnded() const override;
    /** Raises K2_DoRestart and nothing else: content decides what a restart means. */
    void ResetLevel() override;

    static void BindReflection(TClassBinder<ARPGGameModeBase>& Binder);

protected:
    /** Script events, implemented by content. */
    void K2_OnGameOver();
    void K2_DoRestart();

    /** Set by the first GameOver, never cleared; a new game mode starts false. */
    bool bGameOver = false;

private:
    static void SetNavigationEnabled(bool bEnabled);
};
