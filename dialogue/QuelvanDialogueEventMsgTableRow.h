#pragma once

#include "QuelvanDialogueEventParameters.h"
#include "media/DataTable.h"

// A row of a message data table: one message event. A text left empty keeps the one EventParamImpl
// holds; bShowTalkerName always counts.
struct FQuelvanDialogueEventMsgTableRow : FTableRowBase
{
    DECLARE_USTRUCT(FQuelvanDialogueEventMsgTableRow, FTableRowBase)

    FText MsgText;
    FText TalkerNameText;
    bool bShowTalkerName = true;
    FQuelvanDialogueEventParameters EventParam;
    FQuelvanDialogueEventDialogueMsgTextParameters EventParamImpl;
};

// A message data table as scripts pass it: its rows are FQuelvanDialogueEventMsgTableRow or a structure
// derived from it.
struct FQuelvanDialogueEventMsgDataTable
{
    TObjectPtr<UDataTable> DataTable;
};
