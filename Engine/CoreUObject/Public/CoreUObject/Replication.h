#pragma once

#include "Core/Array.h"
#include "Core/Name.h"

class FProperty;
class UClass;

/** When a replicated property is sent. */
enum class ELifetimeCondition : uint8
{
    COND_None,
    COND_InitialOnly,
    COND_OwnerOnly,
    COND_SkipOwner,
    COND_SimulatedOnly,
    COND_AutonomousOnly,
};

/** When the notify of a replicated property runs on the receiving side. */
enum class ELifetimeRepNotifyCondition : uint8
{
    /** Only when the received value differs from the local one. */
    REPNOTIFY_OnChanged,
    REPNOTIFY_Always,
};

/** One replicated property of a class, as GetLifetimeReplicatedProps registers it. */
struct FLifetimeProperty
{
    FProperty* Property = nullptr;
    ELifetimeCondition Condition = ELifetimeCondition::COND_None;
    ELifetimeRepNotifyCondition RepNotifyCondition = ELifetimeRepNotifyCondition::REPNOTIFY_OnChanged;
    bool bIsPushBased = false;

    FName GetPropertyName() const;
};

/** The parameters of a registration beyond the property. */
struct FDoRepLifetimeParams
{
    ELifetimeCondition Condition = ELifetimeCondition::COND_None;
    ELifetimeRepNotifyCondition RepNotifyCondition = ELifetimeRepNotifyCondition::REPNOTIFY_OnChanged;
    bool bIsPushBased = false;
};

/** Appends the property Name of Class; stops with a message when Class has no such replicated property. */
void RegisterReplicatedLifetimeProperty(const UClass* Class, FName PropertyName, const FDoRepLifetimeParams& Params,
                                        TArray<FLifetimeProperty>& OutLifetimeProps);

/** Registers a replicated member of the current class, with no condition and the notify on change. */
#define DOREPLIFETIME(TClass, Member)                                                                                  \
    RegisterReplicatedLifetimeProperty(TClass::StaticClass(), FName(#Member), FDoRepLifetimeParams{},                  \
                                       OutLifetimeProps);                                                              \
    static_assert(sizeof(&TClass::Member) > 0, "replicated member must exist")

#define DOREPLIFETIME_CONDITION_NOTIFY(TClass, Member, Cond, Notify)                                                   \
    RegisterReplicatedLifetimeProperty(                                                                                \
        TClass::StaticClass(), FName(#Member),                                                                         \
        FDoRepLifetimeParams{ELifetimeCondition::Cond, ELifetimeRepNotifyCondition::Notify, false}, OutLifetimeProps); \
    static_assert(sizeof(&TClass::Member) > 0, "replicated member must exist")

#define DOREPLIFETIME_WITH_PARAMS(TClass, Member, Params)                                                              \
    RegisterReplicatedLifetimeProperty(TClass::StaticClass(), FName(#Member), Params, OutLifetimeProps);               \
    static_assert(sizeof(&TClass::Member) > 0, "replicated member must exist")
