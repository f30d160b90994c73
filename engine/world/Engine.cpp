/*
 * Holds the one engine object and answers lookups through it: an object's world, a world's first
 * local player controller, and the headset's name, switch and pose. The headset helpers read the
 * XR devices from GEngine on each call, so a device set or cleared later takes effect at the next
 * call.
 */
#include "world/Engine.h"

#include "world/GameInstance.h"
#include "world/PlayerController.h"
#include "world/World.h"

namespace
{
UEngine EngineObject;
} // namespace

UEngine* const GEngine = &EngineObject;

UWorld* UEngine::GetWorldFromContextObject(const UObject* Object, EGetWorldErrorMode ErrorMode) const
{
    UWorld* World = Object ? Object->GetWorld() : nullptr;
    // Both logging modes fall through to the return below, so the caller still gets null and has
    // to handle it.
    if (!World && ErrorMode != EGetWorldErrorMode::ReturnNull)
    {
        if (ErrorMode == EGetWorldErrorMode::Assert)
        {
            UE_LOG(LogEngine, Error, "No world was found for object (%s)",
                   Object ? *Object->GetPathName() : U"None");
        }
        else
        {
            UE_LOG(LogEngine, Warning, "No world was found for object (%s)",
                   Object ? *Object->GetPathName() : U"None");
        }
    }
    return World;
}

APlayerController* UEngine::GetFirstLocalPlayerController(const UWorld* InWorld) const
{
    if (!InWorld)
    {
        return nullptr;
    }
    // The game instance's answer is final: if it finds no controller, null is returned and the
    // world's own list is not searched.
    if (const UGameInstance* GameInstance = InWorld->GetGameInstance())
    {
        return GameInstance->GetFirstLocalPlayerController(InWorld);
    }
    for (APlayerController* Controller : InWorld->GetPlayerControllers())
    {
        if (Controller->GetLocalPlayer())
        {
            return Controller;
        }
    }
    return nullptr;
}

FName UHeadMountedDisplayFunctionLibrary::GetHMDDeviceName()
{
    return GEngine->XRSystem ? GEngine->XRSystem->GetSystemName() : NAME_None;
}

bool UHeadMountedDisplayFunctionLibrary::EnableHMD(bool bEnable)
{
    IHeadMountedDisplay* Device = GEngine->XRSystem ? GEngine->XRSystem->GetHMDDevice() : nullptr;
    if (!Device)
    {
        return false;
    }
    Device->EnableHMD(bEnable);
    // Stereo rendering is a separate, optional device; the result depends on the headset alone.
    if (GEngine->StereoRenderingDevice)
    {
        GEngine->StereoRenderingDevice->EnableStereo(bEnable);
    }
    return true;
}

void UHeadMountedDisplayFunctionLibrary::GetOrientationAndPosition(FRotator& DeviceRotation,
                                                                   FVector& DevicePosition)
{
    // Zeroed first so that both outputs are defined without an XR system.
    DeviceRotation = FRotator::ZeroRotator;
    DevicePosition = FVector::ZeroVector;
    if (GEngine->XRSystem)
    {
        GEngine->XRSystem->GetCurrentPose(DeviceRotation, DevicePosition);
    }
}
