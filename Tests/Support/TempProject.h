#pragma once

#include "Core/Config.h"
#include "Core/Paths.h"
#include "Core/PlatformFile.h"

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
        const FString Made = FPlatformFile::MakeTemporaryDirectory("vm-project");
        Root = Made.IsEmpty() ? std::string() : Made.ToStdString().substr(0, Made.Len() - 1);
        FPaths::SetProjectDir(FString(Root + "/"));
    }
    ~FTempProject()
    {
        FPaths::SetProjectDir(PreviousDir);
        if (!Root.empty())
        {
            FPlatformFile::DeleteDirectoryTree(FString(Root));
        }
    }
    FTempProject(const FTempProject&) = delete;
    FTempProject& operator=(const FTempProject&) = delete;

    /** Writes Bytes (UTF-8 path, binary) to RelativePath ("Content/Items/A.asset"), making its folders. */
    void Write(const std::string& RelativePath, const std::string& Bytes) const
    {
        const std::filesystem::path Path = FPlatformFile::ToNativePath(FString(Root + "/" + RelativePath));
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
