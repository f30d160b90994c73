#pragma once

#include "QuelvanDialogueBlockName.h"
#include "QuelvanDialogueSegmentInfo.h"

#include "ui/Widget.h"

// One widget's worth of a segment: a character range of a text segment on one line, or one image.
struct FQuelvanDialogueBlockInfo
{
    FString MsgText;
    TWeakObjectPtr<UWidget> Widget;
    TWeakObjectPtr<UWidget> BackgroundButton;
    FString RubyText;
    TWeakObjectPtr<UWidget> RubyTextWidget;
    int32 CurrentCharIndex = 0;
    int32 SegmentReferenceIndex = -1;
    FQuelvanDialogueBlockName Name;
    FVector2D BlockSize;
    FVector2D RubyTextBlockSize;
};

struct FQuelvanDialogueLineInfo
{
    int32 CurrentDialogueBlockIndex = 0;
    int32 MaxLineHeight = 0;
    int32 LineWidth = 0;
    std::vector<FQuelvanDialogueBlockInfo> DialogueBlockInfoList;
    FVector2D Position;
    bool bNewPage = false;
};

struct FQuelvanDialoguePageInfo
{
    int32 StartLineIndex = -1;
    // One past the last line.
    int32 EndLineIndex = -1;
    float PageHeight = 0.f;
};

struct FQuelvanDialogueDialoguePageResult
{
    int32 PageIndex = -1;
};
