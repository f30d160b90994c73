/*
 * Keeps a panel's children as slots and derives a second, cached list from them in drawing order.
 * Adding and removing edit Slots and mark the cached list stale. Layout and hit-test walks hold
 * that list through a shared pointer, so a change made during a walk gives later walks a new list
 * and leaves theirs alone. A slot that leaves with no other holder is parked as a weak spare and
 * handed to a later child. The vertical box brings its own measuring and arranging, and both skip
 * collapsed children so that size and layout agree.
 */
#include "ui/PanelWidget.h"

UPanelSlot* UPanelWidget::AddChild(UWidget* Content)
{
    if (!Content || Content == this)
    {
        return nullptr;
    }
    // Keeps the widget alive while it moves between panels.
    const TObjectPtr<UWidget> Keep(Content);
    Content->RemoveFromParent();
    TObjectPtr<UPanelSlot> NewSlot;
    // The newest spare is tried first. Each one is popped whether it is alive or not, so collected
    // spares fall away here and a live one is handed out once.
    while (!NewSlot && !SpareSlots.empty())
    {
        NewSlot = SpareSlots.back().Get();
        SpareSlots.pop_back();
    }
    if (NewSlot)
    {
        NewSlot->ResetToDefaults();
    }
    else
    {
        NewSlot = NewObject<UPanelSlot>(this, GetSlotClass());
    }
    // Slot and child point at each other before OnSlotAdded runs, so the hook sees a complete
    // slot.
    NewSlot->Content = Content;
    NewSlot->Parent = this;
    Content->Slot = NewSlot;
    Slots.push_back(NewSlot);
    OnSlotAdded(NewSlot);
    InvalidateDrawingOrder();
    if (GetCachedWidget())
    {
        Content->TakeWidget();
    }
    return NewSlot.Get();
}

bool UPanelWidget::RemoveChild(UWidget* Content)
{
    // A widget whose slot is not one of ours is not searched for.
    const UPanelSlot* ContentSlot = Content ? Content->Slot.Get() : nullptr;
    if (!ContentSlot || ContentSlot->Parent.Get() != this)
    {
        return false;
    }
    return RemoveChildAt(GetChildIndex(Content));
}

bool UPanelWidget::RemoveChildAt(int32 Index)
{
    if (Index < 0 || Index >= GetChildrenCount())
    {
        return false;
    }
    // This reference keeps the slot alive after the erase, and it is the one holder that the count
    // of 1 below allows for.
    const TObjectPtr<UPanelSlot> Removed = Slots[size_t(Index)];
    Slots.erase(Slots.begin() + Index);
    if (UWidget* Content = Removed->Content.Get())
    {
        Content->Slot.Reset();
    }
    Removed->Parent.Reset();
    // The hook still finds the leaving child in Content, though the slot is already out of Slots
    // and has no parent.
    OnSlotRemoved(Removed);
    Removed->Content.Reset();
    // Has to come before the count below: the cached drawing list also holds the slot, and
    // clearing it lets the count fall to 1. If a walk holds that list, the slot is not kept as a
    // spare.
    InvalidateDrawingOrder();
    // Nobody else holds the slot: it waits for the next child, gone to everyone else as if collected.
    if (Removed->GetStrongRefCount() == 1 && Removed->GetClass() == GetSlotClass())
    {
        // Comes before the weak pointer below is made, so that older weak pointers go stale while
        // the spare list's own one stays good.
        Removed->RenewIdentity();
        // Collected spares are dropped whenever the list has doubled, not on every removal.
        if (SpareSlots.size() >= SparesToCompactAt)
        {
            std::erase_if(SpareSlots,
                          [](const TWeakObjectPtr<UPanelSlot>& Spare) { return !Spare.IsValid(); });
            // With 50 live spares left the next sweep waits for 100 entries; with 10 left it waits
            // for 64.
            SparesToCompactAt = FMath::Max<size_t>(64, 2 * SpareSlots.size());
        }
        SpareSlots.emplace_back(Removed.Get());
    }
    return true;
}

std::shared_ptr<const UPanelWidget::FSlotList> UPanelWidget::GetSlotsInDrawingOrder() const
{
    if (bDrawingOrderStale)
    {
        // A list that a walk still holds stays as it is; the next walks get a new one.
        if (!DrawingOrder || DrawingOrder.use_count() > 1)
        {
            DrawingOrder = std::make_shared<FSlotList>();
        }
        // When no walk holds the old list, it is refilled in place and its memory is reused.
        DrawingOrder->assign(Slots.begin(), Slots.end());
        SortDrawingOrder(*DrawingOrder);
        bDrawingOrderStale = false;
    }
    return DrawingOrder;
}

void UPanelWidget::InvalidateDrawingOrder()
{
    bDrawingOrderStale = true;
    // Let go of slots that have left at once, unless a walk holds the list.
    if (DrawingOrder && DrawingOrder.use_count() == 1)
    {
        DrawingOrder->clear();
    }
}

void UPanelWidget::ClearChildren()
{
    while (!Slots.empty())
    {
        // Going from the end means no slots have to shift. It also parks the first child's slot
        // last, so slots A, B, C are handed out again as A, B, C when the panel is refilled.
        RemoveChildAt(GetChildrenCount() - 1);
    }
}

UWidget* UPanelWidget::GetChildAt(int32 Index) const
{
    return Index >= 0 && Index < GetChildrenCount() ? Slots[size_t(Index)]->Content.Get() : nullptr;
}

int32 UPanelWidget::GetChildIndex(const UWidget* Content) const
{
    if (!Content)
    {
        return INDEX_NONE;
    }
    // The newest children are the likeliest to be asked for.
    for (size_t I = Slots.size(); I-- > 0;)
    {
        if (Slots[I]->Content.Get() == Content)
        {
            return int32(I);
        }
    }
    return INDEX_NONE;
}

std::vector<UWidget*> UPanelWidget::GetAllChildren() const
{
    std::vector<UWidget*> Children;
    Children.reserve(Slots.size());
    for (const auto& S : Slots)
    {
        Children.push_back(S->Content.Get());
    }
    return Children;
}

void UPanelWidget::GetHitTestChildren(std::vector<UWidget*>& OutChildren) const
{
    const std::shared_ptr<const FSlotList> Order = GetSlotsInDrawingOrder();
    for (const auto& S : *Order)
    {
        if (UWidget* Content = S->Content.Get())
        {
            OutChildren.push_back(Content);
        }
    }
}

std::shared_ptr<SWidget> UPanelWidget::RebuildWidget()
{
    std::shared_ptr<SWidget> Widget = UWidget::RebuildWidget();
    // Children made during the walk are taken by the walk below as well.
    for (size_t I = 0; I < Slots.size(); ++I)
    {
        // A strong copy, because Slots can grow during TakeWidget and move its storage.
        const TObjectPtr<UPanelSlot> S = Slots[I];
        if (UWidget* Content = S->Content.Get())
        {
            Content->TakeWidget();
        }
    }
    return Widget;
}

void UPanelWidget::ReleaseSlateResources(bool bReleaseChildren)
{
    UWidget::ReleaseSlateResources(bReleaseChildren);
    if (bReleaseChildren)
    {
        for (const auto& S : Slots)
        {
            if (UWidget* Content = S->Content.Get())
            {
                Content->ReleaseSlateResources(bReleaseChildren);
            }
        }
    }
}

FVector2D UPanelWidget::ComputeDesiredSize() const
{
    FVector2D Size;
    for (const auto& S : Slots)
    {
        if (const UWidget* Content = S->Content.Get())
        {
            const FVector2D Child = Content->GetDesiredSize();
            // The children share one area, so each axis takes its largest value: 100 by 20 and 40
            // by 50 give 100 by 50.
            Size = FVector2D(FMath::Max(Size.X, Child.X), FMath::Max(Size.Y, Child.Y));
        }
    }
    return Size;
}

void UPanelWidget::ArrangeChildren(const FGeometry& AllottedGeometry)
{
    // A child may change the panel while it is laid out; this walk keeps its list.
    const std::shared_ptr<const FSlotList> Order = GetSlotsInDrawingOrder();
    for (const auto& S : *Order)
    {
        if (UWidget* Content = S->Content.Get())
        {
            Content->ArrangeWidget(AllottedGeometry);
        }
    }
}

FVector2D UVerticalBox::ComputeDesiredSize() const
{
    FVector2D Size;
    for (const auto& S : GetSlots())
    {
        // The cast relies on GetSlotClass, which makes every slot AddChild creates for this box a
        // UVerticalBoxSlot.
        const auto* BoxSlot = static_cast<const UVerticalBoxSlot*>(S.Get());
        const UWidget* Content = S->Content.Get();
        if (!Content || Content->GetVisibility() == ESlateVisibility::Collapsed)
        {
            continue;
        }
        const FVector2D Child = Content->GetDesiredSize();
        const FMargin& P = BoxSlot->Padding;
        Size.X = FMath::Max(Size.X, Child.X + P.Left + P.Right);
        // Heights add up while widths take the largest: two children 20 and 30 high with 5 above
        // and below each need 30 + 40 = 70.
        Size.Y += Child.Y + P.Top + P.Bottom;
    }
    return Size;
}

void UVerticalBox::ArrangeChildren(const FGeometry& AllottedGeometry)
{
    const std::shared_ptr<const FSlotList> Order = GetSlotsInDrawingOrder();
    float Y = 0.f;
    for (const auto& S : *Order)
    {
        const auto* BoxSlot = static_cast<const UVerticalBoxSlot*>(S.Get());
        UWidget* Content = S->Content.Get();
        if (!Content || Content->GetVisibility() == ESlateVisibility::Collapsed)
        {
            continue;
        }
        const FMargin& P = BoxSlot->Padding;
        const float Height = Content->GetDesiredSize().Y;
        const FVector2D Position = AllottedGeometry.GetAbsolutePosition() + FVector2D(P.Left, Y + P.Top);
        // Padding wider than the box gives a width of 0, not a negative one. The height is not cut
        // to the box, so later children can run past its bottom.
        const float Width = FMath::Max(0.f, AllottedGeometry.GetLocalSize().X - P.Left - P.Right);
        Content->ArrangeWidget(FGeometry(Position, FVector2D(Width, Height)));
        // Y is the bottom of the last child with its padding. Heights 20 and 30 with 5 above and
        // below put the children at 5 and 35 and end at 70, the height that ComputeDesiredSize
        // asks for.
        Y += P.Top + Height + P.Bottom;
    }
}
