#pragma once

#include "object/Interface.h"

class UAudioComponent;

// What a game object (the player controller, for the message events) implements to play the dialogue's
// voices on an audio component of its own.
class UQuelvanDialogueAudioInterface : public UInterface
{
    DECLARE_UINTERFACE(UQuelvanDialogueAudioInterface)
};

class IQuelvanDialogueAudioInterface
{
public:
    virtual ~IQuelvanDialogueAudioInterface() = default;

    // The script event "GetDialogueAudioComponent" when the object's class has one, else the native
    // default; null for null.
    static UAudioComponent* Execute_GetDialogueAudioComponent(UObject* Object);

    // The audio component that plays dialogue voices; none by default.
    virtual UAudioComponent* GetDialogueAudioComponent_Implementation() { return nullptr; }
};
