#pragma once

#include "QuelvanTweenEvent.h"

// The grouping class of the tweens of scene components.
class UQuelvanTweenSceneComponentEvent : public UQuelvanTweenEvent
{
    DECLARE_UCLASS_FLAGS(UQuelvanTweenSceneComponentEvent, UQuelvanTweenEvent, "/Script/QuelvanTween",
                         CLASS_Abstract)
};
