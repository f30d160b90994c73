#pragma once

#include "QuelvanDialogueEventWidget.h"
#include "QuelvanDialogueMsgTextBlock.h"

#include <optional>

class UAudioComponent;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_ThreeParams(FOnQuelvanDialogueMsgTextBlockEvent, UQuelvanDialogueEvent*,
                                               DialogueEvent, UQuelvanDialogueMsgTextBlock*, DialogueTarget,
                                               FName, EventName);

// One line of dialogue: a message typed out in a message block of the scene's widget, with its talker's
// name and optionally a voice, advanced page by page on the scene's released clicks (or by itself with
// bIsAutoEvent) until the reader has gone past its last page.
//
// - Display (the first tick that finds the block) configures the block, fills or hides the talker's text
//   block, hands the block the text, starts the voice and hides the scene's wait-click indicator; the
//   indicator shows again at each page end the block reports.
// - A click skips the typing of the current page, or turns the page, or (past the last page) ends the
//   message and unbinds the clicks. The event finishes once the message has ended, the voice has stopped
//   and the base conditions hold; a repeating message has ended from the start.
// - With bIsAutoEvent the same advance comes AutoMsgEventInterval seconds after each page end. The
//   interval is worked out once, from the first page, and it and the time waited are reset only when an
//   advance leaves the event ready to finish, so a later page advances as soon as it has been typed.
class UQuelvanDialogueEventDisplayDialogueMsgTextBlock : public UQuelvanDialogueEventWidget
{
    DECLARE_UCLASS(UQuelvanDialogueEventDisplayDialogueMsgTextBlock, UQuelvanDialogueEventWidget,
                   "/Script/QuelvanDialogue")

public:
    UQuelvanDialogueEventDisplayDialogueMsgTextBlock();
    ~UQuelvanDialogueEventDisplayDialogueMsgTextBlock() override;

    FQuelvanDialogueEventDialogueMsgTextParameters EventParamImpl;
    // Before the message is set up, after, and when the event finishes; each twin right after.
    FOnQuelvanDialogueMsgTextBlockEvent OnDialogueEventPreStart;
    FOnQuelvanDialogueMsgTextBlockEvent OnDialogueEventPreStartNative;
    FOnQuelvanDialogueMsgTextBlockEvent OnDialogueEventStart;
    FOnQuelvanDialogueMsgTextBlockEvent OnDialogueEventStartNative;
    FOnQuelvanDialogueMsgTextBlockEvent OnDialogueEventFinished;
    FOnQuelvanDialogueMsgTextBlockEvent OnDialogueEventFinishedNative;

    FQuelvanDialogueEventDialogueMsgTextParameters GetEventParamImpl() const { return EventParamImpl; }
    // Bound to the scene's released click while the message waits; ignored with bIsAutoEvent.
    void OnClickButtonReleased();
    // Bound to the block's page end: shows the scene's wait-click indicator, unless bIsAutoEvent.
    void OnDialoguePageEnd(FQuelvanDialogueDialoguePageResult InResult);

    void ProcessTick(float DeltaTime) override;
    // Hides the block (HitTestInvisible: still shown, not hit-testable) and the common lists when asked,
    // stops the voice, then the base step.
    void ProcessPendingAction(const FQuelvanDialogueEventWaitPendingActionParameters& Param) override;
    // The base finish, then OnDialogueEventFinished and its twin.
    void Finish(bool bCleanup) override;
    // The base conditions, the message has ended, and the voice (if any) no longer plays.
    bool IsReadyToFinish() override;
    void Display() override;
    // False without a block; else whether the block is at its page end or complete.
    virtual bool IsMsgPageEndOrCompleted();
    // Whether the voice played at the last readiness test.
    virtual bool IsDialogueVoicePlaying();
    // The automatic advance after a page end (see the class comment).
    virtual void ProcessAutoEvent(float DeltaTime);

    // The target block, once found.
    UQuelvanDialogueMsgTextBlock* GetDialogueMsgTextBlock() const
    {
        return DialogueMsgTextBlockWeakPtr.Get();
    }
    UAudioComponent* GetAudioComponent() const { return AudioComponent.Get(); }
    USoundConcurrency* GetConcurrency() const { return Concurrency.Get(); }
    USoundAttenuation* GetAttenuation() const { return Attenuation.Get(); }
    bool IsDialogueMsgFinished() const { return bDialogueMsgFinished; }
    std::optional<float> GetAutoMsgEventInterval() const { return AutoMsgEventInterval; }
    float GetAutoEventElapsedTime() const { return AutoEventElapsedTime; }

private:
    void SetupDialogueMsgTextBlock(UQuelvanDialogueMsgTextBlock& Block);
    void SetupTalkerNameTextBlock(UQuelvanDialogueMsgTextBlock& Block);
    void PlayVoice();
    // What a click does: hides the indicator, then skips the typing, turns the page or ends the message.
    void AdvanceDialogueMsg();
    // The reader has gone past the last page: the clicks and the page end are no longer heard.
    void FinishDialogueMsg();
    void UnbindDialogueMsg();
    void SetWaitClickVisibility(ESlateVisibility Visibility);

    TObjectPtr<UAudioComponent> AudioComponent;
    TObjectPtr<USoundConcurrency> Concurrency;
    TObjectPtr<USoundAttenuation> Attenuation;
    TWeakObjectPtr<UQuelvanDialogueMsgTextBlock> DialogueMsgTextBlockWeakPtr;
    bool bDialogueMsgFinished = false;
    bool bDialogueVoicePlaying = false;
    std::optional<float> AutoMsgEventInterval;
    float AutoEventElapsedTime = 0.f;
};
