#pragma once

#include "QuelvanDialogueEvent.h"
#include "QuelvanDialogueEventNotifications.h"
#include "QuelvanSceneEvent.h"

struct FQuelvanDialogueEventPopSceneParameters : FQuelvanDialogueEventImplementParameters
{
};

// Pops the top of the dialogue scene's manager's stack (the dialogue scene itself, while its dialogue
// runs) and finishes when the pop is over.
class UQuelvanDialogueEventPopScene : public UQuelvanDialogueEvent,
                                      public TQuelvanDialogueEventNotifications<FOnQuelvanDialogueEventNotify>
{
    DECLARE_UCLASS(UQuelvanDialogueEventPopScene, UQuelvanDialogueEvent, "/Script/QuelvanDialogue")

public:
    FQuelvanDialogueEventPopSceneParameters EventParamImpl;
    // The pop the manager queued.
    TWeakObjectPtr<UQuelvanSceneEvent> SceneEventWeakPtr;

    FQuelvanDialogueEventPopSceneParameters GetEventParamImpl() const { return EventParamImpl; }

    // See ProcessSceneRequestTick; the engine keeps ticking.
    void ProcessTick(float DeltaTime) override;
    // The base finish, then OnDialogueEventFinished and its twin.
    void Finish(bool bCleanup) override;
};
