#pragma once

#include "Engine/Slate/GameViewportClient.h"
#include "RPGFocusDelegates.h"

/**
 * The game's viewport client. Its two focus events are for script to bind; the player controller watches window
 * focus and raises the game instance's events, so nothing native broadcasts these.
 */
class URPGGameViewportClient : public UGameViewportClient
{
    DECLARE_CLASS(URPGGameViewportClient, UGameViewportClient)

public:
    explicit URPGGameViewportClient(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    FLostFocusSignature OnLostFocus;
    FGainedFocusSignature OnGainedFocus;

    /** The engine's handling, for the client's own viewport. */
    void LostFocus(FViewport* InViewport) override;
    void ReceivedFocus(FViewport* InViewport) override;

    static void BindReflection(TClassBinder<URPGGameViewportClient>& Binder);
};
