#pragma once

#include "CoreUObject/Registration.h"

class FProperty;
class UAttributeSet;
struct FGameplayAttributeData;

/**
 * Identifies one attribute: the reflected property (of type FGameplayAttributeData) of an attribute set class.
 * Two identifiers are equal when they name the same property. The empty identifier is not valid.
 */
struct FGameplayAttribute
{
    DECLARE_STRUCT(FGameplayAttribute)

public:
    FGameplayAttribute() = default;
    /** The attribute of NewProperty, which must be an FGameplayAttributeData member of an attribute set; null gives
     * the empty identifier. */
    FGameplayAttribute(FProperty* NewProperty);

    bool IsValid() const { return Attribute != nullptr; }
    FProperty* GetUProperty() const { return Attribute; }
    /** The property's name ("Health"); empty for the empty identifier. */
    FString GetName() const;
    /** The attribute set class that declares the property. */
    UClass* GetAttributeSetClass() const;

    /** The current value of this attribute in Src; Src must be of the attribute's set class. */
    float GetNumericValue(const UAttributeSet* Src) const;
    /**
     * Sets the current value in Dest: Dest's PreAttributeChange sees the new value first and may change it. Only the
     * ability system component calls this, when it recomputes a current value.
     */
    void SetNumericValueChecked(float NewValue, UAttributeSet* Dest) const;

    /** The attribute's value record inside Src; null for the empty identifier. */
    FGameplayAttributeData* GetGameplayAttributeData(UAttributeSet* Src) const;
    const FGameplayAttributeData* GetGameplayAttributeData(const UAttributeSet* Src) const;

    bool operator==(const FGameplayAttribute& Other) const { return Attribute == Other.Attribute; }
    bool operator!=(const FGameplayAttribute& Other) const { return Attribute != Other.Attribute; }
    friend uint32 GetTypeHash(const FGameplayAttribute& Value)
    {
        return GetTypeHash(static_cast<const void*>(Value.Attribute));
    }

private:
    void CheckSetClass(const UAttributeSet* Set) const;

    FProperty* Attribute = nullptr;
};

/**
 * The attribute property PropertyName of AttributeSetClass (or of a super class), for the static identifier
 * accessors of attribute sets: `static FProperty* P = FindAttributeProperty(UMySet::StaticClass(), "Health");`.
 * Stops with a message when the class has no such FGameplayAttributeData property.
 */
FProperty* FindAttributeProperty(UClass* AttributeSetClass, FName PropertyName);
