#pragma once

#include "CoreUObject/SubclassOf.h"
#include "Engine/Components/PrimitiveComponent.h"

class UAnimInstance;

/**
 * The animated mesh of a character. Headless: it has a place in the world and no geometry. Its animation
 * instance, when it has one, is made at registration from AnimClass and advances every tick.
 */
class USkeletalMeshComponent : public UPrimitiveComponent
{
    DECLARE_CLASS(USkeletalMeshComponent, UPrimitiveComponent)

public:
    explicit USkeletalMeshComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

    /** The class of the animation instance made at registration; none leaves the mesh without one. */
    TSubclassOf<UAnimInstance> AnimClass;

    /** The animation instance, or null. */
    UAnimInstance* GetAnimInstance() const { return AnimScriptInstance; }
    /** Replaces the animation instance by a new one of NewClass (none removes it); the old one is destroyed. */
    void SetAnimInstanceClass(UClass* NewClass);

    /** Advances the animation instance's montages by DeltaTime seconds. */
    void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

    static void BindReflection(TClassBinder<USkeletalMeshComponent>& Binder);

protected:
    void OnRegister() override;

private:
    void InitAnim();

    UAnimInstance* AnimScriptInstance = nullptr;
};
