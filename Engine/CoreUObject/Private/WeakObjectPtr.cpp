/*
 * Refers to an object by slot index and serial number instead of a pointer; Free raises the slot's
 * number, so a later occupant of the same slot is not mistaken for the old object.
 */
#include "CoreUObject/WeakObjectPtr.h"

#include "CoreUObject/Object.h"
#include "CoreUObject/UObjectArray.h"

void FWeakObjectPtr::Set(const UObject* Object)
{
    if (!Object)
    {
        Reset();
        return;
    }
    ObjectIndex = Object->GetUniqueID();
    ObjectSerialNumber = FUObjectArray::Get().GetSerialNumber(ObjectIndex);
}

UObject* FWeakObjectPtr::Get() const
{
    UObject* Object = GetEvenIfPendingKill();
    return Object && !Object->IsPendingKill() ? Object : nullptr;
}

UObject* FWeakObjectPtr::GetEvenIfPendingKill() const
{
    return ObjectIndex == INDEX_NONE ? nullptr
                                     : FUObjectArray::Get().GetObjectIfSerialNumber(ObjectIndex, ObjectSerialNumber);
}
