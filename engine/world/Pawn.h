#pragma once

#include "world/Actor.h"

class APlayerController;

// An actor that a controller possesses.
class APawn : public AActor
{
    DECLARE_UCLASS(APawn, AActor, "/Script/Engine")

public:
    // The controller that possesses it, or null.
    APlayerController* GetController() const { return Controller.Get(); }

private:
    friend class APlayerController;
    TWeakObjectPtr<APlayerController> Controller;
};
