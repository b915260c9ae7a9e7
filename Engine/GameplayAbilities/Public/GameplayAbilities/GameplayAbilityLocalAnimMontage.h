#pragma once

#include "CoreUObject/WeakObjectPtr.h"

class UAnimMontage;
class UGameplayAbility;

/** The montage an ability system component played last, and the ability it played it for. */
struct FGameplayAbilityLocalAnimMontage
{
    TWeakObjectPtr<UAnimMontage> AnimMontage;
    TWeakObjectPtr<UGameplayAbility> AnimatingAbility;
};
