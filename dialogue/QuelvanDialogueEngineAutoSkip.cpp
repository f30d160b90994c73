/*
 * Advances a dialogue without the player's input. Skip mode hands the scene to a listener or
 * clicks it each frame, while automatic mode counts out a time that depends on the page length for
 * messages and is fixed for other events, then clicks. The clicks use the scene's press and
 * release handlers, and the time waited is kept on the engine between ticks.
 */
#include "QuelvanDialogueEngine.h"

#include "QuelvanDialogueEventDisplayDialogueMsgTextBlock.h"
#include "QuelvanDialogueFunctionLibrary.h"
#include "QuelvanDialogueRuntimeSettings.h"
#include "QuelvanDialogueScene.h"
#include "QuelvanDialogueSystem.h"

void UQuelvanDialogueEngine::ProcessAutoAndSkipEvent(float DeltaTime, UQuelvanDialogueEvent* CurrentEvent)
{
    const UQuelvanDialogueSystem* System = UQuelvanDialogueFunctionLibrary::GetDialogueSystem(this);
    if (!System || !CurrentEvent || (!System->IsSkipEvent() && !System->IsAutoEvent()))
    {
        return;
    }
    auto* Message = Cast<UQuelvanDialogueEventDisplayDialogueMsgTextBlock>(CurrentEvent);
    const UQuelvanDialogueMsgTextBlock* Block = Message ? Message->GetDialogueMsgTextBlock() : nullptr;
    if (Block && Block->IsRebuildDialogueRequested())
    {
        return;
    }
    AQuelvanDialogueScene* Scene = GetOwner<AQuelvanDialogueScene>();
    if (System->IsSkipEvent())
    {
        if (!Scene)
        {
            return;
        }
        if (UQuelvanDialogueEvent::OnAnyDialogueEventSkip.IsBound())
        {
            UQuelvanDialogueEvent::OnAnyDialogueEventSkip.Broadcast(Scene);
            return;
        }
        ClickScene(Scene);
        return;
    }
    if (Message)
    {
        if (!Message->IsMsgPageEndOrCompleted())
        {
            return;
        }
        if (!AutoMsgEventInterval)
        {
            // With 40 characters and a rate of 0.05 the wait is 2 seconds. Without a block the
            // length counts as 0, so the click comes in the same tick.
            AutoMsgEventInterval = float(Block ? Block->GetCurrentPageTextLength() : 0) *
                                   GetDefault<UQuelvanDialogueRuntimeSettings>()->AutoMsgEventIntervalRate;
        }
        AutoEventElapsedTime += DeltaTime;
        if (AutoEventElapsedTime < *AutoMsgEventInterval)
        {
            return;
        }
        ClickScene(Scene);
        if (Message->IsReadyToFinish())
        {
            AutoMsgEventInterval.reset();
            AutoEventElapsedTime = 0.f;
        }
        return;
    }
    if (!CurrentEvent->IsReadyToFinish())
    {
        return;
    }
    AutoEventElapsedTime += DeltaTime;
    // The click comes once the time is reached: with AutoEventTime 1.5 and ticks of 0.5, the third
    // tick clicks.
    if (GetDefault<UQuelvanDialogueRuntimeSettings>()->AutoEventTime > AutoEventElapsedTime)
    {
        return;
    }
    ClickScene(Scene);
    if (CurrentEvent->IsFinished())
    {
        AutoEventElapsedTime = 0.f;
    }
}

void UQuelvanDialogueEngine::ClickScene(AQuelvanDialogueScene* Scene)
{
    if (Scene)
    {
        // Press and release go out as a pair, so no press is left open.
        Scene->ClickButtonPressed();
        Scene->ClickButtonReleased();
    }
}
