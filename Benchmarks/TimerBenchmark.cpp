// The timer manager's tick: N looping timers that all fire every frame, and N timers that wait while frames pass.

#include "BenchmarkSupport.h"
#include "Engine/Timers/TimerManager.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace
{
constexpr float FrameSeconds = 1.0f / 60.0f;

void BM_TimerTickAllFiring(benchmark::State& State)
{
    const int32 Count = static_cast<int32>(State.range(0));
    FTimerManager Timers;
    int64_t Calls = 0;
    std::vector<FTimerHandle> Handles(static_cast<size_t>(Count));
    for (FTimerHandle& Handle : Handles)
    {
        Timers.SetTimer(Handle, FTimerDelegate::CreateLambda([&Calls] { ++Calls; }), FrameSeconds, true);
    }

    Bench::FIterationTimer Timer(State);
    for (auto _ : State)
    {
        Timer.Time([&] { Timers.Tick(FrameSeconds); });
    }
    if (Calls != State.iterations() * Count)
    {
        State.SkipWithError("a looping timer did not fire once per frame");
    }
    State.SetItemsProcessed(State.iterations() * Count);

    // The lower bound: the same callbacks called from a plain array.
    std::vector<std::function<void()>> Callbacks(static_cast<size_t>(Count), [&Calls] { ++Calls; });
    Timer.ReportAgainst(Bench::MeasureLowerBound(
        [&]
        {
            for (const std::function<void()>& Callback : Callbacks)
            {
                Callback();
            }
        }));
}
BENCHMARK(BM_TimerTickAllFiring)->Apply(Bench::Sizes)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_TimerTickIdle(benchmark::State& State)
{
    const int32 Count = static_cast<int32>(State.range(0));
    FTimerManager Timers;
    std::vector<FTimerHandle> Handles(static_cast<size_t>(Count));
    for (size_t Index = 0; Index < Handles.size(); ++Index)
    {
        // Far off, and each at its own time, as a level's waves are.
        Timers.SetTimer(Handles[Index], FTimerDelegate::CreateLambda([] {}), 1.0e6f + static_cast<float>(Index), false);
    }

    Bench::FIterationTimer Timer(State);
    for (auto _ : State)
    {
        Timer.Time([&] { Timers.Tick(FrameSeconds); });
    }
    if (Timers.GetNumTimers() != Count)
    {
        State.SkipWithError("an idle timer fired");
    }

    // The lower bound: advancing a clock and comparing it with the earliest due time.
    double Clock = 0.0;
    const double EarliestDue = 1.0e6;
    int64_t Due = 0;
    Timer.ReportAgainst(Bench::MeasureLowerBound(
        [&]
        {
            Clock += static_cast<double>(FrameSeconds);
            Due += Clock >= EarliestDue ? 1 : 0;
            benchmark::DoNotOptimize(Due);
        }));
}
BENCHMARK(BM_TimerTickIdle)->Apply(Bench::Sizes)->UseManualTime()->Unit(benchmark::kMicrosecond);
} // namespace
