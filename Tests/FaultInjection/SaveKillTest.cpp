// Kills a process that saves a slot over and over, at random moments, and checks after each kill that the slot
// holds the last save reported written or the one after it (whole, with a good CRC), and that the next start-up's
// clean-up leaves no temporary file. POSIX only (fork, SIGKILL).
//
//   SaveKillTest [--kills N] [--seed S]    (200 kills by default)
#include "Core/MemoryReader.h"
#include "Core/Paths.h"
#include "Core/PlatformFile.h"
#include "Engine/SaveGame/SaveGameHeader.h"
#include "Engine/SaveGame/SaveGameSystem.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
constexpr int32 PayloadBytes = 256 * 1024;
const FString ClassPath = "/Script/SaveKillTest.Counter";

TArray<uint8> SaveOf(uint32 Counter)
{
    TArray<uint8> Payload;
    Payload.SetNum(PayloadBytes);
    for (int32 Index = 0; Index < PayloadBytes; ++Index)
    {
        Payload[Index] = static_cast<uint8>((Counter * 31u + static_cast<uint32>(Index)) & 0xFF);
    }
    std::memcpy(Payload.GetData(), &Counter, sizeof(Counter));
    return FSaveGameHeader::MakeSaveData(ClassPath, Payload);
}

/** The counter of the save in the slot file; false when it is missing or does not check out. */
bool ReadCounter(const FString& SlotPath, uint32& OutCounter)
{
    TArray<uint8> Bytes;
    if (FPlatformFile::ReadFile(SlotPath, FSaveGameSystem::MaxSaveGameSize, Bytes))
    {
        return false;
    }
    FMemoryReader Reader(Bytes);
    FSaveGameHeader Header;
    Header.Serialize(Reader);
    const int64 Start = Reader.Tell();
    if (Reader.IsError() || !Header.Describes(Bytes.GetData() + Start, Bytes.Num() - Start) ||
        Header.SaveGameClassPath != ClassPath || Header.PayloadSize != PayloadBytes)
    {
        return false;
    }
    std::memcpy(&OutCounter, Bytes.GetData() + Start, sizeof(OutCounter));
    return true;
}

/** The child: saves First, First + 1, ... and reports each counter once its save is written. */
[[noreturn]] void SaveForever(const FString& SlotPath, uint32 First, int ReportPipe)
{
    for (uint32 Counter = First;; ++Counter)
    {
        if (FSaveGameSystem::WriteFileAtomically(SlotPath, SaveOf(Counter)))
        {
            const ssize_t Written = ::write(ReportPipe, &Counter, sizeof(Counter));
            (void)Written;
        }
    }
}

/** The highest counter reported on the pipe so far, or Last when none was. */
uint32 DrainReports(int ReportPipe, uint32 Last)
{
    uint32 Counter = 0;
    while (::read(ReportPipe, &Counter, sizeof(Counter)) == static_cast<ssize_t>(sizeof(Counter)))
    {
        Last = Counter;
    }
    return Last;
}

/** A fresh process of this program, started as the game starts: its first use of the save folder cleans it. */
bool StartUpOnce(const char* Program, const FString& SavedDir)
{
    std::string Saved = SavedDir.ToStdString();
    char StartUpFlag[] = "--start-up";
    char* Arguments[] = {const_cast<char*>(Program), StartUpFlag, Saved.data(), nullptr};
    pid_t StartUp = 0;
    if (::posix_spawn(&StartUp, "/proc/self/exe", nullptr, nullptr, Arguments, environ) != 0)
    {
        return false;
    }
    int Status = 0;
    return ::waitpid(StartUp, &Status, 0) == StartUp && WIFEXITED(Status) && WEXITSTATUS(Status) == 0;
}

int CountTemporaryFiles(const std::filesystem::path& Folder)
{
    int Count = 0;
    for (const auto& Entry : std::filesystem::directory_iterator(Folder))
    {
        Count += Entry.path().extension() == ".tmp" ? 1 : 0;
    }
    return Count;
}
} // namespace

int main(int ArgCount, char** Args)
{
    if (ArgCount == 3 && std::strcmp(Args[1], "--start-up") == 0)
    {
        FPaths::SetProjectSavedDir(Args[2]);
        return FSaveGameSystem::DoesSaveGameExist("SaveGame") ? 0 : 1;
    }
    int Kills = 200;
    unsigned Seed = std::random_device{}();
    for (int Index = 1; Index + 1 < ArgCount; Index += 2)
    {
        if (std::strcmp(Args[Index], "--kills") == 0)
        {
            Kills = std::atoi(Args[Index + 1]);
        }
        else if (std::strcmp(Args[Index], "--seed") == 0)
        {
            Seed = static_cast<unsigned>(std::strtoul(Args[Index + 1], nullptr, 10));
        }
    }
    std::printf("SaveKillTest: %d kills, seed %u\n", Kills, Seed);
    std::fflush(stdout);

    const FString Root = FPlatformFile::MakeTemporaryDirectory("VellmoorSaveKill");
    if (Root.IsEmpty())
    {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    const FString Folder = Root + "SaveGames";
    const FString SlotPath = Folder + "/SaveGame.sav";
    std::mt19937 Random(Seed);
    std::uniform_int_distribution<int> DelayMicroseconds(0, 20000);

    uint32 Last = 0;
    if (!FSaveGameSystem::WriteFileAtomically(SlotPath, SaveOf(Last)))
    {
        std::fprintf(stderr, "the first save failed\n");
        return 1;
    }
    int Failures = 0;
    int KilledWithTemporary = 0;
    for (int Kill = 0; Kill < Kills && Failures == 0; ++Kill)
    {
        int Pipe[2];
        if (::pipe(Pipe) != 0 || ::fcntl(Pipe[0], F_SETFL, O_NONBLOCK) != 0)
        {
            std::perror("pipe");
            return 1;
        }
        const pid_t Child = ::fork();
        if (Child == 0)
        {
            ::close(Pipe[0]);
            SaveForever(SlotPath, Last + 1, Pipe[1]);
        }
        ::close(Pipe[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(DelayMicroseconds(Random)));
        ::kill(Child, SIGKILL);
        int Status = 0;
        ::waitpid(Child, &Status, 0);
        Last = DrainReports(Pipe[0], Last);
        ::close(Pipe[0]);

        uint32 InSlot = 0;
        if (!ReadCounter(SlotPath, InSlot))
        {
            std::fprintf(stderr, "kill %d: the slot is missing or damaged (last save written: %u)\n", Kill, Last);
            ++Failures;
        }
        else if (InSlot != Last && InSlot != Last + 1)
        {
            std::fprintf(stderr, "kill %d: the slot holds save %u; expected %u or %u\n", Kill, InSlot, Last, Last + 1);
            ++Failures;
        }
        Last = InSlot;

        KilledWithTemporary += CountTemporaryFiles(FPlatformFile::ToNativePath(Folder)) > 0 ? 1 : 0;
        if (!StartUpOnce(Args[0], Root))
        {
            std::fprintf(stderr, "kill %d: the next start-up did not find the slot\n", Kill);
            ++Failures;
        }
        if (const int Left = CountTemporaryFiles(FPlatformFile::ToNativePath(Folder)))
        {
            std::fprintf(stderr, "kill %d: %d temporary files left after the clean-up\n", Kill, Left);
            ++Failures;
        }
    }
    FPlatformFile::DeleteDirectoryTree(Root);
    std::printf("SaveKillTest: %d kills, %d left a temporary file, last save %u: %s\n", Kills, KilledWithTemporary,
                Last, Failures == 0 ? "every slot whole" : "FAILED");
    return Failures == 0 ? 0 : 1;
}
