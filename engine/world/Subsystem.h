#pragma once

#include "object/Class.h"

#include <vector>

class FSubsystemCollectionBase;

// A service that lives exactly as long as its outer (a world or a game instance): one instance of every
// registered native subclass is made when the outer's collection starts and destroyed when it ends.
class USubsystem : public UObject
{
    DECLARE_UCLASS_FLAGS(USubsystem, UObject, "/Script/Engine", CLASS_Abstract)

public:
    // Asked of the class default object before an instance is made for Outer.
    virtual bool ShouldCreateSubsystem(UObject* Outer) const { return Outer != nullptr; }
    virtual void Initialize(FSubsystemCollectionBase& /*Collection*/) {}
    virtual void Deinitialize() {}
};

// The subsystems of one outer, in the order they were made.
class FSubsystemCollectionBase
{
public:
    explicit FSubsystemCollectionBase(UClass* InBaseType = nullptr) : BaseType(InBaseType) {}
    FSubsystemCollectionBase(const FSubsystemCollectionBase&) = delete;
    FSubsystemCollectionBase& operator=(const FSubsystemCollectionBase&) = delete;

    // Called from a subsystem's Initialize: makes sure another subsystem is initialized first.
    USubsystem* InitializeDependency(UClass* SubsystemClass);
    template <typename T> T* InitializeDependency()
    {
        return Cast<T>(InitializeDependency(T::StaticClass()));
    }

    // Owner internals. Initialize makes every registered native class below the base type (in
    // registration order) that agrees to be made; Deinitialize ends them in reverse order.
    void SetBaseType(UClass* InBaseType) { BaseType = InBaseType; }
    void Initialize(UObject* InOuter);
    void Deinitialize();
    bool IsInitialized() const { return bInitialized; }
    // The subsystem of Class (or below it). A class that registered after the collection started gets its
    // instance on first request, so there is never more than one per outer.
    USubsystem* GetSubsystem(UClass* Class);
    std::vector<USubsystem*> GetSubsystemArray(UClass* Class) const;

private:
    USubsystem* Find(UClass* Class) const;
    USubsystem* AddAndInitialize(UClass* Class);

    UClass* BaseType = nullptr;
    FWeakObjectPtr Outer;
    std::vector<TObjectPtr<USubsystem>> Subsystems;
    std::vector<UClass*> Initializing;
    bool bInitialized = false;
};
