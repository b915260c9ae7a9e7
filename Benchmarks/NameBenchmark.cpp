// Names made from text and compared with text, with N names in the table: what reflection lookups, config keys
// and content files do all the time.

#include "BenchmarkSupport.h"
#include "Core/Name.h"

#include <cstdint>
#include <string>
#include <strings.h>
#include <vector>

namespace
{
/** N distinct texts of the shapes names have ("Bench_Property_12" is the entry "Bench_Property" number 12). */
std::vector<std::string> MakeTexts(int64_t Count)
{
    std::vector<std::string> Texts;
    for (int64_t Index = 0; Index < Count; ++Index)
    {
        Texts.push_back(Index % 2 == 0 ? "BenchName" + std::to_string(Index) + "Attribute"
                                       : "Bench_Property_" + std::to_string(Index));
    }
    for (const std::string& Text : Texts)
    {
        benchmark::DoNotOptimize(FName(Text.c_str()));
    }
    return Texts;
}

/** The lower bound of a lookup by text: one case-blind hash of the text (FNV-1a). */
uint32_t HashText(const char* Text)
{
    uint32_t Hash = 2166136261u;
    for (; *Text; ++Text)
    {
        const unsigned char C = static_cast<unsigned char>(*Text);
        Hash = (Hash ^ (C >= 'A' && C <= 'Z' ? C + 32u : C)) * 16777619u;
    }
    return Hash;
}

void BM_NameFromText(benchmark::State& State)
{
    const std::vector<std::string> Texts = MakeTexts(State.range(0));
    Bench::FIterationTimer Timer(State);
    for (auto _ : State)
    {
        Timer.Time(
            [&]
            {
                for (const std::string& Text : Texts)
                {
                    benchmark::DoNotOptimize(FName(Text.c_str()));
                }
            });
    }
    State.SetItemsProcessed(State.iterations() * State.range(0));
    Timer.ReportAgainst(Bench::MeasureLowerBound(
        [&]
        {
            for (const std::string& Text : Texts)
            {
                benchmark::DoNotOptimize(HashText(Text.c_str()));
            }
        }));
}
BENCHMARK(BM_NameFromText)->Apply(Bench::Sizes)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_NameEqualsText(benchmark::State& State)
{
    const std::vector<std::string> Texts = MakeTexts(State.range(0));
    std::vector<FName> Names;
    for (const std::string& Text : Texts)
    {
        Names.push_back(FName(Text.c_str()));
    }
    int64_t Matches = 0;
    Bench::FIterationTimer Timer(State);
    for (auto _ : State)
    {
        Timer.Time(
            [&]
            {
                // Each name against its own text and against its neighbour's: one match, one miss.
                for (size_t Index = 0; Index < Names.size(); ++Index)
                {
                    Matches += Names[Index] == Texts[Index].c_str() ? 1 : 0;
                    Matches += Names[Index] == Texts[(Index + 1) % Texts.size()].c_str() ? 1 : 0;
                }
            });
    }
    if (Matches != State.iterations() * State.range(0))
    {
        State.SkipWithError("a name compared wrongly with a text");
    }
    State.SetItemsProcessed(State.iterations() * State.range(0) * 2);

    // The lower bound: comparing the texts themselves, case-blind.
    Timer.ReportAgainst(Bench::MeasureLowerBound(
        [&]
        {
            for (size_t Index = 0; Index < Texts.size(); ++Index)
            {
                benchmark::DoNotOptimize(strcasecmp(Texts[Index].c_str(), Texts[Index].c_str()));
                benchmark::DoNotOptimize(strcasecmp(Texts[Index].c_str(), Texts[(Index + 1) % Texts.size()].c_str()));
            }
        }));
}
BENCHMARK(BM_NameEqualsText)->Apply(Bench::Sizes)->UseManualTime()->Unit(benchmark::kMicrosecond);
} // namespace
