// Hyperlink buttons behind the blocks of a link, their events and recolouring, and the decorators that
// see every block of a build.
#include "QuelvanDialogueMsgDecorator.h"
#include "QuelvanDialogueMsgTextBlock.h"
#include "QuelvanFlipbookWidget.h"
#include "QuelvanImage.h"
#include "QuelvanTextBlock.h"

#include "world/GameplayStatics.h"

// Gives the blocks of a link a button to catch the pointer, turns the button's events into
// delegate calls and colour changes, and lets decorators alter blocks during a build. The creation
// methods call PreRunDecorators, then CreateHypertextButton once the widget has its slot, then
// RunDecorators. Each button event carries a stored result to HandleHypertextEvent, which tells
// the listeners first and recolours the segment through SetSegmentColor afterwards. Segment
// indices tie it all together and are checked again after outside code has run.
FString UQuelvanDialogueMsgTextBlock::MakeWidgetClassPath(const FString& InPath)
{
    FString Path = InPath;
    int32 Quote = INDEX_NONE;
    // Drops a type prefix and the quotes: WidgetBlueprint'/Game/UI/Link' becomes /Game/UI/Link,
    // and the steps below make that /Game/UI/Link.Link_C.
    if (Path.FindChar(U'\'', Quote))
    {
        Path = Path.Mid(Quote + 1);
    }
    Path = Path.Replace(FString("'"), FString(""));

    int32 Slash = INDEX_NONE;
    // Without a directory there is no package path to complete, so the text goes back as it is,
    // with no suffix added.
    if (!Path.FindLastChar(U'/', Slash))
    {
        return Path;
    }
    const FString Directory = Path.Left(Slash + 1);
    FString Name = Path.Mid(Slash + 1);
    // Taken off here and put back at the end, so a path that already names the class does not end
    // up with the suffix twice.
    if (Name.EndsWith(FString("_C"), ESearchCase::IgnoreCase))
    {
        Name = Name.LeftChop(2);
    }
    bool bHasObjectName = false;
    // The search starts at 1, so a dot at the very front does not count as the separator between
    // package and object name.
    for (int32 I = 1; I < Name.Len(); ++I)
    {
        if (Name[I] == U'.')
        {
            bHasObjectName = true;
            break;
        }
    }
    if (!bHasObjectName)
    {
        Name = Name + FString(".") + Name;
    }
    return Directory + Name + FString("_C");
}

// Splits the options of a link into keys and values: ?item=3?count=2 gives item 3 and count 2. A
// reference with no options gives an empty map.
FQuelvanUrlEncodeMap UQuelvanDialogueMsgTextBlock::UrlEncodeMap(const FString& InHypertextReference)
{
    FQuelvanUrlEncodeMap Map;
    FString Options = InHypertextReference;
    FString Pair;
    // Each round takes at least the leading "?", so the walk ends.
    while (UGameplayStatics::GrabOption(Options, Pair))
    {
        FString Key;
        FString Value;
        UGameplayStatics::GetKeyValue(Pair, Key, Value);
        // The later spelling of a key survives.
        Map.erase(Key);
        Map.emplace(std::move(Key), std::move(Value));
    }
    return Map;
}

// Makes or reuses the block's button and fits it behind the widget in InSlot. Without a slot, a
// valid segment or a usable button class the block simply stays without one.
void UQuelvanDialogueMsgTextBlock::CreateHypertextButton(FQuelvanDialogueBlockInfo& InOutBlock,
                                                         UCanvasPanelSlot* InSlot, FVector2D InPosition)
{
    const int32 SegmentIndex = InOutBlock.SegmentReferenceIndex;
    if (!InSlot || !IsValidSegmentIndex(SegmentIndex))
    {
        return;
    }
    // A button that the block already has, such as one set by a PreRun decorator, is kept.
    if (!InOutBlock.BackgroundButton.IsValid())
    {
        const FQuelvanDialogueSegmentInfo& Seg = SegmentInfoList[size_t(SegmentIndex)];
        UClass* ButtonClass = Seg.BackgroundButtonClass.Get();
        // A link without a path gets the default class. A link with a path gets the class loaded
        // from it, or the segment's own class if loading fails. A segment that is no link gets a
        // button only if it names a class itself.
        if (Seg.HypertextReference && !Seg.FilePath)
        {
            ButtonClass = DefaultButtonStyleWidgetClass.Get();
        }
        else if (Seg.HypertextReference && Seg.FilePath)
        {
            if (UClass* Loaded = StaticLoadClass(UQuelvanButton::StaticClass(), nullptr,
                                                 MakeWidgetClassPath(*Seg.FilePath)))
            {
                ButtonClass = Loaded;
            }
        }
        if (!ButtonClass || !ButtonClass->IsChildOf(UQuelvanButton::StaticClass()))
        {
            return;
        }
        UQuelvanButton* NewButton = NewObject<UQuelvanButton>(GetOuter(), ButtonClass);
        if (!NewButton)
        {
            return;
        }
        InOutBlock.BackgroundButton = NewButton;
        AddChildToCanvas(NewButton);
    }

    UQuelvanButton* Button = Cast<UQuelvanButton>(InOutBlock.BackgroundButton.Get());
    if (!Button)
    {
        return;
    }
    const FQuelvanDialogueSegmentInfo& Seg = SegmentInfoList[size_t(SegmentIndex)];
    // The result names the block only when it is raised: a strong pointer kept in the button's bindings
    // would make the block hold itself through its own child.
    FQuelvanDialogueHypertextResult Result;
    Result.SegmentIndex = SegmentIndex;
    Result.LineIndex = int32(LineInfoList.size()) - 1;
    Result.BlockIndex = LineInfoList.empty() ? 0 : int32(LineInfoList.back().DialogueBlockInfoList.size());
    if (Seg.HypertextReference)
    {
        Result.HypertextReference = *Seg.HypertextReference;
        Result.UrlEncodeMap = UrlEncodeMap(Result.HypertextReference);
    }
    const auto Bind = [this, &Result](FOnQuelvanButtonEvent& Event, EHypertextEvent Kind)
    {
        // One binding per event and object, so a reused button does not report a click twice. The
        // lambda holds its own copy of the result, since the local is gone when the event fires.
        if (!Event.IsBoundToObject(this))
        {
            Event.AddWeakLambda(this, [this, Kind, Result](UQuelvanButton*)
                                { HandleHypertextEvent(Kind, Result); });
        }
    };
    Bind(Button->OnClickedDelegateNative, EHypertextEvent::Clicked);
    Bind(Button->OnPressedDelegateNative, EHypertextEvent::Pressed);
    Bind(Button->OnReleasedDelegateNative, EHypertextEvent::Released);
    Bind(Button->OnHoveredDelegateNative, EHypertextEvent::Hovered);
    Bind(Button->OnUnhoveredDelegateNative, EHypertextEvent::Unhovered);

    // The block has not been sized at this point of its creation, and the button needs that size
    // below.
    UpdateBlockSize(InOutBlock);
    if (UCanvasPanelSlot* ButtonSlot = Cast<UCanvasPanelSlot>(Button->GetSlot()))
    {
        ButtonSlot->SetSize(InOutBlock.BlockSize);
        ButtonSlot->SetPosition(InPosition);
        // Directly behind the block's own widget.
        ButtonSlot->SetZOrder(InSlot->GetZOrder() - 1);
    }
}

void UQuelvanDialogueMsgTextBlock::HandleHypertextEvent(EHypertextEvent InEvent,
                                                        const FQuelvanDialogueHypertextResult& InResult)
{
    // A listener may release the last reference to this message; Keep holds it until the members
    // used after the broadcasts are no longer needed.
    const TObjectPtr<UQuelvanDialogueMsgTextBlock> Keep(this);
    // A copy, because a listener may rebuild the message and thereby destroy the button whose
    // binding owns InResult.
    FQuelvanDialogueHypertextResult Result = InResult;
    Result.DialogueMsgTextBlock = this;
    switch (InEvent)
    {
    case EHypertextEvent::Clicked:
        OnHypertextClickedDelegate.Broadcast(Result);
        OnHypertextClickedDelegateNative.Broadcast(Result);
        return;
    case EHypertextEvent::Pressed:
        OnHypertextPressedDelegate.Broadcast(Result);
        OnHypertextPressedDelegateNative.Broadcast(Result);
        return;
    case EHypertextEvent::Released:
        OnHypertextReleasedDelegate.Broadcast(Result);
        OnHypertextReleasedDelegateNative.Broadcast(Result);
        // Checked only after the broadcasts, as a listener may have changed the segments.
        if (IsValidSegmentIndex(Result.SegmentIndex))
        {
            FQuelvanDialogueSegmentInfo& Seg = SegmentInfoList[size_t(Result.SegmentIndex)];
            // Remembered on the segment so that a later Unhovered returns to the visited colour
            // and not to the original one.
            Seg.bHypertextVisited = true;
            const FSlateColor Color = Seg.HypertextVisitedColor;
            SetSegmentColor(Result.SegmentIndex, Color);
        }
        return;
    case EHypertextEvent::Hovered:
        OnHypertextHoveredDelegate.Broadcast(Result);
        OnHypertextHoveredDelegateNative.Broadcast(Result);
        if (IsValidSegmentIndex(Result.SegmentIndex))
        {
            const FSlateColor Color = SegmentInfoList[size_t(Result.SegmentIndex)].HypertextHoveredColor;
            SetSegmentColor(Result.SegmentIndex, Color);
        }
        return;
    case EHypertextEvent::Unhovered:
        OnHypertextUnhoveredDelegate.Broadcast(Result);
        OnHypertextUnhoveredDelegateNative.Broadcast(Result);
        if (IsValidSegmentIndex(Result.SegmentIndex))
        {
            const FQuelvanDialogueSegmentInfo& Seg = SegmentInfoList[size_t(Result.SegmentIndex)];
            const FSlateColor Color = Seg.bHypertextVisited ? Seg.HypertextVisitedColor : Seg.ColorAndOpacity;
            SetSegmentColor(Result.SegmentIndex, Color);
        }
        return;
    }
}

// Recolours each block of the segment, so a link broken over two lines changes as a whole. Only
// the widgets change: the segment keeps its ColorAndOpacity, which Unhovered needs to restore it.
// Ruby text keeps its colour.
void UQuelvanDialogueMsgTextBlock::SetSegmentColor(int32 InSegmentIndex, const FSlateColor& InColor)
{
    for (FQuelvanDialogueLineInfo& Line : LineInfoList)
    {
        for (FQuelvanDialogueBlockInfo& Block : Line.DialogueBlockInfoList)
        {
            if (Block.SegmentReferenceIndex != InSegmentIndex)
            {
                continue;
            }
            UWidget* Widget = Block.Widget.Get();
            if (UQuelvanTextBlock* TextWidget = Cast<UQuelvanTextBlock>(Widget))
            {
                TextWidget->SetColorAndOpacity(InColor);
            }
            else if (UQuelvanImage* Image = Cast<UQuelvanImage>(Widget))
            {
                Image->SetColorAndOpacity(InColor.GetSpecifiedColor());
            }
            else if (UQuelvanFlipbookWidget* Flipbook = Cast<UQuelvanFlipbookWidget>(Widget))
            {
                Flipbook->SetColorAndOpacity(InColor.GetSpecifiedColor());
            }
        }
    }
}

// Passes the block through the decorators in list order, each seeing what the one before it
// changed. They are class default objects, shared by all blocks and messages, so anything a
// decorator stores in itself is shared too.
template <typename Fn>
void UQuelvanDialogueMsgTextBlock::RunEachDecorator(FQuelvanDialogueBlockInfo& InOutBlock, Fn&& Call)
{
    if (DecoratorClasses.empty())
    {
        return;
    }
    // A copy of the list: a decorator may change it.
    const std::vector<TSubclassOf<UQuelvanDialogueMsgDecorator>> Classes = DecoratorClasses;
    for (const TSubclassOf<UQuelvanDialogueMsgDecorator>& Class : Classes)
    {
        UQuelvanDialogueMsgDecorator* Decorator = Class.GetDefaultObject();
        // Read anew each round, because the decorator before may have pointed the block at another
        // segment.
        const int32 SegmentIndex = InOutBlock.SegmentReferenceIndex;
        if (!Decorator || !IsValidSegmentIndex(SegmentIndex))
        {
            continue;
        }
        // Copied in and back, as a script event call does.
        FQuelvanDialogueBlockInfo Block = InOutBlock;
        FQuelvanDialogueSegmentInfo Seg = SegmentInfoList[size_t(SegmentIndex)];
        Call(*Decorator, Block, Seg);
        InOutBlock = std::move(Block);
        // The call may have shortened the list. The segment goes back to the index it was copied
        // from, even if the block now names another.
        if (IsValidSegmentIndex(SegmentIndex))
        {
            SegmentInfoList[size_t(SegmentIndex)] = std::move(Seg);
        }
    }
}

void UQuelvanDialogueMsgTextBlock::PreRunDecorators(FQuelvanDialogueBlockInfo& InOutBlock)
{
    RunEachDecorator(InOutBlock,
                     [this](UQuelvanDialogueMsgDecorator& Decorator, FQuelvanDialogueBlockInfo& Block,
                            FQuelvanDialogueSegmentInfo& Seg) { Decorator.PreRun(this, Block, Seg); });
}

void UQuelvanDialogueMsgTextBlock::RunDecorators(FQuelvanDialogueBlockInfo& InOutBlock)
{
    if (DecoratorClasses.empty())
    {
        return;
    }
    RunEachDecorator(InOutBlock,
                     [this](UQuelvanDialogueMsgDecorator& Decorator, FQuelvanDialogueBlockInfo& Block,
                            FQuelvanDialogueSegmentInfo& Seg) { Decorator.Run(this, Block, Seg); });
    // A decorator may have changed the text, font or slot, so the size from before the run may no
    // longer fit. Without decorators the early return saves this second measurement.
    UpdateBlockSize(InOutBlock);
}
