/*
 * Holds the process-wide project name, which reads "UE4Game" until SetProjectName replaces it.
 */
#include "Core/App.h"

namespace
{
FString& ProjectName()
{
    static FString Name("UE4Game");
    return Name;
}
} // namespace

const FString& FApp::GetProjectName()
{
    return ProjectName();
}

void FApp::SetProjectName(const FString& Name)
{
    ProjectName() = Name;
}
