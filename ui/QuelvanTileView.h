#pragma once

#include "ui/ListView.h"

// A tile view for focus-driven menus: a rebuilt view shows its newest entries, and hovering an entry
// gives it keyboard focus, so pointer and gamepad share one highlighted entry.
class UQuelvanTileView : public UTileView
{
    DECLARE_UCLASS(UQuelvanTileView, UTileView, "/Script/QuelvanUI")

public:
    virtual bool GetIsFocusable() const { return bIsFocusable; }
    // False without a live view.
    virtual bool IsPendingRefresh() const;
    // 0 without a live view.
    virtual int32 GetNumGeneratedChildren() const;
    // Scrolls the item into view, navigates to it and selects it.
    virtual void NavigateAndSelectIndex(int32 Index);

protected:
    void OnWidgetRebuilt() override;
    void HandleListEntryHovered(UWidget& EntryWidget) override;
};
