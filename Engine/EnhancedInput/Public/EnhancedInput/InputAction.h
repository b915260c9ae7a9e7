#pragma once

#include "Engine/Assets/DataAsset.h"
#include "EnhancedInput/InputActionValue.h"

/** An input intent (jump, move) that keys and sticks are mapped to; content makes its instances. */
class UInputAction : public UDataAsset
{
    DECLARE_CLASS(UInputAction, UDataAsset)

public:
    explicit UInputAction(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    /** The axes the action's value carries. */
    EInputActionValueType ValueType = EInputActionValueType::Boolean;

    static void BindReflection(TClassBinder<UInputAction>& Binder);
};
