#include "QuelvanDialogueFunctionLibrary.h"

#include "QuelvanDialogueRuntimeSettings.h"
#include "QuelvanDialogueSystem.h"
#include "world/GameInstance.h"
#include "world/GameplayStatics.h"

UQuelvanDialogueSystem* UQuelvanDialogueFunctionLibrary::GetDialogueSystem(const UObject* WorldContextObject)
{
    const UWorld* World = WorldContextObject ? WorldContextObject->GetWorld() : nullptr;
    const UGameInstance* GameInstance = World ? World->GetGameInstance() : nullptr;
    return GameInstance ? GameInstance->GetSubsystem<UQuelvanDialogueSystem>() : nullptr;
}

void UQuelvanDialogueFunctionLibrary::StartAutoEvent(const UObject* WorldContextObject)
{
    SetAutoSkipEvent(WorldContextObject, true, false);
}

void UQuelvanDialogueFunctionLibrary::StartSkipEvent(const UObject* WorldContextObject)
{
    SetAutoSkipEvent(WorldContextObject, false, true);
}

void UQuelvanDialogueFunctionLibrary::StopAutoOrSkipEvent(const UObject* WorldContextObject)
{
    SetAutoSkipEvent(WorldContextObject, false, false);
}

void UQuelvanDialogueFunctionLibrary::SetAutoSkipEvent(const UObject* WorldContextObject, bool bAutoEvent,
                                                       bool bSkipEvent)
{
    if (UQuelvanDialogueSystem* System = GetDialogueSystem(WorldContextObject))
    {
        System->SetAutoSkipEvent(bAutoEvent, bSkipEvent);
        ReloadRuntimeSettings(WorldContextObject);
    }
}

bool UQuelvanDialogueFunctionLibrary::IsAutoEvent(const UObject* WorldContextObject)
{
    const UQuelvanDialogueSystem* System = GetDialogueSystem(WorldContextObject);
    return System && System->IsAutoEvent();
}

bool UQuelvanDialogueFunctionLibrary::IsSkipEvent(const UObject* WorldContextObject)
{
    const UQuelvanDialogueSystem* System = GetDialogueSystem(WorldContextObject);
    return System && System->IsSkipEvent();
}

void UQuelvanDialogueFunctionLibrary::ReloadRuntimeSettings(const UObject* WorldContextObject)
{
    if (const UQuelvanDialogueSystem* System = GetDialogueSystem(WorldContextObject))
    {
        const UQuelvanDialogueRuntimeSettings* Settings = GetDefault<UQuelvanDialogueRuntimeSettings>();
        UGameplayStatics::SetGlobalTimeDilation(
            WorldContextObject,
            System->IsSkipEvent() ? Settings->GlobalTimeDilationForSkipEvent : Settings->GlobalTimeDilation);
    }
}
