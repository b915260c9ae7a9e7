#include "ObjectNameIndex.h"

#include "CoreUObject/Object.h"

FObjectNameIndex& FObjectNameIndex::Get()
{
    // Lives as long as the object array: objects alive at exit keep their entries.
    static FObjectNameIndex* const Index = new FObjectNameIndex();
    return *Index;
}

uint64 FObjectNameIndex::KeyOf(const UObject* Outer, FName Name)
{
    const uint64 OuterPart = Outer ? static_cast<uint64>(static_cast<uint32>(Outer->GetUniqueID()) + 1u) : 0u;
    return (OuterPart << 32) | GetTypeHash(Name);
}

void FObjectNameIndex::Add(UObject* Object)
{
    Objects.emplace(KeyOf(Object->GetOuter(), Object->GetFName()), Object);
}

void FObjectNameIndex::Remove(UObject* Object)
{
    auto [First, Last] = Objects.equal_range(KeyOf(Object->GetOuter(), Object->GetFName()));
    for (auto It = First; It != Last; ++It)
    {
        if (It->second == Object)
        {
            Objects.erase(It);
            return;
        }
    }
}

std::vector<UObject*> FObjectNameIndex::Find(const UObject* Outer, FName Name) const
{
    std::vector<UObject*> Result;
    auto [First, Last] = Objects.equal_range(KeyOf(Outer, Name));
    for (auto It = First; It != Last; ++It)
    {
        if (It->second->GetOuter() == Outer && It->second->GetFName() == Name)
        {
            Result.push_back(It->second);
        }
    }
    return Result;
}
