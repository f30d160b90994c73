/*
 * Makes, finds and ends the subsystems of one outer object, and links world and game-instance
 * subsystems back to that outer. Initialize offers each registered class to AddAndInitialize,
 * which calls the new subsystem's own Initialize with the collection, so that one subsystem can
 * ask for another while it starts. Requests go through Find first, so a subsystem that exists is
 * returned and not made again.
 */
#include "world/Subsystem.h"

#include "world/GameInstance.h"
#include "world/World.h"
#include "world/WorldSubsystem.h"

#include <algorithm>

void FSubsystemCollectionBase::Initialize(UObject* InOuter)
{
    if (bInitialized || !InOuter || !BaseType)
    {
        return;
    }
    Outer = InOuter;
    // Set before the loop, because InitializeDependency answers null while it is false and
    // subsystems call it from their Initialize.
    bInitialized = true;
    for (UClass* Class : UClass::GetDerivedClasses(BaseType))
    {
        // The class may already have been made as a dependency of an earlier one.
        if (!Find(Class))
        {
            AddAndInitialize(Class);
        }
    }
}

void FSubsystemCollectionBase::Deinitialize()
{
    if (!bInitialized)
    {
        return;
    }
    // Cleared first, so a request made from a subsystem's Deinitialize gets null and cannot create
    // a new one.
    bInitialized = false;
    // Later subsystems may depend on earlier ones, so they end first.
    std::vector<TObjectPtr<USubsystem>> Ending;
    Ending.swap(Subsystems);
    for (auto It = Ending.rbegin(); It != Ending.rend(); ++It)
    {
        (*It)->Deinitialize();
        (*It)->MarkAsGarbage();
    }
    Outer.Reset();
}

USubsystem* FSubsystemCollectionBase::InitializeDependency(UClass* SubsystemClass)
{
    if (!bInitialized || !SubsystemClass)
    {
        return nullptr;
    }
    if (USubsystem* Existing = Find(SubsystemClass))
    {
        return Existing;
    }
    return AddAndInitialize(SubsystemClass);
}

USubsystem* FSubsystemCollectionBase::GetSubsystem(UClass* Class)
{
    if (!bInitialized || !Class)
    {
        return nullptr;
    }
    if (USubsystem* Existing = Find(Class))
    {
        return Existing;
    }
    return AddAndInitialize(Class);
}

std::vector<USubsystem*> FSubsystemCollectionBase::GetSubsystemArray(UClass* Class) const
{
    std::vector<USubsystem*> Result;
    for (const TObjectPtr<USubsystem>& Subsystem : Subsystems)
    {
        if (Subsystem->IsA(Class))
        {
            Result.push_back(Subsystem.Get());
        }
    }
    return Result;
}

USubsystem* FSubsystemCollectionBase::Find(UClass* Class) const
{
    // The exact class wins over a subclass, whatever the order in which they were made.
    for (const TObjectPtr<USubsystem>& Subsystem : Subsystems)
    {
        if (Subsystem->GetClass() == Class)
        {
            return Subsystem.Get();
        }
    }
    // Without an exact match the first instance of a subclass is taken, so a request for a base
    // class can be met by a derived one.
    for (const TObjectPtr<USubsystem>& Subsystem : Subsystems)
    {
        if (Subsystem->IsA(Class))
        {
            return Subsystem.Get();
        }
    }
    return nullptr;
}

USubsystem* FSubsystemCollectionBase::AddAndInitialize(UClass* Class)
{
    UObject* Owner = Outer.Get();
    // Only native classes below the base type are made, each once; a dependency cycle stops here.
    if (!Owner || !Class->IsChildOf(BaseType) || !Class->IsNative() || !Class->CanCreateInstance() ||
        std::find(Initializing.begin(), Initializing.end(), Class) != Initializing.end())
    {
        return nullptr;
    }
    const USubsystem* Default = Cast<USubsystem>(Class->GetDefaultObject());
    if (!Default || !Default->ShouldCreateSubsystem(Owner))
    {
        return nullptr;
    }
    USubsystem* Subsystem = NewObject<USubsystem>(Owner, Class);
    if (!Subsystem)
    {
        return nullptr;
    }
    // Listed before its Initialize runs: if A asks for B and B asks for A, Find gives B the A that
    // is still initializing, and no second A is made.
    Subsystems.push_back(Subsystem);
    Initializing.push_back(Class);
    Subsystem->Initialize(*this);
    // Nested calls finish before this point, so the last entry is this call's own class.
    Initializing.pop_back();
    return Subsystem;
}

// ---------------------------------------------------------------------------------------------------------

bool UWorldSubsystem::ShouldCreateSubsystem(UObject* Outer) const
{
    const UWorld* World = Cast<UWorld>(Outer);
    return World && DoesSupportWorldType(World->WorldType);
}

bool UWorldSubsystem::DoesSupportWorldType(EWorldType::Type WorldType) const
{
    // Not the same set as UWorld::IsGameWorld: Editor passes here, while GamePreview and GameRPC
    // do not.
    return WorldType == EWorldType::Game || WorldType == EWorldType::Editor || WorldType == EWorldType::PIE;
}

UWorld* UWorldSubsystem::GetWorld() const
{
    return Cast<UWorld>(GetOuter());
}

UGameInstance* UGameInstanceSubsystem::GetGameInstance() const
{
    return Cast<UGameInstance>(GetOuter());
}

UWorld* UGameInstanceSubsystem::GetWorld() const
{
    const UGameInstance* GameInstance = GetGameInstance();
    // The outer here is the game instance, so the world is the one it currently holds, which may
    // be none.
    return GameInstance ? GameInstance->GetWorld() : nullptr;
}
