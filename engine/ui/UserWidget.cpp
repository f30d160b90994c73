/*
 * Builds user widgets from their class, ties them to a player and the viewport, and runs their
 * animations. Creation stores the player and calls Initialize, which builds the tree, fills named
 * slots and bindings and then calls NativeOnInitialized, once per widget. NativeConstruct and
 * NativeDestruct follow the native widget instead, so that pair can repeat. PlayAnimation adds a
 * playback and enters the widget in a shared weak list, which a frame step walks to advance the
 * playbacks. Hooks may start or stop animations, so notifications go out after the loops over the
 * playbacks have ended.
 */
#include "ui/UserWidget.h"

#include "EngineLoop.h"
#include "ui/Viewport.h"
#include "world/GameInstance.h"
#include "world/PlayerController.h"
#include "world/World.h"

#include <algorithm>
#include <cmath>

namespace
{
// The user widgets with animations to advance.
std::vector<TWeakObjectPtr<UUserWidget>>& AnimatedWidgets()
{
    // The entries are weak, so a running animation does not keep its widget alive.
    static auto* List = new std::vector<TWeakObjectPtr<UUserWidget>>();
    return *List;
}

// The widget-animation step running now (0 between steps), counted from 1.
uint64 GAnimationStep = 0;
// Kept apart from GAnimationStep, which falls back to 0 between steps, so that each step gets a
// fresh number.
uint64 GAnimationStepCounter = 0;

// Takes the first controller in actor order that has a local player; null without a world or such
// a controller.
APlayerController* FirstLocalPlayerController(const UWorld* World)
{
    if (!World)
    {
        return nullptr;
    }
    for (AActor* Actor : World->GetActors())
    {
        APlayerController* Controller = Cast<APlayerController>(Actor);
        if (Controller && Controller->GetLocalPlayer())
        {
            return Controller;
        }
    }
    return nullptr;
}

UUserWidget* MakeUserWidget(UObject* Outer, APlayerController* Player, UClass* Class)
{
    if (!Class || !Class->IsChildOf(UUserWidget::StaticClass()) || !Class->CanCreateInstance())
    {
        return nullptr;
    }
    UUserWidget* Widget = NewObject<UUserWidget>(Outer, Class);
    if (Widget)
    {
        // Set before Initialize, so that the tree builder and NativeOnInitialized can already ask
        // for the player.
        Widget->SetOwningPlayer(Player);
        Widget->Initialize();
    }
    return Widget;
}
} // namespace

UWidgetBlueprintGeneratedClass* UWidgetBlueprintGeneratedClass::Create(const FString& PathName,
                                                                       UClass* Parent, FTreeBuilder Builder,
                                                                       FInitializer Initializer)
{
    if (!Parent || !Parent->IsChildOf(UUserWidget::StaticClass()))
    {
        return nullptr;
    }
    auto* NewClass = new UWidgetBlueprintGeneratedClass();
    // The builder may be empty. Initialize then uses the nearest parent class that has one.
    NewClass->TreeBuilder = std::move(Builder);
    return static_cast<UWidgetBlueprintGeneratedClass*>(
        RegisterRuntimeClass(NewClass, PathName, Parent, std::move(Initializer)));
}

bool UWidgetBlueprintGeneratedClass::IsWidgetBlueprintClass(const UClass* Class)
{
    return dynamic_cast<const UWidgetBlueprintGeneratedClass*>(Class) != nullptr;
}

// Compares the name of the animation's movie scene, not that of the animation object, and looks
// only at the widget's own class, not at its parents.
UWidgetAnimation* UWidgetBlueprintGeneratedClass::FindAnimationByName(const UUserWidget* Widget, FName Name)
{
    const auto* Generated =
        Widget ? dynamic_cast<const UWidgetBlueprintGeneratedClass*>(Widget->GetClass()) : nullptr;
    if (!Generated)
    {
        return nullptr;
    }
    for (const TObjectPtr<UWidgetAnimation>& Animation : Generated->Animations)
    {
        const UMovieScene* MovieScene = Animation ? Animation->GetMovieScene() : nullptr;
        if (MovieScene && MovieScene->GetFName() == Name)
        {
            return Animation.Get();
        }
    }
    return nullptr;
}

UUserWidget::~UUserWidget() = default;

bool UUserWidget::Initialize()
{
    if (bInitialized)
    {
        return false;
    }
    // Set before any building, so that a nested call from the builder or a hook returns false and
    // does not build the tree twice.
    bInitialized = true;
    const TObjectPtr<UUserWidget> Keep(this);
    if (!WidgetTree)
    {
        WidgetTree = NewObject<UWidgetTree>(this, FName("WidgetTree"));
    }
    const UWidgetBlueprintGeneratedClass* Builder = nullptr;
    // The nearest class with a builder wins: a subclass without one gets its parent's design.
    // BuildWidgetTree runs only if no class in the chain has a builder.
    for (const UClass* C = GetClass(); C && !Builder; C = C->GetSuperClass())
    {
        const auto* Generated = dynamic_cast<const UWidgetBlueprintGeneratedClass*>(C);
        if (Generated && Generated->TreeBuilder)
        {
            Builder = Generated;
        }
    }
    if (Builder)
    {
        // The design is the class's saved data: its widgets are loaded.
        const FScopedObjectLoad Load;
        Builder->TreeBuilder(*WidgetTree, *this);
    }
    else
    {
        BuildWidgetTree(*WidgetTree);
    }
    // Content given before initialization has only been recorded so far; now there is a tree with
    // slots to put it in.
    for (const auto& Binding : NamedSlotBindings)
    {
        PlaceNamedSlotContent(Binding.first);
    }
    // Both name and class must match, and the first match wins. Assign also runs with null when
    // nothing matches, so a binding does not keep an older value.
    for (const FWidgetBinding& Binding : WidgetBindings)
    {
        UWidget* Found = nullptr;
        WidgetTree->ForEachWidget(
            [&Found, &Binding](UWidget* Widget)
            {
                if (!Found && Widget->GetFName() == Binding.Name && Widget->IsA(Binding.WidgetClass))
                {
                    Found = Widget;
                }
            });
        Binding.Assign(Found);
    }
    // While there was no tree, SetOwningPlayer could only store the player. This second call hands
    // it to the nested user widgets before NativeOnInitialized runs.
    SetOwningPlayer(OwningPlayer.Get());
    NativeOnInitialized();
    return true;
}

APlayerController* UUserWidget::GetOwningPlayer() const
{
    return OwningPlayer.Get();
}

void UUserWidget::SetOwningPlayer(APlayerController* InPlayerController)
{
    OwningPlayer = InPlayerController;
    if (!WidgetTree)
    {
        return;
    }
    WidgetTree->ForEachWidget(
        [this, InPlayerController](UWidget* Widget)
        {
            UUserWidget* Nested = Cast<UUserWidget>(Widget);
            // A nested widget passes the player on through its own tree. One that already has this
            // player is skipped, along with the walk below it.
            if (Nested && Nested != this && Nested->GetOwningPlayer() != InPlayerController)
            {
                Nested->SetOwningPlayer(InPlayerController);
            }
        });
}

ULocalPlayer* UUserWidget::GetOwningLocalPlayer() const
{
    const APlayerController* Controller = OwningPlayer.Get();
    return Controller ? Controller->GetLocalPlayer() : nullptr;
}

void UUserWidget::SetContentForSlot(FName SlotName, UWidget* Content)
{
    auto Found = std::find_if(NamedSlotBindings.begin(), NamedSlotBindings.end(),
                              [SlotName](const auto& Binding) { return Binding.first == SlotName; });
    if (Found == NamedSlotBindings.end())
    {
        NamedSlotBindings.emplace_back(SlotName, Content);
    }
    else
    {
        // One entry per slot name, so the latest content replaces the earlier. Null is stored too
        // and empties the slot when it is placed.
        Found->second = Content;
    }
    if (bInitialized)
    {
        PlaceNamedSlotContent(SlotName);
    }
}

UWidget* UUserWidget::GetContentForSlot(FName SlotName) const
{
    for (const auto& Binding : NamedSlotBindings)
    {
        if (Binding.first == SlotName)
        {
            return Binding.second.Get();
        }
    }
    return nullptr;
}

void UUserWidget::PlaceNamedSlotContent(FName SlotName)
{
    // Without a tree or a slot of this name nothing is placed, but the binding stays recorded and
    // GetContentForSlot still returns it.
    UNamedSlot* NamedSlot = WidgetTree ? WidgetTree->FindWidget<UNamedSlot>(SlotName) : nullptr;
    if (NamedSlot)
    {
        NamedSlot->SetContent(GetContentForSlot(SlotName));
    }
}

void UUserWidget::AddToViewport(int32 ZOrder)
{
    if (UGameViewportClient* Viewport = UGameViewportClient::GetGameViewport())
    {
        Viewport->AddViewportWidgetContent(this, ZOrder);
    }
}

bool UUserWidget::AddToPlayerScreen(int32 ZOrder)
{
    UGameViewportClient* Viewport = UGameViewportClient::GetGameViewport();
    // Both are needed before anything changes, so a false result leaves the widget as it was.
    if (!GetOwningLocalPlayer() || !Viewport)
    {
        return false;
    }
    Viewport->AddViewportWidgetContent(this, ZOrder);
    bAddedToPlayerScreen = true;
    return true;
}

bool UUserWidget::IsInViewport() const
{
    for (UGameViewportClient* Viewport : UGameViewportClient::GetAllViewports())
    {
        if (Viewport->HasViewportWidget(this))
        {
            return true;
        }
    }
    return false;
}

void UUserWidget::RemoveFromParent()
{
    if (IsInViewport())
    {
        // The viewport may hold the last reference, and the widget is still used after it has been
        // removed.
        const TObjectPtr<UUserWidget> Keep(this);
        for (UGameViewportClient* Viewport : UGameViewportClient::GetAllViewports())
        {
            Viewport->RemoveViewportWidgetContent(this);
        }
        bAddedToPlayerScreen = false;
        // Ends the native side here, which runs NativeDestruct if the widget was constructed. A
        // widget inside a panel goes through the base class below instead.
        ReleaseSlateResources(true);
        return;
    }
    UWidget::RemoveFromParent();
}

std::shared_ptr<SWidget> UUserWidget::RebuildWidget()
{
    // Catches widgets that were not made through the CreateWidget functions; for an initialized
    // one this returns at once.
    Initialize();
    if (UWidget* Root = GetRootWidget())
    {
        Root->TakeWidget();
    }
    return UWidget::RebuildWidget();
}

void UUserWidget::OnWidgetRebuilt()
{
    if (!bConstructed)
    {
        // Later rebuilds skip NativeConstruct until ReleaseSlateResources clears the flag.
        bConstructed = true;
        NativeConstruct();
    }
}

void UUserWidget::ReleaseSlateResources(bool bReleaseChildren)
{
    const TObjectPtr<UUserWidget> Keep(this);
    if (bConstructed)
    {
        // Cleared before the hook, so that a release from inside NativeDestruct does not run it
        // again. The hook comes before the releases below, while the tree still has its native
        // widgets.
        bConstructed = false;
        NativeDestruct();
    }
    UWidget::ReleaseSlateResources(bReleaseChildren);
    // The root is released whatever bReleaseChildren says; the flag is only passed down to it.
    if (UWidget* Root = GetRootWidget())
    {
        Root->ReleaseSlateResources(bReleaseChildren);
    }
}

FVector2D UUserWidget::ComputeDesiredSize() const
{
    const UWidget* Root = GetRootWidget();
    return Root ? Root->GetDesiredSize() : FVector2D();
}

void UUserWidget::ArrangeChildren(const FGeometry& AllottedGeometry)
{
    const TObjectPtr<UUserWidget> Keep(this);
    if (UWidget* Root = GetRootWidget())
    {
        Root->ArrangeWidget(AllottedGeometry);
    }
    // Ticks after the root is arranged, so NativeTick sees this frame's layout. A hidden widget is
    // still arranged but does not tick.
    if (GetVisibility() != ESlateVisibility::Hidden)
    {
        NativeTick(AllottedGeometry, FSlateApplication::Get().GetDeltaTime());
    }
}

void UUserWidget::GetHitTestChildren(std::vector<UWidget*>& OutChildren) const
{
    if (UWidget* Root = GetRootWidget())
    {
        OutChildren.push_back(Root);
    }
}

void UUserWidget::PlayAnimation(UWidgetAnimation* InAnimation, float StartAtTime, int32 NumLoopsToPlay,
                                EUMGSequencePlayMode::Type PlayMode, float PlaybackSpeed,
                                bool /*bRestoreState*/)
{
    if (!InAnimation)
    {
        return;
    }
    FAnimationPlayback Playback;
    Playback.Animation = InAnimation;
    Playback.Length = InAnimation->GetEndTime();
    const float Speed = std::fabs(PlaybackSpeed);
    // Only the size of the speed counts, since the direction comes from PlayMode: -2 plays at 2.
    // Zero, NaN and infinity become 1.
    Playback.Speed = Speed > 0.f && std::isfinite(Speed) ? Speed : 1.f;
    Playback.NumLoopsToPlay = NumLoopsToPlay;
    Playback.PlayMode = PlayMode;
    // NaN is replaced first because a clamp, which works by comparing, cannot be relied on to
    // bring it into range.
    const float Start = FMath::Clamp(std::isnan(StartAtTime) ? 0.f : StartAtTime, 0.f, Playback.Length);
    Playback.bBackwards = PlayMode == EUMGSequencePlayMode::Reverse;
    // In reverse the start is counted from the end: with a length of 3 and a start of 1, play
    // begins at 2 and runs down to 0.
    Playback.Time = Playback.bBackwards ? Playback.Length - Start : Start;
    // Remembers the running step, so that an animation started by a callback during it is not also
    // advanced by it. Between steps this is 0, which holds nothing back.
    Playback.PlayedInStep = GAnimationStep;
    // Playing an animation again starts it over.
    std::erase_if(Animations,
                  [InAnimation](const FAnimationPlayback& P) { return P.Animation.Get() == InAnimation; });
    // A playback replaced this way gets no finished event, only the new started event below.
    Animations.push_back(std::move(Playback));

    auto& Widgets = AnimatedWidgets();
    // A widget listed twice would have its animations advanced twice in a frame.
    if (std::find(Widgets.begin(), Widgets.end(), TWeakObjectPtr<UUserWidget>(this)) == Widgets.end())
    {
        Widgets.emplace_back(this);
    }
    if (!FEngineLoop::HasPhaseStep(EFramePhase::WidgetAnimations))
    {
        FEngineLoop::SetPhaseStep(EFramePhase::WidgetAnimations,
                                  [](float DeltaSeconds) { UUserWidget::TickAllAnimations(DeltaSeconds); });
    }
    const TObjectPtr<UUserWidget> Keep(this);
    // Comes last, when the playback is in place, so that a started handler can query or stop it.
    NotifyAnimation(InAnimation, false);
}

void UUserWidget::PlayAnimationReverse(UWidgetAnimation* InAnimation, float PlaybackSpeed, bool bRestoreState)
{
    // A start of 0 in reverse means the end of the animation: one of length 2 begins at 2 and
    // finishes at 0 after one loop.
    PlayAnimation(InAnimation, 0.f, 1, EUMGSequencePlayMode::Reverse, PlaybackSpeed, bRestoreState);
}

void UUserWidget::StopAnimation(const UWidgetAnimation* InAnimation)
{
    bool bStopped = false;
    for (FAnimationPlayback& P : Animations)
    {
        if (P.bPlaying && P.Animation.Get() == InAnimation)
        {
            // Only marked here; the next TickAnimations removes the entry and sends no second
            // event for it.
            P.bPlaying = false;
            bStopped = true;
        }
    }
    // Stopping counts as finishing for the hooks and bindings, but an animation that was not
    // playing sends nothing.
    if (bStopped)
    {
        const TObjectPtr<UUserWidget> Keep(this);
        NotifyAnimation(InAnimation, true);
    }
}

void UUserWidget::StopAllAnimations()
{
    // Collected first, with strong references, because a handler may play animations and so change
    // the list being walked.
    std::vector<TObjectPtr<UWidgetAnimation>> Stopped;
    for (FAnimationPlayback& P : Animations)
    {
        if (P.bPlaying)
        {
            P.bPlaying = false;
            Stopped.push_back(P.Animation);
        }
    }
    const TObjectPtr<UUserWidget> Keep(this);
    for (const TObjectPtr<UWidgetAnimation>& Animation : Stopped)
    {
        NotifyAnimation(Animation.Get(), true);
    }
}

void UUserWidget::BindToAnimationStarted(UWidgetAnimation* Animation, FWidgetAnimationDynamicEvent Delegate)
{
    if (Animation)
    {
        AnimationBindings.push_back({Animation, false, std::move(Delegate)});
    }
}

void UUserWidget::BindToAnimationFinished(UWidgetAnimation* Animation, FWidgetAnimationDynamicEvent Delegate)
{
    if (Animation)
    {
        AnimationBindings.push_back({Animation, true, std::move(Delegate)});
    }
}

void UUserWidget::UnbindAllFromAnimationFinished(UWidgetAnimation* Animation)
{
    // Bindings to the start of the same animation stay.
    std::erase_if(AnimationBindings, [Animation](const FAnimationBinding& B)
                  { return B.bFinished && B.Animation.Get() == Animation; });
}

void UUserWidget::NotifyAnimation(const UWidgetAnimation* Animation, bool bFinished)
{
    if (bFinished)
    {
        OnAnimationFinished(Animation);
    }
    else
    {
        OnAnimationStarted(Animation);
    }
    // A copy: a binding may bind or unbind.
    std::vector<FWidgetAnimationDynamicEvent> Delegates;
    // Gathered after the virtual hook, so bindings the hook adds are called too. A delegate that
    // an earlier one in this round unbinds still runs.
    for (const FAnimationBinding& B : AnimationBindings)
    {
        if (B.bFinished == bFinished && B.Animation.Get() == Animation)
        {
            Delegates.push_back(B.Delegate);
        }
    }
    for (const FWidgetAnimationDynamicEvent& Delegate : Delegates)
    {
        Delegate.ExecuteIfBound();
    }
}

bool UUserWidget::IsAnimationPlaying(const UWidgetAnimation* InAnimation) const
{
    return InAnimation && std::any_of(Animations.begin(), Animations.end(),
                                      [InAnimation](const FAnimationPlayback& P)
                                      { return P.bPlaying && P.Animation.Get() == InAnimation; });
}

bool UUserWidget::IsAnyAnimationPlaying() const
{
    return std::any_of(Animations.begin(), Animations.end(),
                       [](const FAnimationPlayback& P) { return P.bPlaying; });
}

float UUserWidget::GetAnimationCurrentTime(const UWidgetAnimation* InAnimation) const
{
    for (const FAnimationPlayback& P : Animations)
    {
        if (P.bPlaying && P.Animation.Get() == InAnimation)
        {
            return P.Time;
        }
    }
    // A playing animation can also be at 0, so this value alone does not tell whether one is
    // playing.
    return 0.f;
}

void UUserWidget::TickAnimations(float DeltaSeconds)
{
    // Negative, NaN and infinite times count as 0. The playbacks then stand still, except that a
    // finite one of zero length still ends.
    const float Step = std::isfinite(DeltaSeconds) && DeltaSeconds > 0.f ? DeltaSeconds : 0.f;
    std::vector<TObjectPtr<UWidgetAnimation>> Finished;
    for (FAnimationPlayback& P : Animations)
    {
        if (!P.bPlaying)
        {
            continue;
        }
        // Started during this very step, so its first advance waits for the next one.
        if (P.PlayedInStep != 0 && P.PlayedInStep == GAnimationStep)
        {
            continue;
        }
        AdvancePlayback(P, Step);
        if (!P.bPlaying)
        {
            Finished.push_back(P.Animation);
        }
    }
    // Removed before the notifications, so that a handler which plays the same animation again
    // adds a fresh entry that this cleanup cannot take.
    std::erase_if(Animations, [](const FAnimationPlayback& P) { return !P.bPlaying; });
    for (const TObjectPtr<UWidgetAnimation>& Animation : Finished)
    {
        NotifyAnimation(Animation.Get(), true);
    }
}

void UUserWidget::AdvancePlayback(FAnimationPlayback& P, float Step)
{
    // Zero or a negative number of loops means endless play.
    const bool bForever = P.NumLoopsToPlay <= 0;
    const bool bPingPong = P.PlayMode == EUMGSequencePlayMode::PingPong;
    if (P.Length <= 0.f)
    {
        // Nothing to run through: a finite animation ends in its first step.
        P.bPlaying = bForever;
        return;
    }
    double Remaining = double(Step) * double(P.Speed);
    // Whole loops beyond the first are counted without walking them.
    const double Cycle = double(P.Length) * (bPingPong ? 2.0 : 1.0);
    if (Remaining > 2.0 * Cycle)
    {
        // One whole cycle is left for the loop below, because play may start midway. With length
        // 1, time 0.25 and 10.5 to go, 9 cycles are skipped and 1.5 remain, which ends at 0.75
        // with 10 loops counted. Skipping whole cycles leaves time and direction as they were.
        const double Whole = std::floor(Remaining / Cycle) - 1.0;
        if (!bForever && double(P.LoopsDone) + Whole >= double(P.NumLoopsToPlay))
        {
            P.LoopsDone = P.NumLoopsToPlay;
            // The resting place after the last loop: the end when playing forward, the beginning
            // for reverse and ping-pong.
            P.Time = P.PlayMode == EUMGSequencePlayMode::Forward ? P.Length : 0.f;
            P.bPlaying = false;
            return;
        }
        if (!bForever)
        {
            // Whole is below the requested number of loops here, so it fits an int32. Endless play
            // is not counted and cannot overflow.
            P.LoopsDone += int32(Whole);
        }
        Remaining -= Whole * Cycle;
    }
    // Each pass runs to the next end or stops short of it. A ping-pong of length 2 at time 1.5
    // with 1 to go uses 0.5 to reach 2, turns, and goes back to 1.5. Landing exactly on an end
    // counts as reaching it.
    while (Remaining > 0.0 && P.bPlaying)
    {
        const double Distance = P.bBackwards ? double(P.Time) : double(P.Length - P.Time);
        if (Remaining < Distance)
        {
            P.Time += float(P.bBackwards ? -Remaining : Remaining);
            break;
        }
        Remaining -= Distance;
        P.Time = P.bBackwards ? 0.f : P.Length;
        if (bPingPong && !P.bBackwards)
        {
            // Half way: there, then back.
            P.bBackwards = true;
            continue;
        }
        // A ping-pong gets here only on its way back, so there and back is one loop. The last loop
        // leaves the time at the end it reached.
        if (!bForever && ++P.LoopsDone >= P.NumLoopsToPlay)
        {
            P.bPlaying = false;
            break;
        }
        if (bPingPong)
        {
            P.bBackwards = false;
        }
        else
        {
            // Jumps back to the starting end for the next loop; a ping-pong just turns round where
            // it is.
            P.Time = P.bBackwards ? P.Length : 0.f;
        }
    }
}

void UUserWidget::TickAllAnimations(float DeltaSeconds)
{
    GAnimationStep = ++GAnimationStepCounter;
    // A copy, because a handler may play an animation on another widget and so add to the shared
    // list.
    const std::vector<TWeakObjectPtr<UUserWidget>> Widgets = AnimatedWidgets();
    for (const auto& Weak : Widgets)
    {
        if (UUserWidget* Widget = Weak.Get())
        {
            // A finished handler may drop the last other reference to the widget while it is being
            // ticked.
            const TObjectPtr<UUserWidget> Keep(Widget);
            Widget->TickAnimations(DeltaSeconds);
        }
    }
    GAnimationStep = 0;
    // A widget leaves the list when it is gone or has no playbacks left; PlayAnimation enters it
    // again.
    std::erase_if(AnimatedWidgets(),
                  [](const TWeakObjectPtr<UUserWidget>& W) { return !W.IsValid() || W->Animations.empty(); });
}

UUserWidget* CreateWidgetForPlayer(APlayerController* OwningPlayer, UClass* Class)
{
    return OwningPlayer ? MakeUserWidget(OwningPlayer, OwningPlayer, Class) : nullptr;
}

UUserWidget* CreateWidgetForWorld(UWorld* World, UClass* Class)
{
    if (!World)
    {
        return nullptr;
    }
    // The game instance is preferred as outer; the world serves only when it has none.
    UObject* Outer = World->GetGameInstance() ? static_cast<UObject*>(World->GetGameInstance()) : World;
    return MakeUserWidget(Outer, FirstLocalPlayerController(World), Class);
}

UUserWidget* CreateWidgetForGameInstance(UGameInstance* GameInstance, UClass* Class)
{
    // Without a world or a local player the widget is still made, with no owning player.
    return GameInstance
               ? MakeUserWidget(GameInstance, FirstLocalPlayerController(GameInstance->GetWorld()), Class)
               : nullptr;
}
