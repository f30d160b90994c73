/*
 * Joins a dialogue engine and a tween system to a scene's life. Entering resets the engine, lets
 * the script fill the event list and binds to the engine's end of list, which leads back to
 * DialogueEventListFinished and the scene's removal. Clicks are passed on as broadcasts for the
 * events to hear, and the widget helpers resolve names against a user widget. GoToEventByTag moves
 * the engine to another place in the same list.
 */
#include "QuelvanDialogueScene.h"

#include "QuelvanDialogueRuntimeSettings.h"
#include "QuelvanFlipbookWidget.h"
#include "QuelvanSceneManager.h"
#include "QuelvanWidgetFunctionLibrary.h"
#include "ui/Image.h"

AQuelvanDialogueScene::AQuelvanDialogueScene()
{
    DialogueEngineComponent = CreateDefaultSubobject<UQuelvanDialogueEngine>(FName("DialogueEngine"));
    TweenSystemActor = CreateDefaultSubobject<UChildActorComponent>(FName("TweenSystem"));
    TweenSystemActor->SetupAttachment(GetRootComponent());
    TweenSystemClass = AQuelvanTweenSystem::StaticClass();
}

AQuelvanDialogueScene::~AQuelvanDialogueScene() = default;

void AQuelvanDialogueScene::PostInitializeComponents()
{
    AQuelvanScene::PostInitializeComponents();
    // Done here and not in the constructor, so that a TweenSystemClass chosen by a subclass or by
    // edited defaults counts. A null class spawns nothing, and GetTweenSystem then answers null.
    if (TweenSystemActor && TweenSystemClass)
    {
        TweenSystemActor->SetChildActorClass(TweenSystemClass.Get());
    }
}

void AQuelvanDialogueScene::BeginPlay()
{
    AQuelvanScene::BeginPlay();
    const UWorld* World = GetWorld();
    if (World && World->WorldType == EWorldType::EditorPreview)
    {
        Enter();
    }
}

void AQuelvanDialogueScene::OnEnter()
{
    AQuelvanScene::OnEnter();
    UQuelvanDialogueEngine* Engine = DialogueEngineComponent.Get();
    if (Engine)
    {
        // The reset has to come before AddDialogueEvent: clearing the list afterwards would drop
        // the new events, and stopping the tick afterwards would undo the start that adding them
        // gives.
        Engine->CurrentEventIndex = 0;
        Engine->ClearPendingActions();
        Engine->DialogueEventList.clear();
        Engine->SetComponentTickEnabled(false);
    }
    AddDialogueEvent();
    // Once for the scene's life: a cached scene entered again must end each run once.
    if (Engine && !Engine->OnDialogueEventListFinishedNative.IsAlreadyBound(
                      this, &AQuelvanDialogueScene::DialogueEventListFinished))
    {
        Engine->OnDialogueEventListFinishedNative.AddUObject(
            this, &AQuelvanDialogueScene::DialogueEventListFinished);
    }
    if (UUserWidget* UserWidget = GetUserWidgetObject())
    {
        // The cast gives null both for a name that is not found and for a widget of another type;
        // there is then no indicator to hide. The lookup is repeated on every entry.
        WaitClickWidgetWeakPtr = Cast<UQuelvanFlipbookWidget>(
            UQuelvanWidgetFunctionLibrary::GetWidgetFromNameRecursively(UserWidget, WaitClickWidgetName));
        if (UQuelvanFlipbookWidget* WaitClick = WaitClickWidgetWeakPtr.Get())
        {
            WaitClick->SetVisibility(ESlateVisibility::Hidden);
        }
    }
}

void AQuelvanDialogueScene::DialogueEventListFinished()
{
    // Removal is asked for before the broadcasts, so listeners and the script event run with the
    // request already made.
    if (AQuelvanSceneManager* Manager = GetSceneManager())
    {
        Manager->RemoveScene(this);
    }
    OnDialogueEventListFinished.Broadcast();
    OnDialogueEventListFinishedNative.Broadcast();
    RaiseScriptEvent<"ReceiveDialogueEventListFinished">(
        this, &AQuelvanDialogueScene::ReceiveDialogueEventListFinished);
}

UWidget* AQuelvanDialogueScene::GetWidgetByName(UUserWidget* UserWidget,
                                                const FQuelvanDialogueWidgetName& Name)
{
    return UQuelvanWidgetFunctionLibrary::GetWidgetFromNameRecursively(
        UserWidget ? UserWidget : GetUserWidgetObject(), Name.WidgetName);
}

UWidget* AQuelvanDialogueScene::SetWidgetVisibilityByName(UUserWidget* UserWidget,
                                                          const FQuelvanDialogueWidgetName& Name,
                                                          ESlateVisibility SlateVisibility)
{
    return UQuelvanWidgetFunctionLibrary::SetWidgetVisibility(UserWidget ? UserWidget : GetUserWidgetObject(),
                                                              Name.WidgetName, SlateVisibility);
}

void AQuelvanDialogueScene::SetWidgetVisibilityByNameList(
    UUserWidget* UserWidget, const std::vector<FQuelvanDialogueWidgetName>& NameList,
    ESlateVisibility SlateVisibility)
{
    for (const FQuelvanDialogueWidgetName& Name : NameList)
    {
        SetWidgetVisibilityByName(UserWidget, Name, SlateVisibility);
    }
}

void AQuelvanDialogueScene::SetImageByName(UUserWidget* InUserWidget, const FQuelvanDialogueWidgetName& Name,
                                           const FSlateBrush& Brush, ESlateVisibility SlateVisibility)
{
    if (UImage* Image = Cast<UImage>(GetWidgetByName(InUserWidget, Name)))
    {
        Image->SetBrush(Brush);
        // Goes through the virtual call, so a subclass that changes how visibility is set covers
        // images too.
        SetWidgetVisibilityByName(InUserWidget, Name, SlateVisibility);
    }
}

void AQuelvanDialogueScene::ClickButtonPressed()
{
    OnClickButtonPressedNative.Broadcast();
}

void AQuelvanDialogueScene::ClickButtonReleased()
{
    // Listeners hear the release before the tweens are finished, so an event reacting to the click
    // runs ahead of that jump.
    OnClickButtonReleasedNative.Broadcast();
    if (GetDefault<UQuelvanDialogueRuntimeSettings>()->bClickShouldSkipTweenEvent)
    {
        if (AQuelvanTweenSystem* TweenSystem = GetTweenSystem())
        {
            TweenSystem->FinishAllTweenEvent(true);
        }
    }
}

int32 AQuelvanDialogueScene::GetCurrentEventIndex() const
{
    return DialogueEngineComponent ? DialogueEngineComponent->CurrentEventIndex : -1;
}

void AQuelvanDialogueScene::GoToEventByTag(FName InEventTagName, bool bReplayEventFromStart)
{
    UQuelvanDialogueEngine* Engine = DialogueEngineComponent.Get();
    if (!Engine)
    {
        return;
    }
    // A copy: the events' steps may change the engine's list.
    const std::vector<TObjectPtr<UQuelvanDialogueEvent>> Events = Engine->DialogueEventList;
    size_t Target = 0;
    while (Target < Events.size() && !Events[Target]->HasTag(InEventTagName))
    {
        ++Target;
    }
    // An unknown tag leaves before any event is initialised, so the running dialogue is not
    // disturbed.
    if (Target == Events.size())
    {
        return;
    }
    // Events behind the target are initialised as well, because after a backward jump the engine
    // comes to them again.
    for (const TObjectPtr<UQuelvanDialogueEvent>& Event : Events)
    {
        Event->Init(Engine);
    }
    if (bReplayEventFromStart)
    {
        // With the target at index 3, events 0, 1 and 2 each take their step and finish in list
        // order before event 3 starts. Without the replay they are initialised only, and their
        // effects are not applied.
        for (size_t I = 0; I < Target; ++I)
        {
            Events[I]->ProcessTick(0.f);
            Events[I]->Finish(true);
        }
    }
    Events[Target]->ProcessTick(0.f);
    // Written after the replay, so whatever the events' steps did to the index is overridden.
    Engine->CurrentEventIndex = int32(Target);
    Engine->SetComponentTickEnabled(true);
}

// Asked of the component on each call and not kept, so callers get the present child actor even
// after it was replaced.
AQuelvanTweenSystem* AQuelvanDialogueScene::GetTweenSystem() const
{
    return TweenSystemActor && TweenSystemActor->GetChildActorClass()
               ? Cast<AQuelvanTweenSystem>(TweenSystemActor->GetChildActor())
               : nullptr;
}
