#pragma once

#include "Engine/DataAsset.h"

/** The data asset that maps input actions to the native input tags. */
class URPGInputConfig : public UDataAsset
{
    DECLARE_CLASS(URPGInputConfig, UDataAsset)

public:
    explicit URPGInputConfig(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
