#pragma once

#include "core/Vector2D.h"
#include "media/Texture.h"

struct FSlateAtlasData
{
    UTexture* AtlasTexture = nullptr;
    FVector2D StartUV;
    FVector2D SizeUV;
};

// A sprite: a region of a texture.
class UPaperSprite : public UObject
{
    DECLARE_UCLASS(UPaperSprite, UObject, "/Script/Paper2D")

public:
    // The region in texture UVs; the whole texture when no source region is set.
    FSlateAtlasData GetSlateAtlasData() const;

    TObjectPtr<UTexture> SourceTexture;
    // Region in pixels of the source texture; a zero size means the whole texture.
    FVector2D SourceUV;
    FVector2D SourceDimension;
};

struct FPaperFlipbookKeyFrame
{
    TObjectPtr<UPaperSprite> Sprite;
    int32 FrameRun = 1;
};

// An animation of sprite key frames, each held for FrameRun frames at FramesPerSecond.
class UPaperFlipbook : public UObject
{
    DECLARE_UCLASS(UPaperFlipbook, UObject, "/Script/Paper2D")

public:
    int32 GetNumFrames() const;
    int32 GetNumKeyFrames() const { return int32(KeyFrames.size()); }
    bool IsValidKeyFrameIndex(int32 Index) const { return Index >= 0 && Index < GetNumKeyFrames(); }
    // Frames / frames per second; 0 with no frames or no rate.
    float GetTotalDuration() const;
    // -1 outside [0, total duration), or with no frames; with bClampToEnds the first or last key frame.
    int32 GetKeyFrameIndexAtTime(float Time, bool bClampToEnds = false) const;
    UPaperSprite* GetSpriteAtTime(float Time, bool bClampToEnds = false) const;

    float FramesPerSecond = 15.f;
    std::vector<FPaperFlipbookKeyFrame> KeyFrames;
};
