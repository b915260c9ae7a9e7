#include "GameplayAbilities/AbilitySystemGlobals.h"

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
    if (const IAbilitySystemInterface* Interface = Cast<IAbilitySystemInterface>(Actor))
    {
        return Interface->GetAbilitySystemComponent();
    }
    return LookForComponent ? Actor->FindComponentByClass<UAbilitySystemComponent>() : nullptr;
}

IMPLEMENT_CLASS(UAbilitySystemGlobals, "/Script/GameplayAbilities")
