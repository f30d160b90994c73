/*
 * Builds the widgets of one design and walks them. ConstructWidget makes each widget with the tree
 * as its outer but does not place it; the caller puts it in a panel or in RootWidget. Searches and
 * visits start at RootWidget, so a widget not yet placed is not found.
 */
#include "ui/WidgetTree.h"

#include "ui/UserWidget.h"

UWidget* UWidgetTree::ConstructWidget(UClass* WidgetClass, FName WidgetName)
{
    UWidget* Widget = NewObject<UWidget>(this, WidgetClass, WidgetName);
    if (UUserWidget* UserWidget = Cast<UUserWidget>(Widget))
    {
        if (const UUserWidget* Owner = Cast<UUserWidget>(GetOuter()))
        {
            // The player is set before Initialize, so initialisation can already use it.
            UserWidget->SetOwningPlayer(Owner->GetOwningPlayer());
        }
        UserWidget->Initialize();
    }
    return Widget;
}

void UWidgetTree::ForWidgetAndChildren(UWidget* Widget, const std::function<void(UWidget*)>& Visit)
{
    if (!Widget)
    {
        return;
    }
    // Holds the widget while Visit runs, since the visitor may take it out of the tree and its
    // children are read afterwards.
    const TObjectPtr<UWidget> Keep(Widget);
    Visit(Widget);
    if (const UUserWidget* Nested = Cast<UUserWidget>(Widget))
    {
        // Only what the using tree put into it; the nested design is its own tree.
        const auto Bindings = Nested->GetNamedSlotBindings();
        // The loop runs over a copy of the bindings, so a visitor may change the slots.
        for (const auto& Binding : Bindings)
        {
            ForWidgetAndChildren(Binding.second.Get(), Visit);
        }
        return;
    }
    if (const UPanelWidget* Panel = Cast<UPanelWidget>(Widget))
    {
        for (UWidget* Child : Panel->GetAllChildren())
        {
            ForWidgetAndChildren(Child, Visit);
        }
    }
}

void UWidgetTree::ForEachWidget(const std::function<void(UWidget*)>& Visit) const
{
    ForWidgetAndChildren(RootWidget.Get(), Visit);
}

UWidget* UWidgetTree::FindWidget(FName Name) const
{
    UWidget* Found = nullptr;
    ForEachWidget(
        [&Found, Name](UWidget* Widget)
        {
            // The walk cannot stop early, so later matches are skipped to keep the first.
            if (!Found && Widget->GetFName() == Name)
            {
                Found = Widget;
            }
        });
    return Found;
}
