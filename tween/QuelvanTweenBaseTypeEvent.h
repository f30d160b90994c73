#pragma once

#include "QuelvanTweenEvent.h"

// The grouping class of the tweens of plain values.
class UQuelvanTweenBaseTypeEvent : public UQuelvanTweenEvent
{
    DECLARE_UCLASS_FLAGS(UQuelvanTweenBaseTypeEvent, UQuelvanTweenEvent, "/Script/QuelvanTween",
                         CLASS_Abstract)
};
