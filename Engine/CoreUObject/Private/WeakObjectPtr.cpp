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
    if (ObjectIndex == INDEX_NONE || FUObjectArray::Get().GetSerialNumber(ObjectIndex) != ObjectSerialNumber)
    {
        return nullptr;
    }
    return FUObjectArray::Get().GetObject(ObjectIndex);
}
