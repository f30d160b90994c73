#pragma once

#include "QuelvanTextBlock.h"

#include "object/Object.h"

#include <vector>

class UPanelWidget;

// The text widgets of a message block's last build, kept for its next one, so that a rebuild does not
// make and collect a text widget per block.
//
// Only plain text widgets that nothing but their canvas slot holds are kept, and from the moment they are
// kept they are new widgets to everyone else: weak pointers to them go stale, as after their collection.
// The next build takes them back in the order they had, each reset to a new text widget's defaults,
// before it makes new ones; what it leaves is let go.
class FQuelvanDialogueMsgWidgetPool
{
public:
    // Keeps the reusable text widgets among the canvas's children; call it right before the children go.
    void Gather(const UPanelWidget& Canvas, const UObject* Outer);
    // A text widget for the next block, or null when none is left. Its native widget is dropped when the
    // canvas has none, as a new widget would have none.
    UQuelvanTextBlock* Take(bool bCanvasHasNativeWidget);
    // Lets go of the widgets not taken.
    void Release();
    int32 Num() const { return int32(Widgets.size() - Next); }

private:
    std::vector<TObjectPtr<UQuelvanTextBlock>> Widgets;
    size_t Next = 0;
};
