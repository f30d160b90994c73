#pragma once

#include "QuelvanDialogueEvent.h"
#include "QuelvanDialogueEventNotifications.h"
#include "QuelvanDialogueScene.h"
#include "QuelvanSceneEvent.h"

struct FQuelvanDialogueEventPushSceneParameters : FQuelvanDialogueEventImplementParameters
{
    TSubclassOf<AQuelvanDialogueScene> SceneClass;
    bool bGreyOutWhenSceneTransition = false;
    // The dialogue scene's widget is hidden while the pushed scene covers it.
    bool bHideCurrentScene = true;
};

// Covers the dialogue scene with a scene of a dialogue-scene class through its manager and halts the
// dialogue until its scene is back on top: the back-to-top handler starts the engine again (and shows
// the dialogue's widget when the push hid it), and the event finishes on its next tick. A push the
// manager refuses finishes at once: nothing is hidden, the engine keeps running and nothing listens for
// the scene's return.
//
// The handler listens only while the event runs: the tick that finishes the event removes it, so a later
// return to the top (a scene the game pushes over the dialogue) neither starts the engine nor shows a
// widget a script hid.
class UQuelvanDialogueEventPushScene
    : public UQuelvanDialogueEvent,
      public TQuelvanDialogueEventNotifications<FOnQuelvanDialogueEventNotify>
{
    DECLARE_UCLASS(UQuelvanDialogueEventPushScene, UQuelvanDialogueEvent, "/Script/QuelvanDialogue")

public:
    FQuelvanDialogueEventPushSceneParameters EventParamImpl;
    // The push the manager queued.
    TWeakObjectPtr<UQuelvanSceneEvent> SceneEventWeakPtr;

    FQuelvanDialogueEventPushSceneParameters GetEventParamImpl() const { return EventParamImpl; }

    // See ProcessSceneRequestTick; an accepted push hides the dialogue's widget (with bHideCurrentScene),
    // stops the engine and listens for the scene's return to the top. A tick that ends with the event
    // finished stops listening.
    void ProcessTick(float DeltaTime) override;
    // The base finish, then OnDialogueEventFinished and its twin.
    void Finish(bool bCleanup) override;

private:
    void ListenForBackToTop(AQuelvanDialogueScene& Scene);
};
