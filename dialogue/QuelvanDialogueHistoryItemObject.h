#pragma once

#include "QuelvanDialogueSystem.h"

// One history entry as an item of the history tile view.
class UQuelvanDialogueHistoryItemObject : public UObject
{
    DECLARE_UCLASS(UQuelvanDialogueHistoryItemObject, UObject, "/Script/QuelvanDialogue")

public:
    const FQuelvanDialogueHistoryItem& GetDialogueHistoryItem() const { return DialogueHistoryItem; }
    void SetDialogueHistoryItem(const FQuelvanDialogueHistoryItem& InItem) { DialogueHistoryItem = InItem; }

private:
    FQuelvanDialogueHistoryItem DialogueHistoryItem;
};
