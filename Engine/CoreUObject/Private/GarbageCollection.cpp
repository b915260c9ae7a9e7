#include "CoreUObject/GarbageCollection.h"

#include "Core/Fatal.h"
#include "CoreUObject/Class.h"
#include "CoreUObject/UObjectArray.h"
#include "GarbageCollectionInternal.h"

namespace
{
FReferenceCollector* GActiveCollector = nullptr;
} // namespace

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
    Mark(Object);
}

void FReferenceCollector::AddStableReference(UObject* Object)
{
    if (Object)
    {
        Mark(Object);
    }
}

void FReferenceCollector::Mark(UObject* Object)
{
    if (!Object->HasAnyFlags(RF_Reachable))
    {
        Object->SetFlags(RF_Reachable);
        Pending->push_back(Object);
    }
}

bool IsGarbageCollecting()
{
    return GActiveCollector != nullptr;
}

/** Mark from the root set, then destroy, unhash and free what was not reached. */
class FGarbageCollector
{
public:
    static int32 Collect()
    {
        checkf(GActiveCollector == nullptr, "%s",
               "CollectGarbage was called while a collection runs (from BeginDestroy or a reference callback); "
               "collect after it returns");
        std::vector<UObject*> Pending;
        FReferenceCollector Collector;
        Collector.Pending = &Pending;
        GActiveCollector = &Collector;

        MarkRoots(Collector);
        while (!Pending.empty())
        {
            UObject* Object = Pending.back();
            Pending.pop_back();
            VisitReferences(Object, Collector);
        }
        bMarking = false;
        const std::vector<UObject*> Unreachable = GatherUnreachable();

        for (UObject* Object : Unreachable)
        {
            Object->SetFlags(RF_BeginDestroyed);
            Object->BeginDestroy();
        }
        // Name-index keys read the outer's slot, so every name goes before any slot does.
        for (UObject* Object : Unreachable)
        {
            Object->RemoveFromNameIndex();
        }
        for (UObject* Object : Unreachable)
        {
            Object->ReleaseSlot();
        }
        GActiveCollector = nullptr;
        for (UObject* Object : Unreachable)
        {
            delete Object;
        }
        return static_cast<int32>(Unreachable.size());
    }

    /**
     * An object made while the collector marks is reachable for it, and what it references is too; one made
     * later (in BeginDestroy) is not looked at by this collection at all.
     */
    static void MarkNewObject(UObject* Object)
    {
        if (GActiveCollector && bMarking)
        {
            GActiveCollector->Mark(Object);
        }
    }

private:
    /** Every live object is unmarked between collections: the last one cleared the marks of what it kept. */
    static void MarkRoots(FReferenceCollector& Collector)
    {
        std::vector<UObject*> Roots;
        FUObjectArray::Get().ForEachLiveObject(
            [&Roots](UObject* Object)
            {
                if (Object->IsRooted())
                {
                    Roots.push_back(Object);
                }
            });
        bMarking = true;
        for (UObject* Root : Roots)
        {
            Collector.Mark(Root);
        }
    }

    static void VisitReferences(UObject* Object, FReferenceCollector& Collector)
    {
        Collector.AddStableReference(Object->GetOuter());
        if (UClass* Class = Object->GetClass())
        {
            Class->CollectReferences(Object, Collector);
        }
        Object->AddReferencedObjects(Collector);
    }

    /** The unmarked objects; the marked ones are unmarked again for the next collection. */
    static std::vector<UObject*> GatherUnreachable()
    {
        std::vector<UObject*> Unreachable;
        FUObjectArray::Get().ForEachLiveObject(
            [&Unreachable](UObject* Object)
            {
                if (Object->HasAnyFlags(RF_Reachable))
                {
                    Object->ClearFlags(RF_Reachable);
                }
                else
                {
                    Unreachable.push_back(Object);
                }
            });
        return Unreachable;
    }

    static inline bool bMarking = false;
};

void GarbageCollectionPrivate::OnObjectCreated(UObject* Object)
{
    FGarbageCollector::MarkNewObject(Object);
}

int32 CollectGarbage()
{
    return FGarbageCollector::Collect();
}
