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

namespace
{
// The slots by z-order, equal ones in the order they were added. A plain sort on (z-order, index): the
// temporary buffer of a stable sort trips the sanitizer build's allocator checks.
std::vector<TObjectPtr<UPanelSlot>> SlotsInDrawingOrder(const std::vector<TObjectPtr<UPanelSlot>>& Slots)
{
    std::vector<std::pair<size_t, TObjectPtr<UPanelSlot>>> Indexed;
    Indexed.reserve(Slots.size());
    for (size_t I = 0; I < Slots.size(); ++I)
    {
        Indexed.emplace_back(I, Slots[I]);
    }
    std::sort(Indexed.begin(), Indexed.end(),
              [](const auto& A, const auto& B)
              {
                  const int32 ZA = static_cast<const UCanvasPanelSlot*>(A.second.Get())->ZOrder;
                  const int32 ZB = static_cast<const UCanvasPanelSlot*>(B.second.Get())->ZOrder;
                  return ZA != ZB ? ZA < ZB : A.first < B.first;
              });
    std::vector<TObjectPtr<UPanelSlot>> Ordered;
    Ordered.reserve(Indexed.size());
    for (auto& Entry : Indexed)
    {
        Ordered.push_back(std::move(Entry.second));
    }
    return Ordered;
}
} // namespace

void UCanvasPanel::ArrangeChildren(const FGeometry& AllottedGeometry)
{
    // Lower z-orders first, as they are drawn.
    const std::vector<TObjectPtr<UPanelSlot>> Ordered = SlotsInDrawingOrder(GetSlots());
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
    for (const auto& S : SlotsInDrawingOrder(GetSlots()))
    {
        if (UWidget* Content = S->Content.Get())
        {
            OutChildren.push_back(Content);
        }
    }
}
