#pragma once

#include "core/Color.h"
#include "core/Rotator.h"
#include "core/Text.h"
#include "core/Vector.h"
#include "media/Paper2D.h"
#include "media/Sound.h"
#include "object/SoftObjectPath.h"
#include "ui/Image.h"
#include "ui/UserWidget.h"
#include "ui/WidgetAnimation.h"
#include "world/SceneComponent.h"

#include <vector>

// The parameters of dialogue events. Every kind carries one structure of the chain below (its
// EventParamImpl); every event also carries the common lists of FQuelvanDialogueEventParameters, which
// show extra text blocks, images, flipbooks, user widgets and 2D sounds with it.
//
// A bool named after a value field with the prefix b is that field's switch: the value is applied only
// when the switch is set.

// The root of every kind's parameters.
struct FQuelvanDialogueEventImplementParameters
{
    // Handed to the event's start and finish delegates.
    FName EventName;
};

// A widget found by name inside a user widget, with the visibility rules and the transform it gets.
struct FQuelvanDialogueEventWidgetImplementParameters : FQuelvanDialogueEventImplementParameters
{
    FName WidgetName;
    // Not read by the event kinds; the factories check UserWidget against it.
    TSubclassOf<UUserWidget> UserWidgetClass;
    // The user widget the target is looked up in (through nested user widgets).
    TObjectPtr<UUserWidget> UserWidget;
    // Visibility changes also go to the target's parent panel (unless it is its user widget's root), and
    // to the user widget whose tree holds the target.
    bool bControlParentVisibility = false;
    bool bControlOuterUserWidgetVisibility = false;
    FWidgetTransform RenderTransform;
    bool bRenderTransform = false;
    FVector2D RenderTransformPivot{0.5f, 0.5f};
    bool bRenderTransformPivot = false;
};

struct FQuelvanDialogueEventTextImplementParameters : FQuelvanDialogueEventWidgetImplementParameters
{
    FSlateColor ColorAndOpacity{FLinearColor::White};
    bool bColorAndOpacity = false;
};

// A text block and the text it shows.
struct FQuelvanDialogueEventTextBlockParameters : FQuelvanDialogueEventTextImplementParameters
{
    FQuelvanDialogueEventTextBlockParameters() { bControlParentVisibility = true; }

    FText MsgText;
};

// An image: its brush, the part of the brush's resource it draws, and its colour.
struct FQuelvanDialogueEventImageParameters : FQuelvanDialogueEventWidgetImplementParameters
{
    FSlateBrush Brush;
    bool bBrush = false;
    // Defined as zero, so that a UV region switched on without its corners is the same every time.
    FVector2D UVRegionMin{0.f, 0.f};
    FVector2D UVRegionMax{0.f, 0.f};
    bool bUVRegionIsValid = true;
    bool bUVRegion = false;
    FSlateColor ColorAndOpacity{FLinearColor::White};
    bool bColorAndOpacity = false;
};

// A flipbook widget and the flipbook it plays (none clears it).
struct FQuelvanDialogueEventFlipbookParameters : FQuelvanDialogueEventWidgetImplementParameters
{
    TSoftObjectPtr<UPaperFlipbook> PaperFlipbook;
    FSlateColor ColorAndOpacity{FLinearColor::White};
    bool bColorAndOpacity = false;
};

// The waiting-for-a-click indicator of the wait-click event.
struct FQuelvanDialogueEventWaitClickParameters : FQuelvanDialogueEventFlipbookParameters
{
};

// A user widget to show, and an animation of it to play.
struct FQuelvanDialogueEventUserWidgetParameters : FQuelvanDialogueEventWidgetImplementParameters
{
    // The target is UserWidget itself rather than a widget found by name in it.
    bool bUseRootUserWidget = true;
    bool bPlayUserWidgetAnimation = false;
    // Looked up by the name of the animation's movie scene.
    FName UserWidgetAnimeName;
    // Used by the user-widget event kind; the common lists play from 0, once, forward, at speed 1.
    float StartAtTime = 0.f;
    int32 NumLoopsToPlay = 1;
    EUMGSequencePlayMode::Type PlayMode = EUMGSequencePlayMode::Forward;
    float PlaybackSpeed = 1.f;
    FSlateColor ColorAndOpacity{FLinearColor::White};
    bool bColorAndOpacity = false;
};

enum class EQuelvanDialogueEventSoundSpawnMethod : uint8
{
    SpawnSound2D = 0,
    SpawnSoundAtLocation = 1,
    SpawnSoundAttached = 2,
    SpawnDialogue2D = 3,
    SpawnDialogueAtLocation = 4,
    SpawnDialogueAttached = 5,
};

struct FQuelvanDialogueEventDialogueWaveParameters : FQuelvanDialogueEventImplementParameters
{
    TSoftObjectPtr<UDialogueWave> DialogueWave;
    FDialogueContext DialogueContext;
};

// A sound or dialogue wave and how it is spawned. Of each list only the last entry is used.
struct FQuelvanDialogueEventSoundParameters : FQuelvanDialogueEventImplementParameters
{
    EQuelvanDialogueEventSoundSpawnMethod SoundSpawnMethod =
        EQuelvanDialogueEventSoundSpawnMethod::SpawnSound2D;
    std::vector<FQuelvanDialogueEventDialogueWaveParameters> DialogueParameter;
    TSoftObjectPtr<USoundBase> Sound;
    float VolumeMultiplier = 1.f;
    float PitchMultiplier = 1.f;
    float StartTime = 0.f;
    std::vector<FSoundConcurrencySettings> ConcurrencySetting;
    std::vector<FSoundAttenuationSettings> AttenuationSetting;
    FVector Location;
    FRotator Rotator;
    TObjectPtr<USceneComponent> SoundAttachToComponent;
    bool bStopWhenAttachedToDestroyed = false;
    FName AttachPointName;
    bool bPersistAcrossLevelTransition = false;
    bool bAutoDestroy = false;
    // The player whose controller may supply the audio component.
    int32 ControllerID = 0;
};

// A message typed out in a message block, its talker's name and its voice.
struct FQuelvanDialogueEventDialogueMsgTextParameters : FQuelvanDialogueEventTextImplementParameters
{
    FQuelvanDialogueEventDialogueMsgTextParameters() { bControlParentVisibility = true; }

    // In the dialogue markup.
    FText MsgText;
    FText TalkerNameText;
    // The talker's text block; None: the scene's DefaultDialogueTalkerWidgetName.
    FName DialogueTalkerWidgetName;
    bool bShowTalkerName = true;
    bool bIsRichText = false;
    // Typed character by character, page by page; false shows the whole text at once.
    bool bIsDialogueMsgText = true;
    float DialogueMsgSpeed = 0.01f;
    // The block repeats the message, and the event waits for no click.
    bool bIsRepeatDialogueMsg = false;
    // Carried for scripts; the event does not hand it to the block.
    float RepeatDialogueMsgInterval = 1.f;
    // The block turns its pages by itself.
    bool bIsAutoNextDialogueMsgPage = false;
    float AutoNextDialogueMsgPageIntervalRate = 0.1f;
    // Carried for scripts; the event reads neither.
    bool bShowWaitClickWidget = true;
    bool bClickToEnd = true;
    // The message advances by itself, AutoMsgEventIntervalRate seconds per character of its first page
    // after each page end, and ignores clicks.
    bool bIsAutoEvent = false;
    float AutoMsgEventIntervalRate = 0.01f;
    // The voice; played only when Sound names an asset.
    FQuelvanDialogueEventSoundParameters SoundParameter;
};

// The parameters of every event's pending-action step (and of the wait-pending-action event).
struct FQuelvanDialogueEventWaitPendingActionParameters : FQuelvanDialogueEventImplementParameters
{
    // The finished events hide what they show.
    bool bHideDialogueObject = true;
};

// What every event may show beside its own content. Every widget entry names its target by UserWidget
// and WidgetName.
struct FQuelvanDialogueEventParameters
{
    // Not for scripts: when not None, the message factory names the event object so.
    FName ObjectName;
    std::vector<FQuelvanDialogueEventTextBlockParameters> DialogueEventTextBlockList;
    std::vector<FQuelvanDialogueEventImageParameters> DialogueEventImageList;
    std::vector<FQuelvanDialogueEventFlipbookParameters> DialogueEventFlipbookList;
    std::vector<FQuelvanDialogueEventSoundParameters> DialogueEventSound2DList;
    std::vector<FQuelvanDialogueEventUserWidgetParameters> DialogueEventUserWidgetList;
};
