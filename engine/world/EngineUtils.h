#pragma once

#include "world/Actor.h"

#include <unordered_map>

// Walks the live actors of class T (or below) in spawn order, as they were when the walk began; actors
// destroyed during the walk are skipped.
template <typename T> class TActorIterator
{
public:
    explicit TActorIterator(const UWorld* World, UClass* Class = T::StaticClass())
    {
        if (World)
        {
            for (AActor* Actor : World->GetActors())
            {
                if (Actor->IsA(Class))
                {
                    Actors.push_back(static_cast<T*>(Actor));
                }
            }
        }
        SkipDead();
    }
    explicit operator bool() const { return Index < Actors.size(); }
    T* operator*() const { return Actors[Index].Get(); }
    T* operator->() const { return Actors[Index].Get(); }
    TActorIterator& operator++()
    {
        ++Index;
        SkipDead();
        return *this;
    }

private:
    void SkipDead()
    {
        while (Index < Actors.size() && !Actors[Index].IsValid())
        {
            ++Index;
        }
    }
    std::vector<TWeakObjectPtr<T>> Actors;
    size_t Index = 0;
};

// The live actor Actor points to; when there is none, a new one of class T spawned in World with a
// generated name. Null without a world or when the spawn fails.
template <typename T> T* FindOrSpawnActor(UWorld* World, TWeakObjectPtr<T>& Actor)
{
    if (!Actor.IsValid() && World)
    {
        Actor = World->template SpawnActor<T>();
    }
    return Actor.Get();
}

// Spawns an actor of Class in World's current level named NamePrefix followed by SystemName. When an
// object of the level already holds that name (the world refuses a taken name), the first free variant
// ("..._1") is used, with a warning and a notification in the message log LogName. Null without a world
// or when the spawn fails.
AActor* SpawnActorNamedAfter(UWorld* World, UClass* Class, const FString& NamePrefix, FName SystemName,
                             FName LogName);

// The live actor registered under SystemName in Actors; when there is none, one of class T spawned by
// SpawnActorNamedAfter and registered in place of a dead entry. A failed spawn registers nothing, so the
// next call tries again.
template <typename T>
T* FindOrSpawnActorNamedAfter(UWorld* World, std::unordered_map<FName, TWeakObjectPtr<T>>& Actors,
                              const FString& NamePrefix, FName SystemName, FName LogName)
{
    auto It = Actors.find(SystemName);
    if (It != Actors.end() && It->second.IsValid())
    {
        return It->second.Get();
    }
    T* Actor = Cast<T>(SpawnActorNamedAfter(World, T::StaticClass(), NamePrefix, SystemName, LogName));
    if (IsValid(Actor))
    {
        Actors[SystemName] = Actor;
    }
    return Actor;
}
