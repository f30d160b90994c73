/*
 * Fills one entry of the history list from the item object the list hands over. Setting the item
 * writes the talker, message and portrait into whichever of the named parts exist, then binds to
 * the message block's rebuild. The page count is read in that callback, where it decides between
 * still text and typed pages. A list view may reuse an entry widget for another item, so each
 * branch sets its own state instead of relying on defaults.
 */
#include "QuelvanDialogueHistoryItemWidget.h"

#include "QuelvanDialogueHistoryItemObject.h"
#include "QuelvanDialogueWidgetAppliers.h"

UQuelvanDialogueHistoryItemWidget::UQuelvanDialogueHistoryItemWidget()
{
    BindWidgetByName(TextBlock_TalkerName, "TextBlock_TalkerName");
    BindWidgetByName(MsgTextBlock_Content, "MsgTextBlock_Content");
    BindWidgetByName(Image_Talker, "Image_Talker");
}

void UQuelvanDialogueHistoryItemWidget::NativeOnListItemObjectSet(UObject* ListItemObject)
{
    IUserObjectListEntry::NativeOnListItemObjectSet(ListItemObject);
    const auto* ItemObject = Cast<UQuelvanDialogueHistoryItemObject>(ListItemObject);
    // Null or an object of another class ends here, before any part is touched.
    if (!ItemObject)
    {
        return;
    }
    const FQuelvanDialogueHistoryItem& Item = ItemObject->GetDialogueHistoryItem();
    const FQuelvanDialogueEventDialogueMsgTextParameters& Message = Item.ParamImpl;
    if (UTextBlock* Talker = TextBlock_TalkerName.Get())
    {
        // Hidden, unlike collapsed, keeps the space of the name, so a message without a talker is
        // laid out like the others.
        if (!Message.bShowTalkerName || Message.TalkerNameText.IsEmpty())
        {
            Talker->SetVisibility(ESlateVisibility::Hidden);
        }
        else
        {
            Talker->SetVisibility(ESlateVisibility::SelfHitTestInvisible);
            Talker->SetText(Message.TalkerNameText);
        }
        Talker->SynchronizeProperties();
    }
    if (UQuelvanDialogueMsgTextBlock* Content = MsgTextBlock_Content.Get())
    {
        Content->SetVisibility(ESlateVisibility::SelfHitTestInvisible);
        Content->SetIsRichText(Message.bIsRichText);
        Content->SetText(Message.MsgText);
        Content->RequestRebuildDialogue();
        // Removing first keeps a single binding when this widget is given another item; otherwise
        // the callback would run once for each item shown so far.
        Content->OnRebuildDialogueDelegateNative.RemoveAll(this);
        Content->OnRebuildDialogueDelegateNative.AddUObject(
            this, &UQuelvanDialogueHistoryItemWidget::OnRebuildDialogue);
    }
    if (UImage* Image = Image_Talker.Get())
    {
        // Only the first image of the event is shown, whatever the length of the list.
        if (Item.Param.DialogueEventImageList.empty())
        {
            Image->SetVisibility(ESlateVisibility::Hidden);
        }
        else
        {
            // A copy: the applier writes the UV region into the brush it is given.
            FQuelvanDialogueEventImageParameters Portrait = Item.Param.DialogueEventImageList.front();
            ApplyImageParam(Image, Portrait);
            Image->SynchronizeProperties();
            Image->SetVisibility(ESlateVisibility::SelfHitTestInvisible);
        }
    }
}

void UQuelvanDialogueHistoryItemWidget::OnRebuildDialogue()
{
    UQuelvanDialogueMsgTextBlock* Content = MsgTextBlock_Content.Get();
    if (!Content)
    {
        return;
    }
    if (Content->GetNumPage() >= 2)
    {
        Content->SetIsDialogueMsgText(true);
        Content->SetIsRepeatDialogueMsg(true);
        Content->SetIsStartTickDialogueMsg(true, true);
    }
    else
    {
        // Reached with 0 or 1 page. The reset is needed because a reused widget may still be in
        // the typing mode of a longer message.
        Content->SetIsDialogueMsgText(false);
    }
    Content->SynchronizeProperties();
}
