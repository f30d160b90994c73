/*
 * Wraps each history entry in an item object of its own whenever the native widget is rebuilt,
 * then jumps to the end.
 */
#include "QuelvanDialogueHistoryTileView.h"

#include "QuelvanDialogueHistoryItemObject.h"
#include "world/GameInstance.h"

void UQuelvanDialogueHistoryTileView::OnWidgetRebuilt()
{
    UTileView::OnWidgetRebuilt();
    // Cleared before the system is looked up, so without a dialogue system the view ends up empty.
    ClearListItems();
    const UWorld* World = GetWorld();
    const UGameInstance* GameInstance = World ? World->GetGameInstance() : nullptr;
    if (const UQuelvanDialogueSystem* System =
            GameInstance ? GameInstance->GetSubsystem<UQuelvanDialogueSystem>() : nullptr)
    {
        for (const FQuelvanDialogueHistoryItem& Entry : System->GetDialogueHistoryList())
        {
            UQuelvanDialogueHistoryItemObject* Item = NewObject<UQuelvanDialogueHistoryItemObject>(this);
            Item->SetDialogueHistoryItem(Entry);
            AddItem(Item);
        }
    }
    RequestRefresh();
    ScrollToBottom();
}
