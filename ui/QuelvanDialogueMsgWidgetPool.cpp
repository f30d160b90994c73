/*
 * Recycles plain text widgets between two builds of a message: Gather runs while the old canvas
 * slots still exist, Take hands the widgets out in slot order by moving Next forward, and Release
 * drops the rest. A widget that was taken stays referenced here until the next Gather or Release.
 */
#include "QuelvanDialogueMsgWidgetPool.h"

#include "ui/PanelWidget.h"

void FQuelvanDialogueMsgWidgetPool::Gather(const UPanelWidget& Canvas, const UObject* Outer)
{
    // Widgets already taken are let go first.
    Widgets.erase(Widgets.begin(), Widgets.begin() + std::ptrdiff_t(Next));
    Next = 0;
    for (const TObjectPtr<UPanelSlot>& Slot : Canvas.GetSlots())
    {
        // The class has to match exactly, so a subclass of the text block is skipped.
        UWidget* Content = Slot->Content.Get();
        // Held by its slot alone: nobody else can see it change.
        if (!Content || Content->GetClass() != UQuelvanTextBlock::StaticClass() || Content->IsGarbage() ||
            Content->GetOuter() != Outer || Content->GetStrongRefCount() != 1)
        {
            continue;
        }
        Content->RenewIdentity();
        Widgets.emplace_back(static_cast<UQuelvanTextBlock*>(Content));
    }
}

UQuelvanTextBlock* FQuelvanDialogueMsgWidgetPool::Take(bool bCanvasHasNativeWidget)
{
    if (Next >= Widgets.size())
    {
        return nullptr;
    }
    UQuelvanTextBlock* Widget = Widgets[Next++].Get();
    Widget->ResetToDefaults();
    if (!bCanvasHasNativeWidget && Widget->GetCachedWidget())
    {
        Widget->ReleaseSlateResources(true);
    }
    return Widget;
}

void FQuelvanDialogueMsgWidgetPool::Release()
{
    Widgets.clear();
    Next = 0;
}
