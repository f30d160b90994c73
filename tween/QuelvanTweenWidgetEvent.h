#pragma once

#include "QuelvanTweenEvent.h"

// The grouping class of the tweens of widgets.
class UQuelvanTweenWidgetEvent : public UQuelvanTweenEvent
{
    DECLARE_UCLASS_FLAGS(UQuelvanTweenWidgetEvent, UQuelvanTweenEvent, "/Script/QuelvanTween", CLASS_Abstract)
};
