/*
 * Exposes a list of tag and action pairs to the editor and resolves a tag by scanning it.
 */
#include "Characters/RPGInputConfig.h"

#include "CoreUObject/Registration.h"
#include "EnhancedInput/InputAction.h"
#include "Vellmoor.h"

IMPLEMENT_CLASS(URPGInputConfig, VELLMOOR_PACKAGE)

URPGInputConfig::URPGInputConfig(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer)
{
}

void URPGInputConfig::BindReflection(TClassBinder<URPGInputConfig>& B)
{
    VM_PROPERTY(B, TaggedInputActions, EPropertyFlags::EditDefaultsOnly | EPropertyFlags::BlueprintReadOnlyAccess);
}

const UInputAction* URPGInputConfig::FindInputActionForTag(const FGameplayTag& InputTag) const
{
    for (const FTaggedInputAction& Entry : TaggedInputActions)
    {
        // An entry without an action is skipped, so a later one with the same tag can still match;
        // otherwise the first match wins.
        if (Entry.InputAction && Entry.InputTag == InputTag)
        {
            return Entry.InputAction;
        }
    }
    return nullptr;
}
