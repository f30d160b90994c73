#pragma once

#include "QuelvanDialogueMsgTextBlock.h"
#include "object/ScriptEvent.h"

// Adjusts or extends single blocks of every message: PreRun before a block's widgets exist, Run after they
// are made and placed. Both are raised by name (RaiseScriptEvent): a game's decorator class gives script
// functions "PreRun" and "Run", or overrides the _Implementation functions; both records may
// be changed and the changes stay in the block. The answer is not read.
class UQuelvanDialogueMsgDecorator : public UObject
{
    DECLARE_UCLASS_FLAGS(UQuelvanDialogueMsgDecorator, UObject, "/Script/QuelvanUI", CLASS_Abstract)

public:
    bool PreRun(UQuelvanDialogueMsgTextBlock* InMsgTextBlock, FQuelvanDialogueBlockInfo& InDialogueBlockInfo,
                FQuelvanDialogueSegmentInfo& InSegInfo)
    {
        return RaiseScriptEvent<"PreRun">(this, &UQuelvanDialogueMsgDecorator::PreRun_Implementation,
                                          InMsgTextBlock, InDialogueBlockInfo, InSegInfo);
    }
    bool Run(UQuelvanDialogueMsgTextBlock* InMsgTextBlock, FQuelvanDialogueBlockInfo& InDialogueBlockInfo,
             FQuelvanDialogueSegmentInfo& InSegInfo)
    {
        return RaiseScriptEvent<"Run">(this, &UQuelvanDialogueMsgDecorator::Run_Implementation,
                                       InMsgTextBlock, InDialogueBlockInfo, InSegInfo);
    }

protected:
    virtual bool PreRun_Implementation(UQuelvanDialogueMsgTextBlock* /*InMsgTextBlock*/,
                                       FQuelvanDialogueBlockInfo& /*InDialogueBlockInfo*/,
                                       FQuelvanDialogueSegmentInfo& /*InSegInfo*/)
    {
        return false;
    }
    virtual bool Run_Implementation(UQuelvanDialogueMsgTextBlock* /*InMsgTextBlock*/,
                                    FQuelvanDialogueBlockInfo& /*InDialogueBlockInfo*/,
                                    FQuelvanDialogueSegmentInfo& /*InSegInfo*/)
    {
        return false;
    }
};
