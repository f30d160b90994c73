#pragma once

#include "core/Vector.h"
#include "object/Object.h"

class AActor;
class UPrimitiveComponent;

// What a swept move ran into. The empty hit (the default) has no blocking hit and a time of 1: the whole
// move was made.
struct FHitResult
{
    // The fraction of the move that was made, after backing off the obstacle a little.
    float Time = 1.f;
    // The distance that was moved.
    float Distance = 0.f;
    // Where the moving component stopped (its location, in world space).
    FVector Location;
    // The point of the obstacle nearest to the moving shape's centre at contact.
    FVector ImpactPoint;
    // Pointing away from the obstacle, towards the moving shape.
    FVector Normal;
    FVector ImpactNormal;
    // The location the move started from and the one it asked for.
    FVector TraceStart;
    FVector TraceEnd;
    // How deep the moving shape started inside the obstacle, when it did.
    float PenetrationDepth = 0.f;
    bool bBlockingHit = false;
    // The move started inside the obstacle and went further in: it was not made at all (time 0).
    bool bStartPenetrating = false;
    TWeakObjectPtr<AActor> Actor;
    TWeakObjectPtr<UPrimitiveComponent> Component;

    // The obstacle's actor and component, null without a hit or once they are gone.
    AActor* GetActor() const;
    UPrimitiveComponent* GetComponent() const;
};
