#pragma once

#include "QuelvanDialogueEvent.h"
#include "core/Key.h"
#include "object/Delegate.h"
#include "world/ActorComponent.h"

#include <optional>
#include <vector>

class UQuelvanDialogueEventDisplayChoice;
class UQuelvanDialogueEventDisplayDialogueMsgTextBlock;
class UQuelvanDialogueEventDisplayFlipbook;
class UQuelvanDialogueEventDisplayImage2D;
class UQuelvanDialogueEventDisplayPaperFlipbookActor;
class UQuelvanDialogueEventDisplayPaperSpriteActor;
class UQuelvanDialogueEventDisplaySkeletalMeshActor;
class UQuelvanDialogueEventDisplayTextBlock;
class UQuelvanDialogueEventDisplayUserWidget;
class UQuelvanDialogueEventPlayLevelSequence;
class UQuelvanDialogueEventSetActorList;
class UQuelvanDialogueEventSetWidgetList;
class UQuelvanDialogueEventWaitClick;
class UQuelvanDialogueEventWaitDuration;
class UQuelvanDialogueEventWaitPendingAction;
struct FQuelvanDialogueEventChoiceParameters;
struct FQuelvanDialogueEventDialogueMsgTextParameters;
struct FQuelvanDialogueEventPaperFlipbookActorParameters;
struct FQuelvanDialogueEventPaperSpriteActorParameters;
struct FQuelvanDialogueEventPlayLevelSequenceParameters;
struct FQuelvanDialogueEventSetActorListParameters;
struct FQuelvanDialogueEventSetWidgetListParameters;
struct FQuelvanDialogueEventSkeletalMeshActorParameters;
struct FQuelvanDialogueEventWaitDurationParameters;

// The input action a game's input settings map to the dialogue's click; the game's input script calls the
// scene's ClickButtonPressed and ClickButtonReleased for it. The suite itself binds no input.
inline constexpr const char* QuelvanDialogueInputClickActionName = "QuelvanDialogue_InputClick";

// The component of a dialogue scene that runs its dialogue: an ordered list of events, one at a time, one
// step per tick, while its scene is the top of its scene manager's stack and the manager has no scene
// event queued (so the dialogue waits through transitions and while another scene is pushed over it).
//
// Invariants:
// - The events are held by the two lists; an event holds its engine weakly.
// - CurrentEventIndex only moves forward by the tick, one at a time, or jumps by the scene's
//   GoToEventByTag. The tick moves it on only when the event it ticked has finished and is still the
//   current one, so a jump made by a listener inside that tick stands.
// - Every event gets at least one tick: the next one first ticks on the tick after the one in which the
//   previous finished.
// - The first tick that finds the index at or past the end broadcasts the end of the list once and
//   switches ticking off; adding an event switches it on again.
class UQuelvanDialogueEngine : public UActorComponent
{
    DECLARE_UCLASS(UQuelvanDialogueEngine, UActorComponent, "/Script/QuelvanDialogue")

public:
    DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnQuelvanDialogueEvent);

    UQuelvanDialogueEngine();
    ~UQuelvanDialogueEngine() override;

    // The list has run out; the twin (which the dialogue scene binds) right after.
    FOnQuelvanDialogueEvent OnDialogueEventListFinished;
    FOnQuelvanDialogueEvent OnDialogueEventListFinishedNative;
    int32 CurrentEventIndex = 0;
    // Which inputs count as a click, for the game's input scripts; the suite reads neither.
    bool UseTouchClick = true;
    std::vector<FKey> InputClickBindKeyList;

    // The event factories, in slot order. Each creates an event of its kind with this engine as outer,
    // gives it the parameters and the wait flag (the three waits always wait) and appends it
    // (AddDialogueEvent). The widget kinds check their targets first and answer null, creating nothing,
    // when a check fails: the owner must be a dialogue scene; a UserWidgetClass or UserWidget left open
    // becomes the scene's widget class or user widget (written back into the caller's parameters); and
    // the user widget must be of that class exactly. The choice and the widget list check every entry.
    virtual UQuelvanDialogueEventDisplayImage2D*
    CreateDialogueImage2D(FQuelvanDialogueEventImageParameters& EventParamImpl, bool bWaitPendingEventAction);
    virtual UQuelvanDialogueEventDisplayDialogueMsgTextBlock*
    CreateDialogueMsgWithParam(const FQuelvanDialogueEventParameters& EventParam,
                               FQuelvanDialogueEventDialogueMsgTextParameters& EventParamImpl,
                               bool bWaitPendingEventAction);
    virtual UQuelvanDialogueEventDisplayTextBlock*
    CreateDialogueTextBlock(FQuelvanDialogueEventTextBlockParameters& EventParamImpl,
                            bool bWaitPendingEventAction);
    virtual UQuelvanDialogueEventDisplayUserWidget*
    CreateDialogueUserWidget(FQuelvanDialogueEventUserWidgetParameters& EventParamImpl,
                             bool bWaitPendingEventAction);
    virtual UQuelvanDialogueEventDisplayFlipbook*
    CreateDialogueFlipbook(FQuelvanDialogueEventFlipbookParameters& EventParamImpl,
                           bool bWaitPendingEventAction);
    virtual UQuelvanDialogueEventDisplayChoice*
    CreateDialogueChoice(FQuelvanDialogueEventChoiceParameters& EventParamImpl, bool bWaitPendingEventAction);
    virtual UQuelvanDialogueEventSetWidgetList*
    CreateDialogueSetWidgetList(FQuelvanDialogueEventSetWidgetListParameters& EventParamImpl,
                                bool bWaitPendingEventAction);
    virtual UQuelvanDialogueEventWaitPendingAction*
    CreateDialogueWaitPendingAction(FQuelvanDialogueEventWaitPendingActionParameters& EventParamImpl);
    virtual UQuelvanDialogueEventWaitDuration*
    CreateDialogueWaitDuration(FQuelvanDialogueEventWaitDurationParameters& EventParamImpl);
    virtual UQuelvanDialogueEventWaitClick*
    CreateDialogueWaitClick(FQuelvanDialogueEventWaitClickParameters& EventParamImpl);
    virtual UQuelvanDialogueEventPlayLevelSequence*
    CreateDialoguePlayLevelSequence(FQuelvanDialogueEventPlayLevelSequenceParameters& EventParamImpl,
                                    bool bWaitPendingEventAction);
    virtual UQuelvanDialogueEventDisplayPaperFlipbookActor*
    CreateDialogueFlipbookActor(FQuelvanDialogueEventPaperFlipbookActorParameters& EventParamImpl,
                                bool bWaitPendingEventAction);
    virtual UQuelvanDialogueEventDisplayPaperSpriteActor*
    CreateDialogueSpriteActor(FQuelvanDialogueEventPaperSpriteActorParameters& EventParamImpl,
                              bool bWaitPendingEventAction);
    virtual UQuelvanDialogueEventSetActorList*
    CreateDialogueSetActorList(FQuelvanDialogueEventSetActorListParameters& EventParamImpl,
                               bool bWaitPendingEventAction);
    virtual UQuelvanDialogueEventDisplaySkeletalMeshActor*
    CreateDialogueSkeletalMeshActor(FQuelvanDialogueEventSkeletalMeshActorParameters& EventParamImpl,
                                    bool bWaitPendingEventAction);

    // Runs the pending action of every listed finished event, in list order, and forgets them. Events
    // that finish while it runs stay listed for the next call.
    virtual void ProcessPendingActionList(const FQuelvanDialogueEventWaitPendingActionParameters& Param);
    // False for an empty list; else whether the last event has finished (the index is not read).
    virtual bool IsDialogueFinished() const;
    // Appends the event (null is ignored), initialises it with this engine and switches ticking on.
    virtual void AddDialogueEvent(UQuelvanDialogueEvent* InEvent);

    // Runs the pending action (hiding, event name None) of every event of the list, also of those that
    // never ran, and forgets the pending ones.
    void ClearPendingActions();

    const std::vector<TObjectPtr<UQuelvanDialogueEvent>>& GetDialogueEventList() const
    {
        return DialogueEventList;
    }
    const std::vector<TObjectPtr<UQuelvanDialogueEvent>>& GetPendingActionDialogueEventList() const
    {
        return PendingActionDialogueEventList;
    }
    // The current event, or null past the end.
    UQuelvanDialogueEvent* GetCurrentEvent() const;
    // The automatic mode's timer (see ProcessAutoAndSkipEvent).
    std::optional<float> GetAutoMsgEventInterval() const { return AutoMsgEventInterval; }
    float GetAutoEventElapsedTime() const { return AutoEventElapsedTime; }

    // Index 0, no pending actions, every event initialised, ticking on.
    void BeginPlay() override;
    void EndPlay(const EEndPlayReason::Type EndPlayReason) override;
    void TickComponent(float DeltaTime, ELevelTick TickType,
                       FActorComponentTickFunction* ThisTickFunction) override;

protected:
    std::vector<TObjectPtr<UQuelvanDialogueEvent>> PendingActionDialogueEventList;
    std::vector<TObjectPtr<UQuelvanDialogueEvent>> DialogueEventList;

private:
    friend class AQuelvanDialogueScene;
    friend class UQuelvanDialogueEvent;

    // Whether the engine may run this tick: its owner is a dialogue scene on top of its manager's stack
    // and the manager has no scene event queued.
    bool IsRunnable() const;
    // The automatic and skip modes' step, before the current event's ProcessTick, while the dialogue
    // system of the world's game instance has a mode on; nothing while the current message's block has a
    // rebuild pending, so no click ends a message before its first page is laid out.
    // - Skip (wins when both are on): OnAnyDialogueEventSkip with the scene when anything listens, else
    //   one click (press, release) on the scene, every frame.
    // - Automatic, for a message: once its page has been typed, the wait of its current page (worked out
    //   once, characters x AutoMsgEventIntervalRate) is counted out, then one click; the timer is reset
    //   only when that click leaves the message ready to finish. For any other event: once it is ready,
    //   AutoEventTime is counted out, then one click; the time waited is reset when the event has finished.
    //   The timer belongs to the engine, so time counted on one event may count for the next.
    void ProcessAutoAndSkipEvent(float DeltaTime, UQuelvanDialogueEvent* CurrentEvent);
    void ClickScene(AQuelvanDialogueScene* Scene);

    // The automatic mode's timer: the wait of the current message and the time waited so far.
    std::optional<float> AutoMsgEventInterval;
    float AutoEventElapsedTime = 0.f;
};
