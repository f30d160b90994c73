#pragma once

#include "QuelvanDialogueEventChangeScene.h"
#include "QuelvanDialogueEventDisplayChoice.h"
#include "QuelvanDialogueEventDisplayDialogueMsgTextBlock.h"
#include "QuelvanDialogueEventDisplayFlipbook.h"
#include "QuelvanDialogueEventDisplayImage2D.h"
#include "QuelvanDialogueEventDisplayPaperFlipbookActor.h"
#include "QuelvanDialogueEventDisplayPaperSpriteActor.h"
#include "QuelvanDialogueEventDisplaySkeletalMeshActor.h"
#include "QuelvanDialogueEventDisplayTextBlock.h"
#include "QuelvanDialogueEventDisplayUserWidget.h"
#include "QuelvanDialogueEventMsgTableRow.h"
#include "QuelvanDialogueEventPlayLevelSequence.h"
#include "QuelvanDialogueEventPopScene.h"
#include "QuelvanDialogueEventPushScene.h"
#include "QuelvanDialogueEventSetActorList.h"
#include "QuelvanDialogueEventSetWidgetList.h"
#include "QuelvanDialogueEventSound.h"
#include "QuelvanDialogueEventWaitClick.h"
#include "QuelvanDialogueEventWaitDuration.h"
#include "QuelvanDialogueEventWaitPendingAction.h"
#include "QuelvanDialogueScene.h"

#include <vector>

using FQuelvanDialogueMsgEventList = std::vector<UQuelvanDialogueEventDisplayDialogueMsgTextBlock*>;

// The factories a dialogue scene's script calls from its AddDialogueEvent: each creates one event (or one
// per message of a sequence or row of a table) on the scene's dialogue engine and appends it. Every one
// answers null (or an empty list) for a null scene or a scene without a dialogue engine. Most forward to
// the engine's factory of the same kind, which checks the widgets; the change-, push- and pop-scene and
// sound events are made here, without a check.
//
// The message forms build their parameters from short arguments: the message text, the talker's name
// (shown only by the talker forms), the flags given, the wait-click indicator on, no automatic page turn,
// the runtime settings' AutoMsgEventIntervalRate, the voice and UserWidget; everything else keeps the
// message parameters' defaults. An image goes into the common parameters' image list, but only when it
// names its widget. The sequence forms make one message per entry of InMsgs, in order, pairing images and
// sounds by index (missing ones count as none, surplus ones are ignored), and answer the events made.
class UQuelvanDialogueEngineProxy : public UBlueprintAsyncActionBase
{
    DECLARE_UCLASS(UQuelvanDialogueEngineProxy, UBlueprintAsyncActionBase, "/Script/QuelvanDialogue")

public:
    // EventParamImpl.UserWidget is UserWidget; no common parameters.
    static UQuelvanDialogueEventDisplayDialogueMsgTextBlock*
    CreateDialogueMsgWithParam(AQuelvanDialogueScene* DialogueScene,
                               const FQuelvanDialogueEventDialogueMsgTextParameters& EventParamImpl,
                               UUserWidget* UserWidget, bool bWaitPendingEventAction);
    static UQuelvanDialogueEventDisplayDialogueMsgTextBlock*
    CreateDialogueMsgWithParamEx(AQuelvanDialogueScene* DialogueScene,
                                 const FQuelvanDialogueEventParameters& EventParam,
                                 const FQuelvanDialogueEventDialogueMsgTextParameters& EventParamImpl,
                                 UUserWidget* UserWidget, bool bWaitPendingEventAction);

    // A message without a talker.
    static UQuelvanDialogueEventDisplayDialogueMsgTextBlock*
    CreateDialogueMsg(AQuelvanDialogueScene* DialogueScene, const FText& InMsg, UUserWidget* UserWidget,
                      bool bWaitPendingEventAction, bool bIsDialogueMsgText, bool bIsRichText,
                      bool bIsAutoEvent);
    static FQuelvanDialogueMsgEventList
    CreateDialogueMsgSequence(AQuelvanDialogueScene* DialogueScene, const std::vector<FText>& InMsgs,
                              UUserWidget* UserWidget, bool bWaitPendingEventAction, bool bIsDialogueMsgText,
                              bool bIsRichText, bool bIsAutoEvent);
    // Messages with their talker's name shown.
    static UQuelvanDialogueEventDisplayDialogueMsgTextBlock*
    CreateDialogueTalkerNameAndMsg(AQuelvanDialogueScene* DialogueScene, const FText& TalkerName,
                                   const FText& InMsg, UUserWidget* UserWidget, bool bWaitPendingEventAction,
                                   bool bIsDialogueMsgText, bool bIsRichText, bool bIsAutoEvent);
    static FQuelvanDialogueMsgEventList
    CreateDialogueTalkerNameAndMsgSequence(AQuelvanDialogueScene* DialogueScene, const FText& TalkerName,
                                           const std::vector<FText>& InMsgs, UUserWidget* UserWidget,
                                           bool bWaitPendingEventAction, bool bIsDialogueMsgText,
                                           bool bIsRichText, bool bIsAutoEvent);
    static UQuelvanDialogueEventDisplayDialogueMsgTextBlock*
    CreateDialogueTalkerNameAndMsgWithSound(AQuelvanDialogueScene* DialogueScene, const FText& TalkerName,
                                            const FText& InMsg, const TSoftObjectPtr<USoundBase>& InSound,
                                            UUserWidget* UserWidget, bool bWaitPendingEventAction,
                                            bool bIsDialogueMsgText, bool bIsRichText, bool bIsAutoEvent);
    static FQuelvanDialogueMsgEventList CreateDialogueTalkerNameAndMsgWithSoundSequence(
        AQuelvanDialogueScene* DialogueScene, const FText& TalkerName, const std::vector<FText>& InMsgs,
        const std::vector<TSoftObjectPtr<USoundBase>>& InSounds, UUserWidget* UserWidget,
        bool bWaitPendingEventAction, bool bIsDialogueMsgText, bool bIsRichText, bool bIsAutoEvent);
    static UQuelvanDialogueEventDisplayDialogueMsgTextBlock* CreateDialogueTalkerNameAndMsgWithImage(
        AQuelvanDialogueScene* DialogueScene, const FText& InTalkerName, const FText& InMsg,
        const FQuelvanDialogueEventImageParameters& InImage, UUserWidget* InUserWidget,
        bool bIsWaitPendingEventAction, bool bIsDialogueMsgText, bool bIsRichText, bool bIsAutoEvent);
    static FQuelvanDialogueMsgEventList CreateDialogueTalkerNameAndMsgWithImageSequence(
        AQuelvanDialogueScene* DialogueScene, const FText& InTalkerName, const std::vector<FText>& InMsgs,
        const std::vector<FQuelvanDialogueEventImageParameters>& InImages, UUserWidget* InUserWidget,
        bool bIsWaitPendingEventAction, bool bIsDialogueMsgText, bool bIsRichText, bool bIsAutoEvent);
    static UQuelvanDialogueEventDisplayDialogueMsgTextBlock* CreateDialogueTalkerNameAndMsgWithImageAndSound(
        AQuelvanDialogueScene* DialogueScene, const FText& InTalkerName, const FText& InMsg,
        const FQuelvanDialogueEventImageParameters& InImage, const TSoftObjectPtr<USoundBase>& InSound,
        UUserWidget* InUserWidget, bool bIsWaitPendingEventAction, bool bIsDialogueMsgText, bool bIsRichText,
        bool bIsAutoEvent);
    static FQuelvanDialogueMsgEventList CreateDialogueTalkerNameAndMsgWithImageAndSoundSequence(
        AQuelvanDialogueScene* DialogueScene, const FText& InTalkerName, const std::vector<FText>& InMsgs,
        const std::vector<FQuelvanDialogueEventImageParameters>& InImages,
        const std::vector<TSoftObjectPtr<USoundBase>>& InSounds, UUserWidget* InUserWidget,
        bool bIsWaitPendingEventAction, bool bIsDialogueMsgText, bool bIsRichText, bool bIsAutoEvent);

    // One message per row, in the table's order (none for a table whose rows are of another structure).
    // Each row is read from a copy: a row's texts, when not empty, and its bShowTalkerName go into its
    // message parameters, whose UserWidget is UserWidget, with the row's common parameters. The table is
    // left as it was.
    static FQuelvanDialogueMsgEventList
    CreateDialogueMsgEventFromDataTable(AQuelvanDialogueScene* DialogueScene,
                                        const FQuelvanDialogueEventMsgDataTable& InMsgDataTable,
                                        UUserWidget* UserWidget, bool bWaitPendingEventAction);
    // The same for each row of the array; the event of the last row (null for an empty array, or when
    // the last row made none).
    static UQuelvanDialogueEventDisplayDialogueMsgTextBlock*
    CreateDialogueMsgEventSequence(AQuelvanDialogueScene* DialogueScene,
                                   const std::vector<FQuelvanDialogueEventMsgTableRow>& DialogueEventSequence,
                                   UUserWidget* UserWidget, bool bWaitPendingEventAction);

    // The widget kinds: EventParamImpl.UserWidget is UserWidget (null: the scene's user widget).
    static UQuelvanDialogueEventDisplayImage2D*
    CreateDialogueImage2D(AQuelvanDialogueScene* DialogueScene,
                          const FQuelvanDialogueEventImageParameters& EventParamImpl, UUserWidget* UserWidget,
                          bool bWaitPendingEventAction);
    static UQuelvanDialogueEventDisplayTextBlock*
    CreateDialogueTextBlock(AQuelvanDialogueScene* DialogueScene,
                            const FQuelvanDialogueEventTextBlockParameters& EventParamImpl,
                            UUserWidget* UserWidget, bool bWaitPendingEventAction);
    static UQuelvanDialogueEventDisplayUserWidget*
    CreateDialogueUserWidget(AQuelvanDialogueScene* DialogueScene,
                             const FQuelvanDialogueEventUserWidgetParameters& EventParamImpl,
                             UUserWidget* UserWidget, bool bWaitPendingEventAction);
    static UQuelvanDialogueEventDisplayFlipbook*
    CreateDialogueFlipbook(AQuelvanDialogueScene* DialogueScene,
                           const FQuelvanDialogueEventFlipbookParameters& EventParamImpl,
                           UUserWidget* UserWidget, bool bWaitPendingEventAction);
    // Always waits.
    static UQuelvanDialogueEventWaitClick*
    CreateDialogueWaitClick(AQuelvanDialogueScene* DialogueScene,
                            const FQuelvanDialogueEventWaitClickParameters& EventParamImpl,
                            UUserWidget* UserWidget);
    // A UserWidget given becomes every button entry's.
    static UQuelvanDialogueEventDisplayChoice*
    CreateDialogueChoice(AQuelvanDialogueScene* DialogueScene,
                         const FQuelvanDialogueEventChoiceParameters& EventParamImpl, UUserWidget* UserWidget,
                         bool bWaitPendingEventAction);
    // UserWidget is not passed on: each entry names its own, or gets the scene's.
    static UQuelvanDialogueEventSetWidgetList*
    CreateDialogueSetWidgetList(AQuelvanDialogueScene* DialogueScene,
                                const FQuelvanDialogueEventSetWidgetListParameters& EventParamImpl,
                                UUserWidget* UserWidget, bool bWaitPendingEventAction);

    static UQuelvanDialogueEventDisplayPaperFlipbookActor*
    CreateDialogueFlipbookActor(AQuelvanDialogueScene* DialogueScene,
                                const FQuelvanDialogueEventPaperFlipbookActorParameters& InEventParamImpl,
                                bool bWaitPendingEventAction);
    static UQuelvanDialogueEventDisplayPaperSpriteActor*
    CreateDialogueSpriteActor(AQuelvanDialogueScene* DialogueScene,
                              const FQuelvanDialogueEventPaperSpriteActorParameters& InEventParamImpl,
                              bool bWaitPendingEventAction);
    static UQuelvanDialogueEventDisplaySkeletalMeshActor*
    CreateDialogueSkeletalMeshActor(AQuelvanDialogueScene* DialogueScene,
                                    const FQuelvanDialogueEventSkeletalMeshActorParameters& InEventParamImpl,
                                    bool bWaitPendingEventAction);
    static UQuelvanDialogueEventSetActorList*
    CreateDialogueSetActorList(AQuelvanDialogueScene* DialogueScene,
                               const FQuelvanDialogueEventSetActorListParameters& InEventParamImpl,
                               bool bWaitPendingEventAction);
    static UQuelvanDialogueEventPlayLevelSequence*
    CreateDialoguePlayLevelSequence(AQuelvanDialogueScene* DialogueScene,
                                    const FQuelvanDialogueEventPlayLevelSequenceParameters& InEventParamImpl,
                                    bool bWaitPendingEventAction);
    // Always wait.
    static UQuelvanDialogueEventWaitDuration*
    CreateDialogueWaitDuration(AQuelvanDialogueScene* DialogueScene,
                               const FQuelvanDialogueEventWaitDurationParameters& EventParamImpl);
    static UQuelvanDialogueEventWaitPendingAction*
    CreateDialogueWaitPendingAction(AQuelvanDialogueScene* DialogueScene,
                                    const FQuelvanDialogueEventWaitPendingActionParameters& EventParamImpl);

    // Made here, without a check.
    static UQuelvanDialogueEventChangeScene*
    CreateDialogueChangeScene(AQuelvanDialogueScene* DialogueScene,
                              const FQuelvanDialogueEventChangeSceneParameters& EventParamImpl,
                              bool bWaitPendingEventAction);
    static UQuelvanDialogueEventPushScene*
    CreateDialoguePushScene(AQuelvanDialogueScene* DialogueScene,
                            const FQuelvanDialogueEventPushSceneParameters& EventParamImpl,
                            bool bWaitPendingEventAction);
    static UQuelvanDialogueEventPopScene*
    CreateDialoguePopScene(AQuelvanDialogueScene* DialogueScene,
                           const FQuelvanDialogueEventPopSceneParameters& EventParamImpl,
                           bool bWaitPendingEventAction);
    static UQuelvanDialogueEventSound*
    CreateDialogueSound(AQuelvanDialogueScene* DialogueScene,
                        const FQuelvanDialogueEventSoundParameters& EventParamImpl,
                        bool bWaitPendingEventAction);
};
