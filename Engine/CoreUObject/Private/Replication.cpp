/*
 * Turns a property name into an entry of a class's replicated lifetime list, stopping with a
 * message when the property is not reflected or not flagged for the network.
 */
#include "CoreUObject/Replication.h"

#include "CoreUObject/Class.h"

FName FLifetimeProperty::GetPropertyName() const
{
    return Property ? Property->GetFName() : FName();
}

void RegisterReplicatedLifetimeProperty(const UClass* Class, FName PropertyName, const FDoRepLifetimeParams& Params,
                                        TArray<FLifetimeProperty>& OutLifetimeProps)
{
    FProperty* Property = Class->FindPropertyByName(PropertyName);
    checkf(Property != nullptr, "%s replicates %s, which it does not reflect; bind it in BindReflection",
           *Class->GetName(), *PropertyName.ToString());
    checkf(Property->HasAnyPropertyFlags(EPropertyFlags::Net), "%s replicates %s, which is not flagged Replicated",
           *Class->GetName(), *PropertyName.ToString());
    // No earlier entry is looked for, so registering the same name twice adds two entries.
    OutLifetimeProps.Add(FLifetimeProperty{Property, Params.Condition, Params.RepNotifyCondition, Params.bIsPushBased});
}
