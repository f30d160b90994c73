#pragma once

#include "ui/Widget.h"

#include <vector>

// The place of one child in a panel; subclasses carry the panel's layout data for it.
class UPanelSlot : public UObject
{
    DECLARE_UCLASS(UPanelSlot, UObject, "/Script/UMG")

public:
    // Puts the layout data back to that of a new slot; each slot class resets its own.
    virtual void ResetToDefaults() {}

    TWeakObjectPtr<UPanelWidget> Parent;
    TObjectPtr<UWidget> Content;
};

// A widget with children. The panel holds its slots; removing a child takes its slot away. A slot that
// leaves with nobody else holding it gets a new identity at once (weak pointers to it go stale, as after
// its collection), and until the next collection the panel gives it, reset, to the next child added: a
// panel that rebuilds its children in one go reuses their slots instead of making and collecting them.
//
// The panel keeps its slots in drawing order (the order of its children, unless the panel sorts them)
// between changes, shared with the walks over it: a change makes the next walk take a fresh list, so a
// walk under way sees the slots it started with and a frame without changes copies and sorts nothing.
class UPanelWidget : public UWidget
{
    DECLARE_UCLASS(UPanelWidget, UWidget, "/Script/UMG")

public:
    // Adds the widget at the end (taking it out of any other panel) and returns its new slot. A panel
    // with a native widget makes the child's native widget at once.
    UPanelSlot* AddChild(UWidget* Content);
    bool RemoveChild(UWidget* Content);
    bool RemoveChildAt(int32 Index);
    // Every child loses its slot and parent.
    void ClearChildren();
    int32 GetChildrenCount() const { return int32(Slots.size()); }
    UWidget* GetChildAt(int32 Index) const;
    int32 GetChildIndex(const UWidget* Content) const;
    std::vector<UWidget*> GetAllChildren() const;
    bool HasChild(const UWidget* Content) const { return GetChildIndex(Content) != INDEX_NONE; }
    const std::vector<TObjectPtr<UPanelSlot>>& GetSlots() const { return Slots; }

    void ReleaseSlateResources(bool bReleaseChildren) override;
    void GetHitTestChildren(std::vector<UWidget*>& OutChildren) const override;

    using FSlotList = std::vector<TObjectPtr<UPanelSlot>>;
    // The slots from the first drawn to the last; a walk keeps the list it got while it runs.
    std::shared_ptr<const FSlotList> GetSlotsInDrawingOrder() const;
    // The drawing order is stale (a slot came, went or changed its place).
    void InvalidateDrawingOrder();

protected:
    virtual UClass* GetSlotClass() const { return UPanelSlot::StaticClass(); }
    virtual void OnSlotAdded(UPanelSlot* /*InSlot*/) {}
    virtual void OnSlotRemoved(UPanelSlot* /*InSlot*/) {}
    // Puts the slots, given in the order of the children, into drawing order.
    virtual void SortDrawingOrder(FSlotList& /*InOutSlots*/) const {}

    std::shared_ptr<SWidget> RebuildWidget() override;
    // Without a layout of its own a panel gives every child its whole area.
    FVector2D ComputeDesiredSize() const override;
    void ArrangeChildren(const FGeometry& AllottedGeometry) override;

private:
    std::vector<TObjectPtr<UPanelSlot>> Slots;
    // Held weakly: a spare slot lasts until the next collection.
    std::vector<TWeakObjectPtr<UPanelSlot>> SpareSlots;
    size_t SparesToCompactAt = 64;
    mutable std::shared_ptr<FSlotList> DrawingOrder;
    mutable bool bDrawingOrderStale = true;
};

// A panel that stacks its children from the top, each as high as it asks and as wide as the box.
class UVerticalBoxSlot : public UPanelSlot
{
    DECLARE_UCLASS(UVerticalBoxSlot, UPanelSlot, "/Script/UMG")

public:
    void SetPadding(FMargin InPadding) { Padding = InPadding; }
    void ResetToDefaults() override { Padding = FMargin(); }

    FMargin Padding;
};

class UVerticalBox : public UPanelWidget
{
    DECLARE_UCLASS(UVerticalBox, UPanelWidget, "/Script/UMG")

public:
    UVerticalBoxSlot* AddChildToVerticalBox(UWidget* Content)
    {
        return Cast<UVerticalBoxSlot>(AddChild(Content));
    }

protected:
    UClass* GetSlotClass() const override { return UVerticalBoxSlot::StaticClass(); }
    FVector2D ComputeDesiredSize() const override;
    void ArrangeChildren(const FGeometry& AllottedGeometry) override;
};
