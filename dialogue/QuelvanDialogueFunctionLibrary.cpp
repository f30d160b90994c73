/*
 * Gives the dialogue code static helpers that need only a world object or an actor to work from.
 * The auto and skip switches all pass through one setter, which stores the mode in the dialogue
 * system and then has the game speed derived from it. The lookups answer null when a link in their
 * chain is missing, and the list helpers apply visibility entry by entry for the list events.
 */
#include "QuelvanDialogueFunctionLibrary.h"

#include "QuelvanDialogueEventSetActorList.h"
#include "QuelvanDialogueEventSetWidgetList.h"
#include "QuelvanDialogueQueueComponent.h"
#include "QuelvanDialogueRuntimeSettings.h"
#include "QuelvanDialogueSystem.h"
#include "QuelvanDialogueWidgetAppliers.h"
#include "QuelvanWidgetFunctionLibrary.h"
#include "core/Log.h"
#include "world/EngineUtils.h"
#include "world/GameInstance.h"
#include "world/GameStateBase.h"
#include "world/GameplayStatics.h"
#include "world/PlayerState.h"

// Walks from object to world to game instance to subsystem, and a null at one step carries through
// to the result. Callers must therefore check it, as the mode functions below do.
UQuelvanDialogueSystem* UQuelvanDialogueFunctionLibrary::GetDialogueSystem(const UObject* WorldContextObject)
{
    const UWorld* World = WorldContextObject ? WorldContextObject->GetWorld() : nullptr;
    const UGameInstance* GameInstance = World ? World->GetGameInstance() : nullptr;
    return GameInstance ? GameInstance->GetSubsystem<UQuelvanDialogueSystem>() : nullptr;
}

// The two modes are set together, so starting auto also ends a running skip, and starting skip
// ends auto.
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
        // The mode must be stored before the reload, which reads it back from the system. In the
        // other order the speed would follow the previous mode.
        System->SetAutoSkipEvent(bAutoEvent, bSkipEvent);
        ReloadRuntimeSettings(WorldContextObject);
    }
}

bool UQuelvanDialogueFunctionLibrary::IsAutoEvent(const UObject* WorldContextObject)
{
    // Without a dialogue system the answer is false, the same as when the mode is off.
    const UQuelvanDialogueSystem* System = GetDialogueSystem(WorldContextObject);
    return System && System->IsAutoEvent();
}

bool UQuelvanDialogueFunctionLibrary::IsSkipEvent(const UObject* WorldContextObject)
{
    const UQuelvanDialogueSystem* System = GetDialogueSystem(WorldContextObject);
    return System && System->IsSkipEvent();
}

// Derives the global time dilation from the current mode, so it can also be called alone to apply
// the settings again. Auto mode runs at the normal dilation; only skip has its own. Without a
// dialogue system the dilation is left as it is.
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

// Searches from the nearest owner outwards: the actor itself, then, for a controller, its player
// state, then the game state. An actor that is not a controller stops after its own components, so
// a pawn without a queue gets null even when the game state has one.
UQuelvanDialogueQueueComponent* UQuelvanDialogueFunctionLibrary::GetDialogueQueue(const UObject* InOwner)
{
    const AActor* Owner = Cast<AActor>(InOwner);
    if (!Owner)
    {
        return nullptr;
    }
    if (auto* Queue = Owner->FindComponentByClass<UQuelvanDialogueQueueComponent>())
    {
        return Queue;
    }
    const AController* Controller = Cast<AController>(Owner);
    if (!Controller)
    {
        return nullptr;
    }
    // A player state that is missing or has no queue does not end the search; the game state is
    // still tried.
    if (const APlayerState* PlayerState = Controller->GetPlayerState())
    {
        if (auto* Queue = PlayerState->FindComponentByClass<UQuelvanDialogueQueueComponent>())
        {
            return Queue;
        }
    }
    const UWorld* World = Controller->GetWorld();
    const AGameStateBase* GameState = World ? World->GetGameState() : nullptr;
    return GameState ? GameState->FindComponentByClass<UQuelvanDialogueQueueComponent>() : nullptr;
}

// Compares object names across the world's actors and returns the first match in iteration order.
// The cost grows with the number of actors, and callers repeat it for each entry of a list.
AActor* UQuelvanDialogueFunctionLibrary::GetActorFromNameWithComponent(
    const UObject* InWorldContextObject, FName ActorName, TSubclassOf<UActorComponent> ActorComponentClass)
{
    UClass* ComponentClass = ActorComponentClass.Get();
    const UWorld* World = InWorldContextObject ? InWorldContextObject->GetWorld() : nullptr;
    // The null test on the class must stay ahead of IsChildOf, which is called through that
    // pointer.
    if (!ComponentClass || !ComponentClass->IsChildOf(UActorComponent::StaticClass()) || !World)
    {
        return nullptr;
    }
    for (TActorIterator<AActor> It(World); It; ++It)
    {
        // An actor with the right name but no such component is passed over, and the walk goes on.
        if (It->GetFName() == ActorName && It->FindComponentByClass(ComponentClass))
        {
            return *It;
        }
    }
    return nullptr;
}

void UQuelvanDialogueFunctionLibrary::SetActorListImpl(
    const UObject* WorldContextObject, const FQuelvanDialogueEventSetActorListParameters& InActorListParam)
{
    // Entries are applied in list order, so when one actor is listed twice, first shown and then
    // hidden, it ends hidden.
    for (const FQuelvanDialogueEventSetActorParameters& Entry : InActorListParam.ActorParamList)
    {
        UQuelvanDialogueEventActor::SetActorVisibility(
            GetActorFromNameWithComponent(WorldContextObject, Entry.ActorName, Entry.ActorComponentClass),
            Entry.bVisible, Entry.bVisibilityPropagateToChildren);
    }
}

void UQuelvanDialogueFunctionLibrary::SetWidgetListImpl(
    const UObject* /*WorldContextObject*/,
    const FQuelvanDialogueEventSetWidgetListParameters& InWidgetListParam)
{
    for (const FQuelvanDialogueEventSetWidgetParameters& Entry : InWidgetListParam.WidgetParamList)
    {
        // The search starts at the entry's own user widget, so no world is needed. A name that is
        // not found skips that entry, and the rest still apply.
        if (UWidget* Widget = UQuelvanWidgetFunctionLibrary::GetWidgetFromNameRecursively(
                Entry.UserWidget.Get(), Entry.WidgetName))
        {
            ApplyWidgetVisibilityParam(Widget, Entry.SlateVisibility, Entry, false);
        }
    }
}

void UQuelvanDialogueFunctionLibrary::MessageWarning(const FText& InMsg, const FText& InNotifyMsg)
{
    // Opened on first use and kept for the life of the program.
    static FMessageLog Log(FName("QuelvanDialoguePlugin"));
    // The two texts go to different places: InMsg is recorded as a warning, while InNotifyMsg is
    // used for the notification that follows.
    Log.Warning(InMsg);
    Log.Notify(InNotifyMsg, EMessageSeverity::Info, false);
}
