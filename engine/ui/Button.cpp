#include "ui/Button.h"

UPanelSlot* UContentWidget::SetContent(UWidget* Content)
{
    ClearChildren();
    return Content ? AddChild(Content) : nullptr;
}
