#pragma once

#include "QuelvanDialogueEvent.h"
#include "QuelvanDialogueEventNotifications.h"
#include "QuelvanDialogueScene.h"
#include "QuelvanSceneEvent.h"

struct FQuelvanDialogueEventChangeSceneParameters : FQuelvanDialogueEventImplementParameters
{
    TSubclassOf<AQuelvanDialogueScene> SceneClass;
    bool bClearSceneStack = true;
    bool bGreyOutWhenSceneTransition = false;
};

// Replaces the dialogue's scene (or the whole stack) with a scene of another dialogue-scene class through
// the dialogue scene's manager, and stops the dialogue's engine: the event stays running while its scene
// is replaced, for the rest of that scene's life. A change the manager refuses (a class that is null or
// no dialogue-scene class, a cached scene that is running, a failed spawn) finishes at once and leaves
// the engine running, so the dialogue goes on with its next event.
class UQuelvanDialogueEventChangeScene
    : public UQuelvanDialogueEvent,
      public TQuelvanDialogueEventNotifications<FOnQuelvanDialogueEventNotify>
{
    DECLARE_UCLASS(UQuelvanDialogueEventChangeScene, UQuelvanDialogueEvent, "/Script/QuelvanDialogue")

public:
    FQuelvanDialogueEventChangeSceneParameters EventParamImpl;
    // The change the manager queued.
    TWeakObjectPtr<UQuelvanSceneEvent> SceneEventWeakPtr;

    FQuelvanDialogueEventChangeSceneParameters GetEventParamImpl() const { return EventParamImpl; }

    // See ProcessSceneRequestTick; an accepted change stops the engine.
    void ProcessTick(float DeltaTime) override;
    // The base finish, then OnDialogueEventFinished and its twin.
    void Finish(bool bCleanup) override;
};
