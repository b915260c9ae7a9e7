/*
 * Exposes the payload of a gameplay event to reflection: its tag, instigator, target, two optional
 * objects, effect context, tags for both sides, a magnitude and target data. The fields share the
 * same flags, editable anywhere and readable and writable from Blueprint, so scripts can fill in a
 * payload as well as read one. A field added to the struct needs its own line here to be
 * reflected.
 */
#include "GameplayAbilities/GameplayEventData.h"

#include "Engine/GameFramework/Actor.h"

void FGameplayEventData::BindReflection(TStructBinder<FGameplayEventData>& B)
{
    VM_STRUCT_PROPERTY(B, EventTag, EPropertyFlags::EditAnywhere | EPropertyFlags::BlueprintReadWrite);
    VM_STRUCT_PROPERTY(B, Instigator, EPropertyFlags::EditAnywhere | EPropertyFlags::BlueprintReadWrite);
    VM_STRUCT_PROPERTY(B, Target, EPropertyFlags::EditAnywhere | EPropertyFlags::BlueprintReadWrite);
    VM_STRUCT_PROPERTY(B, OptionalObject, EPropertyFlags::EditAnywhere | EPropertyFlags::BlueprintReadWrite);
    VM_STRUCT_PROPERTY(B, OptionalObject2, EPropertyFlags::EditAnywhere | EPropertyFlags::BlueprintReadWrite);
    VM_STRUCT_PROPERTY(B, ContextHandle, EPropertyFlags::EditAnywhere | EPropertyFlags::BlueprintReadWrite);
    VM_STRUCT_PROPERTY(B, InstigatorTags, EPropertyFlags::EditAnywhere | EPropertyFlags::BlueprintReadWrite);
    VM_STRUCT_PROPERTY(B, TargetTags, EPropertyFlags::EditAnywhere | EPropertyFlags::BlueprintReadWrite);
    VM_STRUCT_PROPERTY(B, EventMagnitude, EPropertyFlags::EditAnywhere | EPropertyFlags::BlueprintReadWrite);
    VM_STRUCT_PROPERTY(B, TargetData, EPropertyFlags::EditAnywhere | EPropertyFlags::BlueprintReadWrite);
}

IMPLEMENT_STRUCT(FGameplayEventData, "/Script/GameplayAbilities")
