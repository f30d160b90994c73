#pragma once

#include "object/Delegate.h"
#include "ui/Widget.h"

#include <optional>
#include <vector>

// An entry widget that wants to know which item it shows implements this beside being a widget.
class IUserObjectListEntry
{
public:
    virtual ~IUserObjectListEntry() = default;
    virtual void NativeOnListItemObjectSet(UObject* /*ListItemObject*/) {}
    virtual void NativeOnItemSelectionChanged(bool /*bIsSelected*/) {}
    virtual void NativeOnEntryReleased() {}
};

// The live table view behind a list: its scroll position (in rows), whether a refresh of its rows is
// pending, and how many entry widgets it has generated. The rows are generated in the arrange pass.
class STableViewBase : public SWidget
{
public:
    bool bRefreshPending = true;
    float ScrollOffset = 0.f;
    bool bScrollToBottomPending = false;
    std::optional<int32> IndexToScrollIntoView;
    std::optional<int32> IndexToNavigateTo;
    int32 NumGenerated = 0;
};

DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnItemIsHoveredChangedDynamic, UObject*, Item, bool,
                                             bIsHovered);
DECLARE_MULTICAST_DELEGATE_TwoParams(FOnItemIsHoveredChanged, UObject*, bool);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnListItemSelectionChangedDynamic, UObject*, Item);
DECLARE_MULTICAST_DELEGATE_OneParam(FOnListItemSelectionChanged, UObject*);

// A scrolling view of items in rows of entry widgets; only the rows in view have entries. Entry widgets
// are made from EntryWidgetClass with the view as outer and reused when the rows change.
class UListViewBase : public UWidget
{
    DECLARE_UCLASS(UListViewBase, UWidget, "/Script/UMG")

public:
    // The rows are generated again in the next arrange pass (only while there is a live view).
    void RequestRefresh();
    // Takes effect in the next arrange pass, when the number of rows in view is known.
    void ScrollToBottom();
    float GetScrollOffset() const;
    const std::vector<UWidget*>& GetDisplayedEntryWidgets() const { return DisplayedEntries; }

    void ReleaseSlateResources(bool bReleaseChildren) override;
    // The live view, while it exists.
    STableViewBase* GetTableView() const { return static_cast<STableViewBase*>(GetCachedWidget().get()); }

    TSubclassOf<UWidget> EntryWidgetClass;

protected:
    virtual int32 GetNumItemsInternal() const = 0;
    virtual UObject* GetItemAtInternal(int32 Index) const = 0;
    // Items per row and the size of one entry in a view of the given size.
    virtual int32 GetNumItemsPerRow(FVector2D ViewSize) const;
    virtual FVector2D GetEntrySize(FVector2D ViewSize) const;
    // The generated entry of an item has just been made or given a new item.
    virtual void OnEntryGenerated(UWidget& /*Entry*/, int32 /*ItemIndex*/) {}

    std::shared_ptr<SWidget> RebuildWidget() override { return std::make_shared<STableViewBase>(); }
    void ArrangeChildren(const FGeometry& AllottedGeometry) override;

    int32 GetItemIndexOfEntry(const UWidget* Entry) const;
    UWidget* GetEntryOfItemIndex(int32 ItemIndex) const;

private:
    void GenerateRows(STableViewBase& View, int32 First, int32 End);
    void ReleaseEntries();

    std::vector<TObjectPtr<UWidget>> ActiveEntries;
    std::vector<int32> ActiveItemIndices;
    std::vector<UWidget*> DisplayedEntries;
    std::vector<TObjectPtr<UWidget>> FreeEntries;
    int32 GeneratedFirst = 0;
    int32 GeneratedEnd = 0;
};

class UListView : public UListViewBase
{
    DECLARE_UCLASS(UListView, UListViewBase, "/Script/UMG")

public:
    void SetListItems(const std::vector<UObject*>& InListItems);
    void AddItem(UObject* Item);
    void ClearListItems();
    int32 GetNumItems() const { return int32(ListItems.size()); }
    UObject* GetItemAt(int32 Index) const;
    int32 GetIndexForItem(const UObject* Item) const;

    // The item's row is scrolled into view in the next arrange pass.
    void ScrollIndexIntoView(int32 Index);
    // Scrolls the item into view, then gives its entry keyboard focus once it is generated.
    void NavigateToIndex(int32 Index);
    void SetSelectedIndex(int32 Index);
    void SetSelectedItem(UObject* Item);
    UObject* GetSelectedItem() const { return SelectedItem.Get(); }
    int32 GetSelectedIndex() const { return GetIndexForItem(GetSelectedItem()); }
    bool GetIsFocusable() const { return bIsFocusable; }

    UObject* GetListItemFromEntryWidget(const UWidget* Entry) const
    {
        return GetItemAt(GetItemIndexOfEntry(Entry));
    }
    UWidget* GetEntryWidgetFromItem(const UObject* Item) const
    {
        return GetEntryOfItemIndex(GetIndexForItem(Item));
    }

    // Pointer input over an entry widget lands here.
    void NotifyEntryHovered(UWidget* Entry);
    void NotifyEntryUnhovered(UWidget* Entry);

    bool bIsFocusable = true;
    FOnItemIsHoveredChangedDynamic BP_OnItemIsHoveredChanged;
    FOnItemIsHoveredChanged OnItemIsHoveredChanged;
    FOnListItemSelectionChangedDynamic BP_OnItemSelectionChanged;
    FOnListItemSelectionChanged OnItemSelectionChanged;

protected:
    // Broadcasts the item's hover change.
    virtual void HandleListEntryHovered(UWidget& EntryWidget);
    virtual void HandleListEntryUnhovered(UWidget& EntryWidget);

    int32 GetNumItemsInternal() const override { return GetNumItems(); }
    UObject* GetItemAtInternal(int32 Index) const override { return GetItemAt(Index); }
    void OnEntryGenerated(UWidget& Entry, int32 ItemIndex) override;

    std::vector<TObjectPtr<UObject>> ListItems;
    TWeakObjectPtr<UObject> SelectedItem;
};

// A list whose entries are tiles of a fixed size, as many to a row as fit the view's width.
class UTileView : public UListView
{
    DECLARE_UCLASS(UTileView, UListView, "/Script/UMG")

public:
    void SetEntryWidth(float InWidth) { EntryWidth = InWidth; }
    void SetEntryHeight(float InHeight) { EntryHeight = InHeight; }

    float EntryWidth = 128.f;
    float EntryHeight = 128.f;

protected:
    int32 GetNumItemsPerRow(FVector2D ViewSize) const override;
    FVector2D GetEntrySize(FVector2D /*ViewSize*/) const override { return {EntryWidth, EntryHeight}; }
};
