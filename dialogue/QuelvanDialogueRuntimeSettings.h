#pragma once

#include "object/Class.h"
#include "object/SoftObjectPath.h"

// The dialogue's settings in the game's configuration: DefaultGame.ini, section
// "[/Script/QuelvanDialogue.QuelvanDialogueRuntimeSettings]". The class default object reads them when it
// is made, and the suite reads that object at each use (GetDefault), so a change made to it (as tests
// do) counts from the next use. bEnableHistory matters only when the dialogue system starts.
class UQuelvanDialogueRuntimeSettings : public UObject
{
    DECLARE_UCLASS_CONFIG(UQuelvanDialogueRuntimeSettings, UObject, "/Script/QuelvanDialogue", "Game")

public:
    // The world's time dilation while the skip mode is on, and otherwise.
    float GlobalTimeDilationForSkipEvent = 2.f;
    float GlobalTimeDilation = 1.f;
    // Seconds of automatic-mode wait per character of a message page; copied into every message made by
    // the factories.
    float AutoMsgEventIntervalRate = 0.01f;
    // Seconds of automatic-mode wait for events that are not messages.
    float AutoEventTime = 0.5f;
    // A released click also finishes every tween of the dialogue scene.
    bool bClickShouldSkipTweenEvent = false;
    bool bEnableHistory = false;
    int32 MaxDialogueHistory = 100;
    // Offered to the game's scripts; the suite does not read it.
    FSoftClassPath DefaultDialogueWidgetClass;

    void SerializeConfig(FConfigPropertyArchive& Ar) override;
};
