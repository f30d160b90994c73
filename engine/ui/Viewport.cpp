/*
 * Keeps a z-ordered list of root widgets per viewport and a global list of the viewports, lays the
 * widgets out once a frame and routes mouse input to them. Constructing a viewport lists it,
 * connects worlds to viewports through hooks and sets the layout step if none is set yet. Both
 * lists are copied on write: a layout pass holds its own reference, so a change made meanwhile
 * replaces the list instead of disturbing the loop. Mouse input starts with a hit test, then
 * updates the hovered widget, and finally the pressed one and the focus.
 */
#include "ui/Viewport.h"

#include "EngineLoop.h"
#include "ui/SlateApplication.h"
#include "world/World.h"

#include <algorithm>

namespace
{
using FViewportList = std::vector<TWeakObjectPtr<UGameViewportClient>>;

// Shared with the layout pass under way, as a viewport's roots are.
std::shared_ptr<FViewportList>& ViewportList()
{
    // Allocated once and never freed, so the list can still be used while other statics are being
    // destroyed.
    static auto* List = new std::shared_ptr<FViewportList>(std::make_shared<FViewportList>());
    return *List;
}

const FViewportList& Viewports()
{
    return *ViewportList();
}

// Every write goes through here. A use count above 1 means that a layout pass is iterating the
// list, so the change goes to a fresh copy and the pass keeps the old one. Iterators taken before
// the call may belong to the old list.
FViewportList& ChangeViewports()
{
    std::shared_ptr<FViewportList>& List = ViewportList();
    if (List.use_count() > 1)
    {
        List = std::make_shared<FViewportList>(*List);
    }
    return *List;
}

// The viewport each world was given with SetGameViewport. A world is matched even while it is being torn
// down; an entry goes once its world is deleted.
struct FWorldViewport
{
    FWeakObjectPtr World;
    TWeakObjectPtr<UGameViewportClient> Viewport;
};

std::vector<FWorldViewport>& WorldViewports()
{
    static auto* List = new std::vector<FWorldViewport>();
    return *List;
}

UGameViewportClient* FindWorldViewport(const UWorld& World)
{
    for (const FWorldViewport& Entry : WorldViewports())
    {
        if (Entry.World.Get(true) == &World)
        {
            // When the assigned viewport has died, the search stops and the world is treated like
            // one without an entry.
            if (UGameViewportClient* Own = Entry.Viewport.Get())
            {
                return Own;
            }
            break;
        }
    }
    // Only Game and PIE worlds fall back to the game viewport; a world of another type gets null.
    return World.WorldType == EWorldType::Game || World.WorldType == EWorldType::PIE
               ? UGameViewportClient::GetGameViewport()
               : nullptr;
}

void AssignWorldViewport(const UWorld& World, UGameViewportClient* Viewport)
{
    std::vector<FWorldViewport>& List = WorldViewports();
    // Drops this world's earlier entry, so a world has at most one, and sweeps out entries of
    // deleted worlds. A null Viewport therefore just clears the assignment.
    std::erase_if(List,
                  [&World](const FWorldViewport& Entry)
                  {
                      const UObject* Listed = Entry.World.Get(true);
                      return !Listed || Listed == &World;
                  });
    if (Viewport)
    {
        List.push_back({FWeakObjectPtr(&World), Viewport});
    }
}

void InstallWorldViewportHooks()
{
    FWorldViewportHooks& Hooks = UWorld::GetViewportHooks();
    // Find also serves as the installed mark, so later viewports leave the hooks alone.
    if (!Hooks.Find)
    {
        Hooks.Find = &FindWorldViewport;
        Hooks.Assign = &AssignWorldViewport;
        Hooks.LeaveMap = [](UGameViewportClient& Viewport) { Viewport.RemoveAllViewportWidgets(); };
    }
}
} // namespace

UGameViewportClient::UGameViewportClient()
{
    InstallWorldViewportHooks();
    // The class default object installs the hooks but must not be listed, or it could be returned
    // as the game viewport and be laid out.
    if (HasAnyFlags(RF_ClassDefaultObject))
    {
        return;
    }
    ChangeViewports().emplace_back(this);
    if (!FEngineLoop::HasPhaseStep(EFramePhase::Layout))
    {
        FEngineLoop::SetPhaseStep(EFramePhase::Layout,
                                  [](float DeltaSeconds)
                                  {
                                      // The frame's delta time is set for the duration of the
                                      // layout only and is back at 0 afterwards.
                                      FSlateApplication::Get().SetDeltaTime(DeltaSeconds);
                                      UGameViewportClient::ArrangeAllViewports();
                                      FSlateApplication::Get().SetDeltaTime(0.f);
                                  });
    }
}

void UGameViewportClient::AddViewportWidgetContent(UWidget* Widget, int32 ZOrder)
{
    // A widget that is already a root stays as it is: adding it again with another ZOrder does not
    // move it.
    if (!Widget || HasViewportWidget(Widget))
    {
        return;
    }
    // Equal z-orders keep the order they were added in.
    FRootList& Roots = ChangeRoots();
    // Finds the first root with a greater z-order. With roots at 0, 5, 5, 10, a new 5 goes in at
    // index 3, after the other fives and before the 10.
    const auto Where = std::upper_bound(Roots.begin(), Roots.end(), ZOrder,
                                        [](int32 Z, const FRootWidget& R) { return Z < R.ZOrder; });
    Roots.insert(Where, FRootWidget{Widget, ZOrder});
    // Done after the insertion, so code that runs while the native widget is made already finds
    // the widget among the roots.
    Widget->TakeWidget();
}

void UGameViewportClient::RemoveViewportWidgetContent(UWidget* Widget)
{
    // Checking first avoids copying the list during a layout pass when there is nothing to remove.
    if (HasViewportWidget(Widget))
    {
        std::erase_if(ChangeRoots(), [Widget](const FRootWidget& R) { return R.Widget.Get() == Widget; });
    }
}

void UGameViewportClient::RemoveAllViewportWidgets()
{
    if (!RootWidgets->empty())
    {
        ChangeRoots().clear();
    }
}

UGameViewportClient::FRootList& UGameViewportClient::ChangeRoots()
{
    if (RootWidgets.use_count() > 1)
    {
        RootWidgets = std::make_shared<FRootList>(*RootWidgets);
    }
    return *RootWidgets;
}

bool UGameViewportClient::HasViewportWidget(const UWidget* Widget) const
{
    return std::any_of(RootWidgets->begin(), RootWidgets->end(),
                       [Widget](const FRootWidget& R) { return R.Widget.Get() == Widget; });
}

std::vector<UWidget*> UGameViewportClient::GetViewportWidgets() const
{
    std::vector<UWidget*> Widgets;
    for (const FRootWidget& R : *RootWidgets)
    {
        Widgets.push_back(R.Widget.Get());
    }
    return Widgets;
}

// OutZOrder is left untouched when the widget is not a root.
bool UGameViewportClient::GetViewportWidgetZOrder(const UWidget* Widget, int32& OutZOrder) const
{
    for (const FRootWidget& R : *RootWidgets)
    {
        if (R.Widget.Get() == Widget)
        {
            OutZOrder = R.ZOrder;
            return true;
        }
    }
    return false;
}

void UGameViewportClient::ArrangeWidgets()
{
    // The pass works on this snapshot: a root added while it runs waits for the next pass, and one
    // removed is still arranged in this one.
    const std::shared_ptr<const FRootList> Roots = RootWidgets;
    for (const FRootWidget& R : *Roots)
    {
        R.Widget->ArrangeWidget(FGeometry(FVector2D(), ViewportSize));
    }
}

void UGameViewportClient::ArrangeAllViewports()
{
    const auto IsGone = [](const TWeakObjectPtr<UGameViewportClient>& V) { return !V.IsValid(); };
    // Dead viewports are pruned before the snapshot is taken; afterwards, the pruning itself would
    // force a copy.
    if (std::any_of(Viewports().begin(), Viewports().end(), IsGone))
    {
        std::erase_if(ChangeViewports(), IsGone);
    }
    const std::shared_ptr<const FViewportList> Live = ViewportList();
    for (const auto& Viewport : *Live)
    {
        // An earlier viewport's layout can destroy a later one, so the weak pointer is checked
        // again here.
        if (UGameViewportClient* V = Viewport.Get())
        {
            V->ArrangeWidgets();
        }
    }
}

// The most recently constructed viewport that is still alive wins; null when there is none.
UGameViewportClient* UGameViewportClient::GetGameViewport()
{
    const auto& List = Viewports();
    for (auto It = List.rbegin(); It != List.rend(); ++It)
    {
        if (UGameViewportClient* V = It->Get())
        {
            return V;
        }
    }
    return nullptr;
}

std::vector<UGameViewportClient*> UGameViewportClient::GetAllViewports()
{
    std::vector<UGameViewportClient*> Live;
    for (const auto& Viewport : Viewports())
    {
        if (UGameViewportClient* V = Viewport.Get())
        {
            Live.push_back(V);
        }
    }
    return Live;
}

namespace
{
// The right and bottom edges are excluded, so neighbours sharing an edge never both match. For a
// box from 0 to 100, X = 0 is inside and X = 100 is outside.
bool Contains(const FGeometry& Geometry, FVector2D Point)
{
    const FVector2D Min = Geometry.GetAbsolutePosition();
    const FVector2D Max = Min + Geometry.GetAbsoluteSize();
    return Point.X >= Min.X && Point.Y >= Min.Y && Point.X < Max.X && Point.Y < Max.Y;
}

// Appends the deepest hit below Widget (itself included) to Path; false when nothing there is hit.
bool HitTestWidget(UWidget* Widget, FVector2D Point, std::vector<UWidget*>& Path, int32 Depth)
{
    // The depth limit ends the recursion even if the child lists form a cycle.
    if (!Widget || !IsValid(Widget) || !Widget->GetCachedWidget() || Depth > 256)
    {
        return false;
    }
    const ESlateVisibility Visibility = Widget->GetVisibility();
    if (Visibility == ESlateVisibility::Collapsed || Visibility == ESlateVisibility::Hidden ||
        Visibility == ESlateVisibility::HitTestInvisible)
    {
        return false;
    }
    // Pushed before the children are tried, so that Path runs from the root down, and popped again
    // on a miss. Children are tested without regard to this widget's bounds, so one that sticks
    // out can still be hit.
    Path.push_back(Widget);
    std::vector<UWidget*> Children;
    Widget->GetHitTestChildren(Children);
    // The topmost child is drawn last.
    for (auto It = Children.rbegin(); It != Children.rend(); ++It)
    {
        if (HitTestWidget(*It, Point, Path, Depth + 1))
        {
            return true;
        }
    }
    // Only a Visible widget counts as a hit itself; with the remaining visibility it merely lets
    // its children be hit.
    if (Visibility == ESlateVisibility::Visible && Contains(Widget->GetCachedGeometry(), Point))
    {
        return true;
    }
    Path.pop_back();
    return false;
}
} // namespace

std::vector<UWidget*> UGameViewportClient::HitTest(FVector2D ViewportPosition) const
{
    std::vector<UWidget*> Path;
    // Walks from the highest z-order down and stops at the first root with a hit. A miss leaves
    // Path empty for the next root.
    for (auto It = RootWidgets->rbegin(); It != RootWidgets->rend(); ++It)
    {
        if (HitTestWidget(It->Widget.Get(), ViewportPosition, Path, 0))
        {
            break;
        }
    }
    return Path;
}

// Picks the deepest widget on the hit path that takes pointer input. If none does, the result is
// null, and roots below the one that was hit are not asked.
UWidget* UGameViewportClient::FindPointerTarget(FVector2D ViewportPosition) const
{
    const std::vector<UWidget*> Path = HitTest(ViewportPosition);
    for (auto It = Path.rbegin(); It != Path.rend(); ++It)
    {
        if ((*It)->SupportsPointerInput())
        {
            return *It;
        }
    }
    return nullptr;
}

void UGameViewportClient::ProcessMouseMove(FVector2D ViewportPosition)
{
    const TObjectPtr<UWidget> Target = FindPointerTarget(ViewportPosition);
    const TObjectPtr<UWidget> Old = Hovered.Get();
    if (Old.Get() == Target.Get())
    {
        return;
    }
    // Updated before the handlers run, so they already see the new state.
    Hovered = Target.Get();
    if (Old)
    {
        Old->NativeOnPointerLeave();
    }
    // The leave handler may have changed the hover again; the enter is then skipped, since Target
    // is no longer the hovered widget.
    if (Target && Hovered.Get() == Target.Get())
    {
        Target->NativeOnPointerEnter();
    }
}

void UGameViewportClient::ProcessMouseButtonDown(FVector2D ViewportPosition)
{
    // Brings the hover up to date first, because the press goes to the hovered widget.
    ProcessMouseMove(ViewportPosition);
    const TObjectPtr<UWidget> Target = Hovered.Get();
    // A press on nothing clears Pressed too, so the next release cannot reach an earlier target.
    Pressed = Target.Get();
    if (!Target)
    {
        return;
    }
    // Focus moves before the pointer-down handler runs.
    if (Target->IsFocusable() && Target->IsEnabledInPath())
    {
        FSlateApplication::Get().SetUserFocus(0, Target.Get(), EFocusCause::Mouse);
    }
    Target->NativeOnPointerDown();
}

void UGameViewportClient::ProcessMouseButtonUp(FVector2D ViewportPosition)
{
    ProcessMouseMove(ViewportPosition);
    const TObjectPtr<UWidget> Target = Pressed.Get();
    // Cleared before the handler is called, so a press started inside it is not lost.
    Pressed.Reset();
    if (Target)
    {
        // The release goes to the widget that was pressed, even if the pointer has left it; the
        // argument tells whether the pointer is still over it.
        Target->NativeOnPointerUp(FindPointerTarget(ViewportPosition) == Target.Get());
    }
}

// The release does its own hit test, so a widget that hides itself on the press is told the
// pointer is no longer over it.
void UGameViewportClient::ProcessClick(FVector2D ViewportPosition)
{
    ProcessMouseButtonDown(ViewportPosition);
    ProcessMouseButtonUp(ViewportPosition);
}
