#pragma once

#include "CoreUObject/Struct.h"

/** How the reflection handles values of a native structure. */
struct FStructOps
{
    void (*Construct)(void* Dest) = nullptr;
    void (*Destruct)(void* Value) = nullptr;
    void (*Copy)(void* Dest, const void* Source) = nullptr;
    /** Null when the structure declares no equality. */
    bool (*Equals)(const void* A, const void* B) = nullptr;
    /** Null when the structure declares no type hash. */
    uint32 (*Hash)(const void* Value) = nullptr;
};

/** The reflected record of a structure. */
class UScriptStruct : public UStruct
{
    DECLARE_CLASS(UScriptStruct, UStruct)

public:
    const FStructOps& GetOps() const { return Ops; }
    void SetOps(const FStructOps& InOps) { Ops = InOps; }

    const FString& GetCppName() const { return CppName; }
    void SetCppName(const FString& Name) { CppName = Name; }

    bool HasIdentical() const { return Ops.Equals != nullptr; }
    bool HasTypeHash() const { return Ops.Hash != nullptr; }
    uint32 GetStructTypeHash(const void* Value) const;
    /** Equality as the structure declares it; falls back to comparing every property. */
    bool CompareScriptStruct(const void* A, const void* B) const;

private:
    FStructOps Ops;
    FString CppName;
};
