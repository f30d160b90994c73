#pragma once

#include "core/Rotator.h"
#include "object/BlueprintFunctionLibrary.h"
#include "object/SoftObjectPath.h"

class APlayerController;
class USceneComponent;
class UUserWidget;
class UWidgetAnimation;

// A reference to a map asset, loaded on demand.
struct FQuelvanMapData
{
    FSoftObjectPath Map;
};

// The framework's helpers for scripts and the other modules: map travel, the player index of a
// controller, a user widget's animation by name, the loading screen and head-mounted display, the
// module's message log, turning a component to the player and whether to show the touch interface.
class UQuelvanFrameworkFunctionLibrary : public UBlueprintFunctionLibrary
{
    DECLARE_UCLASS(UQuelvanFrameworkFunctionLibrary, UBlueprintFunctionLibrary, "/Script/QuelvanFramework")

public:
    // Nothing for an empty URL. The controller is InPC, or, when that is null or being destroyed, player
    // controller 0 of the context's world; it travels (absolute or relative) when it lives.
    static void ClientTravel(UObject* WorldContextObject, APlayerController* InPC, const FString& URL,
                             bool bAbsolute, bool bSeamless);
    static void ClientTravelToMap(UObject* WorldContextObject, APlayerController* InPC,
                                  const FQuelvanMapData& InMapData, bool bAbsolute, bool bSeamless);
    // The world of the context object travels; nothing without one (logged).
    static void SeamlessTravel(UObject* WorldContextObject, const FString& SeamlessTravelURL, bool bAbsolute);
    static void SeamlessTravelToMap(UObject* WorldContextObject, const FQuelvanMapData& InMapData,
                                    bool bAbsolute);

    // The map path's text before its first "."; empty without one. A package-only path names the asset of
    // the same name (the soft path completes it), so it converts to its package.
    static FString Conv_MapDataToLongPackage(const FQuelvanMapData& InMapData);
    static FName Conv_MapDataToLongPackageName(const FQuelvanMapData& InMapData);

    // The UI application's user for the controller's local player; -1 without a controller or local player.
    static int32 GetPlayerIndex(UObject* WorldContextObject, APlayerController* InPlayerController);
    // The animation named animeName in the user widget's design (the same lookup as the UI module's).
    static UWidgetAnimation* GetUserWidgetAnimation(UUserWidget* pUserWidget, FName animeName);

    static bool IsLoadingScreenFinished();
    // An XR system with an enabled display and stereo rendering on, unless it is "FGoogleVRHMD".
    static bool IsVRModeReady();

    // Into the "QuelvanFramework" message log: InMsg as information, InNotifyMsg as a warning; empty
    // texts add nothing.
    static void MessageWarning(const FText& InMsg, const FText& InNotifyMsg);

    // Turns the component's yaw towards the controller's view point, keeping its pitch and roll; the
    // offset is added to all three. Nothing without a controller or a component.
    static void SetComponentRotationToPlayer(APlayerController* PlayerController,
                                             USceneComponent* SceneComponent, const FRotator& Offset);

    // True when the input configuration always shows it, or when the UI application fakes touch events.
    static bool ShouldDisplayTouchInterface();
};
