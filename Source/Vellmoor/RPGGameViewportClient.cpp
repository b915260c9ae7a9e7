/*
 * Exposes two focus delegates to script and forwards focus changes to the engine. Both overrides
 * ignore the viewport they are given and pass on the client's own, so the engine's handling works
 * on that one whichever caller reports the change.
 */
#include "RPGGameViewportClient.h"

#include "CoreUObject/Registration.h"
#include "Vellmoor.h"

IMPLEMENT_CLASS(URPGGameViewportClient, VELLMOOR_PACKAGE)

URPGGameViewportClient::URPGGameViewportClient(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

void URPGGameViewportClient::BindReflection(TClassBinder<URPGGameViewportClient>& Binder)
{
    VM_PROPERTY(Binder, OnLostFocus, EPropertyFlags::BlueprintAssignable);
    VM_PROPERTY(Binder, OnGainedFocus, EPropertyFlags::BlueprintAssignable);
}

void URPGGameViewportClient::LostFocus(FViewport*)
{
    Super::LostFocus(GetGameViewport());
}

void URPGGameViewportClient::ReceivedFocus(FViewport*)
{
    Super::ReceivedFocus(GetGameViewport());
}
