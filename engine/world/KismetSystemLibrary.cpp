/*
 * Tells whether an object's world is a dedicated server, answering false without one.
 */
#include "world/KismetSystemLibrary.h"

#include "world/World.h"

bool UKismetSystemLibrary::IsDedicatedServer(const UObject* WorldContextObject)
{
    const UWorld* World = WorldContextObject ? WorldContextObject->GetWorld() : nullptr;
    return World && World->IsNetMode(NM_DedicatedServer);
}
