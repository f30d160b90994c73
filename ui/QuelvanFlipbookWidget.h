#pragma once

#include "media/Paper2D.h"
#include "object/Delegate.h"
#include "object/Tickable.h"
#include "ui/Image.h"

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnQuelvanFlipbookStartEvent, int32, InCurrentNumOfLoop);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnQuelvanFlipbookEvent);

// An image that plays a sprite flipbook by itself, frame by frame, counting loops. It is ticked with the
// raw frame time while it runs and has not finished.
class UQuelvanFlipbookWidget : public UImage, public FTickableGameObject
{
    DECLARE_UCLASS(UQuelvanFlipbookWidget, UImage, "/Script/QuelvanUI")

public:
    ~UQuelvanFlipbookWidget() override = default;

    // Rewinds, then runs.
    void PlayAnimation();
    void PauseAnimation() { bIsStartTick = false; }
    void ResumeAnimation() { bIsStartTick = true; }
    // Rewinds and keeps running or paused as it was.
    void ResetAnimation() { Rewind(); }
    void StopAnimation();
    void SetFlipbook(UPaperFlipbook* InFlipbook);
    float GetCurrentAnimationDuration() const { return CurrentAnimationDuration; }
    // The shown frame follows at the next tick.
    void SetCurrentAnimationDuration(float InDuration) { CurrentAnimationDuration = InDuration; }

    // Shows the key frame at the time unless it is already shown.
    void ShowFrameAtTime(float Time);

    void Tick(float DeltaTime) override;
    bool IsTickable() const override { return bIsStartTick && !bAnimationFinished; }
    bool IsTickableInEditor() const override { return true; }
    TStatId GetStatId() const override { return {}; }

    bool bIsStartTick = true;
    // Loops to play; 0 or less plays forever.
    int32 NumOfLoop = 0;
    bool bAnimationFinished = false;
    TObjectPtr<UPaperFlipbook> PaperFlipbook;
    // A loop starts; the parameter counts the loops already completed.
    FOnQuelvanFlipbookStartEvent OnAnimationStart;
    FOnQuelvanFlipbookStartEvent OnAnimationStartNative;
    // The last loop has ended.
    FOnQuelvanFlipbookEvent OnAnimationFinished;
    FOnQuelvanFlipbookEvent OnAnimationFinishedNative;

    float CurrentAnimationDuration = 0.f;
    int32 CurrentNumOfLoop = 0;
    int32 CurrentKeyFrameIndex = -1;

protected:
    // Each new native widget starts the animation from its first frame.
    void OnWidgetRebuilt() override;

private:
    void Rewind();
};
