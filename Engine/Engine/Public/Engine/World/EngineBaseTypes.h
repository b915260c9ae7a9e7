#pragma once

#include "Core/CoreTypes.h"

/** What kind of world tick is running; the runtime always runs full ticks. */
enum ELevelTick
{
    LEVELTICK_TimeOnly = 0,
    LEVELTICK_ViewportsOnly = 1,
    LEVELTICK_All = 2,
    LEVELTICK_PauseTick = 3,
};

/**
 * Whether and when an object ticks. Set bCanEverTick (and bStartWithTickEnabled) in the constructor; the world
 * registers the function when its owner begins play, and only a registered, enabled function ticks.
 */
struct FTickFunction
{
    /** False: never ticks, whatever SetTickFunctionEnable says. */
    bool bCanEverTick = false;
    /** The enabled state the function gets when it is registered at begin-play. */
    bool bStartWithTickEnabled = true;
    bool bTickEvenWhenPaused = false;

    /** Before registration this only changes bStartWithTickEnabled, as the engine does. */
    void SetTickFunctionEnable(bool bInEnabled)
    {
        if (bRegistered)
        {
            bEnabled = bInEnabled;
        }
        else
        {
            bStartWithTickEnabled = bInEnabled;
        }
    }
    bool IsTickFunctionEnabled() const { return bRegistered ? bEnabled : bStartWithTickEnabled; }
    bool IsTickFunctionRegistered() const { return bRegistered; }
    /** True when the world should call the owner's tick this frame. */
    bool ShouldTick() const { return bCanEverTick && bRegistered && bEnabled; }

    void RegisterTickFunction()
    {
        if (!bRegistered)
        {
            bRegistered = true;
            bEnabled = bStartWithTickEnabled;
        }
    }
    void UnRegisterTickFunction() { bRegistered = false; }

private:
    bool bRegistered = false;
    bool bEnabled = false;
};

/** The tick of an actor (PrimaryActorTick). */
struct FActorTickFunction : FTickFunction
{
};

/** The tick of an actor component (PrimaryComponentTick). */
struct FActorComponentTickFunction : FTickFunction
{
};
