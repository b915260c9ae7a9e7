#pragma once

#include "CoreUObject/SubclassOf.h"
#include "Engine/GameFramework/Actor.h"
#include "Items/RPGItem.h"

/** A weapon: an item of type "Weapon"; it grants its ability at its own AbilityLevel. */
class URPGWeaponItem : public URPGItem
{
    DECLARE_CLASS(URPGWeaponItem, URPGItem)

public:
    explicit URPGWeaponItem(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    /** The actor class of the weapon; read by content only. */
    TSubclassOf<AActor> WeaponActor;

    static void BindReflection(TClassBinder<URPGWeaponItem>& Binder);
};
