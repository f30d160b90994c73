#pragma once

#include "QuelvanDialogueEngine.h"
#include "QuelvanScene.h"
#include "QuelvanTweenSystem.h"
#include "object/ScriptEvent.h"
#include "world/ChildActorComponent.h"

#include <vector>

class UQuelvanFlipbookWidget;
struct FSlateBrush;

// A widget inside a scene's user widget, by name.
struct FQuelvanDialogueWidgetName
{
    // Carried for scripts; the widget operations do not read it.
    TSubclassOf<UUserWidget> UserWidgetClass;
    FName WidgetName;
};

// The scene a dialogue runs in: a scene pushed, popped, changed and removed through a scene manager like
// any other, with a dialogue engine that runs the dialogue's events and a tween system (a child actor)
// that owns the tweens attached to them.
//
// On every entry (OnEnter) the engine is emptied and stopped, the script adds the dialogue's events
// (AddDialogueEvent, each of which starts the engine again), and the scene listens, once for its whole
// life, for the end of the engine's list; the end asks the scene's manager to remove the scene and tells
// the scripts. The engine runs only while this scene is the top of its manager's stack and nothing is
// queued there.
class AQuelvanDialogueScene : public AQuelvanScene
{
    DECLARE_UCLASS(AQuelvanDialogueScene, AQuelvanScene, "/Script/QuelvanDialogue")

public:
    DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnQuelvanDialogueEvent);

    AQuelvanDialogueScene();
    ~AQuelvanDialogueScene() override;

    // The engine reported the end of the list; the twin right after.
    FOnQuelvanDialogueEvent OnDialogueEventListFinished;
    FOnQuelvanDialogueEvent OnDialogueEventListFinishedNative;
    // ClickButtonPressed and ClickButtonReleased; the message and wait-click events listen to the release.
    FOnQuelvanDialogueEvent OnClickButtonPressedNative;
    FOnQuelvanDialogueEvent OnClickButtonReleasedNative;

    // The default subobject "TweenSystem", attached to the root, whose child actor is of TweenSystemClass.
    TObjectPtr<UChildActorComponent> TweenSystemActor;
    TSubclassOf<AQuelvanTweenSystem> TweenSystemClass;
    // The default subobject "DialogueEngine".
    TObjectPtr<UQuelvanDialogueEngine> DialogueEngineComponent;
    // The waiting-for-a-click indicator, found at entry by WaitClickWidgetName.
    TWeakObjectPtr<UQuelvanFlipbookWidget> WaitClickWidgetWeakPtr;
    FName WaitClickWidgetName;
    // The message block of messages that name none, and the talker's text block of messages that name
    // none; the talker image's name is for the game's scripts.
    FName DefaultDialogueTextWidgetName;
    FName DefaultDialogueTalkerWidgetName;
    FName DefaultDialogueTalkerImageWidgetName;

    // The script's event that adds the dialogue's events (through the factories); called on every entry.
    // Raised by name (RaiseScriptEvent): a script function "AddDialogueEvent" or a subclass's
    // _Implementation replaces the default, which adds nothing.
    void AddDialogueEvent()
    {
        RaiseScriptEvent<"AddDialogueEvent">(this, &AQuelvanDialogueScene::AddDialogueEvent_Implementation);
    }

    // The widget operations search UserWidget, or the scene's own user widget when it is null.
    // SetWidgetVisibility of the widget library; the widget, or null when it is not found.
    virtual UWidget* SetWidgetVisibilityByName(UUserWidget* UserWidget,
                                               const FQuelvanDialogueWidgetName& Name,
                                               ESlateVisibility SlateVisibility);
    // SetWidgetVisibilityByName for each entry, in order.
    virtual void SetWidgetVisibilityByNameList(UUserWidget* UserWidget,
                                               const std::vector<FQuelvanDialogueWidgetName>& NameList,
                                               ESlateVisibility SlateVisibility);
    virtual UWidget* GetWidgetByName(UUserWidget* UserWidget, const FQuelvanDialogueWidgetName& Name);
    // For an image only: its brush, then its visibility.
    virtual void SetImageByName(UUserWidget* InUserWidget, const FQuelvanDialogueWidgetName& Name,
                                const FSlateBrush& Brush, ESlateVisibility SlateVisibility);
    // The game's input scripts call these on a press and a release. The release also finishes every tween
    // of the scene's tween system at its end value when the runtime settings ask for it.
    virtual void ClickButtonPressed();
    virtual void ClickButtonReleased();
    // The engine's index; -1 without an engine.
    virtual int32 GetCurrentEventIndex() const;
    // Restarts the list at the first event tagged InEventTagName: every event is initialised; with
    // bReplayEventFromStart each event before it takes a step of no time and finishes; then the tagged
    // event takes a step of no time and becomes the current one, and the engine ticks. Nothing without
    // an engine or a tagged event (None tags nothing).
    virtual void GoToEventByTag(FName InEventTagName, bool bReplayEventFromStart);
    // An opaque value the game hands to the dialogue; kept across entries, null once the object is gone.
    virtual void SetDialogueContext(UObject* InContext) { DialogueContext = InContext; }
    virtual UObject* GetDialogueContext() const { return DialogueContext.Get(); }
    // The child actor of TweenSystemActor when its class is set and it is a tween system; else null.
    virtual AQuelvanTweenSystem* GetTweenSystem() const;

    // Bound to the engine's end of the list: RemoveScene on the manager (when there is one), the two
    // broadcasts, then ReceiveDialogueEventListFinished.
    void DialogueEventListFinished();

    // A scene previewed in an editor-preview world enters by itself.
    void BeginPlay() override;
    // Spawns the tween system as the child actor.
    void PostInitializeComponents() override;
    // The scene's entry, then the engine emptied and stopped, the script's events added, the end of the
    // list listened to, and the wait-click indicator found and hidden.
    void OnEnter() override;

protected:
    virtual void AddDialogueEvent_Implementation() {}
    virtual void ReceiveDialogueEventListFinished() {}

private:
    TWeakObjectPtr<UObject> DialogueContext;
};
