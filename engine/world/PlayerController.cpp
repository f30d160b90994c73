/*
 * Ties a player controller to its local player and its pawn, finds the point it looks from and
 * passes its travel requests on. Each tie is stored at both ends, so SetPlayer and Possess write
 * the other object's pointer along with their own. The local player and the pawn point back weakly
 * and do not keep a controller alive. CreateLocalPlayerController spawns before it touches any
 * local player, so a failed spawn leaves the game instance's list as it was.
 */
#include "world/PlayerController.h"

#include "world/CameraComponent.h"
#include "world/GameInstance.h"
#include "world/MapTravel.h"
#include "world/Pawn.h"
#include "world/World.h"

APlayerController* ULocalPlayer::GetPlayerController() const
{
    return PlayerController.Get();
}

APlayerController::APlayerController()
{
    SetRootComponent(CreateDefaultSubobject<USceneComponent>(FName("TransformComponent")));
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
    if (!Controller)
    {
        return nullptr;
    }
    UGameInstance* GameInstance = World->GetGameInstance();
    ULocalPlayer* LocalPlayer =
        GameInstance ? GameInstance->FindLocalPlayerFromControllerId(ControllerId) : nullptr;
    // Asking twice for id 0 while the first controller lives makes a second local player with id
    // 0; once that controller is gone, its local player is used again.
    if (!LocalPlayer || LocalPlayer->GetPlayerController())
    {
        LocalPlayer = NewObject<ULocalPlayer>(GameInstance ? static_cast<UObject*>(GameInstance)
                                                           : GetTransientPackage());
        LocalPlayer->ControllerId = ControllerId;
        if (GameInstance)
        {
            GameInstance->AddLocalPlayer(LocalPlayer);
        }
    }
    Controller->SetPlayer(LocalPlayer);
    return Controller;
}

APawn* APlayerController::GetPawn() const
{
    return Pawn.Get();
}

void APlayerController::Possess(APawn* InPawn)
{
    // Done before Pawn is overwritten, since afterwards the old pawn could no longer be reached
    // from here.
    if (APawn* Old = Pawn.Get(); Old && Old != InPawn)
    {
        Old->Controller.Reset();
    }
    Pawn = InPawn;
    if (InPawn)
    {
        // If A holds P, B->Possess(P) clears A's Pawn before P points at B, so A no longer acts on
        // a pawn it has lost.
        if (APlayerController* Previous = InPawn->Controller.Get(); Previous && Previous != this)
        {
            Previous->Pawn.Reset();
        }
        InPawn->Controller = this;
    }
}

void APlayerController::GetPlayerViewPoint(FVector& OutLocation, FRotator& OutRotation) const
{
    const APawn* ViewPawn = Pawn.Get();
    // A pawn already being destroyed counts as no pawn, even though the weak pointer may still
    // reach it.
    if (ViewPawn && !ViewPawn->IsActorBeingDestroyed())
    {
        if (const UCameraComponent* Camera = ViewPawn->FindComponentByClass<UCameraComponent>())
        {
            OutLocation = Camera->GetComponentLocation();
            OutRotation = Camera->GetComponentRotation();
            return;
        }
        OutLocation = ViewPawn->GetActorLocation();
        OutRotation = ControlRotation;
        return;
    }
    OutLocation = GetActorLocation();
    OutRotation = ControlRotation;
}

void APlayerController::ClientTravel(const FString& URL, ETravelType TravelType, bool bSeamless,
                                     FGuid /*MapPackageGuid*/)
{
    FMapTravel::RequestTravel(GetWorld(), this, URL, TravelType, bSeamless, FTravelRecord::EKind::Client);
}
