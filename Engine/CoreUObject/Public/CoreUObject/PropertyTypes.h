#pragma once

#include "Core/Archive.h"
#include "Core/Map.h"
#include "Core/Set.h"
#include "Core/Text.h"
#include "CoreUObject/GarbageCollection.h"
#include "CoreUObject/Property.h"
#include "CoreUObject/ScriptStruct.h"

#include <memory>
#include <type_traits>

class UClass;
class UEnum;
class UFunction;

namespace ReflectionPrivate
{
/**
 * Reads a class reference as content files write it: "None" (or nothing) for no class, else the path of a
 * registered class that is MetaClass or one of its subclasses. False for anything else.
 */
bool ImportClassText(const FString& Text, UClass* MetaClass, UClass*& OutClass);
} // namespace ReflectionPrivate

/** A property of native type T; copies and compares with T's own operators. */
template <typename T>
class TProperty : public FProperty
{
public:
    using ValueType = T;
    TProperty(FName InName, int32 InOffset, EPropertyFlags InFlags)
        : FProperty(InName, InOffset, static_cast<int32>(sizeof(T)), InFlags)
    {
    }

    T& GetValue(void* ValuePtr) const { return *static_cast<T*>(ValuePtr); }
    const T& GetValue(const void* ValuePtr) const { return *static_cast<const T*>(ValuePtr); }
    T& GetPropertyValue_InContainer(void* Container) const { return *ContainerPtrToValuePtr<T>(Container); }

    void CopyValue(void* Dest, const void* Source) const override { GetValue(Dest) = GetValue(Source); }
    bool Identical(const void* A, const void* B) const override
    {
        if constexpr (requires(const T& X) { X == X; })
        {
            return GetValue(A) == GetValue(B);
        }
        else
        {
            return false;
        }
    }
};

/** A property of native type T, stored as the archive stores a T. */
template <typename T>
class TStoredProperty : public TProperty<T>
{
public:
    using TProperty<T>::TProperty;
    EStoredKind GetStoredKind() const override { return EStoredKind::Value; }
    void SerializeValue(FArchive& Ar, void* ValuePtr) const override { Ar << this->GetValue(ValuePtr); }
};

class FBoolProperty final : public TStoredProperty<bool>
{
public:
    using TStoredProperty::TStoredProperty;
    FString GetCPPType() const override { return "bool"; }
    bool ImportText(const FString& Text, void* ValuePtr) const override;
};

class FByteProperty final : public TStoredProperty<uint8>
{
public:
    using TStoredProperty::TStoredProperty;
    FString GetCPPType() const override { return "uint8"; }
};

class FIntProperty final : public TStoredProperty<int32>
{
public:
    using TStoredProperty::TStoredProperty;
    FString GetCPPType() const override { return "int32"; }
    bool ImportText(const FString& Text, void* ValuePtr) const override;
};

class FInt64Property final : public TStoredProperty<int64>
{
public:
    using TStoredProperty::TStoredProperty;
    FString GetCPPType() const override { return "int64"; }
};

class FFloatProperty final : public TStoredProperty<float>
{
public:
    using TStoredProperty::TStoredProperty;
    FString GetCPPType() const override { return "float"; }
    bool ImportText(const FString& Text, void* ValuePtr) const override;
};

class FDoubleProperty final : public TStoredProperty<double>
{
public:
    using TStoredProperty::TStoredProperty;
    FString GetCPPType() const override { return "double"; }
};

class FNameProperty final : public TStoredProperty<FName>
{
public:
    using TStoredProperty::TStoredProperty;
    FString GetCPPType() const override { return "FName"; }
    bool ImportText(const FString& Text, void* ValuePtr) const override;
};

class FStrProperty final : public TStoredProperty<FString>
{
public:
    using TStoredProperty::TStoredProperty;
    FString GetCPPType() const override { return "FString"; }
    bool ImportText(const FString& Text, void* ValuePtr) const override;
};

class FTextProperty final : public TProperty<FText>
{
public:
    using TProperty::TProperty;
    FString GetCPPType() const override { return "FText"; }
    bool ImportText(const FString& Text, void* ValuePtr) const override;
    EStoredKind GetStoredKind() const override { return EStoredKind::Value; }
    /** Stores the display string; a loaded text is that string, not a localized one. */
    void SerializeValue(FArchive& Ar, void* ValuePtr) const override;
};

/** An enumeration stored in its underlying integer. */
class FEnumProperty : public FProperty
{
public:
    FEnumProperty(FName InName, int32 InOffset, int32 InSize, EPropertyFlags InFlags, UEnum* (*InEnumGetter)())
        : FProperty(InName, InOffset, InSize, InFlags)
        , EnumGetter(InEnumGetter)
    {
    }
    /** The enumeration's record, or null for an enumeration that is not registered. */
    UEnum* GetEnum() const { return EnumGetter ? EnumGetter() : nullptr; }
    FString GetCPPType() const override { return "enum"; }
    void CopyValue(void* Dest, const void* Source) const override;
    bool Identical(const void* A, const void* B) const override;
    /** The value widened to 64 bits. */
    int64 GetSignedIntValue(const void* ValuePtr) const;
    void SetIntValue(void* ValuePtr, int64 Value) const;
    /** An enumerator's name, short ("Axis2D") or full ("EInputActionValueType::Axis2D"). */
    bool ImportText(const FString& Text, void* ValuePtr) const override;
    EStoredKind GetStoredKind() const override { return EStoredKind::Value; }
    /**
     * Stores the enumerator's name, then the number. Loading prefers the name, so renumbered enumerators keep
     * their meaning; the number serves when the name is gone or the enumeration is not registered.
     */
    void SerializeValue(FArchive& Ar, void* ValuePtr) const override;

private:
    UEnum* (*EnumGetter)();
};

/** A strong pointer to an object of PropertyClass (or a subclass). */
class FObjectProperty final : public TProperty<UObject*>
{
public:
    FObjectProperty(FName InName, int32 InOffset, EPropertyFlags InFlags, UClass* (*InClassGetter)())
        : TProperty(InName, InOffset, InFlags)
        , ClassGetter(InClassGetter)
    {
    }
    UClass* GetPropertyClass() const { return ClassGetter(); }
    FString GetCPPType() const override;
    bool ContainsObjectReference() const override { return true; }
    void CollectReferences(void* ValuePtr, FReferenceCollector& Collector) const override
    {
        Collector.AddReferencedObject(GetValue(ValuePtr));
    }
    /** "None" for null, else the path of an object of the property's class, loaded if need be (StaticLoadObject). */
    bool ImportText(const FString& Text, void* ValuePtr) const override;

private:
    UClass* (*ClassGetter)();
};

/** A weak pointer; it does not keep its object alive. */
template <typename WeakType>
class TWeakObjectProperty final : public TProperty<WeakType>
{
public:
    TWeakObjectProperty(FName InName, int32 InOffset, EPropertyFlags InFlags, UClass* (*InClassGetter)())
        : TProperty<WeakType>(InName, InOffset, InFlags)
        , ClassGetter(InClassGetter)
    {
    }
    UClass* GetPropertyClass() const { return ClassGetter(); }
    FString GetCPPType() const override { return "TWeakObjectPtr"; }

private:
    UClass* (*ClassGetter)();
};

/** A class reference restricted to MetaClass (TSubclassOf). Classes live for the process: no references. */
template <typename SubclassType>
class TClassProperty final : public TProperty<SubclassType>
{
public:
    TClassProperty(FName InName, int32 InOffset, EPropertyFlags InFlags, UClass* (*InMetaClassGetter)())
        : TProperty<SubclassType>(InName, InOffset, InFlags)
        , MetaClassGetter(InMetaClassGetter)
    {
    }
    UClass* GetMetaClass() const { return MetaClassGetter(); }
    UClass* GetClassValue(const void* ValuePtr) const { return this->GetValue(ValuePtr).Get(); }
    FString GetCPPType() const override { return "TSubclassOf"; }
    bool ImportText(const FString& Text, void* ValuePtr) const override
    {
        UClass* Imported = nullptr;
        if (!ReflectionPrivate::ImportClassText(Text, GetMetaClass(), Imported))
        {
            return false;
        }
        this->GetValue(ValuePtr) = SubclassType(Imported);
        return true;
    }

private:
    UClass* (*MetaClassGetter)();
};

/** An object with its native interface part (TScriptInterface). */
template <typename ScriptInterfaceType>
class TInterfaceProperty final : public TProperty<ScriptInterfaceType>
{
public:
    TInterfaceProperty(FName InName, int32 InOffset, EPropertyFlags InFlags, UClass* (*InInterfaceGetter)())
        : TProperty<ScriptInterfaceType>(InName, InOffset, InFlags)
        , InterfaceGetter(InInterfaceGetter)
    {
    }
    UClass* GetInterfaceClass() const { return InterfaceGetter(); }
    FString GetCPPType() const override { return "TScriptInterface"; }
    bool ContainsObjectReference() const override { return true; }
    void CollectReferences(void* ValuePtr, FReferenceCollector& Collector) const override
    {
        ScriptInterfaceType& Value = this->GetValue(ValuePtr);
        Collector.AddReferencedObject(Value.GetObjectRef());
        if (!Value.GetObject())
        {
            Value = ScriptInterfaceType();
        }
    }

private:
    UClass* (*InterfaceGetter)();
};

/** A reflected structure held by value. */
class FStructProperty final : public FProperty
{
public:
    FStructProperty(FName InName, int32 InOffset, int32 InSize, EPropertyFlags InFlags,
                    UScriptStruct* (*InStructGetter)())
        : FProperty(InName, InOffset, InSize, InFlags)
        , StructGetter(InStructGetter)
    {
    }
    UScriptStruct* GetStruct() const { return StructGetter(); }
    FString GetCPPType() const override;
    void CopyValue(void* Dest, const void* Source) const override { GetStruct()->GetOps().Copy(Dest, Source); }
    bool Identical(const void* A, const void* B) const override { return GetStruct()->CompareScriptStruct(A, B); }
    bool ContainsObjectReference() const override { return true; }
    void CollectReferences(void* ValuePtr, FReferenceCollector& Collector) const override;
    /**
     * "(Field=Value,Field=Value)": each named field is imported by its own property, the others keep their values.
     * All or nothing: an unknown field or a value that does not read leaves the structure as it was.
     */
    bool ImportText(const FString& Text, void* ValuePtr) const override;
    EStoredKind GetStoredKind() const override { return EStoredKind::Struct; }
    /** The structure's own tagged list, so its fields may change as an object's do. */
    void SerializeValue(FArchive& Ar, void* ValuePtr) const override;

private:
    UScriptStruct* (*StructGetter)();
};

/** A TArray; its elements are described by the inner property. */
class FArrayProperty : public FProperty
{
public:
    FArrayProperty(FName InName, int32 InOffset, int32 InSize, EPropertyFlags InFlags,
                   std::unique_ptr<FProperty> InInner)
        : FProperty(InName, InOffset, InSize, InFlags)
        , Inner(std::move(InInner))
    {
    }
    FProperty* GetInner() const { return Inner.get(); }
    virtual int32 Num(const void* ArrayPtr) const = 0;
    virtual void* GetElementPtr(void* ArrayPtr, int32 Index) const = 0;
    /** Adds a default element; returns its index. */
    virtual int32 AddDefaulted(void* ArrayPtr) const = 0;
    virtual void Empty(void* ArrayPtr) const = 0;
    virtual void RemoveAt(void* ArrayPtr, int32 Index, int32 Count) const = 0;
    FString GetCPPType() const override { return "TArray<" + Inner->GetCPPType() + ">"; }
    bool ContainsObjectReference() const override { return Inner->ContainsObjectReference(); }
    void CollectReferences(void* ValuePtr, FReferenceCollector& Collector) const override;
    /** "(Element,Element)" replaces the array's elements; "()" empties it. All or nothing, as for structures. */
    bool ImportText(const FString& Text, void* ValuePtr) const override;
    EStoredKind GetStoredKind() const override
    {
        return Inner->GetStoredKind() != EStoredKind::None ? EStoredKind::Array : EStoredKind::None;
    }
    /** The count, then each element by the inner property. */
    void SerializeValue(FArchive& Ar, void* ValuePtr) const override;

private:
    std::unique_ptr<FProperty> Inner;
};

template <typename ElementType>
class TArrayProperty final : public FArrayProperty
{
public:
    using FArrayProperty::FArrayProperty;
    using ArrayType = TArray<ElementType>;
    int32 Num(const void* ArrayPtr) const override { return static_cast<const ArrayType*>(ArrayPtr)->Num(); }
    void* GetElementPtr(void* ArrayPtr, int32 Index) const override
    {
        return &(*static_cast<ArrayType*>(ArrayPtr))[Index];
    }
    int32 AddDefaulted(void* ArrayPtr) const override { return static_cast<ArrayType*>(ArrayPtr)->AddDefaulted(); }
    void Empty(void* ArrayPtr) const override { static_cast<ArrayType*>(ArrayPtr)->Empty(); }
    void RemoveAt(void* ArrayPtr, int32 Index, int32 Count) const override
    {
        static_cast<ArrayType*>(ArrayPtr)->RemoveAt(Index, Count);
    }
    void CopyValue(void* Dest, const void* Source) const override
    {
        *static_cast<ArrayType*>(Dest) = *static_cast<const ArrayType*>(Source);
    }
    bool Identical(const void* A, const void* B) const override
    {
        const ArrayType& Left = *static_cast<const ArrayType*>(A);
        const ArrayType& Right = *static_cast<const ArrayType*>(B);
        if (Left.Num() != Right.Num())
        {
            return false;
        }
        for (int32 Index = 0; Index < Left.Num(); ++Index)
        {
            if (!GetInner()->Identical(&Left[Index], &Right[Index]))
            {
                return false;
            }
        }
        return true;
    }
};

/** A TMap; keys and values are described by their own properties. Pairs are walked in map order. */
class FMapProperty : public FProperty
{
public:
    FMapProperty(FName InName, int32 InOffset, int32 InSize, EPropertyFlags InFlags, std::unique_ptr<FProperty> InKey,
                 std::unique_ptr<FProperty> InValue)
        : FProperty(InName, InOffset, InSize, InFlags)
        , KeyProp(std::move(InKey))
        , ValueProp(std::move(InValue))
    {
    }
    FProperty* GetKeyProperty() const { return KeyProp.get(); }
    FProperty* GetValueProperty() const { return ValueProp.get(); }
    virtual int32 Num(const void* MapPtr) const = 0;
    /** Calls Visit with the address of each key and value, in map order. */
    virtual void ForEachPair(void* MapPtr, void (*Visit)(void* Key, void* Value, void* Context),
                             void* Context) const = 0;
    virtual void Empty(void* MapPtr) const = 0;
    /**
     * Makes a default key and value, lets Fill set them, then adds the pair; an equal key already in the map keeps
     * its place and takes the new value.
     */
    virtual void AddPair(void* MapPtr, void (*Fill)(void* Key, void* Value, void* Context), void* Context) const = 0;
    FString GetCPPType() const override
    {
        return "TMap<" + KeyProp->GetCPPType() + ", " + ValueProp->GetCPPType() + ">";
    }
    bool ContainsObjectReference() const override
    {
        return KeyProp->ContainsObjectReference() || ValueProp->ContainsObjectReference();
    }
    EStoredKind GetStoredKind() const override
    {
        const bool bStored =
            KeyProp->GetStoredKind() != EStoredKind::None && ValueProp->GetStoredKind() != EStoredKind::None;
        return bStored ? EStoredKind::Map : EStoredKind::None;
    }
    /** The count, then each key and its value, in map order. */
    void SerializeValue(FArchive& Ar, void* ValuePtr) const override;

private:
    std::unique_ptr<FProperty> KeyProp;
    std::unique_ptr<FProperty> ValueProp;
};

template <typename KeyType, typename ValueType>
class TMapProperty final : public FMapProperty
{
public:
    using FMapProperty::FMapProperty;
    using MapType = TMap<KeyType, ValueType>;
    int32 Num(const void* MapPtr) const override { return static_cast<const MapType*>(MapPtr)->Num(); }
    void ForEachPair(void* MapPtr, void (*Visit)(void*, void*, void*), void* Context) const override
    {
        for (auto& Pair : *static_cast<MapType*>(MapPtr))
        {
            // Keys are visited for reading; a collector never clears a key in place.
            Visit(const_cast<std::remove_const_t<KeyType>*>(&Pair.Key), &Pair.Value, Context);
        }
    }
    void Empty(void* MapPtr) const override { static_cast<MapType*>(MapPtr)->Empty(); }
    /**
     * Keys and values both keep their objects alive. A key whose object was destroyed becomes null like any
     * other reference, and the map is re-indexed; two such keys leave two pairs with a null key.
     */
    void CollectReferences(void* MapPtr, FReferenceCollector& Collector) const override
    {
        MapType& Map = *static_cast<MapType*>(MapPtr);
        const bool bKeysHaveObjects = GetKeyProperty()->ContainsObjectReference();
        const bool bValuesHaveObjects = GetValueProperty()->ContainsObjectReference();
        bool bKeyChanged = false;
        for (auto& Pair : Map)
        {
            if (bKeysHaveObjects)
            {
                const KeyType Before = Pair.Key;
                GetKeyProperty()->CollectReferences(&Pair.Key, Collector);
                bKeyChanged = bKeyChanged || !(Pair.Key == Before);
            }
            if (bValuesHaveObjects)
            {
                GetValueProperty()->CollectReferences(&Pair.Value, Collector);
            }
        }
        if (bKeyChanged)
        {
            Map.Rehash();
        }
    }
    void AddPair(void* MapPtr, void (*Fill)(void*, void*, void*), void* Context) const override
    {
        KeyType Key{};
        ValueType Value{};
        Fill(&Key, &Value, Context);
        static_cast<MapType*>(MapPtr)->Add(Key, std::move(Value));
    }
    void CopyValue(void* Dest, const void* Source) const override
    {
        *static_cast<MapType*>(Dest) = *static_cast<const MapType*>(Source);
    }
    /** The same keys with identical values, in whatever order. */
    bool Identical(const void* A, const void* B) const override
    {
        const MapType& Left = *static_cast<const MapType*>(A);
        const MapType& Right = *static_cast<const MapType*>(B);
        if (Left.Num() != Right.Num())
        {
            return false;
        }
        for (const auto& Pair : Left)
        {
            const ValueType* Other = Right.Find(Pair.Key);
            if (!Other || !GetValueProperty()->Identical(&Pair.Value, Other))
            {
                return false;
            }
        }
        return true;
    }
};

/** A TSet. */
template <typename ElementType>
class TSetProperty final : public TProperty<TSet<ElementType>>
{
public:
    TSetProperty(FName InName, int32 InOffset, EPropertyFlags InFlags, std::unique_ptr<FProperty> InElement)
        : TProperty<TSet<ElementType>>(InName, InOffset, InFlags)
        , Element(std::move(InElement))
    {
    }
    FProperty* GetElementProperty() const { return Element.get(); }
    FString GetCPPType() const override { return "TSet<" + Element->GetCPPType() + ">"; }
    /** The same elements, in whatever order. */
    bool Identical(const void* A, const void* B) const override
    {
        const TSet<ElementType>& Left = this->GetValue(A);
        const TSet<ElementType>& Right = this->GetValue(B);
        if (Left.Num() != Right.Num())
        {
            return false;
        }
        for (const ElementType& Value : Left)
        {
            if (!Right.Contains(Value))
            {
                return false;
            }
        }
        return true;
    }
    bool ContainsObjectReference() const override { return Element->ContainsObjectReference(); }
    /** Elements keep their objects alive; destroyed ones become null, and equal elements fold into one. */
    void CollectReferences(void* ValuePtr, FReferenceCollector& Collector) const override
    {
        if (!ContainsObjectReference())
        {
            return;
        }
        TSet<ElementType>& Set = this->GetValue(ValuePtr);
        TArray<ElementType> Elements = Set.Array();
        bool bChanged = false;
        for (ElementType& Value : Elements)
        {
            const ElementType Before = Value;
            Element->CollectReferences(&Value, Collector);
            bChanged = bChanged || !(Value == Before);
        }
        if (bChanged)
        {
            Set.Empty();
            for (const ElementType& Value : Elements)
            {
                Set.Add(Value);
            }
        }
    }

private:
    std::unique_ptr<FProperty> Element;
};

/** A dynamic multicast delegate that script may bind (assignable). Bindings are weak: no references. */
template <typename DelegateType>
class TMulticastDelegateProperty final : public TProperty<DelegateType>
{
public:
    TMulticastDelegateProperty(FName InName, int32 InOffset, EPropertyFlags InFlags, UFunction* (*InSignatureGetter)())
        : TProperty<DelegateType>(InName, InOffset, InFlags)
        , SignatureGetter(InSignatureGetter)
    {
    }
    UFunction* GetSignatureFunction() const { return SignatureGetter ? SignatureGetter() : nullptr; }
    FString GetCPPType() const override { return "FMulticastScriptDelegate"; }
    bool Identical(const void*, const void*) const override { return false; }

private:
    UFunction* (*SignatureGetter)();
};
