#pragma once

#include "Core/Paths.h"
#include "Core/PlatformFile.h"

#include <filesystem>

/**
 * Points FPaths' saved folder at a fresh temporary folder for the test's life (save slots land in
 * Root()/Saved/SaveGames/), then removes the folder and restores the default saved folder. Root() and
 * SaveGamesDir() are native paths, for std::filesystem and file streams.
 */
class FTemporarySavedDir
{
public:
    FTemporarySavedDir()
        : RootUtf8(FPlatformFile::MakeTemporaryDirectory("VellmoorSaved"))
    {
        RootDir = FPlatformFile::ToNativePath(RootUtf8).parent_path(); // without the trailing slash
        FPaths::SetProjectSavedDir(RootUtf8 + "Saved");
    }
    ~FTemporarySavedDir()
    {
        FPaths::SetProjectSavedDir("");
        FPlatformFile::DeleteDirectoryTree(RootUtf8);
    }
    FTemporarySavedDir(const FTemporarySavedDir&) = delete;
    FTemporarySavedDir& operator=(const FTemporarySavedDir&) = delete;

    const std::filesystem::path& Root() const { return RootDir; }
    std::filesystem::path SaveGamesDir() const { return RootDir / "Saved" / "SaveGames"; }

private:
    FString RootUtf8;
    std::filesystem::path RootDir;
};
