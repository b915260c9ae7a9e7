#pragma once

#include "Characters/TaggedInputAction.h"
#include "Core/Array.h"
#include "Engine/Assets/DataAsset.h"

struct FGameplayTag;
class UInputAction;

/** The data asset that maps input actions to the native input tags; content makes its instances. */
class URPGInputConfig : public UDataAsset
{
    DECLARE_CLASS(URPGInputConfig, UDataAsset)

public:
    explicit URPGInputConfig(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    /**
     * The action of the first entry that has one and whose tag is exactly InputTag (a parent or child tag does
     * not match); null when none matches.
     */
    const UInputAction* FindInputActionForTag(const FGameplayTag& InputTag) const;

    /** In lookup order: the first matching entry wins. */
    TArray<FTaggedInputAction> TaggedInputActions;

    static void BindReflection(TClassBinder<URPGInputConfig>& Binder);
};
