#pragma once

#include "QuelvanButtonUserWidget.h"
#include "QuelvanDialogueEventSteps.h"
#include "QuelvanDialogueEventWidget.h"
#include "object/ProcessDelegate.h"
#include "ui/Button.h"

#include <vector>

class UQuelvanDialogueEventDisplayChoice;

// One answer: the button user widget named WidgetName (inside UserWidget), its label and the looks of
// its inner button. Showing and hiding it also shows and hides the user widget that holds it.
struct FQuelvanDialogueEventButtonParameters : FQuelvanDialogueEventWidgetImplementParameters
{
    FQuelvanDialogueEventButtonParameters() { bControlOuterUserWidgetVisibility = true; }

    // Written into the button's Text_Main.
    FText ButtonText;
    FButtonStyle WidgetStyle;
    bool bWidgetStyle = false;
    FLinearColor ColorAndOpacity = FLinearColor::White;
    bool bColorAndOpacity = false;
    FLinearColor BackgroundColor = FLinearColor::White;
    bool bBackgroundColor = false;
};

struct FQuelvanDialogueEventChoiceParameters : FQuelvanDialogueEventImplementParameters
{
    // The owning player's focus goes to the first button unless a button has it.
    bool bTryFocusFirstButton = true;
    std::vector<FQuelvanDialogueEventButtonParameters> ChoiceButtonParamList;
};

using FQuelvanDialogueChoiceButtonList = std::vector<TObjectPtr<UQuelvanButtonUserWidget>>;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_ThreeParams(FOnQuelvanDialogueChoiceButtonClicked, UQuelvanDialogueEvent*,
                                               InDiaogueEvent, const FQuelvanDialogueChoiceButtonList&,
                                               InDialogueActionTargetList, int32, SelectedChoiceButtonIndex);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnQuelvanDialogueChoiceEvent, UQuelvanDialogueEvent*,
                                             InDialogueEvent, const FQuelvanDialogueChoiceButtonList&,
                                             InDialogueActionTargetList);

// Offers the player answers: buttons that already exist in the scene's widget, found by name, labelled,
// styled and shown, with the owning player's focus on the first. A click reports the button's position in
// ChoiceButtonList (OnChoiceButtonClicked, then the process-wide OnAnyDialogueChoiceButtonClicked); what
// the answer leads to is for the listeners. The event itself only records that a choice was made.
//
// - ChoiceButtonList holds, in the order of the parameter list, every entry's widget that is a button
//   user widget (an entry named twice is listed twice). Each button gets every entry of its name, in
//   list order. No button found: the event finishes at once with cleanup, without start notifications.
// - With bWaitPendingEventAction the event finishes on the tick after a click, and its cleanup hides the
//   buttons; without it, it finishes on its first running tick. Either way finishing unbinds the buttons.
// - A click on a widget that is not listed reports -1 and still counts as the choice.
class UQuelvanDialogueEventDisplayChoice
    : public UQuelvanDialogueEventWidget,
      public TQuelvanDialogueEventNotifications<FOnQuelvanDialogueChoiceEvent>
{
    DECLARE_UCLASS(UQuelvanDialogueEventDisplayChoice, UQuelvanDialogueEventWidget, "/Script/QuelvanDialogue")

public:
    // Process-wide: a choice button was clicked, with its index (after the event's own delegates).
    static inline TProcessMulticastDelegate<void(UQuelvanDialogueEventDisplayChoice*, int32)>
        OnAnyDialogueChoiceButtonClicked;

    FQuelvanDialogueEventChoiceParameters EventParamImpl;
    // A button was clicked: the event, the buttons and the clicked one's index; the twin right after.
    FOnQuelvanDialogueChoiceButtonClicked OnChoiceButtonClicked;
    FOnQuelvanDialogueChoiceButtonClicked OnChoiceButtonClickedNative;
    FQuelvanDialogueChoiceButtonList ChoiceButtonList;

    FQuelvanDialogueEventChoiceParameters GetEventParamImpl() const { return EventParamImpl; }
    bool IsChoiceButtonClicked() const { return bChoiceButtonClicked; }
    // Bound to each button's clicked notification while the choice is offered.
    void OnClickedButton(UQuelvanButtonUserWidget* SelectedButton);
    // Gives the first button's inner button the owning player's focus, unless switched off, without
    // buttons, or when a button (or its inner button) already has that focus.
    void TryFocusOnFirstButton();

    // Not started: finds the buttons and displays them, or finishes at once without any. Running:
    // TryFinish.
    void ProcessTick(float DeltaTime) override;
    // The base finish, then every button unbound, then OnDialogueEventFinished and its twin.
    void Finish(bool bCleanup) override;
    // The base conditions and a click.
    bool IsReadyToFinish() override;
    // The base cleanup, then, when the buttons are shown (displayed and not hidden since), the buttons
    // and the common lists hidden.
    void Cleanup() override;
    void Display() override;

private:
    // Calls Apply(button, entry) for each listed button and each entry of its name, in order.
    template <typename TApply> void ForEachButtonEntry(TApply&& Apply);
    void ShowButton(UQuelvanButtonUserWidget& Button, const FQuelvanDialogueEventButtonParameters& Entry);

    bool bChoiceButtonClicked = false;
    // Displayed, and not hidden by a cleanup since.
    bool bShown = false;
};
