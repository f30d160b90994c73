/*
 * Creates animations and reads their length, which is kept in the movie scene.
 */
#include "ui/WidgetAnimation.h"

float UWidgetAnimation::GetEndTime() const
{
    const UMovieScene* Scene = MovieScene.Get();
    // No scene, or a duration of zero or less, gives 0: -2 becomes 0, 1.5 stays 1.5.
    return Scene && Scene->PlaybackDuration > 0.f ? Scene->PlaybackDuration : 0.f;
}

UWidgetAnimation* UWidgetAnimation::Create(UObject* Outer, FName DesignerName, float Duration)
{
    UWidgetAnimation* Animation = NewObject<UWidgetAnimation>(Outer);
    Animation->MovieScene = NewObject<UMovieScene>(Animation, DesignerName);
    Animation->MovieScene->PlaybackDuration = Duration;
    return Animation;
}
