#include "EnhancedInput/InputActionValue.h"

#include "CoreUObject/Registration.h"

IMPLEMENT_ENUM(EInputActionValueType, "/Script/EnhancedInput", {"EInputActionValueType::Boolean", 0},
               {"EInputActionValueType::Axis1D", 1}, {"EInputActionValueType::Axis2D", 2},
               {"EInputActionValueType::Axis3D", 3})
IMPLEMENT_STRUCT(FInputActionValue, "/Script/EnhancedInput")

FInputActionValue::FInputActionValue(EInputActionValueType InValueType, const FVector& InValue)
    : Value(InValue)
    , ValueType(InValueType)
{
    switch (ValueType)
    {
    case EInputActionValueType::Boolean:
        Value = FVector(Value.X != 0.0f ? 1.0f : 0.0f, 0.0f, 0.0f);
        break;
    case EInputActionValueType::Axis1D:
        Value.Y = 0.0f;
        Value.Z = 0.0f;
        break;
    case EInputActionValueType::Axis2D:
        Value.Z = 0.0f;
        break;
    case EInputActionValueType::Axis3D:
        break;
    }
}

FInputActionValue::FInputActionValue(bool bInValue)
    : FInputActionValue(EInputActionValueType::Boolean, FVector(bInValue ? 1.0f : 0.0f, 0.0f, 0.0f))
{
}

FInputActionValue::FInputActionValue(float InValue)
    : FInputActionValue(EInputActionValueType::Axis1D, FVector(InValue, 0.0f, 0.0f))
{
}

FInputActionValue::FInputActionValue(const FVector2D& InValue)
    : FInputActionValue(EInputActionValueType::Axis2D, FVector(InValue.X, InValue.Y, 0.0f))
{
}

FInputActionValue::FInputActionValue(const FVector& InValue)
    : FInputActionValue(EInputActionValueType::Axis3D, InValue)
{
}

float FInputActionValue::operator[](int32 Index) const
{
    switch (Index)
    {
    case 0:
        return Value.X;
    case 1:
        return Value.Y;
    case 2:
        return Value.Z;
    default:
        return 0.0f;
    }
}

FString FInputActionValue::ToString() const
{
    switch (ValueType)
    {
    case EInputActionValueType::Boolean:
        return Value.X != 0.0f ? FString("true") : FString("false");
    case EInputActionValueType::Axis1D:
        return FString::Printf("%f", Value.X);
    case EInputActionValueType::Axis2D:
        return FString::Printf("X=%f Y=%f", Value.X, Value.Y);
    case EInputActionValueType::Axis3D:
        break;
    }
    return Value.ToString();
}

void FInputActionValue::BindReflection(TStructBinder<FInputActionValue>& B)
{
    VM_STRUCT_PROPERTY(B, Value, EPropertyFlags::None);
    VM_STRUCT_PROPERTY(B, ValueType, EPropertyFlags::None);
}
