#include "world/PlayerController.h"

#include "world/GameInstance.h"
#include "world/World.h"

APlayerController* ULocalPlayer::GetPlayerController() const
{
    return PlayerController.Get();
}

void APlayerController::SetPlayer(ULocalPlayer* InPlayer)
{
    Player = InPlayer;
    if (InPlayer)
    {
        InPlayer->PlayerController = this;
    }
}

APlayerController* APlayerController::CreateLocalPlayerController(UWorld* World, int32 ControllerId)
{
    APlayerController* Controller = World ? World->SpawnActor<APlayerController>() : nullptr;
    if (Controller)
    {
        ULocalPlayer* LocalPlayer = NewObject<ULocalPlayer>(
            Controller->GetGameInstance() ? static_cast<UObject*>(Controller->GetGameInstance())
                                          : GetTransientPackage());
        LocalPlayer->ControllerId = ControllerId;
        Controller->SetPlayer(LocalPlayer);
    }
    return Controller;
}
