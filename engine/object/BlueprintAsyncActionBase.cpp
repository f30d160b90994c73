#include "object/BlueprintAsyncActionBase.h"

void UBlueprintAsyncActionBase::RegisterWithGameInstance(const UObject* /*WorldContextObject*/)
{
    // The root set stands in for the game instance's list of running actions: both keep the action
    // alive until it says it is done.
    if (!bRegistered)
    {
        bRegistered = true;
        AddToRoot();
    }
}

void UBlueprintAsyncActionBase::SetReadyToDestroy()
{
    if (bRegistered)
    {
        bRegistered = false;
        RemoveFromRoot();
    }
}
