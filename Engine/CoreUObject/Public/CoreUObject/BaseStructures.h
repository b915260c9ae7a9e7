#pragma once

struct FVector;
struct FVector2D;
struct FRotator;
struct FColor;
class UScriptStruct;

/**
 * The reflected records of the Core value types, which cannot declare their own: TBaseStructure<FVector>::Get()
 * is "/Script/CoreUObject.Vector". Properties of these types are structure properties.
 */
template <typename T>
struct TBaseStructure;

template <>
struct TBaseStructure<FVector>
{
    static UScriptStruct* Get();
};

template <>
struct TBaseStructure<FVector2D>
{
    static UScriptStruct* Get();
};

template <>
struct TBaseStructure<FRotator>
{
    static UScriptStruct* Get();
};

template <>
struct TBaseStructure<FColor>
{
    static UScriptStruct* Get();
};
