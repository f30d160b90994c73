/*
 * Maps a sprite's pixel region to texture UVs and finds the flipbook key frame for a given time.
 * The sprite lookup goes through the key frame index, which rests on the total duration and so on
 * the summed frame runs.
 */
#include "media/Paper2D.h"

FSlateAtlasData UPaperSprite::GetSlateAtlasData() const
{
    FSlateAtlasData Data;
    Data.AtlasTexture = SourceTexture.Get();
    Data.StartUV = FVector2D(0.f, 0.f);
    Data.SizeUV = FVector2D(1.f, 1.f);
    const UTexture2D* Texture = Cast<UTexture2D>(static_cast<const UObject*>(SourceTexture.Get()));
    if (Texture && Texture->GetSizeX() > 0 && Texture->GetSizeY() > 0 && SourceDimension.X > 0.f &&
        SourceDimension.Y > 0.f)
    {
        const FVector2D Size(float(Texture->GetSizeX()), float(Texture->GetSizeY()));
        // A 64 by 64 region at (64, 0) of a 256 by 128 texture starts at (0.25, 0) and spans
        // (0.25, 0.5).
        Data.StartUV = SourceUV / Size;
        Data.SizeUV = SourceDimension / Size;
    }
    return Data;
}

int32 UPaperFlipbook::GetNumFrames() const
{
    int32 Sum = 0;
    for (const FPaperFlipbookKeyFrame& K : KeyFrames)
    {
        Sum += K.FrameRun > 0 ? K.FrameRun : 0;
    }
    return Sum;
}

float UPaperFlipbook::GetTotalDuration() const
{
    return FramesPerSecond != 0.f ? float(GetNumFrames()) / FramesPerSecond : 0.f;
}

int32 UPaperFlipbook::GetKeyFrameIndexAtTime(float Time, bool bClampToEnds) const
{
    const float Total = GetTotalDuration();
    if (KeyFrames.empty() || !(Total > 0.f))
    {
        return -1;
    }
    if (!(Time >= 0.f) || Time >= Total)
    {
        if (!bClampToEnds)
        {
            return -1;
        }
        return Time >= Total ? GetNumKeyFrames() - 1 : 0;
    }
    float SumTime = 0.f;
    for (int32 I = 0; I < GetNumKeyFrames(); ++I)
    {
        SumTime +=
            float(KeyFrames[size_t(I)].FrameRun > 0 ? KeyFrames[size_t(I)].FrameRun : 0) / FramesPerSecond;
        // Strict, so a boundary belongs to the next key frame: runs of 2 and 3 at 10 frames per
        // second end at 0.2 and 0.5, and time 0.2 gives index 1.
        if (Time < SumTime)
        {
            return I;
        }
    }
    // Rounding can leave the running sum just below the total, so a time close to the end may get
    // here.
    return bClampToEnds ? GetNumKeyFrames() - 1 : -1;
}

UPaperSprite* UPaperFlipbook::GetSpriteAtTime(float Time, bool bClampToEnds) const
{
    const int32 Index = GetKeyFrameIndexAtTime(Time, bClampToEnds);
    return IsValidKeyFrameIndex(Index) ? KeyFrames[size_t(Index)].Sprite.Get() : nullptr;
}
