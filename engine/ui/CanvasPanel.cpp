#include "ui/CanvasPanel.h"

#include <algorithm>

void UCanvasPanelSlot::ComputeChildRect(FVector2D CanvasSize, FVector2D& OutPosition,
                                        FVector2D& OutSize) const
{
    const FAnchorData& L = LayoutData;
    const UWidget* Child = Content.Get();
    const FVector2D Desired = bAutoSize && Child ? Child->GetDesiredSize() : FVector2D();
    const auto Axis = [](float CanvasExtent, float AnchorMin, float AnchorMax, float Near, float Far,
                         bool bAuto, float DesiredExtent, float Alignment, float& OutStart, float& OutExtent)
    {
        if (AnchorMin != AnchorMax)
        {
            // Stretched: the offsets are distances from the two anchors.
            OutStart = AnchorMin * CanvasExtent + Near;
            OutExtent = FMath::Max(0.f, AnchorMax * CanvasExtent - Far - OutStart);
            return;
        }
        OutExtent = bAuto ? DesiredExtent : Far;
        OutStart = AnchorMin * CanvasExtent + Near - Alignment * OutExtent;
    };
    Axis(CanvasSize.X, L.Anchors.Minimum.X, L.Anchors.Maximum.X, L.Offsets.Left, L.Offsets.Right, bAutoSize,
         Desired.X, L.Alignment.X, OutPosition.X, OutSize.X);
    Axis(CanvasSize.Y, L.Anchors.Minimum.Y, L.Anchors.Maximum.Y, L.Offsets.Top, L.Offsets.Bottom, bAutoSize,
         Desired.Y, L.Alignment.Y, OutPosition.Y, OutSize.Y);
}

FVector2D UCanvasPanel::ComputeDesiredSize() const
{
    FVector2D Size;
    for (const auto& S : GetSlots())
    {
        const auto* CanvasSlot = static_cast<const UCanvasPanelSlot*>(S.Get());
        const UWidget* Content = S->Content.Get();
        if (!Content || Content->GetVisibility() == ESlateVisibility::Collapsed ||
            CanvasSlot->LayoutData.Anchors.IsStretchedHorizontal() ||
            CanvasSlot->LayoutData.Anchors.IsStretchedVertical())
        {
            continue;
        }
        FVector2D Position;
        FVector2D ChildSize;
        CanvasSlot->ComputeChildRect(FVector2D(), Position, ChildSize);
        Size = FVector2D(FMath::Max(Size.X, Position.X + ChildSize.X),
                         FMath::Max(Size.Y, Position.Y + ChildSize.Y));
    }
    return Size;
}

void UCanvasPanel::ArrangeChildren(const FGeometry& AllottedGeometry)
{
    std::vector<TObjectPtr<UPanelSlot>> Ordered = GetSlots();
    // Lower z-orders first, as they are drawn; equal ones keep the order they were added in.
    std::stable_sort(Ordered.begin(), Ordered.end(),
                     [](const TObjectPtr<UPanelSlot>& A, const TObjectPtr<UPanelSlot>& B)
                     {
                         return static_cast<const UCanvasPanelSlot*>(A.Get())->ZOrder <
                                static_cast<const UCanvasPanelSlot*>(B.Get())->ZOrder;
                     });
    for (const auto& S : Ordered)
    {
        UWidget* Content = S->Content.Get();
        if (!Content)
        {
            continue;
        }
        FVector2D Position;
        FVector2D Size;
        static_cast<const UCanvasPanelSlot*>(S.Get())->ComputeChildRect(AllottedGeometry.GetLocalSize(),
                                                                        Position, Size);
        Content->ArrangeWidget(FGeometry(AllottedGeometry.GetAbsolutePosition() + Position, Size));
    }
}

void UCanvasPanel::GetHitTestChildren(std::vector<UWidget*>& OutChildren) const
{
    std::vector<const UCanvasPanelSlot*> Ordered;
    Ordered.reserve(GetSlots().size());
    for (const auto& S : GetSlots())
    {
        Ordered.push_back(static_cast<const UCanvasPanelSlot*>(S.Get()));
    }
    std::stable_sort(Ordered.begin(), Ordered.end(),
                     [](const UCanvasPanelSlot* A, const UCanvasPanelSlot* B)
                     { return A->ZOrder < B->ZOrder; });
    for (const UCanvasPanelSlot* S : Ordered)
    {
        if (UWidget* Content = S->Content.Get())
        {
            OutChildren.push_back(Content);
        }
    }
}
