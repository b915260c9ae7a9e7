/*
 * Creates the single globals object on first use and, through it, allocates the actor info and
 * effect context objects that abilities work with. It also finds an actor's ability system
 * component: first through the interface its class declares, then through a cast, and last, if the
 * caller allows it, by searching the actor's components.
 */
#include "GameplayAbilities/AbilitySystemGlobals.h"

#include "CoreUObject/Class.h"
#include "CoreUObject/UObjectGlobals.h"
#include "Engine/GameFramework/Actor.h"
#include "GameplayAbilities/AbilitySystemComponent.h"
#include "GameplayAbilities/AbilitySystemInterface.h"
#include "GameplayAbilities/GameplayAbilityActorInfo.h"
#include "GameplayAbilities/GameplayEffectContext.h"

UAbilitySystemGlobals::UAbilitySystemGlobals(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

UAbilitySystemGlobals& UAbilitySystemGlobals::Get()
{
    static UAbilitySystemGlobals* Instance = []
    {
        UAbilitySystemGlobals* Globals =
            NewObject<UAbilitySystemGlobals>(nullptr, nullptr, FName("AbilitySystemGlobals"));
        // Garbage collection does not see a plain static pointer, so without the root set it could
        // destroy the object while Instance still points to it.
        Globals->AddToRoot();
        return Globals;
    }();
    return *Instance;
}

void UAbilitySystemGlobals::InitGlobalData()
{
    bInitialized = true;
}

FGameplayAbilityActorInfo* UAbilitySystemGlobals::AllocAbilityActorInfo() const
{
    // Returned as a raw new object, so the caller takes over its ownership.
    return new FGameplayAbilityActorInfo();
}

FGameplayEffectContext* UAbilitySystemGlobals::AllocGameplayEffectContext() const
{
    return new FGameplayEffectContext();
}

UAbilitySystemComponent* UAbilitySystemGlobals::GetAbilitySystemComponentFromActor(const AActor* Actor,
                                                                                   bool LookForComponent)
{
    if (!Actor)
    {
        return nullptr;
    }
    // Effects ask for components several times per hit. The class's record of its interfaces answers without the
    // cross-cast of dynamic_cast; the cast remains for a class that inherits the interface without declaring it.
    AActor* MutableActor = const_cast<AActor*>(Actor);
    const IAbilitySystemInterface* Interface = static_cast<const IAbilitySystemInterface*>(
        Actor->GetClass()->GetInterfaceAddress(MutableActor, UAbilitySystemInterface::StaticClass()));
    if (!Interface)
    {
        Interface = dynamic_cast<const IAbilitySystemInterface*>(Actor);
    }
    if (Interface)
    {
        // The interface's answer is final: when it is null, the component search below does not
        // run, even with LookForComponent set.
        return Interface->GetAbilitySystemComponent();
    }
    return LookForComponent ? Actor->FindComponentByClass<UAbilitySystemComponent>() : nullptr;
}

IMPLEMENT_CLASS(UAbilitySystemGlobals, "/Script/GameplayAbilities")
