/*
 * Passes focus changes from a viewport to its client, which notes whether it is in the foreground.
 * Repeating the current focus state sends no call.
 */
#include "Engine/Slate/GameViewportClient.h"

#include "CoreUObject/Registration.h"

IMPLEMENT_CLASS(UGameViewportClient, "/Script/Engine")

void FViewport::SetFocus(bool bInHasFocus)
{
    if (bHasFocus == bInHasFocus)
    {
        return;
    }
    bHasFocus = bInHasFocus;
    if (!Client)
    {
        return;
    }
    if (bHasFocus)
    {
        Client->ReceivedFocus(this);
    }
    else
    {
        Client->LostFocus(this);
    }
}

UGameViewportClient::UGameViewportClient(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
    , Viewport(std::make_unique<FViewport>(this))
{
}

void UGameViewportClient::LostFocus(FViewport* InViewport)
{
    // Focus changes of a viewport other than the client's own leave the flag alone.
    if (InViewport == Viewport.get())
    {
        bInForeground = false;
    }
}

void UGameViewportClient::ReceivedFocus(FViewport* InViewport)
{
    if (InViewport == Viewport.get())
    {
        bInForeground = true;
    }
}
