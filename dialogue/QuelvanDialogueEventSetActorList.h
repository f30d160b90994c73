#pragma once

#include "QuelvanDialogueEventActor.h"
#include "QuelvanDialogueEventNotifications.h"

#include <vector>

// An actor found by name and component class and whether it is shown. Only the name, the class and the
// propagation switch are read.
struct FQuelvanDialogueEventSetActorParameters : FQuelvanDialogueEventActorImplementParameters
{
    bool bVisible = false;
};

struct FQuelvanDialogueEventSetActorListParameters
{
    std::vector<FQuelvanDialogueEventSetActorParameters> ActorParamList;
};

// Shows or hides a list of actors found by name on its first tick (SetActorListImpl), and hides them in
// its pending action. Actors without a root component are skipped both ways. The common lists are hidden
// by the pending action but never shown.
class UQuelvanDialogueEventSetActorList
    : public UQuelvanDialogueEventActor,
      public TQuelvanDialogueEventNotifications<FOnQuelvanDialogueEventNotify>
{
    DECLARE_UCLASS(UQuelvanDialogueEventSetActorList, UQuelvanDialogueEventActor, "/Script/QuelvanDialogue")

public:
    FQuelvanDialogueEventSetActorListParameters EventParamImpl;

    FQuelvanDialogueEventSetActorListParameters GetEventParamImpl() const { return EventParamImpl; }

    // Displays on the first tick, then tries to finish (in that tick too).
    void ProcessTick(float DeltaTime) override;
    // When asked to hide: every listed actor found again by name hidden (with its entry's propagation
    // switch), then the common lists; then the base step.
    void ProcessPendingAction(const FQuelvanDialogueEventWaitPendingActionParameters& Param) override;
    // The base finish, then OnDialogueEventFinished and its twin.
    void Finish(bool bCleanup) override;
    void Display() override;
};
