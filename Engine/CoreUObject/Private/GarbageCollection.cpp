#include "CoreUObject/GarbageCollection.h"

#include "Core/Fatal.h"
#include "CoreUObject/Class.h"
#include "CoreUObject/UObjectArray.h"
#include "GarbageCollectionInternal.h"

namespace
{
FReferenceCollector* GActiveCollector = nullptr;
uint64 GCollectionCount = 0;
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
    const std::size_t Index = static_cast<std::size_t>(Object->GetUniqueID());
    const std::size_t Word = Index / 64;
    const uint64 Bit = uint64{1} << (Index % 64);
    if (Word >= Marks->size())
    {
        // Made while the collector marks, in a slot past the ones counted at the start.
        Marks->resize(Word + 1, 0);
    }
    uint64& Bits = (*Marks)[Word];
    if ((Bits & Bit) == 0)
    {
        Bits |= Bit;
        Pending->push_back(FReached{Object, Object->GetOuter(), Object->GetClass()});
    }
}

void FReferenceCollector::AddReferencedObjectLater(UObject** Reference)
{
    if (!*Reference)
    {
        return;
    }
    __builtin_prefetch(*Reference);
    if (NumLater == MaxLater)
    {
        HandleOldestLater();
    }
    Later[(FirstLater + NumLater) % MaxLater] = Reference;
    ++NumLater;
}

bool FReferenceCollector::HandleOldestLater()
{
    if (NumLater == 0)
    {
        return false;
    }
    UObject** const Reference = Later[FirstLater];
    FirstLater = (FirstLater + 1) % MaxLater;
    --NumLater;
    AddReferencedObject(*Reference);
    return true;
}

bool IsGarbageCollecting()
{
    return GActiveCollector != nullptr;
}

uint64 GetGarbageCollectionCount()
{
    return GCollectionCount;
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
        std::vector<FReferenceCollector::FReached> Pending;
        Pending.reserve(static_cast<std::size_t>(FUObjectArray::Get().NumLive()));
        std::vector<uint64> Marks((static_cast<std::size_t>(FUObjectArray::Get().Num()) + 63) / 64, 0);
        FReferenceCollector Collector;
        Collector.Pending = &Pending;
        Collector.Marks = &Marks;
        GActiveCollector = &Collector;
        ++GCollectionCount;

        MarkRoots(Collector);
        // Objects are visited in the order they were reached, so the ones coming up are known: the places their
        // classes keep references are asked for a few visits ahead, and the cache misses of a world spread over
        // the heap overlap instead of following one another.
        constexpr std::size_t FetchAhead = 8;
        for (std::size_t Next = 0;;)
        {
            if (Next < Pending.size())
            {
                if (Next + FetchAhead < Pending.size())
                {
                    Prefetch(Pending[Next + FetchAhead]);
                }
                VisitReferences(Pending[Next++], Collector);
            }
            else if (!Collector.HandleOldestLater())
            {
                break;
            }
        }
        bMarking = false;
        const std::vector<UObject*> Unreachable = GatherUnreachable(Marks);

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
    static void MarkRoots(FReferenceCollector& Collector)
    {
        std::vector<UObject*> Roots;
        FUObjectArray::Get().ForEachRoot([&Roots](UObject* Object) { Roots.push_back(Object); });
        bMarking = true;
        for (UObject* Root : Roots)
        {
            Collector.Mark(Root);
        }
    }

    /** What a class's instances need looked at by the collector, beyond their outer. */
    struct FClassVisit
    {
        bool bReflectedReferences = false;
        bool bNativeReferences = false;
    };

    static FClassVisit GetClassVisit(const UClass* Class)
    {
        if (!Class)
        {
            return FClassVisit{false, true};
        }
        return FClassVisit{Class->HasReferenceSlots(), Class->MayAddReferencedObjects()};
    }

    // Both take the entry by value: looking at a class may make reflection objects, which the collector marks,
    // so Pending may grow and move meanwhile.
    static void Prefetch(const FReferenceCollector::FReached Reached)
    {
        const FClassVisit Visit = GetClassVisit(Reached.Class);
        if (Visit.bNativeReferences)
        {
            __builtin_prefetch(Reached.Object);
        }
        if (Visit.bReflectedReferences)
        {
            Reached.Class->PrefetchObjectReferences(Reached.Object);
        }
    }

    static void VisitReferences(const FReferenceCollector::FReached Reached, FReferenceCollector& Collector)
    {
        Collector.AddStableReference(Reached.Outer);
        const FClassVisit Visit = GetClassVisit(Reached.Class);
        if (Visit.bReflectedReferences)
        {
            Reached.Class->CollectObjectReferences(Reached.Object, Collector);
        }
        if (Visit.bNativeReferences)
        {
            Reached.Object->AddReferencedObjects(Collector);
        }
    }

    /** The objects this collection did not reach; the marks stay with the collection, so none need clearing. */
    static std::vector<UObject*> GatherUnreachable(const std::vector<uint64>& Marks)
    {
        std::vector<UObject*> Unreachable;
        FUObjectArray::Get().ForEachLiveObjectNotMarked(Marks, [&Unreachable](UObject* Object)
                                                        { Unreachable.push_back(Object); });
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
