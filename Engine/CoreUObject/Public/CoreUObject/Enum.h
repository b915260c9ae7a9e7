#pragma once

#include "Core/Map.h"
#include "CoreUObject/Field.h"

/** The reflected record of an enumeration, registered under its full name. */
class UEnum : public UField
{
    DECLARE_CLASS(UEnum, UField)

public:
    void AddEnumerator(FName Name, int64 Value) { Enumerators.Add({Name, Value}); }
    int32 NumEnums() const { return Enumerators.Num(); }
    FName GetNameByIndex(int32 Index) const { return Enumerators[Index].Key; }
    int64 GetValueByIndex(int32 Index) const { return Enumerators[Index].Value; }
    /** The enumerator's name ("EButtonType::Confirm") or none. */
    FName GetNameByValue(int64 Value) const;
    /** The value of the enumerator Name (full or short form), or INDEX_NONE. */
    int64 GetValueByName(FName Name) const;

private:
    TArray<TPair<FName, int64>> Enumerators;
};
