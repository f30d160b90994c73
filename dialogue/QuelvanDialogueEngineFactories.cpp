#include "QuelvanDialogueEngine.h"

// The factories of the event kinds. Until the kinds exist each answers null and creates nothing; scripts
// and tests make events themselves meanwhile (NewObject with the engine as outer, SetEventParam,
// AddDialogueEvent).

UQuelvanDialogueEventDisplayImage2D*
UQuelvanDialogueEngine::CreateDialogueImage2D(FQuelvanDialogueEventImageParameters& /*EventParamImpl*/,
                                              bool /*bWaitPendingEventAction*/)
{
    return nullptr;
}

UQuelvanDialogueEventDisplayDialogueMsgTextBlock* UQuelvanDialogueEngine::CreateDialogueMsgWithParam(
    const FQuelvanDialogueEventParameters& /*EventParam*/,
    FQuelvanDialogueEventDialogueMsgTextParameters& /*EventParamImpl*/, bool /*bWaitPendingEventAction*/)
{
    return nullptr;
}

UQuelvanDialogueEventDisplayTextBlock*
UQuelvanDialogueEngine::CreateDialogueTextBlock(FQuelvanDialogueEventTextBlockParameters& /*EventParamImpl*/,
                                                bool /*bWaitPendingEventAction*/)
{
    return nullptr;
}

UQuelvanDialogueEventDisplayUserWidget* UQuelvanDialogueEngine::CreateDialogueUserWidget(
    FQuelvanDialogueEventUserWidgetParameters& /*EventParamImpl*/, bool /*bWaitPendingEventAction*/)
{
    return nullptr;
}

UQuelvanDialogueEventDisplayFlipbook*
UQuelvanDialogueEngine::CreateDialogueFlipbook(FQuelvanDialogueEventFlipbookParameters& /*EventParamImpl*/,
                                               bool /*bWaitPendingEventAction*/)
{
    return nullptr;
}

UQuelvanDialogueEventDisplayChoice*
UQuelvanDialogueEngine::CreateDialogueChoice(FQuelvanDialogueEventChoiceParameters& /*EventParamImpl*/,
                                             bool /*bWaitPendingEventAction*/)
{
    return nullptr;
}

UQuelvanDialogueEventSetWidgetList* UQuelvanDialogueEngine::CreateDialogueSetWidgetList(
    FQuelvanDialogueEventSetWidgetListParameters& /*EventParamImpl*/, bool /*bWaitPendingEventAction*/)
{
    return nullptr;
}

UQuelvanDialogueEventWaitPendingAction* UQuelvanDialogueEngine::CreateDialogueWaitPendingAction(
    FQuelvanDialogueEventWaitPendingActionParameters& /*EventParamImpl*/)
{
    return nullptr;
}

UQuelvanDialogueEventWaitDuration* UQuelvanDialogueEngine::CreateDialogueWaitDuration(
    FQuelvanDialogueEventWaitDurationParameters& /*EventParamImpl*/)
{
    return nullptr;
}

UQuelvanDialogueEventWaitClick*
UQuelvanDialogueEngine::CreateDialogueWaitClick(FQuelvanDialogueEventWaitClickParameters& /*EventParamImpl*/)
{
    return nullptr;
}

UQuelvanDialogueEventPlayLevelSequence* UQuelvanDialogueEngine::CreateDialoguePlayLevelSequence(
    FQuelvanDialogueEventPlayLevelSequenceParameters& /*EventParamImpl*/, bool /*bWaitPendingEventAction*/)
{
    return nullptr;
}

UQuelvanDialogueEventDisplayPaperFlipbookActor* UQuelvanDialogueEngine::CreateDialogueFlipbookActor(
    FQuelvanDialogueEventPaperFlipbookActorParameters& /*EventParamImpl*/, bool /*bWaitPendingEventAction*/)
{
    return nullptr;
}

UQuelvanDialogueEventDisplayPaperSpriteActor* UQuelvanDialogueEngine::CreateDialogueSpriteActor(
    FQuelvanDialogueEventPaperSpriteActorParameters& /*EventParamImpl*/, bool /*bWaitPendingEventAction*/)
{
    return nullptr;
}

UQuelvanDialogueEventSetActorList* UQuelvanDialogueEngine::CreateDialogueSetActorList(
    FQuelvanDialogueEventSetActorListParameters& /*EventParamImpl*/, bool /*bWaitPendingEventAction*/)
{
    return nullptr;
}

UQuelvanDialogueEventDisplaySkeletalMeshActor* UQuelvanDialogueEngine::CreateDialogueSkeletalMeshActor(
    FQuelvanDialogueEventSkeletalMeshActorParameters& /*EventParamImpl*/, bool /*bWaitPendingEventAction*/)
{
    return nullptr;
}
