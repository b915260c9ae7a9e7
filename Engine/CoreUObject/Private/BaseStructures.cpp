/*
 * Builds the reflection records of four core value types, which are plain structs with no
 * reflection code of their own. Each Get makes its record on the first call through
 * MakeBaseStructure, naming the fields in a binding lambda, and returns the same pointer from then
 * on. The deferred registration at the end calls all four, so the records get made even if no
 * other code asks for them.
 */
#include "CoreUObject/BaseStructures.h"

#include "Core/Color.h"
#include "Core/Rotator.h"
#include "Core/Vector.h"
#include "CoreUObject/Registration.h"

namespace
{
// T supplies the size, the alignment and the operations from MakeStructOps, so the record follows
// the compiled layout: FVector, with three 32-bit floats, is recorded as 12 bytes. Bind is any
// callable that takes the TStructBinder<T> by reference and adds the fields.
template <typename T, typename BindType>
UScriptStruct* MakeBaseStructure(const char* CppName, BindType Bind)
{
    // Pairs with EndTypeRegistration below. The struct is created and its fields are bound between
    // the two, so an early return added here would leave the registration open.
    ReflectionPrivate::BeginTypeRegistration();
    UScriptStruct* Struct =
        ReflectionPrivate::CreateNativeStruct("/Script/CoreUObject", CppName, static_cast<int32>(sizeof(T)),
                                              static_cast<int32>(alignof(T)), ReflectionPrivate::MakeStructOps<T>());
    TStructBinder<T> Binder(Struct);
    Bind(Binder);
    ReflectionPrivate::EndTypeRegistration();
    return Struct;
}

constexpr EPropertyFlags Editable = EPropertyFlags::EditAnywhere | EPropertyFlags::BlueprintReadWrite;
} // namespace

UScriptStruct* TBaseStructure<FVector>::Get()
{
    // A function-local static is initialised once, and other threads arriving meanwhile wait for
    // it, so repeated calls cannot make a second record. The lambda must not call this same Get,
    // since re-entering the initialisation is undefined behaviour.
    static UScriptStruct* Struct = MakeBaseStructure<FVector>("FVector",
                                                              [](TStructBinder<FVector>& B)
                                                              {
                                                                  // The reflected name is a separate string, so
                                                                  // renaming the member does not change it.
                                                                  B.Property(&FVector::X, "X", Editable);
                                                                  B.Property(&FVector::Y, "Y", Editable);
                                                                  B.Property(&FVector::Z, "Z", Editable);
                                                              });
    return Struct;
}

UScriptStruct* TBaseStructure<FVector2D>::Get()
{
    static UScriptStruct* Struct = MakeBaseStructure<FVector2D>("FVector2D",
                                                                [](TStructBinder<FVector2D>& B)
                                                                {
                                                                    B.Property(&FVector2D::X, "X", Editable);
                                                                    B.Property(&FVector2D::Y, "Y", Editable);
                                                                });
    return Struct;
}

UScriptStruct* TBaseStructure<FRotator>::Get()
{
    static UScriptStruct* Struct = MakeBaseStructure<FRotator>("FRotator",
                                                               [](TStructBinder<FRotator>& B)
                                                               {
                                                                   B.Property(&FRotator::Pitch, "Pitch", Editable);
                                                                   B.Property(&FRotator::Yaw, "Yaw", Editable);
                                                                   B.Property(&FRotator::Roll, "Roll", Editable);
                                                               });
    return Struct;
}

UScriptStruct* TBaseStructure<FColor>::Get()
{
    static UScriptStruct* Struct = MakeBaseStructure<FColor>("FColor",
                                                             [](TStructBinder<FColor>& B)
                                                             {
                                                                 B.Property(&FColor::R, "R", Editable);
                                                                 B.Property(&FColor::G, "G", Editable);
                                                                 B.Property(&FColor::B, "B", Editable);
                                                                 B.Property(&FColor::A, "A", Editable);
                                                             });
    return Struct;
}

namespace
{
// The unary plus turns the captureless lambda into a plain function pointer. The results are
// dropped because the calls are made for their effect; a record that already exists is simply
// returned again. A structure left out of this list gets its record only when something first
// calls its Get.
const ReflectionPrivate::FDeferredRegistration GDeferredBaseStructures(
    +[]
    {
        TBaseStructure<FVector>::Get();
        TBaseStructure<FVector2D>::Get();
        TBaseStructure<FRotator>::Get();
        TBaseStructure<FColor>::Get();
    },
    "/Script/CoreUObject");
}
