#include "world/GameplayStatics.h"

#include "world/GameInstance.h"
#include "world/WorldSettings.h"

namespace
{
UWorld* WorldOf(const UObject* WorldContextObject)
{
    return WorldContextObject ? WorldContextObject->GetWorld() : nullptr;
}
} // namespace

void UGameplayStatics::SetGlobalTimeDilation(const UObject* WorldContextObject, float TimeDilation)
{
    if (UWorld* World = WorldOf(WorldContextObject))
    {
        if (AWorldSettings* Settings = World->GetWorldSettings())
        {
            Settings->SetTimeDilation(TimeDilation);
        }
    }
}

float UGameplayStatics::GetGlobalTimeDilation(const UObject* WorldContextObject)
{
    const UWorld* World = WorldOf(WorldContextObject);
    const AWorldSettings* Settings = World ? World->GetWorldSettings() : nullptr;
    return Settings ? Settings->TimeDilation : 1.f;
}

bool UGameplayStatics::SetGamePaused(const UObject* WorldContextObject, bool bPaused)
{
    UWorld* World = WorldOf(WorldContextObject);
    if (!World)
    {
        return false;
    }
    World->SetGamePaused(bPaused);
    return true;
}

bool UGameplayStatics::IsGamePaused(const UObject* WorldContextObject)
{
    const UWorld* World = WorldOf(WorldContextObject);
    return World && World->IsPaused();
}

UGameInstance* UGameplayStatics::GetGameInstance(const UObject* WorldContextObject)
{
    const UWorld* World = WorldOf(WorldContextObject);
    return World ? World->GetGameInstance() : nullptr;
}

void UGameplayStatics::GetAllActorsOfClass(const UObject* WorldContextObject, TSubclassOf<AActor> ActorClass,
                                           std::vector<AActor*>& OutActors)
{
    OutActors.clear();
    const UWorld* World = WorldOf(WorldContextObject);
    if (!World || !ActorClass)
    {
        return;
    }
    for (AActor* Actor : World->GetActors())
    {
        if (Actor->IsA(ActorClass))
        {
            OutActors.push_back(Actor);
        }
    }
}

AActor* UGameplayStatics::GetActorOfClass(const UObject* WorldContextObject, TSubclassOf<AActor> ActorClass)
{
    std::vector<AActor*> Actors;
    GetAllActorsOfClass(WorldContextObject, ActorClass, Actors);
    return Actors.empty() ? nullptr : Actors.front();
}

float UGameplayStatics::GetTimeSeconds(const UObject* WorldContextObject)
{
    const UWorld* World = WorldOf(WorldContextObject);
    return World ? World->GetTimeSeconds() : 0.f;
}

float UGameplayStatics::GetRealTimeSeconds(const UObject* WorldContextObject)
{
    const UWorld* World = WorldOf(WorldContextObject);
    return World ? World->GetRealTimeSeconds() : 0.f;
}

float UGameplayStatics::GetWorldDeltaSeconds(const UObject* WorldContextObject)
{
    const UWorld* World = WorldOf(WorldContextObject);
    return World ? World->GetDeltaSeconds() : 0.f;
}
