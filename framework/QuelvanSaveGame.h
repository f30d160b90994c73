#pragma once

#include "world/SaveGame.h"

// The game's save game, owned by UQuelvanGameInstance: the slot it is written to and whether the
// application has run before.
class UQuelvanSaveGame : public USaveGame
{
    DECLARE_UCLASS(UQuelvanSaveGame, USaveGame, "/Script/QuelvanFramework")

public:
    ~UQuelvanSaveGame() override;

    FString SaveSlotName = FString("QuelvanSaveGame");
    // The platform user of the slot.
    int32 UserIndex = 0;
    // True until the object is first saved. The game instance keeps it true in memory for the rest of
    // the run that created the slot, so that run is still the first one.
    bool bFirstAppRun = true;

    // The three fields above, in that order; subclasses add theirs after.
    void SerializeSaveGame(FSaveGameArchive& Ar) override;
};
