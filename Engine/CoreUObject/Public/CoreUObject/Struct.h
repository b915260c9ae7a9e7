#pragma once

#include "CoreUObject/Field.h"
#include "CoreUObject/Property.h"

#include <functional>
#include <memory>
#include <vector>

/** A reflected type with properties: the base of classes, script structures and functions. */
class UStruct : public UField
{
    DECLARE_CLASS(UStruct, UField)

public:
    UStruct* GetSuperStruct() const { return SuperStruct; }
    void SetSuperStruct(UStruct* InSuper);
    bool IsChildOf(const UStruct* SomeBase) const;

    /** Takes ownership of Property; returns it. Properties keep their declaration order. */
    FProperty& AddProperty(std::unique_ptr<FProperty> Property);

    /** This type's own properties, in declaration order (not the super type's). */
    const std::vector<std::unique_ptr<FProperty>>& GetOwnProperties() const { return Properties; }
    /** Walks every property, the super type's first, each in declaration order. */
    void ForEachProperty(const std::function<void(FProperty&)>& Visit) const;
    /** The property named Name here or in a super type; null when none. */
    FProperty* FindPropertyByName(FName Name) const;

    int32 GetPropertiesSize() const { return PropertiesSize; }
    int32 GetMinAlignment() const { return MinAlignment; }
    void SetLayout(int32 Size, int32 Alignment)
    {
        PropertiesSize = Size;
        MinAlignment = Alignment;
    }
    /** True when some property can hold a strong object reference (the collector walks only those types). */
    bool HasObjectReferences() const { return bHasObjectReferences; }

    /** Reports the references held by an instance of this type at Container. */
    void CollectReferences(void* Container, FReferenceCollector& Collector) const;

private:
    friend class FGarbageCollector;

    struct FReferenceSchema;
    /** The schema for the reflection as it is now: rebuilt when any type gained a property or changed its super. */
    const FReferenceSchema& GetReferenceSchema() const;
    /** CollectReferences for an object of this class; the collector may look at some references a little later. */
    void CollectObjectReferences(UObject* Object, FReferenceCollector& Collector) const;
    /** False when CollectObjectReferences has nothing to look at in an instance. */
    bool HasReferenceSlots() const;
    /** Starts fetching the memory of Object that CollectObjectReferences will read. */
    void PrefetchObjectReferences(const UObject* Object) const;

    /** Where an instance holds references, flattened through super types and structures; made on first use. */
    mutable std::shared_ptr<const FReferenceSchema> ReferenceSchema;
    UStruct* SuperStruct = nullptr;
    std::vector<std::unique_ptr<FProperty>> Properties;
    int32 PropertiesSize = 0;
    int32 MinAlignment = 1;
    bool bHasObjectReferences = false;
};
