#pragma once

#include "ui/PanelWidget.h"

// Where a canvas child is anchored, as fractions of the canvas size.
struct FAnchors
{
    FVector2D Minimum;
    FVector2D Maximum;

    constexpr FAnchors() = default;
    constexpr FAnchors(float X, float Y) : Minimum(X, Y), Maximum(X, Y) {}
    constexpr FAnchors(float MinX, float MinY, float MaxX, float MaxY)
        : Minimum(MinX, MinY), Maximum(MaxX, MaxY)
    {
    }
    constexpr bool operator==(const FAnchors& O) const
    {
        return Minimum == O.Minimum && Maximum == O.Maximum;
    }
    bool IsStretchedHorizontal() const { return Minimum.X != Maximum.X; }
    bool IsStretchedVertical() const { return Minimum.Y != Maximum.Y; }
};

struct FAnchorData
{
    // Left, top: the position; right, bottom: the size. Along an axis whose anchors are apart, they are
    // the distances from the two anchors instead.
    FMargin Offsets{0.f, 0.f, 100.f, 30.f};
    FAnchors Anchors;
    // Which point of the child sits at its position, as fractions of its size.
    FVector2D Alignment;
};

class UCanvasPanelSlot : public UPanelSlot
{
    DECLARE_UCLASS(UCanvasPanelSlot, UPanelSlot, "/Script/UMG")

public:
    void SetPosition(FVector2D InPosition)
    {
        LayoutData.Offsets.Left = InPosition.X;
        LayoutData.Offsets.Top = InPosition.Y;
    }
    FVector2D GetPosition() const { return {LayoutData.Offsets.Left, LayoutData.Offsets.Top}; }
    // The stored size, also while auto size is on.
    void SetSize(FVector2D InSize)
    {
        LayoutData.Offsets.Right = InSize.X;
        LayoutData.Offsets.Bottom = InSize.Y;
    }
    FVector2D GetSize() const { return {LayoutData.Offsets.Right, LayoutData.Offsets.Bottom}; }
    void SetOffsets(FMargin InOffset) { LayoutData.Offsets = InOffset; }
    void SetAnchors(FAnchors InAnchors) { LayoutData.Anchors = InAnchors; }
    FAnchors GetAnchors() const { return LayoutData.Anchors; }
    void SetAlignment(FVector2D InAlignment) { LayoutData.Alignment = InAlignment; }
    // With auto size the child is laid out at its desired size; the stored size is kept.
    void SetAutoSize(bool InbAutoSize) { bAutoSize = InbAutoSize; }
    bool GetAutoSize() const { return bAutoSize; }
    // Children with a higher z-order are drawn later, over the others.
    void SetZOrder(int32 InZOrder);
    int32 GetZOrder() const { return ZOrder; }

    void ResetToDefaults() override
    {
        LayoutData = FAnchorData();
        bAutoSize = false;
        ZOrder = 0;
    }

    // The child's rectangle inside a canvas of the given size: (left, top) and (width, height).
    void ComputeChildRect(FVector2D CanvasSize, FVector2D& OutPosition, FVector2D& OutSize) const;

    FAnchorData LayoutData;
    bool bAutoSize = false;

private:
    friend class UCanvasPanel;
    int32 ZOrder = 0;
    // When the slot came to its canvas: equal z-orders are drawn in this order.
    uint64 Sequence = 0;
};

// A panel whose children sit at free positions given by their slots, drawn (and hit) by z-order, equal
// ones in the order they were added.
class UCanvasPanel : public UPanelWidget
{
    DECLARE_UCLASS(UCanvasPanel, UPanelWidget, "/Script/UMG")

public:
    UCanvasPanelSlot* AddChildToCanvas(UWidget* Content) { return Cast<UCanvasPanelSlot>(AddChild(Content)); }

protected:
    UClass* GetSlotClass() const override { return UCanvasPanelSlot::StaticClass(); }
    void OnSlotAdded(UPanelSlot* InSlot) override;
    void SortDrawingOrder(FSlotList& InOutSlots) const override;
    // The extent of the children anchored at the top left corner.
    FVector2D ComputeDesiredSize() const override;
    void ArrangeChildren(const FGeometry& AllottedGeometry) override;

private:
    uint64 NextSequence = 0;
};
