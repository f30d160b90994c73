#pragma once

#include "core/Vector2D.h"
#include "object/Class.h"

#include <memory>

class UPanelSlot;
class UPanelWidget;

enum class ESlateVisibility : uint8
{
    Visible,
    Collapsed,
    Hidden,
    HitTestInvisible,
    SelfHitTestInvisible,
};

namespace ETextJustify
{
enum Type : uint8
{
    Left,
    Center,
    Right,
};
}

// The native widget behind a UWidget. It exists from TakeWidget until ReleaseSlateResources.
struct SWidget
{
};

// A node of the widget tree. The panel owns its slots and each slot owns its content; the widget's
// slot and parent are weak back-pointers.
class UWidget : public UObject
{
    DECLARE_UCLASS(UWidget, UObject, "/Script/UMG")

public:
    UPanelSlot* GetSlot() const { return Slot.Get(); }
    UPanelWidget* GetParent() const;
    void RemoveFromParent();

    ESlateVisibility GetVisibility() const { return Visibility; }
    virtual void SetVisibility(ESlateVisibility InVisibility) { Visibility = InVisibility; }
    bool IsVisible() const
    {
        return Visibility != ESlateVisibility::Collapsed && Visibility != ESlateVisibility::Hidden;
    }
    bool GetIsEnabled() const { return bIsEnabled; }
    virtual void SetIsEnabled(bool bInIsEnabled) { bIsEnabled = bInIsEnabled; }

    // Makes the native widget when it does not exist yet (RebuildWidget, then OnWidgetRebuilt).
    std::shared_ptr<SWidget> TakeWidget();
    std::shared_ptr<SWidget> GetCachedWidget() const { return MyWidget; }
    // Pushes the widget's properties to its native widget.
    virtual void SynchronizeProperties() {}
    virtual void ReleaseSlateResources(bool bReleaseChildren);

    TWeakObjectPtr<UPanelSlot> Slot;
    ESlateVisibility Visibility = ESlateVisibility::Visible;
    bool bIsEnabled = true;

protected:
    virtual std::shared_ptr<SWidget> RebuildWidget() { return std::make_shared<SWidget>(); }
    virtual void OnWidgetRebuilt() {}

private:
    std::shared_ptr<SWidget> MyWidget;
};

class UPanelSlot : public UObject
{
    DECLARE_UCLASS(UPanelSlot, UObject, "/Script/UMG")

public:
    TWeakObjectPtr<UPanelWidget> Parent;
    TObjectPtr<UWidget> Content;
};

class UPanelWidget : public UWidget
{
    DECLARE_UCLASS(UPanelWidget, UWidget, "/Script/UMG")

public:
    // Adds the widget at the end (taking it out of any other panel) and returns its new slot.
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

protected:
    virtual UClass* GetSlotClass() const { return UPanelSlot::StaticClass(); }
    virtual void OnSlotAdded(UPanelSlot* /*InSlot*/) {}
    virtual void OnSlotRemoved(UPanelSlot* /*InSlot*/) {}

private:
    std::vector<TObjectPtr<UPanelSlot>> Slots;
};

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
    // Left, top: position; right, bottom: size (for anchors that coincide).
    FMargin Offsets{0.f, 0.f, 100.f, 30.f};
    FAnchors Anchors;
    FVector2D Alignment;
};

class UCanvasPanelSlot : public UPanelSlot
{
    DECLARE_UCLASS(UCanvasPanelSlot, UPanelSlot, "/Script/UMG")

public:
    void SetLayout(const FAnchorData& InLayoutData) { LayoutData = InLayoutData; }
    const FAnchorData& GetLayout() const { return LayoutData; }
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
    FMargin GetOffsets() const { return LayoutData.Offsets; }
    void SetAnchors(FAnchors InAnchors) { LayoutData.Anchors = InAnchors; }
    FAnchors GetAnchors() const { return LayoutData.Anchors; }
    void SetAlignment(FVector2D InAlignment) { LayoutData.Alignment = InAlignment; }
    FVector2D GetAlignment() const { return LayoutData.Alignment; }
    void SetAutoSize(bool InbAutoSize) { bAutoSize = InbAutoSize; }
    bool GetAutoSize() const { return bAutoSize; }
    void SetZOrder(int32 InZOrder) { ZOrder = InZOrder; }
    int32 GetZOrder() const { return ZOrder; }

    FAnchorData LayoutData;
    bool bAutoSize = false;
    int32 ZOrder = 0;
};

class UCanvasPanel : public UPanelWidget
{
    DECLARE_UCLASS(UCanvasPanel, UPanelWidget, "/Script/UMG")

public:
    UCanvasPanelSlot* AddChildToCanvas(UWidget* Content) { return Cast<UCanvasPanelSlot>(AddChild(Content)); }

protected:
    UClass* GetSlotClass() const override { return UCanvasPanelSlot::StaticClass(); }
};
