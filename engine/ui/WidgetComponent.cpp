/*
 * Makes the component's user widget during registration; a widget already held is kept, so
 * registering again does not replace it.
 */
#include "ui/WidgetComponent.h"

#include "world/World.h"

void UWidgetComponent::InitWidget()
{
    UWorld* World = GetWorld();
    if (WidgetClass && !Widget && World && World->IsGameWorld())
    {
        Widget = CreateWidget<UUserWidget>(World, WidgetClass);
    }
}

void UWidgetComponent::OnRegister()
{
    UPrimitiveComponent::OnRegister();
    InitWidget();
}
