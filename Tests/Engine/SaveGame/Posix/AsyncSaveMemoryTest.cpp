// Linux only (built for POSIX platforms): the resident size is read from /proc.
#include "SaveGameTestTypes.h"

#include "Engine/GameFramework/GameplayStatics.h"
#include "Engine/SaveGame/AsyncSaveGameQueue.h"
#include "TemporarySavedDir.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

#include <fstream>

#include <unistd.h>

namespace
{
/** The process's resident set, in bytes. */
int64 ResidentBytes()
{
    std::ifstream Statm("/proc/self/statm");
    int64 TotalPages = 0;
    int64 ResidentPages = 0;
    Statm >> TotalPages >> ResidentPages;
    return ResidentPages * ::sysconf(_SC_PAGESIZE);
}

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool bSanitizedHeap = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool bSanitizedHeap = true;
#else
constexpr bool bSanitizedHeap = false;
#endif
#else
constexpr bool bSanitizedHeap = false;
#endif

/**
 * A session that saves its 1 MiB record every frame, as an autosave-heavy game might, with the engine ticking and
 * collecting as it does in play. What a write held must be gone once it completed and the collector ran: the
 * resident size after hundreds of saves stays near where it was after the first few.
 */
TEST(AsyncSaveMemoryTest, ResidentSizeStaysFlatOverManySaves)
{
    if (bSanitizedHeap)
    {
        GTEST_SKIP() << "a sanitizer's heap keeps freed blocks in quarantine, so the resident size says nothing here";
    }
    FTestWorld World;
    FTemporarySavedDir SavedDir;
    FTestEngine Engine;
    Engine->TimeBetweenPurgingPendingKillObjects = 0.25f;
    auto* Record =
        Cast<USaveGameTestRecord>(UGameplayStatics::CreateSaveGameObject(USaveGameTestRecord::StaticClass()));
    ASSERT_NE(Record, nullptr);
    Record->AddToRoot();
    Record->Numbers.SetNum(256 * 1024);
    int32 Written = 0;
    const auto SaveFrames = [&](int32 Frames)
    {
        for (int32 Frame = 0; Frame < Frames; ++Frame)
        {
            Record->Int = Frame;
            UGameplayStatics::AsyncSaveGameToSlot(
                Record, "Memory", 0,
                FAsyncSaveGameToSlotDelegate::CreateLambda([&Written](const FString&, int32, bool bOk)
                                                           { Written += bOk ? 1 : 0; }));
            Engine->Tick(FTestWorld::DeltaSeconds);
        }
    };

    SaveFrames(40);
    const int64 Settled = ResidentBytes();
    SaveFrames(400);
    FAsyncSaveGameQueue::Get().DeliverCompletions();
    const int64 Grown = ResidentBytes() - Settled;

    EXPECT_EQ(Written, 440);
    EXPECT_LT(Grown, 64ll * 1024 * 1024) << "400 saves of 1 MiB kept " << Grown / (1024 * 1024) << " MiB alive";
    Record->RemoveFromRoot();
}
} // namespace
