/*
 * Shows a scrolling list through entry widgets made only for the rows in view. Public calls leave
 * scroll, refresh and focus requests on the live table view, and ArrangeChildren carries them out
 * once the view size is known: it settles the offset, derives the item range, regenerates entries
 * if needed, places them and gives focus. The active entries and their item indices are parallel
 * lists, and released entries wait in FreeEntries for reuse. UListView adds the items, selection
 * and hover events; UTileView puts several items in a row.
 */
#include "ui/ListView.h"

#include <algorithm>
#include <cmath>

void UListViewBase::RequestRefresh()
{
    // Without a live view the request is dropped, but a new view starts with a refresh pending.
    if (STableViewBase* View = GetTableView())
    {
        View->bRefreshPending = true;
    }
}

void UListViewBase::ScrollToBottom()
{
    if (STableViewBase* View = GetTableView())
    {
        View->bScrollToBottomPending = true;
    }
}

float UListViewBase::GetScrollOffset() const
{
    const STableViewBase* View = GetTableView();
    return View ? View->ScrollOffset : 0.f;
}

void UListViewBase::ReleaseSlateResources(bool bReleaseChildren)
{
    // This moves the active entries into FreeEntries, so it must come before the clear for both
    // groups to be dropped.
    ReleaseEntries();
    FreeEntries.clear();
    UWidget::ReleaseSlateResources(bReleaseChildren);
}

int32 UListViewBase::GetNumItemsPerRow(FVector2D /*ViewSize*/) const
{
    return 1;
}

FVector2D UListViewBase::GetEntrySize(FVector2D ViewSize) const
{
    // Rows are as high as the entry class asks, or 30 when it asks for nothing.
    const UWidget* Default = EntryWidgetClass ? EntryWidgetClass.GetDefaultObject() : nullptr;
    const float Height = Default ? Default->GetDesiredSize().Y : 0.f;
    return {ViewSize.X, Height > 0.f ? Height : 30.f};
}

int32 UListViewBase::GetItemIndexOfEntry(const UWidget* Entry) const
{
    for (size_t I = 0; Entry && I < ActiveEntries.size(); ++I)
    {
        if (ActiveEntries[I].Get() == Entry)
        {
            return ActiveItemIndices[I];
        }
    }
    return INDEX_NONE;
}

UWidget* UListViewBase::GetEntryOfItemIndex(int32 ItemIndex) const
{
    for (size_t I = 0; ItemIndex != INDEX_NONE && I < ActiveItemIndices.size(); ++I)
    {
        if (ActiveItemIndices[I] == ItemIndex)
        {
            return ActiveEntries[I].Get();
        }
    }
    return nullptr;
}

void UListViewBase::ReleaseEntries()
{
    for (const TObjectPtr<UWidget>& Entry : ActiveEntries)
    {
        if (auto* ListEntry = dynamic_cast<IUserObjectListEntry*>(Entry.Get()))
        {
            ListEntry->NativeOnEntryReleased();
        }
        FreeEntries.push_back(Entry);
    }
    ActiveEntries.clear();
    ActiveItemIndices.clear();
    DisplayedEntries.clear();
    GeneratedFirst = GeneratedEnd = 0;
    if (STableViewBase* View = GetTableView())
    {
        View->NumGenerated = 0;
    }
}

void UListViewBase::GenerateRows(STableViewBase& View, int32 First, int32 End)
{
    // Entries on show are freed first so they can be reused: going from items 0-4 to 1-5 needs no
    // new widget.
    ReleaseEntries();
    GeneratedFirst = First;
    GeneratedEnd = End;
    // Without an entry class nothing is made, yet the range is already recorded, so later passes
    // don't retry until it changes or a refresh is requested.
    for (int32 Index = First; Index < End && EntryWidgetClass; ++Index)
    {
        TObjectPtr<UWidget> Entry;
        if (!FreeEntries.empty())
        {
            Entry = FreeEntries.back();
            FreeEntries.pop_back();
        }
        else
        {
            Entry = NewObject<UWidget>(this, EntryWidgetClass);
        }
        if (!Entry)
        {
            break;
        }
        Entry->TakeWidget();
        // The lists are filled before the callbacks below, so an entry that looks up its own item
        // from there finds it.
        ActiveEntries.push_back(Entry);
        ActiveItemIndices.push_back(Index);
        DisplayedEntries.push_back(Entry.Get());
        if (auto* ListEntry = dynamic_cast<IUserObjectListEntry*>(Entry.Get()))
        {
            ListEntry->NativeOnListItemObjectSet(GetItemAtInternal(Index));
        }
        OnEntryGenerated(*Entry, Index);
    }
    View.NumGenerated = int32(ActiveEntries.size());
}

void UListViewBase::ArrangeChildren(const FGeometry& AllottedGeometry)
{
    STableViewBase* View = GetTableView();
    if (!View)
    {
        return;
    }
    const FVector2D ViewSize = AllottedGeometry.GetLocalSize();
    const int32 NumItems = GetNumItemsInternal();
    // At least 1, since it is a divisor below, whatever an override returns.
    const int32 PerRow = FMath::Max(1, GetNumItemsPerRow(ViewSize));
    const FVector2D EntrySize = GetEntrySize(ViewSize);
    const float RowHeight = FMath::Max(1.f, EntrySize.Y);
    // Rounds up so a part-filled last row counts: 10 items at 4 per row make 3 rows.
    const int32 NumRows = (NumItems + PerRow - 1) / PerRow;
    const float RowsInView = FMath::Max(0.f, ViewSize.Y) / RowHeight;
    // Offsets are in rows, not pixels: 3 rows of height 100 in a view 250 high leave at most 0.5
    // to scroll.
    const float MaxOffset = FMath::Max(0.f, float(NumRows) - RowsInView);

    if (View->bScrollToBottomPending)
    {
        View->ScrollOffset = MaxOffset;
        View->bScrollToBottomPending = false;
    }
    if (View->IndexToScrollIntoView)
    {
        const int32 Index = *View->IndexToScrollIntoView;
        // The request is used up even when its index is out of range.
        View->IndexToScrollIntoView.reset();
        if (Index >= 0 && Index < NumItems)
        {
            const float Row = float(Index / PerRow);
            if (Row < View->ScrollOffset)
            {
                View->ScrollOffset = Row;
            }
            else if (Row + 1.f > View->ScrollOffset + RowsInView)
            {
                // Scrolls just far enough to show the whole row: with 2.5 rows in view, row 4
                // gives an offset of 2.5.
                View->ScrollOffset = FMath::Max(0.f, Row + 1.f - RowsInView);
            }
        }
    }
    // A list that has shrunk would otherwise stay scrolled past its end.
    View->ScrollOffset = FMath::Min(View->ScrollOffset, MaxOffset);

    // Rows partly in view count at both ends: offset 0.5 with 2.5 rows in view covers rows 0 to 2.
    const int32 FirstRow = FMath::FloorToInt(View->ScrollOffset);
    const int32 EndRow = FMath::Min(NumRows, FMath::CeilToInt(View->ScrollOffset + RowsInView));
    const int32 First = FMath::Min(NumItems, FirstRow * PerRow);
    const int32 End = FMath::Min(NumItems, FMath::Max(First, EndRow * PerRow));
    if (View->bRefreshPending || First != GeneratedFirst || End != GeneratedEnd)
    {
        // Cleared before generating, so a refresh requested by an entry's callback survives for
        // the next pass.
        View->bRefreshPending = false;
        GenerateRows(*View, First, End);
    }

    // The loop walks copies, so it stays valid if arranging an entry changes the active lists.
    const std::vector<TObjectPtr<UWidget>> Entries = ActiveEntries;
    const std::vector<int32> Indices = ActiveItemIndices;
    for (size_t I = 0; I < Entries.size(); ++I)
    {
        const int32 Index = Indices[I];
        // Item 5 at 4 per row, with offset 0.5 and entries 100 by 100, lands at x 100, y 50.
        const FVector2D Offset(float(Index % PerRow) * EntrySize.X,
                               (float(Index / PerRow) - View->ScrollOffset) * RowHeight);
        Entries[I]->ArrangeWidget(
            FGeometry(AllottedGeometry.GetAbsolutePosition() + Offset, FVector2D(EntrySize.X, RowHeight)));
    }

    // Focus comes last because the entry may only have been generated in this pass. The request is
    // dropped even if no entry is found.
    if (View->IndexToNavigateTo)
    {
        if (UWidget* Entry = GetEntryOfItemIndex(*View->IndexToNavigateTo))
        {
            Entry->SetFocus();
        }
        View->IndexToNavigateTo.reset();
    }
}

void UListView::SetListItems(const std::vector<UObject*>& InListItems)
{
    ListItems.assign(InListItems.begin(), InListItems.end());
    // Nulls are removed here, so indices count the remaining items.
    std::erase(ListItems, nullptr);
    RequestRefresh();
}

void UListView::AddItem(UObject* Item)
{
    if (Item && GetIndexForItem(Item) == INDEX_NONE)
    {
        ListItems.emplace_back(Item);
        RequestRefresh();
    }
}

void UListView::ClearListItems()
{
    ListItems.clear();
    // The selection is dropped without a broadcast.
    SelectedItem.Reset();
    RequestRefresh();
}

UObject* UListView::GetItemAt(int32 Index) const
{
    // INDEX_NONE gives null too, which lets entry-to-item lookups chain without a check.
    return Index >= 0 && Index < GetNumItems() ? ListItems[size_t(Index)].Get() : nullptr;
}

int32 UListView::GetIndexForItem(const UObject* Item) const
{
    for (size_t I = 0; Item && I < ListItems.size(); ++I)
    {
        if (ListItems[I].Get() == Item)
        {
            return int32(I);
        }
    }
    return INDEX_NONE;
}

void UListView::ScrollIndexIntoView(int32 Index)
{
    if (STableViewBase* View = GetTableView())
    {
        View->IndexToScrollIntoView = Index;
    }
}

void UListView::NavigateToIndex(int32 Index)
{
    if (STableViewBase* View = GetTableView(); View && GetItemAt(Index))
    {
        View->IndexToScrollIntoView = Index;
        View->IndexToNavigateTo = Index;
    }
}

void UListView::SetSelectedIndex(int32 Index)
{
    // An index out of range becomes null, which leaves the current selection alone.
    SetSelectedItem(GetItemAt(Index));
}

void UListView::SetSelectedItem(UObject* Item)
{
    if (!Item || GetIndexForItem(Item) == INDEX_NONE || SelectedItem.Get() == Item)
    {
        return;
    }
    const auto Notify = [this](UObject* Of, bool bSelected)
    {
        // An item out of view has no entry to tell; OnEntryGenerated passes on its selection state
        // when it gets one.
        if (auto* ListEntry = dynamic_cast<IUserObjectListEntry*>(GetEntryWidgetFromItem(Of)))
        {
            ListEntry->NativeOnItemSelectionChanged(bSelected);
        }
    };
    Notify(SelectedItem.Get(), false);
    // Stored before the new entry and the listeners are told, so they read the new selection.
    SelectedItem = Item;
    Notify(Item, true);
    BP_OnItemSelectionChanged.Broadcast(Item);
    OnItemSelectionChanged.Broadcast(Item);
}

void UListView::NotifyEntryHovered(UWidget* Entry)
{
    // Released entries waiting for reuse show no item, so their hover is ignored.
    if (Entry && GetItemIndexOfEntry(Entry) != INDEX_NONE)
    {
        HandleListEntryHovered(*Entry);
    }
}

void UListView::NotifyEntryUnhovered(UWidget* Entry)
{
    if (Entry && GetItemIndexOfEntry(Entry) != INDEX_NONE)
    {
        HandleListEntryUnhovered(*Entry);
    }
}

void UListView::HandleListEntryHovered(UWidget& EntryWidget)
{
    if (UObject* Item = GetListItemFromEntryWidget(&EntryWidget))
    {
        BP_OnItemIsHoveredChanged.Broadcast(Item, true);
        OnItemIsHoveredChanged.Broadcast(Item, true);
    }
}

void UListView::HandleListEntryUnhovered(UWidget& EntryWidget)
{
    if (UObject* Item = GetListItemFromEntryWidget(&EntryWidget))
    {
        BP_OnItemIsHoveredChanged.Broadcast(Item, false);
        OnItemIsHoveredChanged.Broadcast(Item, false);
    }
}

void UListView::OnEntryGenerated(UWidget& Entry, int32 ItemIndex)
{
    if (auto* ListEntry = dynamic_cast<IUserObjectListEntry*>(&Entry))
    {
        // Unselected entries are told as well, since a reused one may still show its last item's
        // state. The first test keeps a missing item from matching an empty selection.
        ListEntry->NativeOnItemSelectionChanged(SelectedItem.Get() &&
                                                SelectedItem.Get() == GetItemAt(ItemIndex));
    }
}

int32 UTileView::GetNumItemsPerRow(FVector2D ViewSize) const
{
    // A view 500 wide fits 3 tiles of 128; one narrower than a tile still gets 1.
    return EntryWidth > 0.f ? FMath::Max(1, FMath::FloorToInt(ViewSize.X / EntryWidth)) : 1;
}
