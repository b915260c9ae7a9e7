#pragma once

#include "Core/UnrealString.h"

/** Where the project's files live on disk. Paths end with a slash. */
class FPaths
{
public:
    /** The project's root folder (holding Config/ and Content/). */
    static FString ProjectDir();
    static FString ProjectConfigDir() { return ProjectDir() + "Config/"; }
    static FString ProjectContentDir() { return ProjectDir() + "Content/"; }
    /** Where the game writes saves and logs; created on demand by whoever writes there. */
    static FString ProjectSavedDir();

    /** Overrides the project folder (the launcher's -ProjectDir=, or a test's temporary folder). */
    static void SetProjectDir(const FString& Dir);
    /** Overrides the saved folder, so that a test writes its saves in a folder of its own. */
    static void SetProjectSavedDir(const FString& Dir);

    static FString Combine(const FString& A, const FString& B);
};
