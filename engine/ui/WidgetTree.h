#pragma once

#include "ui/Button.h"

#include <functional>

class UUserWidget;

// A place in a user widget's design that the tree using the widget fills (SetContentForSlot).
class UNamedSlot : public UContentWidget
{
    DECLARE_UCLASS(UNamedSlot, UContentWidget, "/Script/UMG")
};

// The designed tree of a user widget: its outer is the user widget, and it is the outer of every widget
// of the design, so a designer name is unique within one tree.
class UWidgetTree : public UObject
{
    DECLARE_UCLASS(UWidgetTree, UObject, "/Script/UMG")

public:
    // Makes a widget of the design under its designer name; a user widget made here is initialised with
    // the owning user widget's player.
    UWidget* ConstructWidget(UClass* WidgetClass, FName WidgetName = NAME_None);
    template <typename T>
    T* ConstructWidget(UClass* WidgetClass = T::StaticClass(), FName WidgetName = NAME_None)
    {
        return WidgetClass && WidgetClass->IsChildOf(T::StaticClass())
                   ? static_cast<T*>(ConstructWidget(WidgetClass, WidgetName))
                   : nullptr;
    }
    template <typename T> T* ConstructWidget(const char* WidgetName)
    {
        return ConstructWidget<T>(T::StaticClass(), FName(WidgetName));
    }

    // Visits the root, then every widget below it depth first in child order, including the content that
    // this tree put into the named slots of nested user widgets, but not the nested widgets' own trees.
    void ForEachWidget(const std::function<void(UWidget*)>& Visit) const;
    static void ForWidgetAndChildren(UWidget* Widget, const std::function<void(UWidget*)>& Visit);
    // The first widget of the tree with that name, or null.
    UWidget* FindWidget(FName Name) const;
    template <typename T> T* FindWidget(FName Name) const { return Cast<T>(FindWidget(Name)); }

    TObjectPtr<UWidget> RootWidget;
};
