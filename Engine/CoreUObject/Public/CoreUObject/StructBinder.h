#pragma once

#include "CoreUObject/PropertyFactory.h"

/** The list of a structure's reflected members, written once in its BindReflection with member pointers. */
template <typename T>
class TStructBinder
{
public:
    explicit TStructBinder(UScriptStruct* InStruct)
        : Struct(InStruct)
    {
    }

    template <typename MemberType, typename OwnerType>
    FProperty& Property(MemberType OwnerType::*Member, const char* Name, EPropertyFlags Flags = EPropertyFlags::None)
    {
        static_assert(std::is_base_of_v<OwnerType, T>, "bind members of the structure itself or its bases");
        const int32 Offset = ReflectionPrivate::OffsetOfMember<T, MemberType>(static_cast<MemberType T::*>(Member));
        return Struct->AddProperty(ReflectionPrivate::MakeProperty<MemberType>(FName(Name), Offset, Flags));
    }

private:
    UScriptStruct* Struct;
};

/** Binds a structure member under its own name. */
#define VM_STRUCT_PROPERTY(Binder, Member, Flags) (Binder).Property(&ThisStruct::Member, #Member, Flags)
