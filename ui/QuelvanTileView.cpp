/*
 * Reads refresh and child counts from the live table view, and follows the base class's rebuild
 * and hover handling with its own steps: a refresh and scroll to the bottom, or focus for the
 * hovered entry.
 */
#include "QuelvanTileView.h"

bool UQuelvanTileView::IsPendingRefresh() const
{
    const STableViewBase* View = GetTableView();
    return View && View->bRefreshPending;
}

int32 UQuelvanTileView::GetNumGeneratedChildren() const
{
    const STableViewBase* View = GetTableView();
    return View ? View->NumGenerated : 0;
}

void UQuelvanTileView::NavigateAndSelectIndex(int32 Index)
{
    ScrollIndexIntoView(Index);
    NavigateToIndex(Index);
    SetSelectedIndex(Index);
}

void UQuelvanTileView::OnWidgetRebuilt()
{
    UTileView::OnWidgetRebuilt();
    RequestRefresh();
    ScrollToBottom();
}

void UQuelvanTileView::HandleListEntryHovered(UWidget& EntryWidget)
{
    UTileView::HandleListEntryHovered(EntryWidget);
    EntryWidget.SetFocus();
}
