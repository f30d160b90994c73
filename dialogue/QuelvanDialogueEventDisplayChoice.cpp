/*
 * Offers existing button widgets as answers and keeps the event running until one is clicked, if
 * it is set to wait. The first tick collects the buttons and Display binds, styles and shows them;
 * OnClickedButton then reports the choice and sets the flag that IsReadyToFinish checks on a later
 * tick. Finish runs the base steps, where Cleanup may hide the buttons, before it unbinds them and
 * notifies listeners. The flag bShown links Display and Cleanup, so that hiding happens once per
 * display.
 */
#include "QuelvanDialogueEventDisplayChoice.h"

#include "QuelvanDialogueScene.h"
#include "world/PlayerController.h"

#include <algorithm>

template <typename TApply> void UQuelvanDialogueEventDisplayChoice::ForEachButtonEntry(TApply&& Apply)
{
    // A copy: a button's handlers may change the list.
    for (const TObjectPtr<UQuelvanButtonUserWidget>& Button :
         FQuelvanDialogueChoiceButtonList(ChoiceButtonList))
    {
        if (!Button)
        {
            continue;
        }
        // Does not stop at the first match, so later entries overwrite earlier ones. Two entries
        // naming the same button list it twice, which makes four Apply calls, and the second
        // entry's values remain.
        for (const FQuelvanDialogueEventButtonParameters& Entry : EventParamImpl.ChoiceButtonParamList)
        {
            if (Entry.WidgetName == Button->GetFName())
            {
                Apply(*Button, Entry);
            }
        }
    }
}

void UQuelvanDialogueEventDisplayChoice::ProcessTick(float /*DeltaTime*/)
{
    // Returning here keeps display and finishing on separate ticks: even an event that does not
    // wait stays up until the tick after its display.
    if (GetState() == 1)
    {
        TryFinish();
        return;
    }
    if (GetState() != 0)
    {
        return;
    }
    // Clears the previous run's click, so an event initialised again waits for a new choice.
    bChoiceButtonClicked = false;
    // A list that already holds buttons, for instance from an earlier run, is reused without
    // another lookup by name.
    if (ChoiceButtonList.empty())
    {
        for (const FQuelvanDialogueEventButtonParameters& Entry : EventParamImpl.ChoiceButtonParamList)
        {
            if (auto* Button =
                    Cast<UQuelvanButtonUserWidget>(GetWidgetByName(Entry.UserWidget, Entry.WidgetName)))
            {
                ChoiceButtonList.emplace_back(Button);
            }
        }
    }
    if (ChoiceButtonList.empty())
    {
        Finish(true);
        return;
    }
    Display();
    SetState(1);
}

void UQuelvanDialogueEventDisplayChoice::Display()
{
    BroadcastPreStart(this, ChoiceButtonList);
    ForEachButtonEntry(
        [this](UQuelvanButtonUserWidget& Button, const FQuelvanDialogueEventButtonParameters& Entry)
        { ShowButton(Button, Entry); });
    SetupWidgets(true);
    // Set before the focus change and the start broadcast, so a start listener that cleans the
    // event up gets the buttons hidden.
    bShown = true;
    TryFocusOnFirstButton();
    BroadcastStart(this, ChoiceButtonList);
}

void UQuelvanDialogueEventDisplayChoice::ShowButton(UQuelvanButtonUserWidget& Button,
                                                    const FQuelvanDialogueEventButtonParameters& Entry)
{
    // Once per button, however many entries name it.
    Button.OnButtonClickedDelegateNative.RemoveAll(this);
    Button.OnButtonClickedDelegateNative.AddUObject(this,
                                                    &UQuelvanDialogueEventDisplayChoice::OnClickedButton);
    // Visible, not the HitTestInvisible that SetupWidgets uses, because the button has to receive
    // clicks.
    ApplyWidgetVisibilityParam(&Button, ESlateVisibility::Visible, Entry, false);
    if (Button.TextBlock_Main)
    {
        Button.Text_Main = Entry.ButtonText;
        // Text_Main is only a property of the button; synchronising passes the new label on to
        // what is displayed.
        Button.SynchronizeProperties();
    }
    UButton* Inner = Button.Button_Main.Get();
    if (!Inner)
    {
        return;
    }
    // Each look has its own switch, and a switch that is off leaves the inner button's current
    // value alone, including one set by an earlier display.
    if (Entry.bRenderTransform)
    {
        Inner->SetRenderTransform(Entry.RenderTransform);
    }
    if (Entry.bRenderTransformPivot)
    {
        Inner->SetRenderTransformPivot(Entry.RenderTransformPivot);
    }
    if (Entry.bWidgetStyle)
    {
        Inner->SetStyle(Entry.WidgetStyle);
    }
    if (Entry.bColorAndOpacity)
    {
        Inner->SetColorAndOpacity(Entry.ColorAndOpacity);
    }
    if (Entry.bBackgroundColor)
    {
        Inner->SetBackgroundColor(Entry.BackgroundColor);
    }
}

void UQuelvanDialogueEventDisplayChoice::TryFocusOnFirstButton()
{
    if (!EventParamImpl.bTryFocusFirstButton || ChoiceButtonList.empty())
    {
        return;
    }
    const AQuelvanDialogueScene* Scene = GetDialogueScene();
    const UUserWidget* SceneWidget = Scene ? Scene->GetUserWidgetObject() : nullptr;
    const APlayerController* Player = SceneWidget ? SceneWidget->GetOwningPlayer() : nullptr;
    // A button keeps its focus in its inner button, where it forwards any focus it receives.
    const bool bFocused =
        std::any_of(ChoiceButtonList.begin(), ChoiceButtonList.end(),
                    [Player](const TObjectPtr<UQuelvanButtonUserWidget>& Button)
                    {
                        return Button && (Button->HasUserFocus(Player) ||
                                          (Button->Button_Main && Button->Button_Main->HasUserFocus(Player)));
                    });
    UQuelvanButtonUserWidget* First = ChoiceButtonList.front().Get();
    // Only the first button is a candidate: if it is null or lacks an inner button, focus stays
    // where it was and later buttons are not tried.
    if (!bFocused && First && First->Button_Main)
    {
        First->Button_Main->SetUserFocus(Player);
    }
}

void UQuelvanDialogueEventDisplayChoice::OnClickedButton(UQuelvanButtonUserWidget* SelectedButton)
{
    int32 Index = -1;
    for (size_t I = 0; SelectedButton && I < ChoiceButtonList.size(); ++I)
    {
        // Compares names and stops at the first match. With buttons Yes, No and Later, a click on
        // No gives 1; a button listed twice reports its earlier position. A null SelectedButton
        // skips the loop and leaves -1.
        if (ChoiceButtonList[I] && ChoiceButtonList[I]->GetFName() == SelectedButton->GetFName())
        {
            Index = int32(I);
            break;
        }
    }
    // Held: a listener may end the dialogue.
    const TObjectPtr<UQuelvanDialogueEventDisplayChoice> Self = this;
    // The first broadcast gets this copy, so a listener that changes ChoiceButtonList does not
    // alter the list it is reading.
    const FQuelvanDialogueChoiceButtonList Buttons = ChoiceButtonList;
    OnChoiceButtonClicked.Broadcast(this, Buttons, Index);
    OnChoiceButtonClickedNative.Broadcast(this, ChoiceButtonList, Index);
    OnAnyDialogueChoiceButtonClicked.Broadcast(this, Index);
    // Set after the broadcasts, so during them IsChoiceButtonClicked does not yet reflect this
    // click, and a waiting event becomes ready only once the listeners have run.
    bChoiceButtonClicked = true;
}

bool UQuelvanDialogueEventDisplayChoice::IsReadyToFinish()
{
    // The base conditions come first, so bound action-finished handlers are also asked on ticks
    // before any click.
    return UQuelvanDialogueEvent::IsReadyToFinish() && bChoiceButtonClicked;
}

void UQuelvanDialogueEventDisplayChoice::Cleanup()
{
    UQuelvanDialogueEvent::Cleanup();
    // Only what is shown is hidden, once: before the first display (the engine initialises every event it
    // is given) and after the buttons were hidden (a wait for pending actions cleans every pending event
    // up again), hiding would play the common lists' 2D sounds again and hide what a later event showed.
    if (!bShown)
    {
        return;
    }
    // Cleared before the hiding starts, so a Cleanup call made from within it returns early
    // instead of hiding twice.
    bShown = false;
    ForEachButtonEntry(
        [](UQuelvanButtonUserWidget& Button, const FQuelvanDialogueEventButtonParameters& Entry)
        { ApplyWidgetVisibilityParam(&Button, ESlateVisibility::Hidden, Entry, false); });
    SetupWidgets(false);
}

void UQuelvanDialogueEventDisplayChoice::Finish(bool bCleanup)
{
    UQuelvanDialogueEvent::Finish(bCleanup);
    for (const TObjectPtr<UQuelvanButtonUserWidget>& Button :
         FQuelvanDialogueChoiceButtonList(ChoiceButtonList))
    {
        if (Button)
        {
            // Done with or without cleanup: after Finish(false) the buttons can stay on screen,
            // but their clicks no longer reach this event.
            Button->OnButtonClickedDelegateNative.RemoveAll(this);
            Button->OnButtonPressedDelegateNative.RemoveAll(this);
            Button->OnButtonReleasedDelegateNative.RemoveAll(this);
        }
    }
    BroadcastFinished(this, ChoiceButtonList);
}
