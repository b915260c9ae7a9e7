#pragma once

#include "Core/Array.h"
#include "CoreUObject/ClassMacros.h"

class UMaterialInstanceDynamic;
class UMaterialInterface;
class UPrimitiveComponent;
template <typename T>
class TStructBinder;

/** One component that the occluder-fading component keeps faded: its fade instances and its base materials. */
struct FFadeObjStruct
{
    DECLARE_STRUCT(FFadeObjStruct)

    /** The faded component. */
    UPrimitiveComponent* primitiveComp = nullptr;
    /** What each material slot held before fading, by slot index; put back when the fade ends. */
    TArray<UMaterialInterface*> baseMatInterface;
    /** The fade instance put into each material slot, by slot index. */
    TArray<UMaterialInstanceDynamic*> fadeMID;
    /** The current value of the instances' "Fade" parameter. */
    float fadeCurrent = 0.0f;
    /** True while the component is to stay faded; false once it is to fade back. */
    bool bToHide = true;

    static void BindReflection(TStructBinder<FFadeObjStruct>& Binder);
};
