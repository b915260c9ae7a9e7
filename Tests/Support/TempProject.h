#pragma once

#include "Core/Config.h"
#include "Core/Paths.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

/**
 * A project folder of the test's own (Config/ and Content/ under a fresh temporary folder) that FPaths points at
 * for the test's life; the folder is removed and the previous project folder restored afterwards.
 */
class FTempProject
{
public:
    FTempProject()
        : PreviousDir(FPaths::ProjectDir())
    {
        std::string Pattern = (std::filesystem::temp_directory_path() / "vm-project-XXXXXX").string();
        Root = mkdtemp(Pattern.data()) ? Pattern : std::string();
        FPaths::SetProjectDir(FString(Root + "/"));
    }
    ~FTempProject()
    {
        FPaths::SetProjectDir(PreviousDir);
        std::error_code Error;
        if (!Root.empty())
        {
            std::filesystem::remove_all(Root, Error);
        }
    }
    FTempProject(const FTempProject&) = delete;
    FTempProject& operator=(const FTempProject&) = delete;

    /** Writes Bytes to RelativePath ("Content/Items/A.asset"), making its folders. */
    void Write(const std::string& RelativePath, const std::string& Bytes) const
    {
        const std::filesystem::path Path = std::filesystem::path(Root) / RelativePath;
        std::filesystem::create_directories(Path.parent_path());
        std::ofstream(Path, std::ios::binary) << Bytes;
    }
    const std::string& GetRoot() const { return Root; }

private:
    FString PreviousDir;
    std::string Root;
};

/** Replaces one of the engine's configuration files for the test's life; the previous one comes back after. */
class FScopedConfigFile
{
public:
    FScopedConfigFile(const FString& InFilename, const FString& Text)
        : Filename(InFilename)
    {
        if (const FConfigFile* Existing = GConfig->FindConfigFile(Filename))
        {
            Previous = *Existing;
        }
        FConfigFile File;
        File.ParseText(Text);
        GConfig->SetFile(Filename, File);
    }
    ~FScopedConfigFile() { GConfig->SetFile(Filename, Previous); }
    FScopedConfigFile(const FScopedConfigFile&) = delete;
    FScopedConfigFile& operator=(const FScopedConfigFile&) = delete;

private:
    FString Filename;
    FConfigFile Previous;
};
