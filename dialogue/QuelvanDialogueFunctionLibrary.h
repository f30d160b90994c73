#pragma once

#include "core/Text.h"
#include "object/BlueprintFunctionLibrary.h"
#include "world/ActorComponent.h"

class AActor;
class UQuelvanDialogueQueueComponent;
class UQuelvanDialogueSystem;
struct FQuelvanDialogueEventSetActorListParameters;
struct FQuelvanDialogueEventSetWidgetListParameters;

// The dialogue module's script functions that are not factories. The mode functions act on the dialogue
// system of the game instance of the context object's world; without a world, a game instance or a
// dialogue system they do nothing and the queries answer false. Every function is quiet: what is missing
// makes it answer null or skip.
class UQuelvanDialogueFunctionLibrary : public UBlueprintFunctionLibrary
{
    DECLARE_UCLASS(UQuelvanDialogueFunctionLibrary, UBlueprintFunctionLibrary, "/Script/QuelvanDialogue")

public:
    // Each switch sets both modes, then reloads the runtime settings.
    static void StartAutoEvent(const UObject* WorldContextObject);
    static void StartSkipEvent(const UObject* WorldContextObject);
    static void StopAutoOrSkipEvent(const UObject* WorldContextObject);
    static void SetAutoSkipEvent(const UObject* WorldContextObject, bool bAutoEvent, bool bSkipEvent);
    static bool IsAutoEvent(const UObject* WorldContextObject);
    static bool IsSkipEvent(const UObject* WorldContextObject);
    // The world's time dilation: GlobalTimeDilationForSkipEvent while the skip mode is on, else
    // GlobalTimeDilation (clamped by the world).
    static void ReloadRuntimeSettings(const UObject* WorldContextObject);

    // The dialogue system of the context object's world's game instance, or null.
    static UQuelvanDialogueSystem* GetDialogueSystem(const UObject* WorldContextObject);

    // The owner's first dialogue queue; for a controller without one, its player state's, else the one
    // of its world's game state. Null for null and for objects that are not actors.
    static UQuelvanDialogueQueueComponent* GetDialogueQueue(const UObject* InOwner);
    // The first actor of the context object's world (in the actor iterator's order) whose object name is
    // ActorName and that owns a component of ActorComponentClass; null without a class or a world.
    static AActor* GetActorFromNameWithComponent(const UObject* InWorldContextObject, FName ActorName,
                                                 TSubclassOf<UActorComponent> ActorComponentClass);
    // For each entry in order, the root component of the actor found as above gets bVisible (reaching
    // its attached children with bVisibilityPropagateToChildren); entries whose actor is missing or has
    // no root are skipped. The entries' transforms are not applied.
    static void SetActorListImpl(const UObject* WorldContextObject,
                                 const FQuelvanDialogueEventSetActorListParameters& InActorListParam);
    // For each entry in order, the widget found by name in its user widget gets SlateVisibility, with
    // the entry's parent and outer user widget switches (not its children); entries without a widget are
    // skipped. The context object is not read.
    static void SetWidgetListImpl(const UObject* WorldContextObject,
                                  const FQuelvanDialogueEventSetWidgetListParameters& InWidgetListParam);
    // InMsg as a warning in the message log "QuelvanDialoguePlugin", then a notification of InNotifyMsg
    // (filtered at information, not forced). Empty texts are written as they are.
    static void MessageWarning(const FText& InMsg, const FText& InNotifyMsg);
};
