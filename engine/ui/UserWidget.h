#pragma once

#include "core/Color.h"
#include "object/Delegate.h"
#include "ui/SlateApplication.h"
#include "ui/WidgetAnimation.h"
#include "ui/WidgetTree.h"

#include <functional>

class APlayerController;
class UGameInstance;
class ULocalPlayer;
class UWorld;

// The class of a widget designed in the editor (the game's stand-in for a widget blueprint): it builds
// the designed tree of its instances and carries the animations of the design. Register one with
// UClass::RegisterRuntimeClass below a user widget class.
class UWidgetBlueprintGeneratedClass : public UClass
{
public:
    using FTreeBuilder = std::function<void(UWidgetTree& Tree, UUserWidget& Widget)>;

    static UWidgetBlueprintGeneratedClass* Create(const FString& PathName, UClass* Parent,
                                                  FTreeBuilder Builder, FInitializer Initializer = {});

    // Builds the design; a class without one uses its nearest ancestor's (or the native tree).
    FTreeBuilder TreeBuilder;
    std::vector<TObjectPtr<UWidgetAnimation>> Animations;

    static bool IsWidgetBlueprintClass(const UClass* Class);

    // The animation a designer named Name (its movie scene's full name, number included, compared as
    // names are): the first of the widget's class's Animations whose movie scene has that name. Null for
    // a null widget, a widget whose own class is not a widget blueprint class, or no such animation.
    static UWidgetAnimation* FindAnimationByName(const UUserWidget* Widget, FName Name);
};

DECLARE_DELEGATE(FWidgetAnimationDynamicEvent)

// A widget made of a designed tree of other widgets.
//
// Life: CreateWidget (or the tree of another user widget) makes it and initialises it: the design is
// built, the widgets registered with BindWidgetByName are bound to the same-named widgets of the tree
// (of a matching class; they stay null otherwise), then NativeOnInitialized. Its native widget brings
// NativeConstruct (after the property synchronisation); losing it, NativeDestruct. While laid out and
// not hidden it ticks in the frame's layout.
class UUserWidget : public UWidget
{
    DECLARE_UCLASS(UUserWidget, UWidget, "/Script/UMG")

public:
    ~UUserWidget() override;

    void SetColorAndOpacity(FLinearColor InColorAndOpacity) { ColorAndOpacity = InColorAndOpacity; }

    // Builds and binds the design once; false when it was already initialised.
    bool Initialize();
    bool IsInitialized() const { return bInitialized; }
    UWidget* GetRootWidget() const { return WidgetTree ? WidgetTree->RootWidget.Get() : nullptr; }
    UWidget* GetWidgetFromName(FName Name) const
    {
        return WidgetTree ? WidgetTree->FindWidget(Name) : nullptr;
    }

    APlayerController* GetOwningPlayer() const override;
    // Also the player of the user widgets of its tree.
    void SetOwningPlayer(APlayerController* InPlayerController);
    ULocalPlayer* GetOwningLocalPlayer() const;

    bool IsFocusable() const override { return bIsFocusable; }

    // Named slots: content that the using tree puts into the design's UNamedSlot of that name.
    void SetContentForSlot(FName SlotName, UWidget* Content);
    UWidget* GetContentForSlot(FName SlotName) const;
    const std::vector<std::pair<FName, TObjectPtr<UWidget>>>& GetNamedSlotBindings() const
    {
        return NamedSlotBindings;
    }

    // The game viewport shows it (no-op without one); AddToPlayerScreen needs a local player.
    void AddToViewport(int32 ZOrder = 0);
    bool AddToPlayerScreen(int32 ZOrder = 0);
    bool IsInViewport() const;
    bool WasAddedToPlayerScreen() const { return bAddedToPlayerScreen; }
    // Leaves the viewport (losing its native widget) or its parent panel.
    void RemoveFromParent() override;

    // Animations run with the frame's raw time in the engine loop's widget-animation step, whether or not
    // the widget is shown. NumLoopsToPlay 0 or less plays until stopped. Starting one tells
    // OnAnimationStarted and its started bindings at once; an animation that reaches its end (at the end of
    // that step) or is stopped tells OnAnimationFinished and its finished bindings. An animation played
    // during the step first advances in the next one.
    void PlayAnimation(UWidgetAnimation* InAnimation, float StartAtTime = 0.f, int32 NumLoopsToPlay = 1,
                       EUMGSequencePlayMode::Type PlayMode = EUMGSequencePlayMode::Forward,
                       float PlaybackSpeed = 1.f, bool bRestoreState = false);
    // From the end back to the start, once.
    void PlayAnimationReverse(UWidgetAnimation* InAnimation, float PlaybackSpeed = 1.f,
                              bool bRestoreState = false);
    void StopAnimation(const UWidgetAnimation* InAnimation);
    void StopAllAnimations();
    // True from PlayAnimation until the widget-animation step in which the animation reaches its end.
    bool IsAnimationPlaying(const UWidgetAnimation* InAnimation) const;
    bool IsAnyAnimationPlaying() const;
    // The playing animation's time, 0 when it does not play.
    float GetAnimationCurrentTime(const UWidgetAnimation* InAnimation) const;

    // Notifications of this widget's animations: the hooks call the virtual _Implementation, which a
    // subclass overrides; the bindings are per animation and run after the hook, in binding order.
    void OnAnimationStarted(const UWidgetAnimation* Animation)
    {
        OnAnimationStarted_Implementation(Animation);
    }
    void OnAnimationFinished(const UWidgetAnimation* Animation)
    {
        OnAnimationFinished_Implementation(Animation);
    }
    void BindToAnimationStarted(UWidgetAnimation* Animation, FWidgetAnimationDynamicEvent Delegate);
    void BindToAnimationFinished(UWidgetAnimation* Animation, FWidgetAnimationDynamicEvent Delegate);
    void UnbindAllFromAnimationFinished(UWidgetAnimation* Animation);
    // The widget-animation step of a frame.
    static void TickAllAnimations(float DeltaSeconds);

    void GetHitTestChildren(std::vector<UWidget*>& OutChildren) const override;
    void ReleaseSlateResources(bool bReleaseChildren) override;

    FLinearColor ColorAndOpacity = FLinearColor::White;
    TObjectPtr<UWidgetTree> WidgetTree;
    bool bIsFocusable = false;

protected:
    friend class FSlateApplication;

    // The native design: builds the tree of a C++ widget class with no widget blueprint class above it.
    virtual void BuildWidgetTree(UWidgetTree& /*Tree*/) {}
    // Registers a widget member to be bound to the tree's widget of that name and class at initialisation.
    template <typename T> void BindWidgetByName(TObjectPtr<T>& Member, const char* Name)
    {
        WidgetBindings.push_back(FWidgetBinding{
            FName(Name), T::StaticClass(), [&Member](UWidget* Found) { Member = static_cast<T*>(Found); }});
    }

    virtual void OnAnimationStarted_Implementation(const UWidgetAnimation* /*Animation*/) {}
    virtual void OnAnimationFinished_Implementation(const UWidgetAnimation* /*Animation*/) {}

    virtual void NativeOnInitialized() {}
    virtual void NativeConstruct() {}
    virtual void NativeDestruct() {}
    virtual void NativeTick(const FGeometry& /*MyGeometry*/, float /*InDeltaTime*/) {}

    virtual FReply NativeOnFocusReceived(const FGeometry& /*InGeometry*/, const FFocusEvent& /*InFocusEvent*/)
    {
        return FReply::Unhandled();
    }
    virtual void NativeOnFocusLost(const FFocusEvent& /*InFocusEvent*/) {}
    virtual void NativeOnAddedToFocusPath(const FFocusEvent& /*InFocusEvent*/) {}
    virtual void NativeOnRemovedFromFocusPath(const FFocusEvent& /*InFocusEvent*/) {}

    std::shared_ptr<SWidget> RebuildWidget() override;
    void OnWidgetRebuilt() override;
    FVector2D ComputeDesiredSize() const override;
    void ArrangeChildren(const FGeometry& AllottedGeometry) override;

private:
    struct FWidgetBinding
    {
        FName Name;
        UClass* WidgetClass = nullptr;
        std::function<void(UWidget*)> Assign;
    };
    struct FAnimationPlayback
    {
        TObjectPtr<UWidgetAnimation> Animation;
        float Time = 0.f;
        float Length = 0.f;
        float Speed = 1.f;
        int32 NumLoopsToPlay = 1;
        int32 LoopsDone = 0;
        EUMGSequencePlayMode::Type PlayMode = EUMGSequencePlayMode::Forward;
        bool bBackwards = false;
        bool bPlaying = true;
        // The animation step it was played during (0: between steps); it first advances in the next one.
        uint64 PlayedInStep = 0;
    };
    struct FAnimationBinding
    {
        TWeakObjectPtr<UWidgetAnimation> Animation;
        bool bFinished = false;
        FWidgetAnimationDynamicEvent Delegate;
    };
    void PlaceNamedSlotContent(FName SlotName);
    void TickAnimations(float DeltaSeconds);
    static void AdvancePlayback(FAnimationPlayback& P, float Step);
    void NotifyAnimation(const UWidgetAnimation* Animation, bool bFinished);

    std::vector<FWidgetBinding> WidgetBindings;
    std::vector<std::pair<FName, TObjectPtr<UWidget>>> NamedSlotBindings;
    std::vector<FAnimationPlayback> Animations;
    std::vector<FAnimationBinding> AnimationBindings;
    TWeakObjectPtr<APlayerController> OwningPlayer;
    bool bInitialized = false;
    bool bConstructed = false;
    bool bAddedToPlayerScreen = false;
};

// Makes and initialises a user widget of the class (T or below it); null for another class. The owner
// gives the widget its player: a player controller is it; a world or a game instance gives the first
// player controller with a local player in that world, if any.
UUserWidget* CreateWidgetForPlayer(APlayerController* OwningPlayer, UClass* Class);
UUserWidget* CreateWidgetForWorld(UWorld* World, UClass* Class);
UUserWidget* CreateWidgetForGameInstance(UGameInstance* GameInstance, UClass* Class);
template <typename T = UUserWidget>
T* CreateWidget(APlayerController* OwningPlayer, UClass* Class = T::StaticClass())
{
    return Cast<T>(
        CreateWidgetForPlayer(OwningPlayer, Class && Class->IsChildOf(T::StaticClass()) ? Class : nullptr));
}
template <typename T = UUserWidget> T* CreateWidget(UWorld* World, UClass* Class = T::StaticClass())
{
    return Cast<T>(
        CreateWidgetForWorld(World, Class && Class->IsChildOf(T::StaticClass()) ? Class : nullptr));
}
template <typename T = UUserWidget>
T* CreateWidget(UGameInstance* GameInstance, UClass* Class = T::StaticClass())
{
    return Cast<T>(CreateWidgetForGameInstance(
        GameInstance, Class && Class->IsChildOf(T::StaticClass()) ? Class : nullptr));
}
