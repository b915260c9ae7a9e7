/*
 * Creates, starts and shuts down statically linked modules by name. Registration stores an
 * initializer, LoadModule runs it on the first request and returns the same module afterwards, and
 * UnloadAllModules works back through the load order. A module must be registered before it is
 * loaded, because an unknown name gives null.
 */
#include "Core/ModuleManager.h"

#include "Core/Fatal.h"

FModuleManager& FModuleManager::Get()
{
    // Built on first use, so static initializers in other source files can already register
    // modules.
    static FModuleManager Manager;
    return Manager;
}

void FModuleManager::RegisterStaticallyLinkedModule(const FName& ModuleName, FInitializer Initializer)
{
    checkf(!Initializers.Contains(ModuleName), "module '%s' is registered twice; give each module one registrant",
           *ModuleName.ToString());
    Initializers.Add(ModuleName, std::move(Initializer));
}

IModuleInterface* FModuleManager::LoadModule(const FName& ModuleName)
{
    if (IModuleInterface* Existing = GetModule(ModuleName))
    {
        return Existing;
    }
    const FInitializer* Initializer = Initializers.Find(ModuleName);
    if (!Initializer)
    {
        return nullptr;
    }
    std::shared_ptr<IModuleInterface> Module = (*Initializer)();
    IModuleInterface* Raw = Module.get();
    // Recorded before StartupModule runs, so a startup that asks for this module again gets this
    // instance, not a second one. Modules loaded from inside that startup come later in LoadOrder
    // and are unloaded earlier.
    Loaded.Add(ModuleName, std::move(Module));
    LoadOrder.Add(ModuleName);
    Raw->StartupModule();
    Raw->PostLoadCallback();
    return Raw;
}

IModuleInterface* FModuleManager::GetModule(const FName& ModuleName) const
{
    const std::shared_ptr<IModuleInterface>* Found = Loaded.Find(ModuleName);
    return Found ? Found->get() : nullptr;
}

void FModuleManager::LoadAllStaticallyLinkedModules()
{
    for (const auto& Pair : Initializers)
    {
        // A module that another one's startup has already loaded is just looked up, not started
        // again.
        LoadModule(Pair.Key);
    }
}

void FModuleManager::UnloadAllModules()
{
    // Tests the list afresh on each pass, so a module loaded during a shutdown is unloaded too.
    while (!LoadOrder.IsEmpty())
    {
        const FName ModuleName = LoadOrder.Pop();
        if (IModuleInterface* Module = GetModule(ModuleName))
        {
            Module->PreUnloadCallback();
            Module->ShutdownModule();
        }
        // Removal comes last, so GetModule still finds the module during its own callbacks.
        Loaded.Remove(ModuleName);
    }
}
