/*
 * Identifies a gameplay attribute by its reflected property and uses that property to reach the
 * attribute's data inside a set object. A null property makes the empty attribute; a non-null one
 * must be a struct property of type FGameplayAttributeData. Reads and writes both go through
 * GetGameplayAttributeData, which checks the set's class before it turns the set pointer into a
 * data pointer.
 */
#include "GameplayAbilities/GameplayAttribute.h"

#include "CoreUObject/PropertyTypes.h"
#include "GameplayAbilities/AttributeSet.h"

namespace
{
// The kind test has to come first, because the static_cast holds only for a struct property.
bool IsAttributeDataProperty(const FProperty* Property)
{
    // The stored kind names the property's type without a dynamic_cast: attribute identifiers are made on every
    // access to an attribute, so this check runs on the hot path of each effect.
    return Property->GetStoredKind() == EStoredKind::Struct &&
           static_cast<const FStructProperty*>(Property)->GetStruct() == FGameplayAttributeData::StaticStruct();
}
} // namespace

FGameplayAttribute::FGameplayAttribute(FProperty* NewProperty)
    : Attribute(NewProperty)
{
    // The check can fail only for a non-null property, so the message may dereference it.
    checkf(!NewProperty || IsAttributeDataProperty(NewProperty),
           "%s is not an FGameplayAttributeData property; declare the attribute as FGameplayAttributeData and "
           "reflect it with VM_PROPERTY",
           *NewProperty->GetName());
}

FString FGameplayAttribute::GetName() const
{
    return Attribute ? Attribute->GetName() : FString();
}

UClass* FGameplayAttribute::GetAttributeSetClass() const
{
    // The cast gives null when the property's owner is not a class, such as a plain struct.
    return Attribute ? Cast<UClass>(Attribute->GetOwnerStruct()) : nullptr;
}

// Needs a non-empty attribute, because it reads the property's owner; GetGameplayAttributeData
// returns before calling it for the empty one.
void FGameplayAttribute::CheckSetClass(const UAttributeSet* Set) const
{
    // The set's own class is the usual case and needs no walk up the class chain.
    checkf(Set && (Set->GetClass() == Attribute->GetOwnerStruct() || Set->IsA(GetAttributeSetClass())),
           "attribute %s read or written on %s, which is not a %s; pass the "
           "set that declares the attribute",
           *GetName(), Set ? *Set->GetName() : "a null set",
           GetAttributeSetClass() ? *GetAttributeSetClass()->GetName() : "set");
}

float FGameplayAttribute::GetNumericValue(const UAttributeSet* Src) const
{
    const FGameplayAttributeData* Data = GetGameplayAttributeData(Src);
    // The empty attribute reads as 0, whereas writing through it fails a check.
    return Data ? Data->GetCurrentValue() : 0.0f;
}

void FGameplayAttribute::SetNumericValueChecked(float NewValue, UAttributeSet* Dest) const
{
    FGameplayAttributeData* Data = GetGameplayAttributeData(Dest);
    checkf(Data != nullptr, "%s", "SetNumericValueChecked on the empty attribute; build it from a set's property");
    // Runs before the store, while the set still holds the old current value. Only the current
    // value is stored afterwards; this method does not touch the base value.
    Dest->PreAttributeChange(*this, NewValue);
    Data->SetCurrentValue(NewValue);
}

FGameplayAttributeData* FGameplayAttribute::GetGameplayAttributeData(UAttributeSet* Src) const
{
    if (!Attribute)
    {
        return nullptr;
    }
    // Must precede the pointer computation: the property's offset means nothing in an object of an
    // unrelated class.
    CheckSetClass(Src);
    return Attribute->ContainerPtrToValuePtr<FGameplayAttributeData>(Src);
}

const FGameplayAttributeData* FGameplayAttribute::GetGameplayAttributeData(const UAttributeSet* Src) const
{
    // The const_cast lets both overloads share one lookup; the pointer becomes const again on
    // return.
    return GetGameplayAttributeData(const_cast<UAttributeSet*>(Src));
}

// A missing property, or one of another type, fails a check here instead of coming back as null
// for the caller to handle.
FProperty* FindAttributeProperty(UClass* AttributeSetClass, FName PropertyName)
{
    checkf(AttributeSetClass && AttributeSetClass->IsChildOf(UAttributeSet::StaticClass()),
           "looking up attribute %s on a class that is not an attribute set; pass the set's StaticClass()",
           *PropertyName.ToString());
    FProperty* Property = AttributeSetClass->FindPropertyByName(PropertyName);
    checkf(Property != nullptr && IsAttributeDataProperty(Property),
           "%s has no attribute %s; reflect it in BindReflection with VM_PROPERTY as an FGameplayAttributeData",
           *AttributeSetClass->GetName(), *PropertyName.ToString());
    return Property;
}

IMPLEMENT_STRUCT(FGameplayAttribute, "/Script/GameplayAbilities")
