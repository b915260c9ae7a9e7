#pragma once

#include "GameplayAbilities/AbilityTask.h"

#include <string>
#include <vector>

/**
 * A native ability task that records "Activate" and "OnDestroy(<owner finished>)" into Log, with whether it may
 * broadcast at that moment; with bEndOnActivate it ends itself inside Activate.
 */
class UTestRecordingTask : public UAbilityTask
{
    DECLARE_CLASS(UTestRecordingTask, UAbilityTask)

public:
    explicit UTestRecordingTask(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    static std::vector<std::string> Log;

    bool bEndOnActivate = false;

protected:
    void Activate() override;
    void OnDestroy(bool bInOwnerFinished) override;
};
