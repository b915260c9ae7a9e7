#include "Engine/Components/PrimitiveComponent.h"

#include "CoreUObject/Registration.h"
#include "Engine/GameFramework/Actor.h"
#include "Engine/World/World.h"

#include <unordered_set>

IMPLEMENT_CLASS(UPrimitiveComponent, "/Script/Engine")
IMPLEMENT_DELEGATE_SIGNATURE(FComponentBeginOverlapSignature, "/Script/Engine")
IMPLEMENT_DELEGATE_SIGNATURE(FComponentEndOverlapSignature, "/Script/Engine")

void UPrimitiveComponent::BindReflection(TClassBinder<UPrimitiveComponent>& B)
{
    VM_PROPERTY(B, OnComponentBeginOverlap, EPropertyFlags::BlueprintAssignable);
    VM_PROPERTY(B, OnComponentEndOverlap, EPropertyFlags::BlueprintAssignable);
    VM_FUNCTION(B, GetOverlappingActors, EFunctionFlags::BlueprintCallable | EFunctionFlags::BlueprintPure,
                "OverlappingActors", "ClassFilter");
    VM_FUNCTION(B, IsOverlappingActor, EFunctionFlags::BlueprintCallable | EFunctionFlags::BlueprintPure, "Other");
    VM_FUNCTION(B, SetCollisionResponseToChannel, EFunctionFlags::BlueprintCallable, "Channel", "NewResponse");
    VM_FUNCTION(B, GetCollisionResponseToChannel, EFunctionFlags::BlueprintCallable | EFunctionFlags::BlueprintPure,
                "Channel");
    VM_FUNCTION(B, GetNumMaterials, EFunctionFlags::BlueprintCallable | EFunctionFlags::BlueprintPure);
    VM_FUNCTION(B, GetMaterial, EFunctionFlags::BlueprintCallable | EFunctionFlags::BlueprintPure, "ElementIndex");
    VM_FUNCTION(B, SetMaterial, EFunctionFlags::BlueprintCallable, "ElementIndex", "Material");
}

UPrimitiveComponent::UPrimitiveComponent(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
    SetCollisionResponseToAllChannels(ECR_Block);
}

void UPrimitiveComponent::SetCollisionObjectType(ECollisionChannel Channel)
{
    if (Channel < ECC_MAX)
    {
        ObjectType = Channel;
    }
}

ECollisionResponse UPrimitiveComponent::GetCollisionResponseToChannel(ECollisionChannel Channel) const
{
    return CollisionResponses.IsValidIndex(Channel) ? static_cast<ECollisionResponse>(CollisionResponses[Channel])
                                                    : ECR_Ignore;
}

void UPrimitiveComponent::SetCollisionResponseToChannel(ECollisionChannel Channel, ECollisionResponse NewResponse)
{
    if (CollisionResponses.IsValidIndex(Channel) && NewResponse < ECR_MAX)
    {
        CollisionResponses[Channel] = NewResponse;
    }
}

void UPrimitiveComponent::SetCollisionResponseToAllChannels(ECollisionResponse NewResponse)
{
    if (NewResponse < ECR_MAX)
    {
        CollisionResponses.SetNum(ECC_MAX);
        for (uint8& Response : CollisionResponses)
        {
            Response = NewResponse;
        }
    }
}

bool UPrimitiveComponent::GetCollisionBounds(FVector&, FVector&) const
{
    return false;
}

UMaterialInterface* UPrimitiveComponent::GetMaterial(int32) const
{
    return nullptr;
}

void UPrimitiveComponent::SetMaterial(int32, UMaterialInterface*) {}

bool UPrimitiveComponent::IsLocationInside(const FVector&) const
{
    return false;
}

bool UPrimitiveComponent::CanOverlap(const AActor* Other) const
{
    return IsValid(Other) && Other != GetOwner() && Other->GetRootComponent() != nullptr &&
           IsLocationInside(Other->GetActorLocation());
}

void UPrimitiveComponent::GetOverlappingActors(TArray<AActor*>& OutOverlappingActors,
                                               TSubclassOf<AActor> ClassFilter) const
{
    OutOverlappingActors.Reset();
    const UWorld* World = GetWorld();
    if (World == nullptr)
    {
        return;
    }
    UClass* FilterClass = ClassFilter.Get();
    for (AActor* Actor : World->GetActors())
    {
        if ((FilterClass == nullptr || Actor->IsA(FilterClass)) && CanOverlap(Actor))
        {
            OutOverlappingActors.Add(Actor);
        }
    }
}

bool UPrimitiveComponent::IsOverlappingActor(const AActor* Other) const
{
    return CanOverlap(Other);
}

void UPrimitiveComponent::UpdateOverlaps()
{
    TArray<AActor*> Previous;
    for (const TWeakObjectPtr<AActor>& Weak : OverlappingActors)
    {
        if (AActor* Actor = Weak.Get())
        {
            Previous.Add(Actor);
        }
    }
    TArray<AActor*> Current;
    TArray<AActor*> Left;
    TArray<AActor*> Entered;
    if (!CompareWithWorldOrder(Previous, Current, Left, Entered))
    {
        CompareBySets(Previous, Current, Left, Entered);
    }

    // The new set is stored before any handler runs, so a handler that asks sees the state being reported.
    OverlappingActors.Reset();
    for (AActor* Actor : Current)
    {
        OverlappingActors.Add(Actor);
    }

    for (AActor* Actor : Left)
    {
        if (IsValid(Actor))
        {
            OnComponentEndOverlap.Broadcast(this, Actor, Cast<UPrimitiveComponent>(Actor->GetRootComponent()), 0);
        }
    }
    const FHitResult NoSweep;
    for (AActor* Actor : Entered)
    {
        if (IsValid(Actor))
        {
            OnComponentBeginOverlap.Broadcast(this, Actor, Cast<UPrimitiveComponent>(Actor->GetRootComponent()), 0,
                                              false, NoSweep);
        }
    }
}

bool UPrimitiveComponent::CompareWithWorldOrder(const TArray<AActor*>& Previous, TArray<AActor*>& OutCurrent,
                                                TArray<AActor*>& OutLeft, TArray<AActor*>& OutEntered) const
{
    // The last update's actors were found in the world's order, which removals keep, so the live ones are met
    // one after another while walking the world's actors once.
    const UWorld* World = GetWorld();
    if (World == nullptr)
    {
        return Previous.Num() == 0;
    }
    int32 NextPrevious = 0;
    for (AActor* Actor : World->GetActors())
    {
        const bool bWasInside = NextPrevious < Previous.Num() && Previous[NextPrevious] == Actor;
        NextPrevious += bWasInside ? 1 : 0;
        const bool bIsInside = CanOverlap(Actor);
        if (bIsInside)
        {
            OutCurrent.Add(Actor);
        }
        if (bIsInside != bWasInside)
        {
            (bIsInside ? OutEntered : OutLeft).Add(Actor);
        }
    }
    if (NextPrevious == Previous.Num())
    {
        return true;
    }
    OutCurrent.Reset();
    OutLeft.Reset();
    OutEntered.Reset();
    return false;
}

void UPrimitiveComponent::CompareBySets(const TArray<AActor*>& Previous, TArray<AActor*>& OutCurrent,
                                        TArray<AActor*>& OutLeft, TArray<AActor*>& OutEntered) const
{
    GetOverlappingActors(OutCurrent);
    const std::unordered_set<const AActor*> CurrentSet(OutCurrent.begin(), OutCurrent.end());
    const std::unordered_set<const AActor*> PreviousSet(Previous.begin(), Previous.end());
    for (AActor* Actor : Previous)
    {
        if (!CurrentSet.contains(Actor))
        {
            OutLeft.Add(Actor);
        }
    }
    for (AActor* Actor : OutCurrent)
    {
        if (!PreviousSet.contains(Actor))
        {
            OutEntered.Add(Actor);
        }
    }
}

void UPrimitiveComponent::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
    OverlappingActors.Reset();
    Super::EndPlay(EndPlayReason);
}
