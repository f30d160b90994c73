/*
 * Shows the scene's widget through the scene base or on a component in the world, asking
 * IsVRModeReady again at registration, in InitWidget and on each tick. InitWidget makes Widget and
 * the component share one user widget when the mode is on. Each tick then places the component
 * before turning it, because the yaw towards the player depends on where the component stands.
 */
#include "QuelvanScene.h"

#include "QuelvanFrameworkFunctionLibrary.h"
#include "world/CameraComponent.h"
#include "world/Engine.h"
#include "world/HeadMountedDisplay.h"
#include "world/Pawn.h"
#include "world/PlayerController.h"
#include "world/World.h"

#include <cmath>

AQuelvanScene::AQuelvanScene()
{
    WidgetComponent = CreateDefaultSubobject<UWidgetComponent>(FName("WidgetComponent"));
    WidgetComponent->SetupAttachment(GetRootComponent());
    // Placed and turned every tick in head-mounted-display mode.
    WidgetComponent->SetMobility(EComponentMobility::Movable);
    // At one world unit to the pixel, 1920 x 1080 at this scale is 384 x 216 units.
    WidgetComponent->SetRelativeScale3D(FVector(0.2f, 0.2f, 0.2f));
    WidgetComponent->SetDrawSize(FVector2D(1920.f, 1080.f));
}

AQuelvanScene::~AQuelvanScene() = default;

void AQuelvanScene::RegisterAllComponents()
{
    const UWorld* World = GetWorld();
    const bool bGameWorld =
        World && (World->WorldType == EWorldType::Game || World->WorldType == EWorldType::PIE);
    if (bGameWorld && WidgetComponent && !UQuelvanFrameworkFunctionLibrary::IsVRModeReady())
    {
        // This must come before the base registers the components. If the mode is on by the time
        // InitWidget runs, it can still make a widget from WidgetClass.
        WidgetComponent->SetWidgetClass(nullptr);
    }
    AQuelvanSceneBase::RegisterAllComponents();
}

void AQuelvanScene::InitWidget()
{
    if (!UQuelvanFrameworkFunctionLibrary::IsVRModeReady())
    {
        AQuelvanSceneBase::InitWidget();
        if (WidgetComponent)
        {
            WidgetComponent->SetHiddenInGame(true, true);
        }
        return;
    }
    if (!WidgetComponent)
    {
        return;
    }
    // A widget the component already has is preferred; a new one is made only when there is none.
    Widget = WidgetComponent->GetUserWidgetObject();
    if (UWorld* World = GetWorld(); WidgetClass && !Widget && World)
    {
        Widget = CreateWidget<UUserWidget>(World, WidgetClass);
        WidgetComponent->SetWidget(Widget.Get());
    }
    WidgetComponent->SetHiddenInGame(false, true);
}

void AQuelvanScene::Tick(float DeltaSeconds)
{
    AQuelvanSceneBase::Tick(DeltaSeconds);
    // Tested after the base tick, so an actor destroyed during it is not worked on further.
    if (IsActorBeingDestroyed() || !UQuelvanFrameworkFunctionLibrary::IsVRModeReady())
    {
        return;
    }
    if (bLockWidgetComponentToHmd)
    {
        LockWidgetComponentToHmd();
    }
    if (bRotationWidgetComponentToPlayer && WidgetComponent)
    {
        if (APlayerController* Player = GEngine->GetFirstLocalPlayerController(GetWorld()))
        {
            // The zero offset keeps pitch and roll from growing tick by tick.
            UQuelvanFrameworkFunctionLibrary::SetComponentRotationToPlayer(Player, WidgetComponent.Get(),
                                                                           FRotator::ZeroRotator);
        }
    }
}

void AQuelvanScene::LockWidgetComponentToHmd()
{
    FRotator DeviceRotation;
    FVector DevicePosition;
    UHeadMountedDisplayFunctionLibrary::GetOrientationAndPosition(DeviceRotation, DevicePosition);

    // Without a pawn these stay zero, so the component is placed along +X from the device
    // position.
    FVector BaseLocation = FVector::ZeroVector;
    FRotator BaseRotation = FRotator::ZeroRotator;
    const APlayerController* Player = GEngine->GetFirstLocalPlayerController(GetWorld());
    if (const APawn* Pawn = Player ? Player->GetPawn() : nullptr)
    {
        std::vector<UCameraComponent*> Cameras;
        Pawn->GetComponents(Cameras);
        // An index outside the camera list, or a pawn without cameras, falls back to the pawn's
        // root component.
        if (LockWidgetComponentToHmdCameraIndex >= 0 &&
            size_t(LockWidgetComponentToHmdCameraIndex) < Cameras.size())
        {
            const UCameraComponent* Camera = Cameras[size_t(LockWidgetComponentToHmdCameraIndex)];
            BaseLocation = Camera->GetComponentLocation();
            BaseRotation = Camera->GetComponentRotation();
        }
        else if (const USceneComponent* Root = Pawn->GetRootComponent())
        {
            BaseLocation = Root->GetComponentLocation();
            BaseRotation = Root->GetComponentRotation();
        }
    }
    // Tick calls this function without testing the component, so the test is made here.
    if (!WidgetComponent)
    {
        return;
    }
    FVector Forward = BaseRotation.Vector() * 100.f;
    if (Forward.SizeSquared() > 1e-8f)
    {
        Forward = Forward.GetSafeNormal(1e-8f);
    }
    FVector Offset;
    for (int32 Axis = 0; Axis < 3; ++Axis)
    {
        float Value = LockWidgetComponentToHmdDistance[Axis] * Forward[Axis];
        const float Least = LockWidgetComponentToHmdLocationDistanceClamp[Axis];
        // The clamp is a least magnitude that keeps the sign: with distance 250 and a least of 50,
        // a forward part of 0.1 gives 25, raised to 50, and -0.1 gives -50. Zero counts as
        // positive.
        if (std::fabs(Value) < Least)
        {
            Value = Value < 0.f ? -Least : Least;
        }
        Offset[Axis] = Value;
    }
    const float Depth = float(zOrder);
    // A higher zOrder brings the widget nearer: facing +X with distance 250 and no clamp, a zOrder
    // of 10 puts it 240 units ahead instead of 250.
    FVector Location = Offset - Forward * Depth + DevicePosition + BaseLocation;
    Location.Z += LockWidgetComponentToHmdLocationHeight;
    WidgetComponent->SetWorldLocation(Location, false, nullptr, ETeleportType::None);
}
