// The save-game slot functions of UGameplayStatics, over FSaveGameSystem.
#include "world/GameplayStatics.h"

USaveGame* UGameplayStatics::CreateSaveGameObject(TSubclassOf<USaveGame> SaveGameClass)
{
    UClass* Class = SaveGameClass.Get();
    // USaveGame itself is refused along with a null class and one that cannot be instantiated;
    // callers must pass a subclass and handle null.
    if (!Class || Class == USaveGame::StaticClass() || !Class->CanCreateInstance())
    {
        return nullptr;
    }
    // The transient package is the outer, so the new object belongs to no world or saved package.
    // Nothing is written until SaveGameToSlot is called.
    return NewObject<USaveGame>(GetTransientPackage(), Class);
}

bool UGameplayStatics::SaveGameToSlot(USaveGame* SaveGameObject, const FString& SlotName,
                                      const int32 UserIndex)
{
    return FSaveGameSystem::SaveGame(SaveGameObject, SlotName, UserIndex);
}

USaveGame* UGameplayStatics::LoadGameFromSlot(const FString& SlotName, const int32 UserIndex)
{
    return FSaveGameSystem::LoadGame(SlotName, UserIndex);
}

bool UGameplayStatics::DoesSaveGameExist(const FString& SlotName, const int32 UserIndex)
{
    return FSaveGameSystem::DoesSaveGameExist(SlotName, UserIndex);
}

bool UGameplayStatics::DeleteGameInSlot(const FString& SlotName, const int32 UserIndex)
{
    return FSaveGameSystem::DeleteGame(SlotName, UserIndex);
}
