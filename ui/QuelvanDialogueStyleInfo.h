#pragma once

#include "QuelvanDialogueSegmentInfo.h"

// A style table. The game defines tables as subclasses whose defaults fill the list; a message block
// makes one instance of each class it names at the start of every rebuild.
class UQuelvanDialogueStyleInfo : public UObject
{
    DECLARE_UCLASS(UQuelvanDialogueStyleInfo, UObject, "/Script/QuelvanUI")

public:
    std::vector<FQuelvanDialogueSegmentInfoStyle> SegmentStyleList;
};
