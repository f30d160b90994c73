/*
 * Runs a message through two states: state 0 finds the text block and displays the message, and
 * state 1 tests on each tick whether the event can finish. Released clicks and the automatic timer
 * meet in AdvanceDialogueMsg, which skips, turns or ends a page. Ending the message only sets
 * flags and drops bindings; the event itself closes later, when IsReadyToFinish sees the message
 * ended and the voice silent. The block is held weakly, so code that uses it after the display has
 * to cope with it being gone.
 */
#include "QuelvanDialogueEventDisplayDialogueMsgTextBlock.h"

#include "QuelvanDialogueAudioInterface.h"
#include "QuelvanDialogueEngine.h"
#include "QuelvanDialogueScene.h"
#include "QuelvanDialogueSoundAppliers.h"
#include "QuelvanDialogueWidgetAppliers.h"
#include "QuelvanFlipbookWidget.h"
#include "ui/TextBlock.h"
#include "world/AudioComponent.h"
#include "world/GameplayStatics.h"
#include "world/PlayerController.h"

UQuelvanDialogueEventDisplayDialogueMsgTextBlock::UQuelvanDialogueEventDisplayDialogueMsgTextBlock() =
    default;
UQuelvanDialogueEventDisplayDialogueMsgTextBlock::~UQuelvanDialogueEventDisplayDialogueMsgTextBlock() =
    default;

void UQuelvanDialogueEventDisplayDialogueMsgTextBlock::ProcessTick(float DeltaTime)
{
    if (GetState() == 0)
    {
        // A block found earlier is kept; the search by name runs only while the weak pointer
        // resolves to nothing.
        if (!DialogueMsgTextBlockWeakPtr.IsValid())
        {
            DialogueMsgTextBlockWeakPtr = Cast<UQuelvanDialogueMsgTextBlock>(
                GetWidgetByName(EventParamImpl.UserWidget, EventParamImpl.WidgetName));
        }
        if (DialogueMsgTextBlockWeakPtr.IsValid())
        {
            Display();
            SetState(1);
        }
        else
        {
            Finish(true);
        }
    }
    // Read again rather than joined with an else: a tick that has just displayed the message goes
    // straight on to its first finish test.
    if (GetState() == 1)
    {
        TryFinish();
    }
    if (!EventParamImpl.bIsAutoEvent)
    {
        return;
    }
    const UQuelvanDialogueMsgTextBlock* Block = DialogueMsgTextBlockWeakPtr.Get();
    // TryFinish may have moved the event out of state 1, so the state is read afresh. While a
    // rebuild is still requested the timer waits, because the page length it needs belongs to the
    // text being rebuilt.
    if ((Block && Block->IsRebuildDialogueRequested()) || GetState() != 1)
    {
        return;
    }
    // Tests whether an interval has been set, not whether it is zero, so an interval of 0 is not
    // worked out again. A page length of 16 at a rate of 0.125 gives 2 seconds.
    if (!AutoMsgEventInterval)
    {
        AutoMsgEventInterval =
            float(Block ? Block->GetCurrentPageTextLength() : 0) * EventParamImpl.AutoMsgEventIntervalRate;
    }
    ProcessAutoEvent(DeltaTime);
}

void UQuelvanDialogueEventDisplayDialogueMsgTextBlock::Display()
{
    // Held for the display: the handlers below may drop every other reference to it.
    const TObjectPtr<UQuelvanDialogueMsgTextBlock> Block = DialogueMsgTextBlockWeakPtr.Get();
    OnDialogueEventPreStart.Broadcast(this, Block.Get(), EventParamImpl.EventName);
    OnDialogueEventPreStartNative.Broadcast(this, Block.Get(), EventParamImpl.EventName);
    OnAnyDialogueEventPreStart.Broadcast(this);

    // Cleared before the block is set up, since the setup marks a repeating message as finished.
    // Clearing it afterwards would lose that mark, and a repeating message has no bound click left
    // to set it again.
    bDialogueMsgFinished = false;
    AutoMsgEventInterval.reset();
    AutoEventElapsedTime = 0.f;
    if (Block)
    {
        SetupDialogueMsgTextBlock(*Block);
        SetupTalkerNameTextBlock(*Block);
        // The text goes in last, so the rebuild it asks for works with the options set just above.
        Block->SetTextAndRebuildDialogue(EventParamImpl.MsgText);
    }
    PlayVoice();
    SetWaitClickVisibility(ESlateVisibility::Hidden);
    SetupWidgets(true);

    OnDialogueEventStart.Broadcast(this, Block.Get(), EventParamImpl.EventName);
    OnDialogueEventStartNative.Broadcast(this, Block.Get(), EventParamImpl.EventName);
    OnAnyDialogueEventStart.Broadcast(this);
}

void UQuelvanDialogueEventDisplayDialogueMsgTextBlock::SetupDialogueMsgTextBlock(
    UQuelvanDialogueMsgTextBlock& Block)
{
    const FQuelvanDialogueEventDialogueMsgTextParameters& P = EventParamImpl;
    ApplyWidgetVisibilityParam(&Block, ESlateVisibility::SelfHitTestInvisible, P, false);
    Block.SetIsDialogueMsgText(P.bIsDialogueMsgText);
    Block.SetIsStartTickDialogueMsg(true, true);
    Block.SetIsRichText(P.bIsRichText);
    Block.SetIsRepeatDialogueMsg(P.bIsRepeatDialogueMsg);
    Block.SetDialogueMsgSpeed(P.DialogueMsgSpeed, false);
    Block.SetIsAutoNextDialogueMsgPage(P.bIsAutoNextDialogueMsgPage);
    // The block is this message's now. An earlier message on it that still listens (one that did not
    // wait) has lost its text: it ends here, or each click would advance this text twice.
    if (const UQuelvanDialogueEngine* Engine = GetDialogueEngine())
    {
        for (const TObjectPtr<UQuelvanDialogueEvent>& Event : Engine->GetDialogueEventList())
        {
            auto* Earlier = Cast<UQuelvanDialogueEventDisplayDialogueMsgTextBlock>(Event.Get());
            // An event that has not found its block, or whose block is gone, yields null here and
            // cannot match. Ending a match changes only its flags and bindings, not the event list
            // being walked.
            if (Earlier && Earlier != this && !Earlier->bDialogueMsgFinished &&
                Earlier->DialogueMsgTextBlockWeakPtr.Get() == &Block)
            {
                Earlier->FinishDialogueMsg();
            }
        }
    }
    if (AQuelvanDialogueScene* Scene = GetDialogueScene())
    {
        // Removed before it is added, so displaying the same event again leaves one click binding
        // and not two.
        Scene->OnClickButtonReleasedNative.RemoveAll(this);
        Scene->OnClickButtonReleasedNative.AddUObject(
            this, &UQuelvanDialogueEventDisplayDialogueMsgTextBlock::OnClickButtonReleased);
    }
    // The property itself, as scripts write it: the block's page-end wait is worked out at its next rebuild.
    Block.AutoNextDialogueMsgPageIntervalRate = P.AutoNextDialogueMsgPageIntervalRate;
    if (Block.bIsDialogueMsgText)
    {
        if (!P.bIsRepeatDialogueMsg)
        {
            // Once: an event displayed again must not hear each page end twice.
            Block.OnDialoguePageEndFunctionNative.RemoveAll(this);
            Block.OnDialoguePageEndFunctionNative.AddUObject(
                this, &UQuelvanDialogueEventDisplayDialogueMsgTextBlock::OnDialoguePageEnd);
        }
        else
        {
            // A repeating message has no last page to click past, so it counts as ended now, and
            // the click binding made a few lines above is taken back.
            bDialogueMsgFinished = true;
            bDialogueVoicePlaying = false;
            UnbindDialogueMsg();
        }
    }
    // Transform, pivot and colour are written only when their switch is on; otherwise the block
    // keeps whatever it had, including values left by an earlier message.
    if (P.bRenderTransform)
    {
        Block.SetRenderTransform(P.RenderTransform);
    }
    if (P.bRenderTransformPivot)
    {
        Block.SetRenderTransformPivot(P.RenderTransformPivot);
    }
    if (P.bColorAndOpacity)
    {
        Block.SetColorAndOpacity(P.ColorAndOpacity);
    }
}

void UQuelvanDialogueEventDisplayDialogueMsgTextBlock::SetupTalkerNameTextBlock(
    UQuelvanDialogueMsgTextBlock& Block)
{
    // Only the visibility switches of the copy change, so only the widget part is copied.
    FQuelvanDialogueEventWidgetImplementParameters Switches = EventParamImpl;
    const AQuelvanDialogueScene* Scene = GetDialogueScene();
    const FName DefaultName = Scene ? Scene->DefaultDialogueTalkerWidgetName : NAME_None;
    const FName TalkerName = EventParamImpl.DialogueTalkerWidgetName.IsNone()
                                 ? DefaultName
                                 : EventParamImpl.DialogueTalkerWidgetName;
    // No widget is named None, so a scene without a default talker is spared the search.
    UTextBlock* Talker = TalkerName.IsNone()
                             ? nullptr
                             : Cast<UTextBlock>(GetWidgetByName(EventParamImpl.UserWidget, TalkerName));
    // The block's own parent and user widget are shown with the block; the talker leaves them alone.
    if (Talker)
    {
        if (Block.GetParent() == Talker->GetParent())
        {
            Switches.bControlParentVisibility = false;
        }
        if (Block.GetOwningUserWidget() == Talker->GetOwningUserWidget())
        {
            Switches.bControlOuterUserWidgetVisibility = false;
        }
    }
    else
    {
        // With no talker there is no parent or user widget to compare, so both switches go off.
        Switches.bControlParentVisibility = false;
        Switches.bControlOuterUserWidgetVisibility = false;
    }

    if (EventParamImpl.bShowTalkerName)
    {
        // An empty name hides the talker's block, so the name of the previous speaker does not
        // stay beside this message.
        if (EventParamImpl.TalkerNameText.IsEmpty())
        {
            ApplyWidgetVisibilityParam(Talker, ESlateVisibility::Hidden, Switches, false);
            return;
        }
        FQuelvanDialogueEventTextBlockParameters Name;
        Name.WidgetName = TalkerName;
        Name.MsgText = EventParamImpl.TalkerNameText;
        ApplyWidgetVisibilityParam(Talker, ESlateVisibility::SelfHitTestInvisible, Switches, false);
        ApplyTextBlockParam(Talker, Name);
        return;
    }
    // When the event's own talker widget is not found, the scene's default one is hidden instead.
    // The switches were settled while the talker was still null, so the parent and user widget of
    // this fallback are left out.
    if (!Talker && !DefaultName.IsNone())
    {
        Talker = Cast<UTextBlock>(GetWidgetByName(EventParamImpl.UserWidget, DefaultName));
    }
    ApplyWidgetVisibilityParam(Talker, ESlateVisibility::Hidden, Switches, false);
}

void UQuelvanDialogueEventDisplayDialogueMsgTextBlock::PlayVoice()
{
    const FQuelvanDialogueEventSoundParameters& Sound = EventParamImpl.SoundParameter;
    if (Sound.Sound.IsNull())
    {
        bDialogueVoicePlaying = false;
        return;
    }
    APlayerController* Controller = UGameplayStatics::GetPlayerControllerFromID(this, Sound.ControllerID);
    // A controller with the audio interface supplies the component to play on. If it supplies
    // none, nothing is spawned in its place and the message goes on without a voice.
    if (Controller &&
        Controller->GetClass()->ImplementsInterface(UQuelvanDialogueAudioInterface::StaticClass()))
    {
        AudioComponent = IQuelvanDialogueAudioInterface::Execute_GetDialogueAudioComponent(Controller);
        if (UAudioComponent* Voice = AudioComponent.Get())
        {
            Voice->SetSound(Sound.Sound.LoadSynchronous());
            Voice->Play(Sound.StartTime);
        }
    }
    else
    {
        FQuelvanDialogueSoundSettingObjects Settings = CreateSoundSettingObjects(this, Sound);
        // Kept in members so that both objects stay referenced after this call, while the spawned
        // sound may still use them.
        Concurrency = Settings.Concurrency;
        Attenuation = Settings.Attenuation;
        AudioComponent = SpawnSoundFromParam(this, Sound, Concurrency.Get(), Attenuation.Get());
    }
    // Having a component is enough here; IsReadyToFinish later replaces this with whether it
    // really plays.
    bDialogueVoicePlaying = AudioComponent != nullptr;
}

void UQuelvanDialogueEventDisplayDialogueMsgTextBlock::OnClickButtonReleased()
{
    if (!EventParamImpl.bIsAutoEvent)
    {
        AdvanceDialogueMsg();
    }
}

void UQuelvanDialogueEventDisplayDialogueMsgTextBlock::OnDialoguePageEnd(
    FQuelvanDialogueDialoguePageResult /*InResult*/)
{
    if (!EventParamImpl.bIsAutoEvent)
    {
        SetWaitClickVisibility(ESlateVisibility::SelfHitTestInvisible);
    }
}

void UQuelvanDialogueEventDisplayDialogueMsgTextBlock::AdvanceDialogueMsg()
{
    SetWaitClickVisibility(ESlateVisibility::Hidden);
    UQuelvanDialogueMsgTextBlock* Block = DialogueMsgTextBlockWeakPtr.Get();
    if (!Block)
    {
        return;
    }
    // The page end is tested first, so a click during typing never turns the page. For two pages,
    // a reader who interrupts the typing each time needs four clicks: skip, turn, skip, end. One
    // who waits for each page needs two: turn, end.
    if (!Block->IsDialogueMsgPageEnd())
    {
        Block->SkipCurrentDialoguePage();
    }
    else if (Block->IsDialogueMsgCompleted())
    {
        FinishDialogueMsg();
    }
    else
    {
        Block->NextDialogueMsgPage(true);
    }
}

void UQuelvanDialogueEventDisplayDialogueMsgTextBlock::FinishDialogueMsg()
{
    // Sets state only and does not call Finish, which lets a later message on the same block end
    // this one from its own setup. A voice still playing goes on holding the event, because
    // IsReadyToFinish asks the component again.
    bDialogueMsgFinished = true;
    bDialogueVoicePlaying = false;
    UnbindDialogueMsg();
}

void UQuelvanDialogueEventDisplayDialogueMsgTextBlock::UnbindDialogueMsg()
{
    // Scene and block are checked separately, since either can be gone while the other still holds
    // a binding to this event.
    if (AQuelvanDialogueScene* Scene = GetDialogueScene())
    {
        Scene->OnClickButtonReleasedNative.RemoveAll(this);
    }
    if (UQuelvanDialogueMsgTextBlock* Block = DialogueMsgTextBlockWeakPtr.Get())
    {
        Block->OnDialoguePageEndFunctionNative.RemoveAll(this);
    }
}

void UQuelvanDialogueEventDisplayDialogueMsgTextBlock::SetWaitClickVisibility(ESlateVisibility Visibility)
{
    const AQuelvanDialogueScene* Scene = GetDialogueScene();
    if (UQuelvanFlipbookWidget* WaitClick = Scene ? Scene->WaitClickWidgetWeakPtr.Get() : nullptr)
    {
        WaitClick->SetVisibility(Visibility);
    }
}

bool UQuelvanDialogueEventDisplayDialogueMsgTextBlock::IsReadyToFinish()
{
    // Refreshed before the other conditions are tested, so IsDialogueVoicePlaying answers with a
    // fresh value even when the base is not ready. No component counts as silent.
    bDialogueVoicePlaying = AudioComponent && AudioComponent->IsPlaying();
    return UQuelvanDialogueEvent::IsReadyToFinish() && bDialogueMsgFinished && !bDialogueVoicePlaying;
}

bool UQuelvanDialogueEventDisplayDialogueMsgTextBlock::IsMsgPageEndOrCompleted()
{
    const UQuelvanDialogueMsgTextBlock* Block = DialogueMsgTextBlockWeakPtr.Get();
    return Block && (Block->IsDialogueMsgCompleted() || Block->IsDialogueMsgPageEnd());
}

bool UQuelvanDialogueEventDisplayDialogueMsgTextBlock::IsDialogueVoicePlaying()
{
    return bDialogueVoicePlaying;
}

void UQuelvanDialogueEventDisplayDialogueMsgTextBlock::ProcessAutoEvent(float DeltaTime)
{
    // Time counts only while the page is fully typed; without a block this stays false and the
    // timer never moves.
    if (!IsMsgPageEndOrCompleted())
    {
        return;
    }
    AutoEventElapsedTime += DeltaTime;
    // With an interval of 2 seconds and ticks of 0.5, the first three ticks at the page end return
    // here and the fourth advances.
    if (AutoEventElapsedTime < AutoMsgEventInterval.value_or(0.f))
    {
        return;
    }
    AdvanceDialogueMsg();
    // If the voice outlasts the last page, nothing is reset and later ticks advance again, which
    // merely repeats FinishDialogueMsg until the voice stops.
    if (IsReadyToFinish())
    {
        AutoMsgEventInterval.reset();
        AutoEventElapsedTime = 0.f;
    }
}

void UQuelvanDialogueEventDisplayDialogueMsgTextBlock::ProcessPendingAction(
    const FQuelvanDialogueEventWaitPendingActionParameters& Param)
{
    if (Param.bHideDialogueObject)
    {
        ApplyWidgetVisibilityParam(DialogueMsgTextBlockWeakPtr.Get(), ESlateVisibility::HitTestInvisible,
                                   EventParamImpl, false);
        SetupWidgets(false);
    }
    // Stopped whether or not anything is hidden, so that the voice no longer holds back
    // IsReadyToFinish.
    if (UAudioComponent* Voice = AudioComponent.Get())
    {
        Voice->Stop();
    }
    UQuelvanDialogueEvent::ProcessPendingAction(Param);
}

void UQuelvanDialogueEventDisplayDialogueMsgTextBlock::Finish(bool bCleanup)
{
    // The base goes first, so listeners hear of an event that has already been through its finish.
    // The block is null for them when the search failed, and in that case no start was broadcast
    // before.
    UQuelvanDialogueEvent::Finish(bCleanup);
    UQuelvanDialogueMsgTextBlock* Block = DialogueMsgTextBlockWeakPtr.Get();
    OnDialogueEventFinished.Broadcast(this, Block, EventParamImpl.EventName);
    OnDialogueEventFinishedNative.Broadcast(this, Block, EventParamImpl.EventName);
}
