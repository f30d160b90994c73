/*
 * Works out where each canvas child sits and in which order children are drawn. ComputeChildRect
 * does the geometry for one slot: ArrangeChildren calls it with the real canvas size,
 * ComputeDesiredSize with a zero one. Drawing order rests on each slot's z-order and on the
 * sequence number it gets when added. SetZOrder only invalidates that order; SortDrawingOrder
 * holds the rule for it.
 */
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
        // Each axis chooses for itself, so a child can stretch across the canvas and still have a
        // fixed height.
        if (AnchorMin != AnchorMax)
        {
            // Stretched: the offsets are distances from the two anchors.
            OutStart = AnchorMin * CanvasExtent + Near;
            // With a canvas 200 wide, anchors 0 and 1, Near 10 and Far 20, the child starts at 10
            // and is 170 wide. At 25 wide the result would be -5, so it is held at 0.
            OutExtent = FMath::Max(0.f, AnchorMax * CanvasExtent - Far - OutStart);
            return;
        }
        OutExtent = bAuto ? DesiredExtent : Far;
        // The extent has to be settled first, as alignment shifts by a fraction of it: canvas 200,
        // anchor 0.5, Near 0, extent 100 and alignment 0.5 give a start of 50.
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
        // A stretched child takes its size from the canvas, so it can't help to decide the
        // canvas's own size.
        if (!Content || Content->GetVisibility() == ESlateVisibility::Collapsed ||
            CanvasSlot->LayoutData.Anchors.IsStretchedHorizontal() ||
            CanvasSlot->LayoutData.Anchors.IsStretchedVertical())
        {
            continue;
        }
        FVector2D Position;
        FVector2D ChildSize;
        // A zero canvas size drops the anchor term: left 10, width 100 and alignment 0 reach to
        // 110.
        CanvasSlot->ComputeChildRect(FVector2D(), Position, ChildSize);
        Size = FVector2D(FMath::Max(Size.X, Position.X + ChildSize.X),
                         FMath::Max(Size.Y, Position.Y + ChildSize.Y));
    }
    return Size;
}

void UCanvasPanelSlot::SetZOrder(int32 InZOrder)
{
    if (ZOrder == InZOrder)
    {
        return;
    }
    ZOrder = InZOrder;
    if (UPanelWidget* Canvas = Parent.Get())
    {
        Canvas->InvalidateDrawingOrder();
    }
}

void UCanvasPanel::OnSlotAdded(UPanelSlot* InSlot)
{
    // The counter only grows, so a newly added slot sorts after those already there with the same
    // z-order.
    static_cast<UCanvasPanelSlot*>(InSlot)->Sequence = NextSequence++;
}

void UCanvasPanel::SortDrawingOrder(FSlotList& InOutSlots) const
{
    // By z-order, equal ones in the order they came: a plain sort on (z-order, sequence), since the
    // buffer of a stable sort trips the sanitizer build's allocator checks. Most canvases are in order.
    const auto Before = [](const TObjectPtr<UPanelSlot>& A, const TObjectPtr<UPanelSlot>& B)
    {
        const auto* SA = static_cast<const UCanvasPanelSlot*>(A.Get());
        const auto* SB = static_cast<const UCanvasPanelSlot*>(B.Get());
        // Different sequence numbers leave no ties, so an unstable sort still has one result: (0,
        // 5), (1, 2), (1, 4).
        return SA->ZOrder != SB->ZOrder ? SA->ZOrder < SB->ZOrder : SA->Sequence < SB->Sequence;
    };
    if (!std::is_sorted(InOutSlots.begin(), InOutSlots.end(), Before))
    {
        std::sort(InOutSlots.begin(), InOutSlots.end(), Before);
    }
}

void UCanvasPanel::ArrangeChildren(const FGeometry& AllottedGeometry)
{
    // Lower z-orders first, as they are drawn; a child may change the canvas meanwhile.
    const std::shared_ptr<const FSlotList> Ordered = GetSlotsInDrawingOrder();
    for (const auto& S : *Ordered)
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
