#include "ui/Viewport.h"

#include "EngineLoop.h"

#include <algorithm>

namespace
{
std::vector<TWeakObjectPtr<UGameViewportClient>>& Viewports()
{
    static auto* List = new std::vector<TWeakObjectPtr<UGameViewportClient>>();
    return *List;
}
} // namespace

UGameViewportClient::UGameViewportClient()
{
    if (HasAnyFlags(RF_ClassDefaultObject))
    {
        return;
    }
    Viewports().emplace_back(this);
    if (!FEngineLoop::HasPhaseStep(EFramePhase::Layout))
    {
        FEngineLoop::SetPhaseStep(EFramePhase::Layout,
                                  [](float) { UGameViewportClient::ArrangeAllViewports(); });
    }
}

void UGameViewportClient::AddViewportWidgetContent(UWidget* Widget, int32 ZOrder)
{
    if (!Widget || HasViewportWidget(Widget))
    {
        return;
    }
    // Equal z-orders keep the order they were added in.
    const auto Where = std::upper_bound(RootWidgets.begin(), RootWidgets.end(), ZOrder,
                                        [](int32 Z, const FRootWidget& R) { return Z < R.ZOrder; });
    RootWidgets.insert(Where, FRootWidget{Widget, ZOrder});
    Widget->TakeWidget();
}

void UGameViewportClient::RemoveViewportWidgetContent(UWidget* Widget)
{
    std::erase_if(RootWidgets, [Widget](const FRootWidget& R) { return R.Widget.Get() == Widget; });
}

void UGameViewportClient::RemoveAllViewportWidgets()
{
    RootWidgets.clear();
}

bool UGameViewportClient::HasViewportWidget(const UWidget* Widget) const
{
    return std::any_of(RootWidgets.begin(), RootWidgets.end(),
                       [Widget](const FRootWidget& R) { return R.Widget.Get() == Widget; });
}

std::vector<UWidget*> UGameViewportClient::GetViewportWidgets() const
{
    std::vector<UWidget*> Widgets;
    for (const FRootWidget& R : RootWidgets)
    {
        Widgets.push_back(R.Widget.Get());
    }
    return Widgets;
}

void UGameViewportClient::ArrangeWidgets()
{
    const std::vector<FRootWidget> Roots = RootWidgets;
    for (const FRootWidget& R : Roots)
    {
        R.Widget->ArrangeWidget(FGeometry(FVector2D(), ViewportSize));
    }
}

void UGameViewportClient::ArrangeAllViewports()
{
    std::erase_if(Viewports(), [](const TWeakObjectPtr<UGameViewportClient>& V) { return !V.IsValid(); });
    const std::vector<TWeakObjectPtr<UGameViewportClient>> Live = Viewports();
    for (const auto& Viewport : Live)
    {
        if (UGameViewportClient* V = Viewport.Get())
        {
            V->ArrangeWidgets();
        }
    }
}
