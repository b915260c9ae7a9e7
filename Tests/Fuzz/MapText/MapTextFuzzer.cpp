// A level's text, as FMapLoader reads Content/Maps/*.map, placed into a world that has not begun play.
#include "FuzzProject.h"

#include "CoreUObject/GarbageCollection.h"
#include "Engine/Assets/MapLoader.h"
#include "Engine/GameFramework/Actor.h"
#include "TestWorld.h"

#include <string>

namespace
{
/** The "[Actor]" lines of the text, as the loader recognises them (any case, surrounding blanks ignored). */
int32 CountSections(const std::string& Text)
{
    TArray<FString> Lines;
    FString(Text).ParseIntoArray(Lines, "\n", false);
    int32 Count = 0;
    for (const FString& Line : Lines)
    {
        Count += Line.TrimStartAndEnd().Equals("[Actor]", ESearchCase::IgnoreCase) ? 1 : 0;
    }
    return Count;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FFuzzProject::Start();
    return 0;
}

/**
 * Play is not begun: placing actors is the loader's work and bounded by the file's size; what placed actors do
 * once they play (an arena's wave of GoblinCount enemies) is content's choice, not the loader's.
 */
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    const std::string Text(reinterpret_cast<const char*>(Data), Size);
    {
        FTestWorld World(false, FName("FuzzMap"));
        const int32 Before = World->GetActors().Num();
        const int32 Placed = FMapLoader::LoadMapText(World.Get(), FString(Text), "FuzzMap");
        const int32 After = World->GetActors().Num();
        FUZZ_CHECK(Placed >= 0 && Placed <= CountSections(Text), "%d actors placed from %d sections", Placed,
                   CountSections(Text));
        FUZZ_CHECK(After - Before == Placed, "%d actors placed, %d in the world", Placed, After - Before);
    }
    return 0;
}
