#pragma once

#include "QuelvanDialogueMsgTextBlock.h"
#include "ui/Image.h"
#include "ui/ListView.h"
#include "ui/TextBlock.h"
#include "ui/UserWidget.h"

// The entry widget of the history tile view: the talker's name, the message and the talker's image of
// one history entry, in the parts of its design named TextBlock_TalkerName, MsgTextBlock_Content and
// Image_Talker (each optional). A message of one page is shown at once; a longer one types itself out
// page after page and starts again.
class UQuelvanDialogueHistoryItemWidget : public UUserWidget, public IUserObjectListEntry
{
    DECLARE_UCLASS(UQuelvanDialogueHistoryItemWidget, UUserWidget, "/Script/QuelvanDialogue")

public:
    UQuelvanDialogueHistoryItemWidget();

    TObjectPtr<UTextBlock> TextBlock_TalkerName;
    TObjectPtr<UQuelvanDialogueMsgTextBlock> MsgTextBlock_Content;
    TObjectPtr<UImage> Image_Talker;

    // Shows the item when it is a history item object.
    void NativeOnListItemObjectSet(UObject* ListItemObject) override;
    // Bound to the content block's rebuild: one page shows at once, more pages turn and repeat.
    void OnRebuildDialogue();
};
