/*
 * Static helpers that keep no state between calls. The input mode is read back from the game
 * viewport's settings and written through UWidgetBlueprintLibrary, so the two directions meet only
 * in the viewport. Lookups by name descend through nested user widgets, while the canvas slot
 * lookup climbs through parents. Missing objects along the way give a null, an INDEX_NONE or an
 * Invalidated result.
 */
#include "QuelvanWidgetFunctionLibrary.h"

#include "ui/CanvasPanel.h"
#include "ui/SlateApplication.h"
#include "ui/UserWidget.h"
#include "ui/WidgetBlueprintLibrary.h"
#include "world/PlayerController.h"
#include "world/World.h"

#include <algorithm>
#include <vector>

namespace
{
// Null when the controller, its world or the viewport is missing, so callers need a single test.
UGameViewportClient* ViewportOf(const APlayerController* Controller)
{
    const UWorld* World = Controller ? Controller->GetWorld() : nullptr;
    return World ? World->GetGameViewport() : nullptr;
}

// Nested user widgets deeper than this are not searched, so a long chain cannot exhaust the stack.
constexpr size_t MaxNestedUserWidgets = 256;

// Path holds the user widgets now being searched, from the outermost to this one. It ends a search
// that meets itself again, yet lets a user widget that appears in two separate branches be
// searched in both.
UWidget* FindRecursively(UUserWidget* UserWidget, FName Name, std::vector<const UUserWidget*>& Path)
{
    if (!UserWidget || !UserWidget->WidgetTree || Path.size() >= MaxNestedUserWidgets ||
        std::find(Path.begin(), Path.end(), UserWidget) != Path.end())
    {
        return nullptr;
    }
    Path.push_back(UserWidget);
    UWidget* Result = nullptr;
    UserWidget->WidgetTree->ForEachWidget(
        [&](UWidget* Widget)
        {
            // A widget of this tree with the name replaces whatever a nested user widget gave.
            if (Widget->GetFName() == Name)
            {
                // The return leaves only this callback and the walk goes on, so of two widgets
                // with this name in one tree the later one is the result.
                Result = Widget;
                return;
            }
            // Once something is found, further nested user widgets are skipped, but the name test
            // above still runs for the rest of this tree. If a nested widget gave a match first, a
            // later direct match still replaces it.
            if (Result)
            {
                return;
            }
            if (UUserWidget* Nested = Cast<UUserWidget>(Widget))
            {
                Result = FindRecursively(Nested, Name, Path);
            }
        });
    // Balances the push, so siblings searched next see only their own ancestors.
    Path.pop_back();
    return Result;
}
} // namespace

EQuelvanUIInputMode UQuelvanWidgetFunctionLibrary::GetInputMode(APlayerController* InPC)
{
    if (!IsValid(InPC) || InPC->IsActorBeingDestroyed())
    {
        return EQuelvanUIInputMode::Invalidated;
    }
    const UGameViewportClient* Viewport = ViewportOf(InPC);
    if (!Viewport)
    {
        return EQuelvanUIInputMode::Invalidated;
    }
    const bool bIgnoreInput = Viewport->IgnoreInput();
    const EMouseCaptureMode Capture = Viewport->GetMouseCaptureMode();
    // Both settings must agree. Ignored input combined with capture during mouse down fits neither
    // test and falls through to GameOnly.
    if (!bIgnoreInput && Capture == EMouseCaptureMode::CaptureDuringMouseDown)
    {
        return EQuelvanUIInputMode::GameAndUI;
    }
    if (bIgnoreInput && Capture == EMouseCaptureMode::NoCapture)
    {
        return EQuelvanUIInputMode::UIOnly;
    }
    return EQuelvanUIInputMode::GameOnly;
}

void UQuelvanWidgetFunctionLibrary::SetInputMode(APlayerController* InPC, EQuelvanUIInputMode InInputMode,
                                                 UWidget* InWidgetToFocus, EMouseLockMode InMouseLockMode)
{
    if (!InPC || !ViewportOf(InPC))
    {
        return;
    }
    switch (InInputMode)
    {
    case EQuelvanUIInputMode::GameAndUI:
        UWidgetBlueprintLibrary::SetInputMode_GameAndUIEx(InPC, InWidgetToFocus, EMouseLockMode::DoNotLock,
                                                          true);
        break;
    case EQuelvanUIInputMode::UIOnly:
        UWidgetBlueprintLibrary::SetInputMode_UIOnlyEx(InPC, InWidgetToFocus, InMouseLockMode);
        break;
    case EQuelvanUIInputMode::GameOnly:
        UWidgetBlueprintLibrary::SetInputMode_GameOnly(InPC);
        break;
    // Invalidated lands here and leaves the current mode alone.
    default:
        break;
    }
}

UCanvasPanelSlot* UQuelvanWidgetFunctionLibrary::GetParentCanvasPanelSlot(UWidget* pWidget)
{
    // Bounded, so a broken chain of parents cannot hold the walk.
    int32 Steps = 0;
    for (UWidget* Widget = pWidget; Widget && Steps < 4096; Widget = Widget->GetParent(), ++Steps)
    {
        // A slot of another panel type fails the cast and the climb goes on. For a text inside a
        // box that sits on a canvas, the result is the box's slot, so moving it moves the whole
        // box.
        if (UCanvasPanelSlot* CanvasSlot = Cast<UCanvasPanelSlot>(Widget->GetSlot()))
        {
            return CanvasSlot;
        }
    }
    return nullptr;
}

int32 UQuelvanWidgetFunctionLibrary::GetUserIndex(UWidget* InWidget)
{
    const APlayerController* Player = InWidget ? InWidget->GetOwningPlayer() : nullptr;
    const ULocalPlayer* LocalPlayer = Player ? Player->GetLocalPlayer() : nullptr;
    // The controller id is not used as the answer itself; Slate maps it to its own user index.
    return LocalPlayer ? FSlateApplication::Get().GetUserIndexForController(LocalPlayer->GetControllerId())
                       : INDEX_NONE;
}

UWidgetAnimation* UQuelvanWidgetFunctionLibrary::GetUserWidgetAnimation(UUserWidget* pUserWidget,
                                                                        FName animeName)
{
    return UWidgetBlueprintGeneratedClass::FindAnimationByName(pUserWidget, animeName);
}

UWidget* UQuelvanWidgetFunctionLibrary::GetWidgetFromNameRecursively(UUserWidget* pUserWidget,
                                                                     FName InWidgetName)
{
    std::vector<const UUserWidget*> Path;
    return FindRecursively(pUserWidget, InWidgetName, Path);
}

UWidget* UQuelvanWidgetFunctionLibrary::SetWidgetVisibility(UUserWidget* UserWidget, FName WidgetName,
                                                            ESlateVisibility eVisiblity)
{
    UWidget* Widget = GetWidgetFromNameRecursively(UserWidget, WidgetName);
    if (Widget)
    {
        Widget->SetVisibility(eVisiblity);
    }
    // Returned even when null, so the caller can tell that no widget had the name.
    return Widget;
}
