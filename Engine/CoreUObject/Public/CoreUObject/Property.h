#pragma once

#include "Core/Name.h"
#include "CoreUObject/ObjectFlags.h"

class FArchive;
class FReferenceCollector;
class UStruct;

/**
 * How the tagged serialization stores a property's values. The writer plans each type once by this kind: a
 * Value is written by the property's own SerializeValue, the containers are walked by the writer itself.
 */
enum class EStoredKind : uint8
{
    /** Not stored: object and class references, weak pointers, interfaces, sets, delegates. */
    None,
    /** A leaf value: a native type, a text or an enumeration. */
    Value,
    /** A reflected structure, stored as a nested tagged list. */
    Struct,
    /** A TArray whose element is stored. */
    Array,
    /** A TMap whose key and value are both stored. */
    Map,
};

/**
 * A reflected member of a class or structure (or the element of a reflected container). It knows where the
 * value sits in its container and how to treat the value: copy, compare, and report the objects it references.
 */
class FProperty
{
public:
    FProperty(FName InName, int32 InOffset, int32 InElementSize, EPropertyFlags InFlags);
    virtual ~FProperty() = default;

    FProperty(const FProperty&) = delete;
    FProperty& operator=(const FProperty&) = delete;

    FName GetFName() const { return Name; }
    FString GetName() const { return Name.ToString(); }
    int32 GetOffset() const { return Offset; }
    int32 GetElementSize() const { return ElementSize; }
    EPropertyFlags GetPropertyFlags() const { return PropertyFlags; }
    bool HasAnyPropertyFlags(EPropertyFlags Flags) const { return EnumHasAnyFlags(PropertyFlags, Flags); }
    bool HasAllPropertyFlags(EPropertyFlags Flags) const { return EnumHasAllFlags(PropertyFlags, Flags); }

    /** The function the replication calls by name when a new value arrives (ReplicatedUsing). */
    FName GetRepNotifyFunc() const { return RepNotifyFunc; }
    FProperty& SetRepNotify(FName FunctionName);

    UStruct* GetOwnerStruct() const { return Owner; }
    void SetOwnerStruct(UStruct* InOwner) { Owner = InOwner; }

    template <typename ValueType = void>
    ValueType* ContainerPtrToValuePtr(void* Container) const
    {
        return reinterpret_cast<ValueType*>(static_cast<uint8*>(Container) + Offset);
    }
    template <typename ValueType = void>
    const ValueType* ContainerPtrToValuePtr(const void* Container) const
    {
        return reinterpret_cast<const ValueType*>(static_cast<const uint8*>(Container) + Offset);
    }

    /** The C++ type as declared, for messages and tools. */
    virtual FString GetCPPType() const = 0;
    virtual void CopyValue(void* Dest, const void* Source) const = 0;
    virtual bool Identical(const void* A, const void* B) const = 0;
    /** True when values of this property can hold strong object references. */
    virtual bool ContainsObjectReference() const { return false; }
    /** Reports the strong object references held by the value at ValuePtr. */
    virtual void CollectReferences(void* ValuePtr, FReferenceCollector& Collector) const;
    /**
     * Sets the value at ValuePtr from its text form, as content files write it. False, with the value left as it
     * was, when the text does not parse or the type has no text form (the default).
     */
    virtual bool ImportText(const FString& Text, void* ValuePtr) const;
    /** Whether and how SerializeValue stores this type's values; None (the default) when it does not. */
    virtual EStoredKind GetStoredKind() const { return EStoredKind::None; }
    /**
     * Writes or reads, by the archive's direction, the value at ValuePtr. Only for a stored kind (the default
     * refuses the call): a container of unstored elements would lose them silently. Bad data sets the archive's
     * error and never reads outside the stream.
     */
    virtual void SerializeValue(FArchive& Ar, void* ValuePtr) const;

private:
    FName Name;
    int32 Offset;
    int32 ElementSize;
    EPropertyFlags PropertyFlags;
    FName RepNotifyFunc;
    UStruct* Owner = nullptr;
};
