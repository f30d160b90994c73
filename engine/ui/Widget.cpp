#include "ui/Widget.h"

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
        OnWidgetRebuilt();
    }
    return MyWidget;
}

void UWidget::ReleaseSlateResources(bool /*bReleaseChildren*/)
{
    MyWidget.reset();
}

UPanelSlot* UPanelWidget::AddChild(UWidget* Content)
{
    if (!Content)
    {
        return nullptr;
    }
    // Keeps the widget alive while it moves between panels.
    const TObjectPtr<UWidget> Keep(Content);
    Content->RemoveFromParent();
    UPanelSlot* NewSlot = NewObject<UPanelSlot>(this, GetSlotClass());
    NewSlot->Content = Content;
    NewSlot->Parent = this;
    Content->Slot = NewSlot;
    Slots.emplace_back(NewSlot);
    OnSlotAdded(NewSlot);
    return NewSlot;
}

bool UPanelWidget::RemoveChild(UWidget* Content)
{
    return RemoveChildAt(GetChildIndex(Content));
}

bool UPanelWidget::RemoveChildAt(int32 Index)
{
    if (Index < 0 || Index >= GetChildrenCount())
    {
        return false;
    }
    const TObjectPtr<UPanelSlot> Removed = Slots[size_t(Index)];
    Slots.erase(Slots.begin() + Index);
    if (UWidget* Content = Removed->Content.Get())
    {
        Content->Slot.Reset();
    }
    Removed->Parent.Reset();
    OnSlotRemoved(Removed);
    Removed->Content.Reset();
    return true;
}

void UPanelWidget::ClearChildren()
{
    while (!Slots.empty())
    {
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
    for (size_t I = 0; I < Slots.size(); ++I)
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
