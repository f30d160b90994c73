#pragma once

#include "core/Color.h"
#include "media/Paper2D.h"
#include "world/PrimitiveComponent.h"

// A Paper2D flipbook played in the world with the owner's (dilated) time. A looping flipbook plays until
// stopped; one that does not loop stops at its end, or at its start when reversed.
class UPaperFlipbookComponent : public UPrimitiveComponent
{
    DECLARE_UCLASS(UPaperFlipbookComponent, UPrimitiveComponent, "/Script/Paper2D")

public:
    UPaperFlipbookComponent();

    // Answers whether the flipbook changed; the playback position is kept.
    bool SetFlipbook(UPaperFlipbook* NewFlipbook);
    UPaperFlipbook* GetFlipbook() const { return SourceFlipbook.Get(); }
    void SetSpriteColor(const FLinearColor& NewColor) { SpriteColor = NewColor; }
    const FLinearColor& GetSpriteColor() const { return SpriteColor; }

    void Play();
    void PlayFromStart();
    void Reverse();
    void Stop() { bPlaying = false; }
    bool IsPlaying() const { return bPlaying; }

    void SetLooping(bool bNewLooping) { bLooping = bNewLooping; }
    bool IsLooping() const { return bLooping; }
    void SetPlayRate(float NewRate) { PlayRate = NewRate; }
    float GetPlayRate() const { return PlayRate; }
    // Clamped to the flipbook's length. Playback events are not modelled, so bFireEvents changes nothing.
    void SetPlaybackPosition(float NewPosition, bool bFireEvents);
    float GetPlaybackPosition() const { return AccumulatedTime; }
    float GetFlipbookLength() const { return SourceFlipbook ? SourceFlipbook->GetTotalDuration() : 0.f; }

    void TickComponent(float DeltaTime, ELevelTick TickType,
                       FActorComponentTickFunction* ThisTickFunction) override;

    TObjectPtr<UPaperFlipbook> SourceFlipbook;
    FLinearColor SpriteColor = FLinearColor::White;

private:
    float AccumulatedTime = 0.f;
    float PlayRate = 1.f;
    bool bLooping = true;
    bool bReversePlayback = false;
    bool bPlaying = true;
};
