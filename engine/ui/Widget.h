#pragma once

#include "core/Vector2D.h"
#include "object/Class.h"

#include <memory>
#include <vector>

class APlayerController;
class UPanelSlot;
class UPanelWidget;
class UUserWidget;
class UWidget;

enum class ESlateVisibility : uint8
{
    Visible,
    Collapsed,
    Hidden,
    HitTestInvisible,
    SelfHitTestInvisible,
};

// Where a widget was laid out by the last arrange pass: its size and its top left corner in viewport
// space. Render transforms do not change it; they apply when drawing.
struct FGeometry
{
    FGeometry() = default;
    FGeometry(FVector2D InAbsolutePosition, FVector2D InLocalSize)
        : AbsolutePosition(InAbsolutePosition), LocalSize(InLocalSize)
    {
    }

    const FVector2D& GetLocalSize() const { return LocalSize; }
    const FVector2D& GetAbsolutePosition() const { return AbsolutePosition; }
    FVector2D GetAbsoluteSize() const { return LocalSize * Scale; }
    bool operator==(const FGeometry& O) const
    {
        return AbsolutePosition == O.AbsolutePosition && LocalSize == O.LocalSize && Scale == O.Scale;
    }

    FVector2D AbsolutePosition;
    FVector2D LocalSize;
    float Scale = 1.f;
};

// The transform a widget is drawn with, around its pivot; it does not move the widget in layout.
struct FWidgetTransform
{
    FVector2D Translation;
    FVector2D Scale{1.f, 1.f};
    FVector2D Shear;
    // Degrees, clockwise.
    float Angle = 0.f;

    bool IsIdentity() const
    {
        return Translation == FVector2D() && Scale == FVector2D(1.f, 1.f) && Shear == FVector2D() &&
               Angle == 0.f;
    }
    bool operator==(const FWidgetTransform& O) const
    {
        return Translation == O.Translation && Scale == O.Scale && Shear == O.Shear && Angle == O.Angle;
    }
};

// The native widget behind a UWidget. It exists from TakeWidget until ReleaseSlateResources; widget
// classes whose drawn state matters keep it in a subclass.
class SWidget
{
public:
    virtual ~SWidget() = default;
    // The widget that made this one, while it is alive.
    UWidget* GetOwnerWidget() const;

private:
    friend class UWidget;
    FWeakObjectPtr OwnerWidget;
};

// A node of the widget tree. The panel owns its slots and each slot owns its content; the widget's
// slot and parent are weak back-pointers.
class UWidget : public UObject
{
    DECLARE_UCLASS(UWidget, UObject, "/Script/UMG")

public:
    UPanelSlot* GetSlot() const;
    UPanelWidget* GetParent() const;
    virtual void RemoveFromParent();
    // The parent in the focus and pointer paths: the parent panel, or for the root of a designed tree the
    // user widget that owns the tree.
    UWidget* GetPathParent() const;
    // The nearest user widget whose designed tree holds this widget.
    UUserWidget* GetOwningUserWidget() const;
    // The owning user widget's player.
    virtual APlayerController* GetOwningPlayer() const;

    ESlateVisibility GetVisibility() const { return Visibility; }
    virtual void SetVisibility(ESlateVisibility InVisibility) { Visibility = InVisibility; }
    bool IsVisible() const
    {
        return Visibility != ESlateVisibility::Collapsed && Visibility != ESlateVisibility::Hidden;
    }
    bool GetIsEnabled() const { return bIsEnabled; }
    virtual void SetIsEnabled(bool bInIsEnabled) { bIsEnabled = bInIsEnabled; }

    const FWidgetTransform& GetRenderTransform() const { return RenderTransform; }
    void SetRenderTransform(const FWidgetTransform& InTransform) { RenderTransform = InTransform; }
    void SetRenderTranslation(FVector2D InTranslation) { RenderTransform.Translation = InTranslation; }
    void SetRenderScale(FVector2D InScale) { RenderTransform.Scale = InScale; }
    void SetRenderShear(FVector2D InShear) { RenderTransform.Shear = InShear; }
    void SetRenderTransformAngle(float InAngle) { RenderTransform.Angle = InAngle; }
    float GetRenderTransformAngle() const { return RenderTransform.Angle; }
    FVector2D GetRenderTransformPivot() const { return RenderTransformPivot; }
    void SetRenderTransformPivot(FVector2D InPivot) { RenderTransformPivot = InPivot; }
    float GetRenderOpacity() const { return RenderOpacity; }
    void SetRenderOpacity(float InOpacity) { RenderOpacity = InOpacity; }

    // Makes the native widget when it does not exist yet: RebuildWidget, SynchronizeProperties, then
    // OnWidgetRebuilt. Panels make their children's native widgets too.
    std::shared_ptr<SWidget> TakeWidget();
    const std::shared_ptr<SWidget>& GetCachedWidget() const { return MyWidget; }
    // Pushes the widget's properties to its native widget.
    virtual void SynchronizeProperties() {}
    // Drops the native widget (and the children's, when asked); the geometry is forgotten with it.
    virtual void ReleaseSlateResources(bool bReleaseChildren);

    // The geometry of the last arrange pass, that is of the previous frame; zero until then.
    const FGeometry& GetCachedGeometry() const { return CachedGeometry; }
    // The arrange pass sets it; tests may too.
    void SetCachedGeometry(const FGeometry& InGeometry) { CachedGeometry = InGeometry; }
    // The size the widget asks of its parent, worked out from its current properties.
    FVector2D GetDesiredSize() const
    {
        return Visibility == ESlateVisibility::Collapsed ? FVector2D() : ComputeDesiredSize();
    }
    // Lays the widget out at the given geometry (only while it has a native widget), then its children.
    void ArrangeWidget(const FGeometry& AllottedGeometry);

    // Keyboard focus of the first user.
    void SetFocus();
    void SetKeyboardFocus() { SetFocus(); }
    bool HasKeyboardFocus() const;
    bool HasUserFocus(int32 UserIndex) const;
    // The player's user; nothing (false) for a null player or one without a local player.
    bool HasUserFocus(const APlayerController* PlayerController) const;
    void SetUserFocus(const APlayerController* PlayerController);
    // Enabled itself and in every widget of its path.
    bool IsEnabledInPath() const;

    // Pointer input, as the viewport routes it: only widgets that answer SupportsPointerInput get it.
    virtual bool SupportsPointerInput() const { return false; }
    virtual bool IsFocusable() const { return false; }
    virtual void NativeOnPointerEnter() {}
    virtual void NativeOnPointerLeave() {}
    virtual void NativeOnPointerDown() {}
    // bInside: the pointer is still over the widget.
    virtual void NativeOnPointerUp(bool /*bInside*/) {}
    // The widgets inside this one that pointer input may reach, from the bottom to the top.
    virtual void GetHitTestChildren(std::vector<UWidget*>& /*OutChildren*/) const {}
    // Puts the widget's properties back to those of a new widget of its class (visible, enabled, no
    // render transform, no geometry), for pools that hand widgets out again. Each class that adds
    // properties resets them too.
    virtual void ResetToDefaults();

    TWeakObjectPtr<UPanelSlot> Slot;
    ESlateVisibility Visibility = ESlateVisibility::Visible;
    bool bIsEnabled = true;
    FWidgetTransform RenderTransform;
    FVector2D RenderTransformPivot{0.5f, 0.5f};
    float RenderOpacity = 1.f;

protected:
    virtual std::shared_ptr<SWidget> RebuildWidget() { return std::make_shared<SWidget>(); }
    virtual void OnWidgetRebuilt() {}
    virtual FVector2D ComputeDesiredSize() const { return FVector2D(); }
    // Lays out what is inside the widget once its own geometry is set.
    virtual void ArrangeChildren(const FGeometry& /*AllottedGeometry*/) {}

private:
    std::shared_ptr<SWidget> MyWidget;
    FGeometry CachedGeometry;
};
