#pragma once

#include "Core/Map.h"
#include "CoreUObject/Struct.h"

#include <atomic>
#include <string>

class UFunction;

/** An interface implemented by a class: the interface's class and how to reach its native part. */
struct FImplementedInterface
{
    UClass* Class = nullptr;
    void* (*GetInterfaceAddress)(UObject* Object) = nullptr;
};

/**
 * The reflected record of a class: super class, flags, configuration category, properties, functions,
 * implemented interfaces, constructor and class default object.
 */
class UClass : public UStruct
{
    DECLARE_CLASS(UClass, UStruct)

public:
    using FClassConstructor = UObject* (*)();

    UClass* GetSuperClass() const { return static_cast<UClass*>(GetSuperStruct()); }
    bool IsChildOf(const UClass* SomeBase) const { return UStruct::IsChildOf(SomeBase); }
    template <typename T>
    bool IsChildOf() const
    {
        return IsChildOf(T::StaticClass());
    }

    EClassFlags GetClassFlags() const { return ClassFlags; }
    bool HasAnyClassFlags(EClassFlags Flags) const { return EnumHasAnyFlags(ClassFlags, Flags); }
    void AddClassFlags(EClassFlags Flags) { ClassFlags |= Flags; }
    /** A class defined by content (a script class). */
    bool IsContentClass() const { return HasAnyClassFlags(EClassFlags::CompiledFromBlueprint); }

    /** The configuration category ("Engine", "Game", "Input"); inherited from the super class unless set. */
    FName GetConfigName() const { return ClassConfigName; }
    void SetConfigName(FName Category) { ClassConfigName = Category; }

    /**
     * The class an object of this class exists within: its outer must be of that class (a cheat manager within its
     * player controller). Null when any outer will do; inherited from the super class unless set.
     */
    UClass* GetClassWithin() const { return ClassWithin; }
    void SetClassWithin(UClass* Within) { ClassWithin = Within; }
    /** True when Outer may hold an object of this class (see GetClassWithin). */
    bool CanBeWithin(const UObject* Outer) const;

    /** The C++ type name, with its prefix ("AMyCharacter" for the class "MyCharacter"). */
    const FString& GetCppName() const { return CppName; }
    void SetCppName(const FString& Name) { CppName = Name; }

    /** Instances are then made by Constructor, whose type may report references of its own (see below). */
    void SetClassConstructor(FClassConstructor Constructor)
    {
        ClassConstructor = Constructor;
        bMayAddReferencedObjects = true;
    }
    /**
     * False when the C++ type of the instances keeps UObject::AddReferencedObjects, which reports nothing: the
     * collector then skips the call, and need not touch an instance without reflected references at all.
     */
    bool MayAddReferencedObjects() const { return bMayAddReferencedObjects; }
    void SetMayAddReferencedObjects(bool bMay) { bMayAddReferencedObjects = bMay; }
    FClassConstructor GetClassConstructor() const { return ClassConstructor; }

    /** The class default object, made on first use; it lives as long as the class. */
    UObject* GetDefaultObject() const;
    template <typename T>
    T* GetDefaultObject() const
    {
        return static_cast<T*>(GetDefaultObject());
    }

    ~UClass() override;

    void AddFunction(UFunction* Function);
    /**
     * Changes whenever a class gains a function or a class is destroyed, so that a function lookup remembered under
     * an older value is made again.
     */
    static uint32 GetFunctionGeneration() { return FunctionGeneration.load(std::memory_order_relaxed); }
    /** The function Name of this class, or of a super class too when bIncludeSuper. */
    UFunction* FindFunctionByName(FName Name, bool bIncludeSuper = true) const;
    /** The function registered for the native declaration identified by Key, here or in a super class. */
    UFunction* FindFunctionByDeclaration(const std::string& Key) const;
    /** This class's own functions, in registration order. */
    const TArray<UFunction*>& GetOwnFunctions() const { return Functions; }

    void AddInterface(const FImplementedInterface& Interface) { Interfaces.Add(Interface); }
    /** True when this class or a super class implements InterfaceClass. */
    bool ImplementsInterface(const UClass* InterfaceClass) const;
    /** The native interface part of Object for InterfaceClass, or null. */
    void* GetInterfaceAddress(UObject* Object, const UClass* InterfaceClass) const;

private:
    EClassFlags ClassFlags = EClassFlags::None;
    FName ClassConfigName;
    UClass* ClassWithin = nullptr;
    FString CppName;
    FClassConstructor ClassConstructor = nullptr;
    mutable UObject* ClassDefaultObject = nullptr;
    bool bMayAddReferencedObjects = true;
    TArray<UFunction*> Functions;
    TMap<FName, UFunction*> FunctionMap;
    TArray<FImplementedInterface> Interfaces;

    static std::atomic<uint32> FunctionGeneration;
};
