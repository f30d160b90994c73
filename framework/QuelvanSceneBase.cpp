/*
 * Runs one user-interface scene as a small state machine stepped by Tick. Enter and Exit only
 * start a transition: they set SceneState and start an animation, and a later tick notices the end
 * and calls OnEnter or OnExit. SceneState ties the methods together, and because handlers run in
 * the middle of these steps and may change it, Tick reads it again after the finish notifications.
 * Every use of the widget allows for there being none, so the same states run without a user
 * interface, just without animations to wait for.
 */
#include "QuelvanSceneBase.h"

#include "QuelvanFrameworkFunctionLibrary.h"
#include "QuelvanSceneManager.h"
#include "ui/SlateApplication.h"
#include "world/GameInstance.h"
#include "world/GameplayStatics.h"
#include "world/KismetSystemLibrary.h"
#include "world/World.h"

AQuelvanSceneBase::AQuelvanSceneBase()
{
    SetRootComponent(CreateDefaultSubobject<USceneComponent>(FName("RootComponent")));
    PrimaryActorTick.bCanEverTick = true;
    // Transitions finish only inside Tick, so a scene shown while the game is paused needs ticks
    // to get past TransIn.
    PrimaryActorTick.bTickEvenWhenPaused = true;
    // Enter switches it on.
    PrimaryActorTick.bStartWithTickEnabled = false;
}

AQuelvanSceneBase::~AQuelvanSceneBase() = default;

void AQuelvanSceneBase::BeginPlay()
{
    AActor::BeginPlay();
}

void AQuelvanSceneBase::Init(AQuelvanSceneManager* InSceneManager)
{
    SceneManager = InSceneManager;
    SceneState = Idle;
}

void AQuelvanSceneBase::Enter()
{
    // Without ticks the scene would stay in TransIn, since nothing else here calls OnEnter.
    SetActorTickEnabled(true);
    // The widget must exist before StartTransIn, which looks up its animation on it.
    InitWidget();
    StartTransIn();
    RaiseScriptEvent<"ReceiveEnter">(this, &AQuelvanSceneBase::ReceiveEnter);
}

void AQuelvanSceneBase::StartTransIn()
{
    if (UWidgetAnimation* Animation = FindAnimation(TransInAnimationName))
    {
        // A found animation implies a widget, because FindAnimation returns null without one. It
        // plays once from 0 at normal speed.
        Widget->PlayAnimation(Animation, 0.f, 1, EUMGSequencePlayMode::Forward, 1.f, false);
    }
    // Set before the notifications, so that handlers already see TransIn. With no animation to
    // play, the state still lasts until a tick finds the transition finished.
    SceneState = TransIn;
    EnableWidget(false);
    RaiseScriptEvent<"ReceiveStartTransIn">(this, &AQuelvanSceneBase::ReceiveStartTransIn);
    OnStartTransIn.Broadcast();
    OnStartTransInNative.Broadcast();
}

void AQuelvanSceneBase::OnEnter()
{
    EnableWidget(true);
    RaiseScriptEvent<"ReceiveOnEnter">(this, &AQuelvanSceneBase::ReceiveOnEnter);
    // Set last: ReceiveOnEnter still sees the earlier state, and TickScene starts with the next
    // tick.
    SceneState = Entered;
}

void AQuelvanSceneBase::TickScene(float DeltaSeconds)
{
    RaiseScriptEvent<"ReceiveTickScene">(this, &AQuelvanSceneBase::ReceiveTickScene, DeltaSeconds);
}

void AQuelvanSceneBase::Exit()
{
    StartTransOut();
    RaiseScriptEvent<"ReceiveExit">(this, &AQuelvanSceneBase::ReceiveExit);
}

void AQuelvanSceneBase::StartTransOut()
{
    EnableWidget(false);
    if (UWidgetAnimation* Animation = FindAnimation(TransOutAnimationName))
    {
        if (TransOutAnimationName == TransInAnimationName)
        {
            // With one name for both transitions, the entry animation run backwards serves as the
            // exit.
            Widget->PlayAnimationReverse(Animation, 1.f, false);
        }
        else
        {
            Widget->PlayAnimation(Animation, 0.f, 1, EUMGSequencePlayMode::Forward, 1.f, false);
        }
    }
    SceneState = TransOut;
    RaiseScriptEvent<"ReceiveStartTransOut">(this, &AQuelvanSceneBase::ReceiveStartTransOut);
    OnStartTransOut.Broadcast();
    OnStartTransOutNative.Broadcast();
}

void AQuelvanSceneBase::OnExit()
{
    // Raised first, while the widget is still on screen and the actor is not yet being destroyed.
    RaiseScriptEvent<"ReceiveOnExit">(this, &AQuelvanSceneBase::ReceiveOnExit);
    if (Widget)
    {
        Widget->RemoveFromParent();
    }
    if (!bShouldCache)
    {
        Destroy();
    }
    // IsSceneRunning turns false only here, so it can still be true inside ReceiveOnExit.
    SceneState = Exited;
}

void AQuelvanSceneBase::InitWidget()
{
    UWorld* World = GetWorld();
    // Slate is not initialised on a dedicated server, so no widget is made there. An existing
    // widget is kept, which lets a cached scene reuse its own.
    if (FSlateApplication::IsInitialized() && WidgetClass && !Widget && World)
    {
        APlayerController* Owner = nullptr;
        if (ControllerID >= 0)
        {
            Owner = UGameplayStatics::GetPlayerControllerFromID(World, ControllerID);
        }
        else if (const UGameInstance* GameInstance = World->GetGameInstance())
        {
            Owner = GameInstance->GetFirstLocalPlayerController(World);
        }
        // Without a player controller the world owns the widget, which then goes to the viewport
        // below.
        Widget = Owner ? CreateWidget<UUserWidget>(Owner, WidgetClass)
                       : CreateWidget<UUserWidget>(World, WidgetClass);
    }
    // Also reached with a widget made earlier: a cached scene that enters again was taken off the
    // screen by OnExit and is put back here.
    if (Widget && !Widget->IsInViewport())
    {
        if (ControllerID >= 0 && Widget->GetOwningLocalPlayer())
        {
            Widget->AddToPlayerScreen(zOrder);
        }
        else
        {
            Widget->AddToViewport(zOrder);
        }
    }
}

void AQuelvanSceneBase::DestroyWidget()
{
    if (Widget)
    {
        Widget->RemoveFromParent();
    }
    // A cached scene keeps the pointer, so the next InitWidget shows the same widget instead of
    // making one.
    if (!bShouldCache)
    {
        Widget = nullptr;
    }
}

void AQuelvanSceneBase::SetUserWidgetClassByPath(const FString& Path)
{
    FString ClassPath = Path;
    int32 Dot = INDEX_NONE;
    int32 Slash = INDEX_NONE;
    if (!ClassPath.FindChar(U'.', Dot))
    {
        const FString Name = ClassPath.FindLastChar(U'/', Slash) ? ClassPath.Mid(Slash + 1) : ClassPath;
        // Builds the name of a Blueprint's generated class. For "/Game/UI/Menu" the last slash is
        // at 8, Name is "Menu" and the result is "/Game/UI/Menu.Menu_C". A path that already has a
        // dot is loaded as given.
        ClassPath += FString(".") + Name + FString("_C");
    }
    // A failed load leaves the earlier WidgetClass in place.
    if (UClass* Found = StaticLoadClass(UUserWidget::StaticClass(), nullptr, ClassPath))
    {
        WidgetClass = Found;
    }
}

void AQuelvanSceneBase::EnableWidget(bool bInEnabled)
{
    if (!Widget)
    {
        return;
    }
    if (bGreyOutWhenDisableWidget)
    {
        Widget->SetIsEnabled(bInEnabled);
        return;
    }
    // Only these two values are swapped: HitTestInvisible blocks input to the widget and its
    // children, SelfHitTestInvisible lets the children take it. A widget that is Visible, Hidden
    // or Collapsed keeps its visibility, so disabling does not reveal a hidden one.
    const ESlateVisibility Visibility = Widget->GetVisibility();
    if (bInEnabled && Visibility == ESlateVisibility::HitTestInvisible)
    {
        Widget->SetVisibility(ESlateVisibility::SelfHitTestInvisible);
    }
    else if (!bInEnabled && Visibility == ESlateVisibility::SelfHitTestInvisible)
    {
        Widget->SetVisibility(ESlateVisibility::HitTestInvisible);
    }
}

// With bGreyOutWhenDisableWidget false, a value of HitTestInvisible set here reads as disabled to
// EnableWidget, and the next enable changes it to SelfHitTestInvisible.
void AQuelvanSceneBase::SetWidgetVisibility(ESlateVisibility InVisiblity)
{
    if (Widget)
    {
        Widget->SetVisibility(InVisiblity);
    }
}

void AQuelvanSceneBase::PlayUserWidgetAnimation(FName InAnimeName, float InStartAtTime,
                                                int32 InNumLoopsToPlay, EUMGSequencePlayMode::Type InPlayMode,
                                                float InPlaybackSpeed)
{
    if (!Widget || InAnimeName.IsNone())
    {
        return;
    }
    if (UWidgetAnimation* Animation = FindAnimation(InAnimeName))
    {
        Widget->PlayAnimation(Animation, InStartAtTime, InNumLoopsToPlay, InPlayMode, InPlaybackSpeed, false);
    }
}

bool AQuelvanSceneBase::IsUserWidgetAnimationFinished(FName InAnimeName)
{
    if (UKismetSystemLibrary::IsDedicatedServer(this))
    {
        return true;
    }
    const UWidgetAnimation* Animation = FindAnimation(InAnimeName);
    // A missing widget gives a null Animation, so the first test also guards the use of Widget.
    // Counting a missing animation as finished keeps a scene without one from waiting forever.
    return !Animation || !Widget->IsAnimationPlaying(Animation);
}

bool AQuelvanSceneBase::IsTransInFinished_Implementation()
{
    // The state test keeps a scene that is not entering from reporting a finished entry merely
    // because no animation is playing.
    return SceneState == TransIn && IsUserWidgetAnimationFinished(TransInAnimationName);
}

bool AQuelvanSceneBase::IsTransOutFinished_Implementation()
{
    return SceneState == TransOut && IsUserWidgetAnimationFinished(TransOutAnimationName);
}

bool AQuelvanSceneBase::IsAnyAnimationPlaying_Implementation()
{
    if (UKismetSystemLibrary::IsDedicatedServer(this) || !Widget)
    {
        return false;
    }
    const ESlateVisibility Visibility = Widget->GetVisibility();
    return Widget->IsAnyAnimationPlaying() && Visibility != ESlateVisibility::Hidden &&
           Visibility != ESlateVisibility::Collapsed;
}

bool AQuelvanSceneBase::IsSceneRunning() const
{
    return SceneState != Idle && SceneState != Exited;
}

AQuelvanSceneManager* AQuelvanSceneBase::GetSceneManager() const
{
    return SceneManager.Get();
}

void AQuelvanSceneBase::Tick(float DeltaSeconds)
{
    AActor::Tick(DeltaSeconds);
    // Handlers may drop the last reference to this scene; its memory stays for the rest of the tick.
    const TObjectPtr<AQuelvanSceneBase> Keep(this);
    switch (SceneState)
    {
    case TransIn:
        if (IsTransInFinished())
        {
            OnTransInFinished.Broadcast();
            OnTransInFinishedNative.Broadcast();
            // Checked after the broadcasts and again after the script event, since either may have
            // called Exit; going on to OnEnter would then overwrite TransOut with Entered.
            if (SceneState == TransIn)
            {
                RaiseScriptEvent<"ReceiveTransInFinished">(this, &AQuelvanSceneBase::ReceiveTransInFinished);
                if (SceneState == TransIn)
                {
                    OnEnter();
                }
            }
        }
        break;
    case Entered:
        TickScene(DeltaSeconds);
        break;
    case TransOut:
        if (IsTransOutFinished())
        {
            // A stack cleared from inside these steps leaves this scene's OnExit to the end of them.
            bFinishingTransOut = true;
            OnTransOutFinished.Broadcast();
            OnTransOutFinishedNative.Broadcast();
            if (SceneState == TransOut)
            {
                RaiseScriptEvent<"ReceiveTransOutFinished">(this,
                                                            &AQuelvanSceneBase::ReceiveTransOutFinished);
            }
            // Cleared before OnExit, so the flag covers just the notifications.
            bFinishingTransOut = false;
            // If a handler has already taken the scene out of TransOut, OnExit is not run from
            // here.
            if (SceneState == TransOut)
            {
                OnExit();
            }
        }
        break;
    // Idle and Exited do nothing, which covers a cached scene that keeps ticking after its exit.
    default:
        break;
    }
}

UWidgetAnimation* AQuelvanSceneBase::FindAnimation(FName Name) const
{
    return Widget ? UQuelvanFrameworkFunctionLibrary::GetUserWidgetAnimation(Widget.Get(), Name) : nullptr;
}
