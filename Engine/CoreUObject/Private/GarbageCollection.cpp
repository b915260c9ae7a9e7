#include "CoreUObject/GarbageCollection.h"

#include "CoreUObject/Class.h"
#include "CoreUObject/UObjectArray.h"

void FReferenceCollector::AddReferencedObject(UObject*& Object)
{
    if (!Object)
    {
        return;
    }
    if (Object->IsPendingKill())
    {
        Object = nullptr;
        return;
    }
    AddStableReference(Object);
}

void FReferenceCollector::AddStableReference(UObject* Object)
{
    if (Object && !Object->HasAnyFlags(RF_Reachable) && !Object->IsPendingKill())
    {
        Object->SetFlags(RF_Reachable);
        Pending->push_back(Object);
    }
}

/** Mark and sweep over the object array. */
class FGarbageCollector
{
public:
    static int32 Collect()
    {
        FUObjectArray& Array = FUObjectArray::Get();
        std::vector<UObject*> Pending;
        FReferenceCollector Collector;
        Collector.Pending = &Pending;

        for (int32 Index = 0; Index < Array.Num(); ++Index)
        {
            if (UObject* Object = Array.GetObject(Index))
            {
                Object->ClearFlags(RF_Reachable);
            }
        }
        for (int32 Index = 0; Index < Array.Num(); ++Index)
        {
            UObject* Object = Array.GetObject(Index);
            if (Object && Object->IsRooted())
            {
                Collector.AddStableReference(Object);
            }
        }
        while (!Pending.empty())
        {
            UObject* Object = Pending.back();
            Pending.pop_back();
            VisitReferences(Object, Collector);
        }
        return Sweep(Array);
    }

private:
    static void VisitReferences(UObject* Object, FReferenceCollector& Collector)
    {
        Collector.AddStableReference(Object->GetOuter());
        if (UClass* Class = Object->GetClass())
        {
            Class->CollectReferences(Object, Collector);
        }
        Object->AddReferencedObjects(Collector);
    }

    static int32 Sweep(FUObjectArray& Array)
    {
        std::vector<UObject*> Unreachable;
        for (int32 Index = 0; Index < Array.Num(); ++Index)
        {
            UObject* Object = Array.GetObject(Index);
            if (Object && !Object->HasAnyFlags(RF_Reachable))
            {
                Unreachable.push_back(Object);
            }
        }
        for (UObject* Object : Unreachable)
        {
            Object->SetFlags(RF_BeginDestroyed);
            Object->BeginDestroy();
        }
        for (UObject* Object : Unreachable)
        {
            delete Object;
        }
        return static_cast<int32>(Unreachable.size());
    }
};

int32 CollectGarbage()
{
    return FGarbageCollector::Collect();
}
