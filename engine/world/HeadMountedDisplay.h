#pragma once

#include "core/Rotator.h"
#include "core/Vector.h"
#include "object/BlueprintFunctionLibrary.h"

#include <memory>

// The XR stand-in. There is no device: a test or the game installs an XR system on GEngine with the
// state it wants to see (its name, whether its display is on, whether stereo rendering is on, the device
// pose). Without one, which is the default, head-mounted-display mode is off.
class IHeadMountedDisplay
{
public:
    virtual ~IHeadMountedDisplay() = default;
    virtual bool IsHMDEnabled() const { return bHMDEnabled; }
    virtual void EnableHMD(bool bEnable) { bHMDEnabled = bEnable; }

    bool bHMDEnabled = true;
};

class IStereoRendering
{
public:
    virtual ~IStereoRendering() = default;
    virtual bool IsStereoEnabled() const { return bStereoEnabled; }
    virtual bool EnableStereo(bool bStereo)
    {
        bStereoEnabled = bStereo;
        return bStereoEnabled;
    }

    bool bStereoEnabled = true;
};

class IXRTrackingSystem
{
public:
    virtual ~IXRTrackingSystem() = default;
    // The device's name ("FGoogleVRHMD", ...).
    virtual FName GetSystemName() const { return SystemName; }
    // The display, or null for a tracking system without one.
    virtual IHeadMountedDisplay* GetHMDDevice() const { return HMDDevice.get(); }
    // The head's pose in tracking space.
    virtual bool GetCurrentPose(FRotator& OutOrientation, FVector& OutPosition) const
    {
        OutOrientation = DeviceOrientation;
        OutPosition = DevicePosition;
        return true;
    }

    FName SystemName;
    std::shared_ptr<IHeadMountedDisplay> HMDDevice;
    FRotator DeviceOrientation = FRotator::ZeroRotator;
    FVector DevicePosition = FVector::ZeroVector;
};

// Script helpers over GEngine's XR system; each answers the neutral value without one.
class UHeadMountedDisplayFunctionLibrary : public UBlueprintFunctionLibrary
{
    DECLARE_UCLASS(UHeadMountedDisplayFunctionLibrary, UBlueprintFunctionLibrary,
                   "/Script/HeadMountedDisplay")

public:
    static FName GetHMDDeviceName();
    // Turns the display and stereo rendering on or off.
    static bool EnableHMD(bool bEnable);
    // Zero without an XR system.
    static void GetOrientationAndPosition(FRotator& DeviceRotation, FVector& DevicePosition);
};
