/*
 * Advances a clock by each tick's time and draws the key frame found at that clock. When the clock
 * passes the flipbook's total duration it returns to zero and one more loop is counted; the
 * following tick then either announces a new loop or reports the end. With NumOfLoop at 2, the
 * finish events come on the tick after the second pass ends. Playing, stopping, resetting and
 * changing the flipbook share Rewind.
 */
#include "QuelvanFlipbookWidget.h"

void UQuelvanFlipbookWidget::PlayAnimation()
{
    Rewind();
    bIsStartTick = true;
}

void UQuelvanFlipbookWidget::StopAnimation()
{
    Rewind();
    bIsStartTick = false;
}

void UQuelvanFlipbookWidget::SetFlipbook(UPaperFlipbook* InFlipbook)
{
    PaperFlipbook = InFlipbook;
    Rewind();
}

void UQuelvanFlipbookWidget::Rewind()
{
    // No shown frame has index -1, so the first frame is pushed again even if index 0 was showing,
    // perhaps from another flipbook.
    CurrentKeyFrameIndex = -1;
    CurrentAnimationDuration = 0.f;
    CurrentNumOfLoop = 0;
    bAnimationFinished = false;
    ShowFrameAtTime(0.f);
}

void UQuelvanFlipbookWidget::OnWidgetRebuilt()
{
    UImage::OnWidgetRebuilt();
    ResetAnimation();
}

void UQuelvanFlipbookWidget::ShowFrameAtTime(float Time)
{
    const UPaperFlipbook* Flipbook = PaperFlipbook.Get();
    if (!Flipbook)
    {
        return;
    }
    const int32 KeyFrame = Flipbook->GetKeyFrameIndexAtTime(Time);
    if (KeyFrame == CurrentKeyFrameIndex)
    {
        return;
    }
    // Stored before the sprite is looked up, so a key frame without a sprite keeps the previous
    // picture.
    CurrentKeyFrameIndex = KeyFrame;
    const UPaperSprite* Sprite = Flipbook->GetSpriteAtTime(Time);
    if (!Sprite)
    {
        return;
    }
    // The sprite's part of its atlas is drawn over the whole widget, at the widget's own size.
    const FSlateAtlasData Atlas = Sprite->GetSlateAtlasData();
    Brush.SetResourceObject(Cast<UTexture2D>(static_cast<UObject*>(Atlas.AtlasTexture)));
    Brush.SetUVRegion(FBox2D(Atlas.StartUV, Atlas.StartUV + Atlas.SizeUV));
    PushBrush();
}

void UQuelvanFlipbookWidget::Tick(float DeltaTime)
{
    const UPaperFlipbook* Flipbook = PaperFlipbook.Get();
    if (!Flipbook)
    {
        return;
    }
    if (NumOfLoop > 0 && CurrentNumOfLoop >= NumOfLoop)
    {
        if (!bAnimationFinished)
        {
            // Set before the broadcasts, so a handler that calls PlayAnimation clears it for good.
            bAnimationFinished = true;
            OnAnimationFinished.Broadcast();
            OnAnimationFinishedNative.Broadcast();
        }
        return;
    }
    if (FMath::Abs(CurrentAnimationDuration) <= SMALL_NUMBER)
    {
        // Copied so that both delegates report the same number even if a handler rewinds.
        const int32 Completed = CurrentNumOfLoop;
        OnAnimationStart.Broadcast(Completed);
        OnAnimationStartNative.Broadcast(Completed);
    }
    CurrentAnimationDuration += DeltaTime;
    ShowFrameAtTime(CurrentAnimationDuration);
    // A handler may have taken the flipbook away.
    if (const UPaperFlipbook* Current = PaperFlipbook.Get();
        Current && Current->GetTotalDuration() < CurrentAnimationDuration)
    {
        // The overshoot is dropped.
        CurrentAnimationDuration = 0.f;
        // Endless play stops counting here rather than overflowing.
        if (CurrentNumOfLoop < MAX_int32)
        {
            ++CurrentNumOfLoop;
        }
    }
}
