/*
 * Carries a dialogue event from initialisation to finish and dresses the widgets its parameters
 * list. Init puts it in state 0, a kind's ProcessTick displays it and then uses TryFinish, which
 * consults IsReadyToFinish before calling Finish if the event waits. Init runs Cleanup, and Finish
 * does so on request, to end the attached tweens. These steps are virtual, so a kind's own Cleanup
 * or Finish also runs when the base code calls them.
 */
#include "QuelvanDialogueEvent.h"

#include "QuelvanDialogueEngine.h"
#include "QuelvanDialogueScene.h"
#include "QuelvanDialogueWidgetAppliers.h"
#include "QuelvanFlipbookWidget.h"
#include "QuelvanFrameworkFunctionLibrary.h"
#include "QuelvanTweenEvent.h"
#include "QuelvanTweenSystem.h"
#include "QuelvanWidgetFunctionLibrary.h"
#include "ui/TextBlock.h"
#include "world/GameplayStatics.h"

#include <algorithm>

namespace
{
// HitTestInvisible draws the widget but lets clicks pass through it and its children, so shown
// text or pictures do not block buttons beneath. Hidden keeps the widget's place in the layout,
// which Collapsed would not.
ESlateVisibility SetupVisibility(bool bShow)
{
    return bShow ? ESlateVisibility::HitTestInvisible : ESlateVisibility::Hidden;
}

// Shows or hides each entry's target when it is of the entry's widget class; a shown target gets the
// entry's values after its visibility.
template <typename TWidget, typename TEntry, typename TApply>
void SetupListedWidgets(UQuelvanDialogueEvent& Event, std::vector<TEntry>& List, bool bShow, TApply Apply)
{
    for (TEntry& Entry : List)
    {
        // An entry whose name is not found, or belongs to another class, is skipped without
        // stopping the list: an image entry that names a text block changes nothing.
        if (TWidget* Target = Cast<TWidget>(Event.GetWidgetByName(Entry.UserWidget.Get(), Entry.WidgetName)))
        {
            ApplyWidgetVisibilityParam(Target, SetupVisibility(bShow), Entry, false);
            if (bShow)
            {
                Apply(Target, Entry);
            }
        }
    }
}
} // namespace

UQuelvanDialogueEvent::~UQuelvanDialogueEvent() = default;

void UQuelvanDialogueEvent::AddTagUnique(FName InTag)
{
    if (std::find(Tags.begin(), Tags.end(), InTag) == Tags.end())
    {
        Tags.push_back(InTag);
    }
}

bool UQuelvanDialogueEvent::HasTag(FName InTag) const
{
    // AddTag can store None, so without the first test an unset name would match such an event.
    return !InTag.IsNone() && std::find(Tags.begin(), Tags.end(), InTag) != Tags.end();
}

void UQuelvanDialogueEvent::Init(UQuelvanDialogueEngine* InDialogueEngine)
{
    // Runs before the engine and state are replaced, so a kind's Cleanup still sees the previous
    // run's values. Tags and parameters survive Init.
    Cleanup();
    DialogueEngine = InDialogueEngine;
    State = 0;
    bFinishedWithCleanup = false;
}

void UQuelvanDialogueEvent::SetEventParam(const FQuelvanDialogueEventParameters& InEventParam)
{
    EventParam = InEventParam;
}

void UQuelvanDialogueEvent::ProcessTick(float /*DeltaTime*/) {}

void UQuelvanDialogueEvent::ProcessPendingAction(
    const FQuelvanDialogueEventWaitPendingActionParameters& Param)
{
    OnWaitPendingActionFinished.Broadcast(Param);
    OnWaitPendingActionFinishedNative.Broadcast(Param);
}

void UQuelvanDialogueEvent::Finish(bool bCleanup)
{
    if (UQuelvanDialogueEngine* Engine = DialogueEngine.Get())
    {
        Engine->PendingActionDialogueEventList.emplace_back(this);
    }
    if (bCleanup)
    {
        Cleanup();
    }
    // Set after Cleanup and before the broadcast: cleanup handlers still see the old state, while
    // finish listeners find IsFinished true and the cleanup flag up to date.
    State = 2;
    bFinishedWithCleanup = bCleanup;
    OnAnyDialogueEventFinished.Broadcast(this);
}

bool UQuelvanDialogueEvent::IsReadyToFinish()
{
    for (const TWeakObjectPtr<UQuelvanTweenEvent>& Weak : TweenEventList)
    {
        // Tweens that loop forever never hold the event.
        const UQuelvanTweenEvent* Tween = Weak.Get();
        // Holds the event while a finite tween is unfinished: NumOfLoop 3 in state 1 answers
        // false, while NumOfLoop 0 is passed over, and so is a tween that no longer exists.
        if (Tween && Tween->GetTweenState() != 2 && Tween->GetTweenEventParamRef().NumOfLoop > 0)
        {
            return false;
        }
    }
    if (ActionFinishedDelegate.IsBound())
    {
        // Starts true, so a bound handler that leaves it untouched does not hold the event. The
        // handler can run on many ticks before the event finishes, and a false answer here means
        // the native condition is not asked.
        bool bOutput = true;
        ActionFinishedDelegate.Execute(bOutput);
        if (!bOutput)
        {
            return false;
        }
    }
    if (ActionFinishedNativeDelegate.IsBound())
    {
        bool bOutput = true;
        ActionFinishedNativeDelegate.Execute(bOutput);
        if (!bOutput)
        {
            return false;
        }
    }
    return true;
}

bool UQuelvanDialogueEvent::IsAnyTweenInfinite()
{
    return std::any_of(TweenEventList.begin(), TweenEventList.end(),
                       [](const TWeakObjectPtr<UQuelvanTweenEvent>& Weak)
                       {
                           const UQuelvanTweenEvent* Tween = Weak.Get();
                           return Tween && Tween->GetTweenEventParamRef().NumOfLoop < 1;
                       });
}

void UQuelvanDialogueEvent::Cleanup()
{
    // Taken first: a tween's finish handlers may attach or clean up again.
    std::vector<TWeakObjectPtr<UQuelvanTweenEvent>> Tweens;
    Tweens.swap(TweenEventList);
    // A tween attached by a finish handler lands in the emptied TweenEventList, so this loop does
    // not touch it.
    for (const TWeakObjectPtr<UQuelvanTweenEvent>& Weak : Tweens)
    {
        UQuelvanTweenEvent* Tween = Weak.Get();
        if (Tween && Tween->GetTweenSystem())
        {
            Tween->Finish(true);
        }
    }
}

void UQuelvanDialogueEvent::AddTweenEvent(UQuelvanTweenEvent* pTweenEvent)
{
    if (pTweenEvent)
    {
        TweenEventList.emplace_back(pTweenEvent);
    }
}

void UQuelvanDialogueEvent::SetActionFinishedDelegate(FQuelvanGetBool InDelegate)
{
    ActionFinishedDelegate = InDelegate;
}

bool UQuelvanDialogueEvent::TryFinish()
{
    if (!bWaitPendingEventAction)
    {
        // No cleanup here, so attached tweens play on after the event is finished.
        Finish(false);
        return true;
    }
    if (IsReadyToFinish())
    {
        // Cleanup would end an endless tween too, so the presence of one turns cleanup off. With
        // loops 2 and 0, the tweens allow the finish once the first reaches state 2; the second
        // then leads to Finish(false) and plays on until a later Cleanup, such as the one in Init.
        Finish(!IsAnyTweenInfinite());
        return true;
    }
    return false;
}

UWidget* UQuelvanDialogueEvent::GetWidgetByName(UUserWidget* UserWidget, FName Name)
{
    return UserWidget ? UQuelvanWidgetFunctionLibrary::GetWidgetFromNameRecursively(UserWidget, Name)
                      : nullptr;
}

AQuelvanDialogueScene* UQuelvanDialogueEvent::GetDialogueScene() const
{
    const UQuelvanDialogueEngine* Engine = DialogueEngine.Get();
    return Engine ? Cast<AQuelvanDialogueScene>(Engine->GetOwner()) : nullptr;
}

void UQuelvanDialogueEvent::SetupWidgets(bool bShow)
{
    SetupListedWidgets<UTextBlock>(*this, EventParam.DialogueEventTextBlockList, bShow, ApplyTextBlockParam);
    SetupListedWidgets<UImage>(*this, EventParam.DialogueEventImageList, bShow, ApplyImageParam);
    SetupListedWidgets<UQuelvanFlipbookWidget>(*this, EventParam.DialogueEventFlipbookList, bShow,
                                               ApplyFlipbookParam);
    for (const FQuelvanDialogueEventSoundParameters& Entry : EventParam.DialogueEventSound2DList)
    {
        if (USoundBase* Sound = Entry.Sound.LoadSynchronous())
        {
            UGameplayStatics::PlaySound2D(this, Sound, Entry.VolumeMultiplier, Entry.PitchMultiplier,
                                          Entry.StartTime, nullptr, nullptr, true);
        }
    }
    SetupUserWidgets(bShow);
}

void UQuelvanDialogueEvent::SetupUserWidgets(bool bShow)
{
    for (const FQuelvanDialogueEventUserWidgetParameters& Entry : EventParam.DialogueEventUserWidgetList)
    {
        if (Entry.bUseRootUserWidget)
        {
            // The scene's own widget plays the animation; no visibility changes.
            AQuelvanDialogueScene* Scene = GetDialogueScene();
            if (Entry.bPlayUserWidgetAnimation && Scene)
            {
                Scene->PlayUserWidgetAnimation(Entry.UserWidgetAnimeName, 0.f, 1,
                                               EUMGSequencePlayMode::Forward, 1.f);
            }
            continue;
        }
        UUserWidget* Target = Cast<UUserWidget>(GetWidgetByName(Entry.UserWidget.Get(), Entry.WidgetName));
        if (!Target)
        {
            continue;
        }
        if (Entry.bPlayUserWidgetAnimation && !Entry.UserWidgetAnimeName.IsNone())
        {
            // A missing animation skips only the playing; the visibility below is still applied.
            if (UWidgetAnimation* Animation = UQuelvanFrameworkFunctionLibrary::GetUserWidgetAnimation(
                    Target, Entry.UserWidgetAnimeName))
            {
                Target->PlayAnimation(Animation, 0.f, 1, EUMGSequencePlayMode::Forward, 1.f, false);
            }
        }
        ApplyWidgetVisibilityParam(Target, SetupVisibility(bShow), Entry, false);
    }
}
