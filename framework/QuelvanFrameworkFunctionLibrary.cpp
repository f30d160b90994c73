/*
 * Forwards requests to the engine, the UI application, the movie player and the input
 * configuration, testing pointers and text first where a call needs it. The map variants of travel
 * turn a map reference into its package text and pass it to the URL variants, which find the
 * controller or world. Only the message log is kept between calls, so the queries read the present
 * state each time.
 */
#include "QuelvanFrameworkFunctionLibrary.h"

#include "core/ConfigCacheIni.h"
#include "ui/MoviePlayer.h"
#include "ui/SlateApplication.h"
#include "ui/UserWidget.h"
#include "world/Engine.h"
#include "world/GameplayStatics.h"
#include "world/PlayerController.h"
#include "world/World.h"

namespace
{
FMessageLog& FrameworkLog()
{
    // Made on the first call and never deleted, so the reference stays good even for calls made
    // while static objects are being destroyed.
    static auto* Log = new FMessageLog(FName("QuelvanFramework"));
    return *Log;
}
} // namespace

void UQuelvanFrameworkFunctionLibrary::ClientTravel(UObject* WorldContextObject, APlayerController* InPC,
                                                    const FString& URL, bool bAbsolute, bool bSeamless)
{
    // ClientTravelToMap also ends here when its map path has no dot, because the conversion then
    // gives an empty string.
    if (URL.IsEmpty())
    {
        return;
    }
    APlayerController* Controller = InPC;
    if (!IsValid(Controller) || Controller->IsActorBeingDestroyed())
    {
        Controller = UGameplayStatics::GetPlayerController(
            GEngine->GetWorldFromContextObject(WorldContextObject, EGetWorldErrorMode::LogAndReturnNull), 0);
    }
    // The fallback controller can be null or on its way out too, so the test is repeated on
    // whichever was chosen.
    if (IsValid(Controller) && !Controller->IsActorBeingDestroyed())
    {
        Controller->ClientTravel(URL, bAbsolute ? TRAVEL_Absolute : TRAVEL_Relative, bSeamless, FGuid());
    }
}

void UQuelvanFrameworkFunctionLibrary::ClientTravelToMap(UObject* WorldContextObject, APlayerController* InPC,
                                                         const FQuelvanMapData& InMapData, bool bAbsolute,
                                                         bool bSeamless)
{
    ClientTravel(WorldContextObject, InPC, Conv_MapDataToLongPackage(InMapData), bAbsolute, bSeamless);
}

void UQuelvanFrameworkFunctionLibrary::SeamlessTravel(UObject* WorldContextObject,
                                                      const FString& SeamlessTravelURL, bool bAbsolute)
{
    if (UWorld* World =
            GEngine->GetWorldFromContextObject(WorldContextObject, EGetWorldErrorMode::LogAndReturnNull))
    {
        World->SeamlessTravel(SeamlessTravelURL, bAbsolute, FGuid());
    }
}

void UQuelvanFrameworkFunctionLibrary::SeamlessTravelToMap(UObject* WorldContextObject,
                                                           const FQuelvanMapData& InMapData, bool bAbsolute)
{
    SeamlessTravel(WorldContextObject, Conv_MapDataToLongPackage(InMapData), bAbsolute);
}

FString UQuelvanFrameworkFunctionLibrary::Conv_MapDataToLongPackage(const FQuelvanMapData& InMapData)
{
    const FString& Path = InMapData.Map.ToString();
    int32 Dot = INDEX_NONE;
    // FindChar sets Dot before Left reads it. For "/Game/Maps/Town.Town" the first dot is at index
    // 15, so the first 15 characters, "/Game/Maps/Town", are returned.
    return Path.FindChar(U'.', Dot) ? Path.Left(Dot) : FString();
}

FName UQuelvanFrameworkFunctionLibrary::Conv_MapDataToLongPackageName(const FQuelvanMapData& InMapData)
{
    return FName(Conv_MapDataToLongPackage(InMapData));
}

int32 UQuelvanFrameworkFunctionLibrary::GetPlayerIndex(UObject* /*WorldContextObject*/,
                                                       APlayerController* InPlayerController)
{
    // A remote player's controller on a server has no local player, so it gets INDEX_NONE.
    const ULocalPlayer* LocalPlayer = InPlayerController ? InPlayerController->GetLocalPlayer() : nullptr;
    return LocalPlayer ? FSlateApplication::Get().GetUserIndexForController(LocalPlayer->GetControllerId())
                       : INDEX_NONE;
}

UWidgetAnimation* UQuelvanFrameworkFunctionLibrary::GetUserWidgetAnimation(UUserWidget* pUserWidget,
                                                                           FName animeName)
{
    return UWidgetBlueprintGeneratedClass::FindAnimationByName(pUserWidget, animeName);
}

bool UQuelvanFrameworkFunctionLibrary::IsLoadingScreenFinished()
{
    return GetMoviePlayer()->IsLoadingFinished();
}

bool UQuelvanFrameworkFunctionLibrary::IsVRModeReady()
{
    const IXRTrackingSystem* XRSystem = GEngine->XRSystem.get();
    const bool bGoogleVR = XRSystem && XRSystem->GetSystemName() == FName("FGoogleVRHMD");
    const IHeadMountedDisplay* Device = XRSystem ? XRSystem->GetHMDDevice() : nullptr;
    const IStereoRendering* Stereo = GEngine->StereoRenderingDevice.get();
    // Device and Stereo are tested before use, so a missing XR system or stereo device gives
    // false.
    return Device && Device->IsHMDEnabled() && Stereo && Stereo->IsStereoEnabled() && !bGoogleVR;
}

void UQuelvanFrameworkFunctionLibrary::MessageWarning(const FText& InMsg, const FText& InNotifyMsg)
{
    if (!InMsg.IsEmpty())
    {
        FrameworkLog().Info(InMsg);
    }
    if (!InNotifyMsg.IsEmpty())
    {
        FrameworkLog().Warning(InNotifyMsg);
    }
}

void UQuelvanFrameworkFunctionLibrary::SetComponentRotationToPlayer(APlayerController* PlayerController,
                                                                    USceneComponent* SceneComponent,
                                                                    const FRotator& Offset)
{
    if (!PlayerController || !SceneComponent)
    {
        return;
    }
    FVector ViewLocation;
    FRotator ViewRotation;
    PlayerController->GetPlayerViewPoint(ViewLocation, ViewRotation);
    const FVector ToViewer = ViewLocation - SceneComponent->GetComponentLocation();
    const FRotator Current = SceneComponent->GetComponentRotation();
    // Yaw is worked out afresh, while pitch and roll start from the current rotation, so a
    // non-zero pitch or roll offset adds up over repeated calls. With the component at the origin
    // and the viewer at (0, 100, 0), the direction's yaw is 90, and an offset yaw of 10 makes it
    // 100.
    const FRotator Facing(Current.Pitch + Offset.Pitch, ToViewer.Rotation().Yaw + Offset.Yaw,
                          Current.Roll + Offset.Roll);
    SceneComponent->SetWorldRotation(Facing, false, nullptr, ETeleportType::None);
}

bool UQuelvanFrameworkFunctionLibrary::ShouldDisplayTouchInterface()
{
    bool bAlwaysShow = false;
    // The setting counts only when it is found and true; otherwise the UI application decides.
    if (GConfig->GetBool(FString("/Script/Engine.InputSettings"), FString("bAlwaysShowTouchInterface"),
                         bAlwaysShow, GInputIni) &&
        bAlwaysShow)
    {
        return true;
    }
    return FSlateApplication::Get().IsFakingTouchEvents();
}
