#pragma once

#include "QuelvanDialogueEvent.h"

// The base of the event kinds that show actors.
class UQuelvanDialogueEventActor : public UQuelvanDialogueEvent
{
    DECLARE_UCLASS_FLAGS(UQuelvanDialogueEventActor, UQuelvanDialogueEvent, "/Script/QuelvanDialogue",
                         CLASS_Abstract)

public:
    // The kind's display step; empty here.
    virtual void Display() {}
};
