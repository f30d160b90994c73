#include "ui/Widget.h"

#include "ui/PanelWidget.h"
#include "ui/SlateApplication.h"

UPanelSlot* UWidget::GetSlot() const
{
    return Slot.Get();
}

UPanelWidget* UWidget::GetParent() const
{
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
    if (!MyWidget || Visibility == ESlateVisibility::Collapsed)
    {
        return;
    }
    CachedGeometry = AllottedGeometry;
    ArrangeChildren(AllottedGeometry);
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

FSlateApplication& FSlateApplication::Get()
{
    static auto* App = new FSlateApplication();
    return *App;
}

void FSlateApplication::SetUserFocus(int32 UserIndex, UWidget* Widget)
{
    if (UserIndex < 0 || UserIndex >= 8)
    {
        return;
    }
    if (size_t(UserIndex) >= UserFocus.size())
    {
        UserFocus.resize(size_t(UserIndex) + 1);
    }
    UserFocus[size_t(UserIndex)] = Widget;
}

UWidget* FSlateApplication::GetUserFocusedWidget(int32 UserIndex) const
{
    return UserIndex >= 0 && size_t(UserIndex) < UserFocus.size() ? UserFocus[size_t(UserIndex)].Get()
                                                                  : nullptr;
}
