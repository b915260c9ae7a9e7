// Console command lines, one per line of the input, as -ExecCmds and standard input give them to the engine: run
// on the game's default level with its player logged in and cheats allowed, a few frames played after them.
#include "FuzzProject.h"

#include "CoreUObject/GarbageCollection.h"
#include "CoreUObject/Package.h"
#include "CoreUObject/UObjectGlobals.h"
#include "Engine/Application/GameEngine.h"
#include "Engine/SaveGame/AsyncSaveGameQueue.h"
#include "Engine/World/World.h"

#include <sstream>

namespace
{
/** Lines run per input, and frames played after them: a session's worth, not a soak. */
constexpr int32 MaxCommands = 16;
constexpr int32 FramesAfterCommands = 3;

UGameEngine* Engine = nullptr;

/** A line the console refuses says why; one it runs needs no message. */
void RunCommand(UWorld* World, const FString& Line)
{
    FString Error;
    const bool bRan = Engine->Exec(World, Line, Error);
    FUZZ_CHECK(bRan || !Error.IsEmpty(), "\"%s\" ran nothing and said nothing", *Line);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FFuzzProject::Start();
    Engine = NewObject<UGameEngine>(GetTransientPackage(), UGameEngine::StaticClass(), FName("GameEngine"));
    GEngine = Engine;
    Engine->AddToRoot();
    Engine->bAllowCheats = true;
    Engine->Init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    UWorld* World = Engine->Start();
    FUZZ_CHECK(World != nullptr, "the default level does not play");
    std::istringstream Lines(std::string(reinterpret_cast<const char*>(Data), Size));
    std::string Line;
    for (int32 Count = 0; Count < MaxCommands && std::getline(Lines, Line); ++Count)
    {
        RunCommand(World, FString(Line));
    }
    for (int32 Frame = 0; Frame < FramesAfterCommands && !Engine->IsExitRequested(); ++Frame)
    {
        Engine->Tick(1.0f / 60.0f);
    }
    Engine->EndGameWorld();
    while (FAsyncSaveGameQueue::Get().DeliverCompletions() > 0)
    {
    }
    CollectGarbage();
    return 0;
}
