/*
 * Builds folder paths that end in a slash. A folder set by code wins over the VM_PROJECT_DIR
 * environment variable, which wins over "./"; the saved folder follows the project folder until it
 * is set itself.
 */
#include "Core/Paths.h"

#include <cstdlib>

namespace
{
// An empty path stays empty, so setting an empty folder removes the override.
FString WithSlash(const FString& Dir)
{
    return Dir.IsEmpty() || Dir.EndsWith("/") ? Dir : Dir + "/";
}

FString& ProjectDirOverride()
{
    static FString Dir;
    return Dir;
}

FString& SavedDirOverride()
{
    static FString Dir;
    return Dir;
}
} // namespace

FString FPaths::ProjectDir()
{
    if (!ProjectDirOverride().IsEmpty())
    {
        return ProjectDirOverride();
    }
    if (const char* FromEnvironment = std::getenv("VM_PROJECT_DIR"))
    {
        return WithSlash(FromEnvironment);
    }
    return "./";
}

FString FPaths::ProjectSavedDir()
{
    return SavedDirOverride().IsEmpty() ? ProjectDir() + "Saved/" : SavedDirOverride();
}

void FPaths::SetProjectDir(const FString& Dir)
{
    ProjectDirOverride() = WithSlash(Dir);
}

void FPaths::SetProjectSavedDir(const FString& Dir)
{
    SavedDirOverride() = WithSlash(Dir);
}

FString FPaths::Combine(const FString& A, const FString& B)
{
    if (A.IsEmpty())
    {
        return B;
    }
    return WithSlash(A) + (B.StartsWith("/") ? B.Mid(1) : B);
}
