#pragma once

// What every benchmark here shares: iterations timed by hand (so set-up and tear-down stay out of the figures),
// and a plain-loop lower bound measured in the same run, reported beside the figure as a ratio.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>

namespace Bench
{
using FClock = std::chrono::steady_clock;

inline double SecondsSince(FClock::time_point Start)
{
    return std::chrono::duration<double>(FClock::now() - Start).count();
}

/**
 * Seconds per call of Work: the best of several batches, each long enough for the clock. Work is the plain-loop
 * lower bound of a benchmark: the same arithmetic on plain structures, without the runtime around it.
 */
template <typename WorkType>
double MeasureLowerBound(WorkType&& Work)
{
    constexpr double MinBatchSeconds = 2.0e-3;
    constexpr int Batches = 5;
    int64_t Calls = 1;
    double Best = 0.0;
    for (int Batch = 0; Batch < Batches;)
    {
        const FClock::time_point Start = FClock::now();
        for (int64_t Call = 0; Call < Calls; ++Call)
        {
            Work();
        }
        const double Elapsed = SecondsSince(Start);
        if (Elapsed < MinBatchSeconds)
        {
            Calls *= 2;
            continue;
        }
        const double PerCall = Elapsed / static_cast<double>(Calls);
        Best = Batch == 0 ? PerCall : std::min(Best, PerCall);
        ++Batch;
    }
    return Best;
}

/**
 * Times one iteration of the runtime and hands it to the benchmark (register with UseManualTime), keeping the sum
 * for the ratio.
 */
class FIterationTimer
{
public:
    explicit FIterationTimer(benchmark::State& InState)
        : State(InState)
    {
    }

    template <typename WorkType>
    void Time(WorkType&& Work)
    {
        const FClock::time_point Start = FClock::now();
        Work();
        const double Elapsed = SecondsSince(Start);
        State.SetIterationTime(Elapsed);
        Total += Elapsed;
    }

    /**
     * Adds the counters "LowerBound_ns" (the plain loop, per iteration) and "xLowerBound" (the runtime's time per
     * iteration over it: 1 would be the machine's limit).
     */
    void ReportAgainst(double LowerBoundSeconds)
    {
        const double Iterations = static_cast<double>(std::max<int64_t>(1, State.iterations()));
        State.counters["LowerBound_ns"] = benchmark::Counter(LowerBoundSeconds * 1.0e9);
        State.counters["xLowerBound"] =
            benchmark::Counter(LowerBoundSeconds > 0.0 ? Total / Iterations / LowerBoundSeconds : 0.0);
    }

private:
    benchmark::State& State;
    double Total = 0.0;
};

/** The sizes every growth benchmark runs at. */
inline void Sizes(benchmark::internal::Benchmark* Benchmark)
{
    Benchmark->Arg(100)->Arg(1000)->Arg(10000);
}
} // namespace Bench
