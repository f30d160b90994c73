#pragma once

#include "QuelvanDialogueEngine.h"
#include "QuelvanDialogueEventNotifications.h"
#include "QuelvanDialogueEventWidget.h"

#include <vector>

// A widget found by name and the visibility it gets; both visibility switches start off.
struct FQuelvanDialogueEventSetWidgetParameters : FQuelvanDialogueEventWidgetImplementParameters
{
    ESlateVisibility SlateVisibility = ESlateVisibility::Hidden;
};

struct FQuelvanDialogueEventSetWidgetListParameters
{
    std::vector<FQuelvanDialogueEventSetWidgetParameters> WidgetParamList;
};

// Sets the visibility of a list of named widgets on its first tick (SetWidgetListImpl), and hides them
// again in its pending action. The common lists are hidden by the pending action but never shown.
class UQuelvanDialogueEventSetWidgetList
    : public UQuelvanDialogueEventWidget,
      public TQuelvanDialogueEventNotifications<FOnQuelvanDialogueEventNotify>
{
    DECLARE_UCLASS(UQuelvanDialogueEventSetWidgetList, UQuelvanDialogueEventWidget, "/Script/QuelvanDialogue")

public:
    FQuelvanDialogueEventSetWidgetListParameters EventParamImpl;

    FQuelvanDialogueEventSetWidgetListParameters GetEventParamImpl() const { return EventParamImpl; }

    // Displays on the first tick, then tries to finish (in that tick too).
    void ProcessTick(float DeltaTime) override;
    // When asked to hide: every listed widget Hidden (with its entry's switches), then the common lists;
    // then the base step.
    void ProcessPendingAction(const FQuelvanDialogueEventWaitPendingActionParameters& Param) override;
    // The base finish, then OnDialogueEventFinished and its twin.
    void Finish(bool bCleanup) override;
    void Display() override;
};
