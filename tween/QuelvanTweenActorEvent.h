#pragma once

#include "QuelvanTweenEvent.h"

// The grouping class of the tweens of actors.
class UQuelvanTweenActorEvent : public UQuelvanTweenEvent
{
    DECLARE_UCLASS_FLAGS(UQuelvanTweenActorEvent, UQuelvanTweenEvent, "/Script/QuelvanTween", CLASS_Abstract)
};
