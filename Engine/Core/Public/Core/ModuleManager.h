#pragma once

#include "Core/App.h"
#include "Core/Map.h"
#include "Core/Name.h"

#include <functional>
#include <memory>

/** A module's entry points, called by the module manager. */
class IModuleInterface
{
public:
    virtual ~IModuleInterface() = default;

    virtual void StartupModule() {}
    virtual void PreUnloadCallback() {}
    virtual void PostLoadCallback() {}
    virtual void ShutdownModule() {}
    virtual bool SupportsDynamicReloading() { return true; }
    virtual bool SupportsAutomaticShutdown() { return true; }
    virtual bool IsGameModule() const { return false; }
};

/** The module implementation of a game that needs no start-up logic of its own. */
class FDefaultGameModuleImpl : public IModuleInterface
{
public:
    bool IsGameModule() const override { return true; }
};

/** Owns the loaded modules. Statically linked modules register an initializer at static initialisation. */
class FModuleManager
{
public:
    using FInitializer = std::function<std::unique_ptr<IModuleInterface>()>;

    static FModuleManager& Get();

    void RegisterStaticallyLinkedModule(const FName& ModuleName, FInitializer Initializer);
    bool IsStaticallyLinked(const FName& ModuleName) const { return Initializers.Contains(ModuleName); }

    /** Creates and starts the module on first call; null when no module of that name is registered. */
    IModuleInterface* LoadModule(const FName& ModuleName);
    IModuleInterface* GetModule(const FName& ModuleName) const;
    bool IsModuleLoaded(const FName& ModuleName) const { return GetModule(ModuleName) != nullptr; }

    /** Loads every statically linked module, in registration order. */
    void LoadAllStaticallyLinkedModules();
    /** Shuts down the loaded modules in reverse load order. */
    void UnloadAllModules();

private:
    TMap<FName, FInitializer> Initializers;
    TArray<FName> LoadOrder;
    TMap<FName, std::shared_ptr<IModuleInterface>> Loaded;
};

/** Registers a statically linked module at static initialisation. */
template <typename ModuleType>
class FStaticallyLinkedModuleRegistrant
{
public:
    explicit FStaticallyLinkedModuleRegistrant(const char* ModuleName)
    {
        FModuleManager::Get().RegisterStaticallyLinkedModule(
            FName(ModuleName), [] { return std::unique_ptr<IModuleInterface>(new ModuleType()); });
    }
};

/** Registers a game's primary module and gives the engine the game's name, both before the engine starts. */
#define IMPLEMENT_PRIMARY_GAME_MODULE(ModuleImplClass, ModuleName, GameName)                                           \
    namespace                                                                                                          \
    {                                                                                                                  \
    struct FPrimaryGameModule_##ModuleName                                                                             \
    {                                                                                                                  \
        FPrimaryGameModule_##ModuleName() { FApp::SetProjectName(GameName); }                                          \
    };                                                                                                                 \
    const FPrimaryGameModule_##ModuleName GPrimaryGameModule_##ModuleName;                                             \
    const FStaticallyLinkedModuleRegistrant<ModuleImplClass> GModuleRegistrant_##ModuleName(#ModuleName);              \
    }
