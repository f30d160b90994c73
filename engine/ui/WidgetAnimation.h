#pragma once

#include "object/Class.h"

namespace EUMGSequencePlayMode
{
enum Type : uint8
{
    Forward,
    Reverse,
    PingPong,
};
}

// The sequence behind a widget animation; its name is the animation's name in the designer.
class UMovieScene : public UObject
{
    DECLARE_UCLASS(UMovieScene, UObject, "/Script/MovieScene")

public:
    // Seconds from the start to the end of the playback range.
    float PlaybackDuration = 1.f;
};

// An animation of a user widget. There are no tracks: playing one only runs its time.
class UWidgetAnimation : public UObject
{
    DECLARE_UCLASS(UWidgetAnimation, UObject, "/Script/UMG")

public:
    UMovieScene* GetMovieScene() const { return MovieScene.Get(); }
    float GetEndTime() const;

    // Makes an animation whose movie scene carries the designer name, lasting Duration seconds.
    static UWidgetAnimation* Create(UObject* Outer, FName DesignerName, float Duration);

    TObjectPtr<UMovieScene> MovieScene;
};
