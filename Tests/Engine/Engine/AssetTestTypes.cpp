/*
 * Registers the content types used by the asset tests and binds their fields by name. The flag
 * given to each field tells whether content may edit it, may edit it only on defaults, or may
 * merely see or read it.
 */
#include "AssetTestTypes.h"

#include "CoreUObject/Registration.h"

IMPLEMENT_CONTENT_CLASS(UTestRecipeAsset, "/Game/Tests")
IMPLEMENT_CONTENT_CLASS(UTestNoteAsset, "/Game/Tests")
IMPLEMENT_CONTENT_CLASS(UTestCountingAssetManager, "/Game/Tests")
IMPLEMENT_STRUCT(FTestRecipeStep, "/Game/Tests")

void FTestRecipeStep::BindReflection(TStructBinder<FTestRecipeStep>& B)
{
    VM_STRUCT_PROPERTY(B, Action, EPropertyFlags::EditAnywhere);
    VM_STRUCT_PROPERTY(B, Minutes, EPropertyFlags::EditAnywhere);
    VM_STRUCT_PROPERTY(B, Channel, EPropertyFlags::EditAnywhere);
    VM_STRUCT_PROPERTY(B, Note, EPropertyFlags::EditAnywhere);
    VM_STRUCT_PROPERTY(B, Where, EPropertyFlags::EditAnywhere);
}

void UTestRecipeAsset::BindReflection(TClassBinder<UTestRecipeAsset>& B)
{
    VM_PROPERTY(B, Servings, EPropertyFlags::EditAnywhere);
    VM_PROPERTY(B, Weight, EPropertyFlags::EditAnywhere);
    VM_PROPERTY(B, bVegetarian, EPropertyFlags::EditAnywhere);
    VM_PROPERTY(B, Category, EPropertyFlags::EditAnywhere);
    VM_PROPERTY(B, Note, EPropertyFlags::EditDefaultsOnly);
    VM_PROPERTY(B, Title, EPropertyFlags::EditAnywhere);
    VM_PROPERTY(B, TableClass, EPropertyFlags::EditAnywhere);
    VM_PROPERTY(B, Steps, EPropertyFlags::EditAnywhere);
    VM_PROPERTY(B, Remark, EPropertyFlags::EditAnywhere);
    // This field and the next carry no edit flag, unlike those above, which gives tests fields
    // that content must not set.
    VM_PROPERTY(B, Calories, EPropertyFlags::VisibleAnywhere);
    VM_PROPERTY(B, CacheKey, EPropertyFlags::BlueprintReadOnlyAccess);
}

void UTestCountingAssetManager::StartInitialLoading()
{
    // Counts the call and then passes it on; without the Super call the base class's initial
    // loading would not run.
    ++StartCalls;
    Super::StartInitialLoading();
}
