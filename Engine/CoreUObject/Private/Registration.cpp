#include "CoreUObject/Registration.h"

#include "CoreUObject/UObjectGlobals.h"

#include "CoreUObject/DynamicMulticastDelegate.h"
#include "MetaClassFixups.h"

#include <vector>

namespace
{
struct FPendingMetaClass
{
    UObject* Object;
    UClass* (*MetaClass)();
};

struct FRegistrationState
{
    int32 Depth = 0;
    bool bResolving = false;
    std::vector<FPendingMetaClass> PendingMetaClasses;
    std::vector<const ReflectionPrivate::FDeferredRegistration*> DeferredRegistrations;
    std::vector<const ReflectionPrivate::FDeferredSignatureRegistration*> DeferredSignatures;
};

FRegistrationState& State()
{
    static FRegistrationState Instance;
    return Instance;
}

void ResolveMetaClasses()
{
    FRegistrationState& S = State();
    if (S.Depth != 0 || S.bResolving)
    {
        return;
    }
    S.bResolving = true;
    while (!S.PendingMetaClasses.empty())
    {
        const FPendingMetaClass Pending = S.PendingMetaClasses.back();
        S.PendingMetaClasses.pop_back();
        UClass* MetaClass = Pending.MetaClass();
        ReflectionPrivate::SetObjectClass(Pending.Object, MetaClass);
    }
    S.bResolving = false;
}

FString StripPrefix(const char* CppName)
{
    return FString(CppName).Mid(1);
}

UPackage* CompiledInPackage(const char* PackageName)
{
    return FindOrCreatePackage(PackageName, EPackageFlags::CompiledIn);
}
} // namespace

namespace ReflectionPrivate
{
void SetObjectClass(UObject* Object, UClass* Class)
{
    Object->ClassPrivate = Class;
}

void QueueMetaClass(UObject* Object, UClass* (*MetaClass)())
{
    State().PendingMetaClasses.push_back({Object, MetaClass});
}

void BeginTypeRegistration()
{
    ++State().Depth;
}

void EndTypeRegistration()
{
    --State().Depth;
    ResolveMetaClasses();
}

FDeferredRegistration::FDeferredRegistration(void (*InRegister)(), const char* InPackageName)
    : RegisterFunction(InRegister)
    , PackageName(InPackageName)
{
    State().DeferredRegistrations.push_back(this);
}

FDeferredSignatureRegistration::FDeferredSignatureRegistration(UFunction* (*InGetter)(), const char* InPackageName)
    : Getter(InGetter)
    , PackageName(InPackageName)
{
    State().DeferredSignatures.push_back(this);
}

UClass* CreateNativeClass(const char* PackageName, const char* CppName, UClass* Super, EClassFlags Flags, int32 Size,
                          int32 Alignment, UClass::FClassConstructor Constructor)
{
    UPackage* Package = CompiledInPackage(PackageName);
    UClass* Class = NewReflectionObject<UClass>(Package, FName(StripPrefix(CppName)), &UClass::StaticClass);
    Class->SetSuperStruct(Super);
    Class->SetCppName(CppName);
    Class->AddClassFlags(Flags);
    if (Super)
    {
        Class->SetConfigName(Super->GetConfigName());
        Class->SetClassWithin(Super->GetClassWithin());
        if (Super->HasAnyClassFlags(EClassFlags::Interface) && !EnumHasAnyFlags(Flags, EClassFlags::Interface))
        {
            checkf(false, "%s derives from an interface's U-class; derive from UObject and list the I-side", CppName);
        }
    }
    Class->SetLayout(Size, Alignment);
    Class->SetClassConstructor(Constructor);
    Package->AccumulateDeclaration(CppName);
    return Class;
}

UScriptStruct* CreateNativeStruct(const char* PackageName, const char* CppName, int32 Size, int32 Alignment,
                                  const FStructOps& Ops)
{
    UPackage* Package = CompiledInPackage(PackageName);
    UScriptStruct* Struct =
        NewReflectionObject<UScriptStruct>(Package, FName(StripPrefix(CppName)), &UScriptStruct::StaticClass);
    Struct->SetCppName(CppName);
    Struct->SetLayout(Size, Alignment);
    Struct->SetOps(Ops);
    Package->AccumulateDeclaration(CppName);
    return Struct;
}

UEnum* CreateNativeEnum(const char* PackageName, const char* CppName,
                        std::initializer_list<std::pair<const char*, int64>> Enumerators)
{
    BeginTypeRegistration();
    UPackage* Package = CompiledInPackage(PackageName);
    UEnum* Enum = NewReflectionObject<UEnum>(Package, FName(CppName), &UEnum::StaticClass);
    for (const auto& [Name, Value] : Enumerators)
    {
        // Enumerators are given short ("Calm") or already qualified ("EMood::Calm"); each is kept qualified once.
        const FString Qualifier = FString(CppName) + "::";
        const FString Given(Name);
        Enum->AddEnumerator(FName(Given.StartsWith(Qualifier, ESearchCase::CaseSensitive) ? Given : Qualifier + Given),
                            Value);
    }
    Package->AccumulateDeclaration(CppName);
    EndTypeRegistration();
    return Enum;
}

UFunction* CreateDelegateSignatureRecord(const char* PackageName, const char* CppName, const std::type_info& Signature,
                                         const std::vector<const char*>& ParamNames)
{
    BeginTypeRegistration();
    UPackage* Package = CompiledInPackage(PackageName);
    UFunction* Function = NewReflectionObject<UFunction>(Package, FName(StripPrefix(CppName) + "__DelegateSignature"),
                                                         &UFunction::StaticClass);
    Function->SetFunctionFlags(EFunctionFlags::MulticastDelegate | EFunctionFlags::Public | EFunctionFlags::Delegate);
    Function->SetSignature(Signature);
    TArray<FName> Names;
    for (const char* Name : ParamNames)
    {
        Names.Add(FName(Name));
    }
    Function->SetParamNames(Names);
    Package->AddDelegateSignature(Function);
    Package->AccumulateDeclaration(CppName);
    EndTypeRegistration();
    return Function;
}

UFunction* NewFunctionRecord(UClass* Owner, FName Name, EFunctionFlags Flags,
                             std::initializer_list<const char*> ParamNames)
{
    UFunction* Function = NewReflectionObject<UFunction>(Owner, Name, &UFunction::StaticClass);
    Function->SetFunctionFlags(Flags);
    TArray<FName> Names;
    for (const char* ParamName : ParamNames)
    {
        Names.Add(FName(ParamName));
    }
    Function->SetParamNames(Names);
    Owner->AddFunction(Function);
    return Function;
}
} // namespace ReflectionPrivate

void ProcessNewlyLoadedUObjects()
{
    FRegistrationState& S = State();
    // Registrations may add more (a class whose getter touches another translation unit's types), so walk by index.
    for (std::size_t Index = 0; Index < S.DeferredSignatures.size(); ++Index)
    {
        CompiledInPackage(S.DeferredSignatures[Index]->GetPackageName());
        S.DeferredSignatures[Index]->Register();
    }
    for (std::size_t Index = 0; Index < S.DeferredRegistrations.size(); ++Index)
    {
        CompiledInPackage(S.DeferredRegistrations[Index]->GetPackageName());
        S.DeferredRegistrations[Index]->Register();
    }
    // As the engine does at registration: every native class with a constructor gets its default object now,
    // so a constructor's first run happens at start-up, before any instance exists.
    for (UObject* Object : GetObjectsOfClass(UClass::StaticClass(), true))
    {
        UClass* Class = static_cast<UClass*>(Object);
        if (Class->HasAnyClassFlags(EClassFlags::Native) && Class->GetClassConstructor())
        {
            Class->GetDefaultObject();
        }
    }
}
