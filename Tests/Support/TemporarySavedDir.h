#pragma once

#include "Core/Paths.h"

#include <cstdlib>
#include <filesystem>
#include <string>

/**
 * Points FPaths' saved folder at a fresh temporary folder for the test's life (save slots land in
 * Root()/Saved/SaveGames/), then removes the folder and restores the default saved folder.
 */
class FTemporarySavedDir
{
public:
    FTemporarySavedDir()
    {
        std::string Template = (std::filesystem::temp_directory_path() / "VellmoorSaved.XXXXXX").string();
        const char* Made = ::mkdtemp(Template.data());
        RootDir = Made ? std::filesystem::path(Made) : std::filesystem::path(Template);
        FPaths::SetProjectSavedDir((RootDir / "Saved").string());
    }
    ~FTemporarySavedDir()
    {
        FPaths::SetProjectSavedDir("");
        std::error_code Error;
        std::filesystem::remove_all(RootDir, Error);
    }
    FTemporarySavedDir(const FTemporarySavedDir&) = delete;
    FTemporarySavedDir& operator=(const FTemporarySavedDir&) = delete;

    const std::filesystem::path& Root() const { return RootDir; }
    std::filesystem::path SaveGamesDir() const { return RootDir / "Saved" / "SaveGames"; }

private:
    std::filesystem::path RootDir;
};
