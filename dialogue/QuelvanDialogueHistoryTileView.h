#pragma once

#include "ui/ListView.h"

// A tile view that lists the dialogue history of its game instance, oldest first, whenever its native
// widget is rebuilt, and scrolls to the newest entry. The list is made afresh on each rebuild, so every
// entry is listed once.
class UQuelvanDialogueHistoryTileView : public UTileView
{
    DECLARE_UCLASS(UQuelvanDialogueHistoryTileView, UTileView, "/Script/QuelvanDialogue")

protected:
    void OnWidgetRebuilt() override;
};
