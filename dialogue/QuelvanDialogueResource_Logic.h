#pragma once

#include "world/GameplayTaskResource.h"

// The dialogue's gameplay-task resource, for games whose tasks claim it; the suite itself claims nothing.
class UQuelvanDialogueResource_Logic : public UGameplayTaskResource
{
    DECLARE_UCLASS_CONFIG(UQuelvanDialogueResource_Logic, UGameplayTaskResource, "/Script/QuelvanDialogue",
                          "Game")
};
