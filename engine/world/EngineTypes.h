#pragma once

#include "object/Object.h"

class UWorld;

namespace EWorldType
{
enum Type : uint8
{
    None,
    Game,          // the world of a running game
    Editor,        // the world being edited
    PIE,           // a game world played in the editor
    EditorPreview, // a preview scene of an editor tool
    GamePreview,   // a preview scene inside a game
    GameRPC,
    Inactive, // a world loaded but not in use
};
}

enum ENetMode : uint8
{
    NM_Standalone,
    NM_DedicatedServer,
    NM_ListenServer,
    NM_Client,
    NM_MAX,
};

namespace EEndPlayReason
{
enum Type : uint8
{
    Destroyed,        // the actor was destroyed explicitly
    LevelTransition,  // the level is being replaced
    EndPlayInEditor,  // a game played in the editor ended
    RemovedFromWorld, // the actor's world is being torn down
    Quit,             // the application is closing
};
}

// How a travel URL is read against the current map.
enum ETravelType : uint8
{
    TRAVEL_Absolute, // the URL replaces the current one
    TRAVEL_Partial,  // options of the current URL that the new one does not name are kept
    TRAVEL_Relative, // the URL is read against the current one
};

// What a world lookup does when the object has no world.
enum class EGetWorldErrorMode : uint8
{
    ReturnNull,
    LogAndReturnNull,
    Assert, // logged as an error here; nothing stops the program
};

// A globally unique id; travel requests carry one for the package to load, which is never used here.
struct FGuid
{
    uint32 A = 0;
    uint32 B = 0;
    uint32 C = 0;
    uint32 D = 0;

    bool IsValid() const { return (A | B | C | D) != 0; }
    bool operator==(const FGuid& Other) const = default;
};

enum ELevelTick : uint8
{
    LEVELTICK_TimeOnly,
    LEVELTICK_ViewportsOnly,
    LEVELTICK_All,
    LEVELTICK_PauseTick,
};

namespace EComponentMobility
{
enum Type : uint8
{
    Static,
    Stationary,
    Movable,
};
}

enum class ETeleportType : uint8
{
    None,
    TeleportPhysics,
    ResetPhysics,
};

// How one part of a transform is treated when a component is attached.
enum class EAttachmentRule : uint8
{
    KeepRelative, // the current relative value becomes relative to the new parent
    KeepWorld,    // the world value is kept; the relative value is recomputed
    SnapToTarget, // the relative value is reset (identity), so the component sits on the parent
};

struct FAttachmentTransformRules
{
    EAttachmentRule LocationRule;
    EAttachmentRule RotationRule;
    EAttachmentRule ScaleRule;
    bool bWeldSimulatedBodies;

    constexpr FAttachmentTransformRules(EAttachmentRule InRule, bool bInWeld)
        : LocationRule(InRule), RotationRule(InRule), ScaleRule(InRule), bWeldSimulatedBodies(bInWeld)
    {
    }
    constexpr FAttachmentTransformRules(EAttachmentRule InLocation, EAttachmentRule InRotation,
                                        EAttachmentRule InScale, bool bInWeld)
        : LocationRule(InLocation), RotationRule(InRotation), ScaleRule(InScale),
          bWeldSimulatedBodies(bInWeld)
    {
    }

    static const FAttachmentTransformRules KeepRelativeTransform;
    static const FAttachmentTransformRules KeepWorldTransform;
    static const FAttachmentTransformRules SnapToTargetNotIncludingScale;
    static const FAttachmentTransformRules SnapToTargetIncludingScale;
};

// Where a component spawned onto another is put (the spawned sounds use it).
namespace EAttachLocation
{
enum Type : uint8
{
    KeepRelativeOffset, // the given location and rotation are relative to the attach point
    KeepWorldPosition,  // the given location and rotation are in the world
    SnapToTarget,       // on the attach point, the given values ignored
    SnapToTargetIncludingScale,
};
}

enum class EDetachmentRule : uint8
{
    KeepRelative,
    KeepWorld,
};

struct FDetachmentTransformRules
{
    EDetachmentRule LocationRule;
    EDetachmentRule RotationRule;
    EDetachmentRule ScaleRule;
    bool bCallModify;

    constexpr FDetachmentTransformRules(EDetachmentRule InRule, bool bInCallModify)
        : LocationRule(InRule), RotationRule(InRule), ScaleRule(InRule), bCallModify(bInCallModify)
    {
    }

    static const FDetachmentTransformRules KeepRelativeTransform;
    static const FDetachmentTransformRules KeepWorldTransform;
};

// One thing that ticks once per frame in a world. The frame rules: a tick enabled during a frame first
// runs on the next frame; a tick disabled during a frame is skipped if it has not run yet.
struct FTickFunction
{
    bool bCanEverTick = false;         // set in constructors; without it the tick is never enabled
    bool bStartWithTickEnabled = true; // the state the tick takes when it is registered
    bool bTickEvenWhenPaused = false;

    // Before registration this only chooses the starting state.
    void SetTickFunctionEnable(bool bInEnabled);
    bool IsTickFunctionEnabled() const { return bRegistered ? bEnabled : bStartWithTickEnabled; }
    bool IsTickFunctionRegistered() const { return bRegistered; }

    // World internals.
    void RegisterTickFunction(UWorld* InWorld);
    void UnRegisterTickFunction();
    // True when the tick was enabled before the world's current frame began.
    bool CanTickThisFrame(uint64 FrameSerial, bool bPaused) const
    {
        return bRegistered && bEnabled && EnabledSerial < FrameSerial && (!bPaused || bTickEvenWhenPaused);
    }

private:
    bool bRegistered = false;
    bool bEnabled = false;
    // The world frame during which the tick was last enabled.
    uint64 EnabledSerial = 0;
    FWeakObjectPtr World;
};

struct FActorTickFunction : FTickFunction
{
};

struct FActorComponentTickFunction : FTickFunction
{
};
