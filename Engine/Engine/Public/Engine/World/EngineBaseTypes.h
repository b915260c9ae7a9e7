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
 * registers the function when its owner begins play (a component's when it is registered), and only a registered,
 * enabled function ticks. bCanEverTick is read at registration: the world lists the function then, and a later
 * change has no effect until the function is registered again.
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
    bool ShouldTick() const { return bListed && bEnabled; }

    /** True when this registration lists the function with the world: it was not registered, and can ever tick. */
    bool RegisterTickFunction()
    {
        if (bRegistered)
        {
            return false;
        }
        bRegistered = true;
        bEnabled = bStartWithTickEnabled;
        bListed = bCanEverTick;
        return bListed;
    }
    /** True when the function was listed with the world, so its owner takes it off the list. */
    bool UnRegisterTickFunction()
    {
        const bool bWasListed = bListed;
        bRegistered = false;
        bListed = false;
        return bWasListed;
    }

private:
    bool bRegistered = false;
    bool bEnabled = false;
    /** Registered while bCanEverTick was set: on the world's list of ticks. */
    bool bListed = false;
};

/** The tick of an actor (PrimaryActorTick). */
struct FActorTickFunction : FTickFunction
{
};

/** The tick of an actor component (PrimaryComponentTick). */
struct FActorComponentTickFunction : FTickFunction
{
};
