/*
 * Passes the base class's data, then this class's fields, through the archive.
 */
#include "QuelvanSaveGame.h"

UQuelvanSaveGame::~UQuelvanSaveGame() = default;

void UQuelvanSaveGame::SerializeSaveGame(FSaveGameArchive& Ar)
{
    USaveGame::SerializeSaveGame(Ar);
    Ar << SaveSlotName << UserIndex << bFirstAppRun;
}
