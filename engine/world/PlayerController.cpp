#include "world/PlayerController.h"

#include "ui/SlateApplication.h"
#include "world/CameraComponent.h"
#include "world/GameInstance.h"
#include "world/MapTravel.h"
#include "world/Pawn.h"
#include "world/World.h"

APlayerController* ULocalPlayer::GetPlayerController() const
{
    return PlayerController.Get();
}

void FInputModeDataBase::ApplyFocus(const std::shared_ptr<SWidget>& WidgetToFocus, int32 UserIndex)
{
    UWidget* Widget = WidgetToFocus ? WidgetToFocus->GetOwnerWidget() : nullptr;
    if (Widget)
    {
        FSlateApplication::Get().SetUserFocus(UserIndex, Widget, EFocusCause::SetDirectly);
    }
    else
    {
        FSlateApplication::Get().ClearUserFocus(UserIndex, EFocusCause::SetDirectly);
    }
}

void FInputModeUIOnly::ApplyInputMode(UGameViewportClient& Viewport, int32 UserIndex) const
{
    Viewport.SetMouseLockMode(MouseLockMode);
    Viewport.SetIgnoreInput(true);
    Viewport.SetMouseCaptureMode(EMouseCaptureMode::NoCapture);
    ApplyFocus(WidgetToFocus, UserIndex);
}

void FInputModeGameAndUI::ApplyInputMode(UGameViewportClient& Viewport, int32 UserIndex) const
{
    Viewport.SetMouseLockMode(MouseLockMode);
    Viewport.SetIgnoreInput(false);
    Viewport.SetMouseCaptureMode(EMouseCaptureMode::CaptureDuringMouseDown);
    Viewport.SetHideCursorDuringCapture(bHideCursorDuringCapture);
    ApplyFocus(WidgetToFocus, UserIndex);
}

void FInputModeGameOnly::ApplyInputMode(UGameViewportClient& Viewport, int32 UserIndex) const
{
    Viewport.SetMouseLockMode(EMouseLockMode::LockOnCapture);
    Viewport.SetIgnoreInput(false);
    Viewport.SetMouseCaptureMode(EMouseCaptureMode::CapturePermanently);
    ApplyFocus(nullptr, UserIndex);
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
    if (APawn* Old = Pawn.Get(); Old && Old != InPawn)
    {
        Old->Controller.Reset();
    }
    Pawn = InPawn;
    if (InPawn)
    {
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

void APlayerController::SetInputMode(const FInputModeDataBase& InData)
{
    const UWorld* World = GetWorld();
    UGameViewportClient* Viewport = World ? World->GetGameViewport() : nullptr;
    const ULocalPlayer* LocalPlayer = GetLocalPlayer();
    if (Viewport && LocalPlayer)
    {
        InData.ApplyInputMode(
            *Viewport, FSlateApplication::Get().GetUserIndexForController(LocalPlayer->GetControllerId()));
    }
}

void APlayerController::ClientTravel(const FString& URL, ETravelType TravelType, bool bSeamless,
                                     FGuid /*MapPackageGuid*/)
{
    FMapTravel::RequestTravel(GetWorld(), this, URL, TravelType, bSeamless, FTravelRecord::EKind::Client);
}
