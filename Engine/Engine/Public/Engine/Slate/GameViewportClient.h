#pragma once

#include "CoreUObject/Object.h"
#include "CoreUObject/ObjectInitializer.h"
#include "Engine/Slate/Viewport.h"

#include <memory>

/**
 * Connects the game's viewport to the engine. The engine makes one, of the class its configuration names
 * ("/Script/Engine.Engine", GameViewportClientClassName), when it starts.
 */
class UGameViewportClient : public UObject
{
    DECLARE_CLASS(UGameViewportClient, UObject)

public:
    explicit UGameViewportClient(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    /** The client's own viewport; it lives as long as the client. */
    FViewport* GetGameViewport() const { return Viewport.get(); }

    /** The viewport lost focus: the engine's handling marks the game as in the background. */
    virtual void LostFocus(FViewport* InViewport);
    /** The viewport received focus: the game is in the foreground again. */
    virtual void ReceivedFocus(FViewport* InViewport);

    /** True while the engine's focus handling last saw the viewport in the foreground. */
    bool IsInForeground() const { return bInForeground; }

private:
    std::unique_ptr<FViewport> Viewport;
    bool bInForeground = true;
};
