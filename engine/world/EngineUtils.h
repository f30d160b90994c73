#pragma once

#include "world/Actor.h"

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
