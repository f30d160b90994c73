// The gameplay functions for save-game slots.
#include "GameWorldTest.h"
#include "world/GameplayStatics.h"

namespace
{
class UTestSlotSave : public USaveGame
{
    DECLARE_UCLASS(UTestSlotSave, USaveGame, "/Script/EngineTests")

public:
    // Saving and loading both rely on this one line, so the 12 stored in Coins below can come back
    // only if it is carried in both directions.
    void SerializeSaveGame(FSaveGameArchive& Ar) override { Ar << Coins; }
    int32 Coins = 0;
};

class UTestAbstractSave : public USaveGame
{
    DECLARE_UCLASS_FLAGS(UTestAbstractSave, USaveGame, "/Script/EngineTests", CLASS_Abstract)
};

using GameplayStaticsSaveGameTest = GameWorldTest;
} // namespace

TEST_F(GameplayStaticsSaveGameTest, SaveGameSlotFunctions)
{
    // Only a concrete class below USaveGame makes an object; the base saves nothing.
    EXPECT_EQ(UGameplayStatics::CreateSaveGameObject(nullptr), nullptr);
    EXPECT_EQ(UGameplayStatics::CreateSaveGameObject(USaveGame::StaticClass()), nullptr);
    EXPECT_EQ(UGameplayStatics::CreateSaveGameObject(UTestAbstractSave::StaticClass()), nullptr);
    EXPECT_EQ(UGameplayStatics::CreateSaveGameObject(UGameInstance::StaticClass()), nullptr);
    auto* Save = Cast<UTestSlotSave>(UGameplayStatics::CreateSaveGameObject(UTestSlotSave::StaticClass()));
    ASSERT_NE(Save, nullptr);
    EXPECT_EQ(Save->GetOuter(), GetTransientPackage());

    const FString Slot("Profile");
    // This has to run before the first save, as it shows that the later true comes from
    // SaveGameToSlot and not from a slot left behind.
    EXPECT_FALSE(UGameplayStatics::DoesSaveGameExist(Slot, 1));
    EXPECT_EQ(UGameplayStatics::LoadGameFromSlot(Slot, 1), nullptr);
    Save->Coins = 12;
    ASSERT_TRUE(UGameplayStatics::SaveGameToSlot(Save, Slot, 1));
    EXPECT_TRUE(UGameplayStatics::DoesSaveGameExist(Slot, 1));
    // The user index is part of the key: a save under index 1 is not found under index 0 of the
    // same slot name.
    EXPECT_FALSE(UGameplayStatics::DoesSaveGameExist(Slot, 0));
    auto* Loaded = Cast<UTestSlotSave>(UGameplayStatics::LoadGameFromSlot(Slot, 1));
    ASSERT_NE(Loaded, nullptr);
    // A separate object proves that the 12 was read back from the slot and is not simply the value
    // still held by Save.
    EXPECT_NE(Loaded, Save);
    EXPECT_EQ(Loaded->Coins, 12);
    EXPECT_FALSE(UGameplayStatics::SaveGameToSlot(nullptr, Slot, 1));
    EXPECT_FALSE(UGameplayStatics::SaveGameToSlot(Save, FString(), 1));
    EXPECT_TRUE(UGameplayStatics::DeleteGameInSlot(Slot, 1));
    // A second delete has nothing to remove and reports false, so the result tells whether a save
    // was there.
    EXPECT_FALSE(UGameplayStatics::DeleteGameInSlot(Slot, 1));
    EXPECT_FALSE(UGameplayStatics::DoesSaveGameExist(Slot, 1));
}
