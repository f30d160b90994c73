#pragma once

#include "object/BlueprintFunctionLibrary.h"

class UQuelvanDialogueSystem;

// The dialogue module's script functions that are not factories. The mode functions act on the dialogue
// system of the game instance of the context object's world; without a world, a game instance or a
// dialogue system they do nothing and the queries answer false.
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
};
