/*
 * Runs the parts of a widget's life that its subclasses share: making and dropping the native
 * widget, taking geometry from the arrange pass, and asking the application about focus.
 * TakeWidget has to come before ArrangeWidget, which ignores a widget without a native one. Focus
 * calls go through FSlateApplication, by user index or by the player behind a controller, and
 * nothing about focus is stored here.
 */
#include "ui/Widget.h"

#include "ui/PanelWidget.h"
#include "ui/SlateApplication.h"
#include "ui/UserWidget.h"
#include "world/PlayerController.h"

UWidget* SWidget::GetOwnerWidget() const
{
    return static_cast<UWidget*>(OwnerWidget.Get());
}

UPanelSlot* UWidget::GetSlot() const
{
    return Slot.Get();
}

UPanelWidget* UWidget::GetParent() const
{
    // A widget in no panel has no live slot, so it has no parent either; the root of a designed
    // tree is such a case.
    const UPanelSlot* MySlot = Slot.Get();
    return MySlot ? MySlot->Parent.Get() : nullptr;
}

void UWidget::RemoveFromParent()
{
    if (UPanelWidget* Parent = GetParent())
    {
        Parent->RemoveChild(this);
    }
}

std::shared_ptr<SWidget> UWidget::TakeWidget()
{
    if (!MyWidget)
    {
        MyWidget = RebuildWidget();
        if (!MyWidget)
        {
            // A subclass may return null from RebuildWidget; a plain SWidget then stands in, so
            // callers get a non-null pointer.
            MyWidget = std::make_shared<SWidget>();
        }
        // The back-pointer is set before the two virtual calls, so overrides can already go from
        // the native widget to its owner.
        MyWidget->OwnerWidget = this;
        SynchronizeProperties();
        OnWidgetRebuilt();
    }
    return MyWidget;
}

void UWidget::ReleaseSlateResources(bool /*bReleaseChildren*/)
{
    MyWidget.reset();
    CachedGeometry = FGeometry();
}

void UWidget::ArrangeWidget(const FGeometry& AllottedGeometry)
{
    // A collapsed widget keeps the geometry of its last arrange, and its children are not reached.
    // A hidden one is still laid out.
    if (!MyWidget || Visibility == ESlateVisibility::Collapsed)
    {
        return;
    }
    CachedGeometry = AllottedGeometry;
    ArrangeChildren(AllottedGeometry);
}

void UWidget::ResetToDefaults()
{
    Visibility = ESlateVisibility::Visible;
    bIsEnabled = true;
    RenderTransform = FWidgetTransform();
    RenderTransformPivot = FVector2D(0.5f, 0.5f);
    RenderOpacity = 1.f;
    CachedGeometry = FGeometry();
}

void UWidget::SetFocus()
{
    FSlateApplication::Get().SetKeyboardFocus(this);
}

bool UWidget::HasKeyboardFocus() const
{
    return HasUserFocus(0);
}

bool UWidget::HasUserFocus(int32 UserIndex) const
{
    return FSlateApplication::Get().GetUserFocusedWidget(UserIndex) == this;
}

UWidget* UWidget::GetPathParent() const
{
    if (UPanelWidget* Parent = GetParent())
    {
        return Parent;
    }
    // A designed root has no parent panel, so the path steps from it through the tree to the user
    // widget. This lets IsEnabledInPath climb out of nested designs.
    const UWidgetTree* Tree = Cast<UWidgetTree>(GetOuter());
    return Tree && Tree->RootWidget.Get() == this ? Cast<UUserWidget>(Tree->GetOuter()) : nullptr;
}

UUserWidget* UWidget::GetOwningUserWidget() const
{
    return GetTypedOuter<UUserWidget>();
}

APlayerController* UWidget::GetOwningPlayer() const
{
    const UUserWidget* Owner = GetOwningUserWidget();
    return Owner ? Owner->GetOwningPlayer() : nullptr;
}

namespace
{
int32 UserIndexOf(const APlayerController* PlayerController)
{
    const ULocalPlayer* LocalPlayer = PlayerController ? PlayerController->GetLocalPlayer() : nullptr;
    // INDEX_NONE means no user; both callers test for it before they use the index.
    return LocalPlayer ? FSlateApplication::Get().GetUserIndexForController(LocalPlayer->GetControllerId())
                       : INDEX_NONE;
}
} // namespace

bool UWidget::HasUserFocus(const APlayerController* PlayerController) const
{
    const int32 UserIndex = UserIndexOf(PlayerController);
    return UserIndex != INDEX_NONE && HasUserFocus(UserIndex);
}

void UWidget::SetUserFocus(const APlayerController* PlayerController)
{
    const int32 UserIndex = UserIndexOf(PlayerController);
    if (UserIndex != INDEX_NONE)
    {
        FSlateApplication::Get().SetUserFocus(UserIndex, this);
    }
}

bool UWidget::IsEnabledInPath() const
{
    for (const UWidget* W = this; W; W = W->GetPathParent())
    {
        // One disabled ancestor is enough: an enabled button in a disabled panel gives false.
        if (!W->GetIsEnabled())
        {
            return false;
        }
    }
    return true;
}
