#pragma once

#include "QuelvanDialogueEventActor.h"
#include "QuelvanDialogueEventNotifications.h"
#include "core/Color.h"

// A paper actor: the actor parameters and the tint of its sprite.
struct FQuelvanDialogueEventPaper2DActorParameters : FQuelvanDialogueEventActorImplementParameters
{
    FLinearColor SpriteColor = FLinearColor::White;
    bool bSpriteColor = false;
};

// The common base of the paper flipbook and paper sprite actor events. Both find their actor by name and
// component class on their first tick (finishing at once, with cleanup and no notifications, when there
// is none), broadcast the pre-start and start notifications around the display, and show the actor only
// when their asset is already in memory: a paper asset is never loaded for them.
class UQuelvanDialogueEventDisplayPaper2DActor
    : public UQuelvanDialogueEventActor,
      public TQuelvanDialogueEventNotifications<FOnQuelvanDialogueActorEvent>
{
    DECLARE_UCLASS(UQuelvanDialogueEventDisplayPaper2DActor, UQuelvanDialogueEventActor,
                   "/Script/QuelvanDialogue")

public:
    // The actor, once found.
    TWeakObjectPtr<AActor> TargetActorWeakPtr;

    // The base finish, then OnDialogueEventFinished and its twin (with the actor, or null).
    void Finish(bool bCleanup) override;

protected:
    // The display of both kinds: the pre-start notifications; with the actor and the asset in memory,
    // ApplyAsset on the actor, then the actor shown (ShowActor); the start notifications.
    template <typename TApply>
    void DisplayPaper2D(const FQuelvanDialogueEventPaper2DActorParameters& Param, bool bAssetInMemory,
                        TApply&& ApplyAsset)
    {
        BroadcastPreStart(this, TargetActorWeakPtr.Get());
        AActor* Actor = TargetActorWeakPtr.Get();
        if (Actor && bAssetInMemory)
        {
            ApplyAsset(*Actor);
            ShowActor(Actor, Param);
        }
        BroadcastStart(this, TargetActorWeakPtr.Get());
    }
};
