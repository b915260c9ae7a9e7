#pragma once

#include "Core/Config.h"
#include "Core/Paths.h"
#include "Core/UnrealString.h"
#include "CoreUObject/Registration.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

/** Stops the run with a finding when an invariant of the loader does not hold: the message names it. */
#define FUZZ_CHECK(Condition, ...)                                                                                     \
    do                                                                                                                 \
    {                                                                                                                  \
        if (!(Condition))                                                                                              \
        {                                                                                                              \
            std::fprintf(stderr, "Invariant broken: %s: ", #Condition);                                                \
            std::fprintf(stderr, __VA_ARGS__);                                                                         \
            std::fprintf(stderr, "\n");                                                                                \
            std::abort();                                                                                              \
        }                                                                                                              \
    } while (false)

/**
 * The process state every target shares, made once in LLVMFuzzerInitialize: the registered classes, this
 * checkout as the project (its Content/ and Config/), its configuration loaded, and a saved folder of the run's
 * own (in memory when /dev/shm exists, so slot writes cost no disk flush), removed at exit.
 */
class FFuzzProject
{
public:
    static void Start() { static FFuzzProject Project; }

    /** The project's Content/ folder, absolute and normalised, with a trailing slash. */
    static std::filesystem::path ContentDir()
    {
        return std::filesystem::weakly_canonical(std::filesystem::path(VM_SOURCE_DIR) / "Content") / "";
    }

    /** True when Path, made absolute and normalised, lies inside Dir (a normalised folder with a trailing slash). */
    static bool IsInside(const std::filesystem::path& Path, const std::filesystem::path& Dir)
    {
        const std::string Normal = std::filesystem::weakly_canonical(Path).string();
        const std::string Folder = Dir.string();
        return Normal.size() > Folder.size() && Normal.compare(0, Folder.size(), Folder) == 0;
    }

    /** The input as text, as a loader that reads a file gets it. */
    static FString Text(const uint8_t* Data, size_t Size)
    {
        return FString(std::string(reinterpret_cast<const char*>(Data), Size));
    }

private:
    FFuzzProject()
    {
        FPaths::SetProjectDir(VM_SOURCE_DIR);
        const std::filesystem::path Base =
            std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        std::string Template = (Base / "VellmoorFuzz.XXXXXX").string();
        SavedDir = ::mkdtemp(Template.data()) ? Template : (Base / "VellmoorFuzz").string();
        FPaths::SetProjectSavedDir(SavedDir + "/Saved");
        ProcessNewlyLoadedUObjects();
        GConfig->LoadProjectConfig(FPaths::ProjectConfigDir());
    }
    ~FFuzzProject()
    {
        std::error_code Error;
        std::filesystem::remove_all(SavedDir, Error);
    }

    std::string SavedDir;
};
