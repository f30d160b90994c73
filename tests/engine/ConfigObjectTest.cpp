// Config-backed classes: objects (the class default object first) read their keys from their class's
// section of the ini file when they are made.
#include "core/ConfigCacheIni.h"
#include "object/Class.h"
#include "object/ConfigPropertyArchive.h"
#include "object/SoftObjectPath.h"
#include "world/GameplayTaskResource.h"

#include <gtest/gtest.h>

namespace
{
class UTestSettings : public UObject
{
    DECLARE_UCLASS_CONFIG(UTestSettings, UObject, "/Script/EngineTests", "Game")

public:
    float Speed = 1.f;
    float Unread = 0.5f;
    int32 Count = 100;
    bool bEnabled = false;
    FString Title = FString("untitled");
    FSoftClassPath WidgetClass;

    void SerializeConfig(FConfigPropertyArchive& Ar) override
    {
        Ar.Property("Speed", Speed);
        Ar.Property("Unread", Unread);
        Ar.Property("Count", Count);
        Ar.Property("bEnabled", bEnabled);
        Ar.Property("Title", Title);
        Ar.Property("WidgetClass", WidgetClass);
    }
};

class UTestPlain : public UObject
{
    DECLARE_UCLASS(UTestPlain, UObject, "/Script/EngineTests")
};
} // namespace

TEST(ConfigObjectTest, TheDefaultObjectAndNewObjectsReadTheClassSection)
{
    GConfig->Reset();
    FLog::Clear();
    GConfig->LoadIniText(GGameIni, FString("[/Script/EngineTests.TestSettings]\n"
                                           "Speed=2.5\nCount=seven\nbEnabled=True\nTitle=The Title\n"
                                           "WidgetClass=/Game/UI/WBP_Box.WBP_Box_C\n"
                                           "[/Script/EngineTests.Other]\nUnread=9\n"));
    EXPECT_TRUE(UTestSettings::StaticClass()->HasAnyClassFlags(CLASS_Config));
    EXPECT_EQ(UTestSettings::StaticClass()->GetConfigName(), FString("Game"));
    EXPECT_EQ(UTestPlain::StaticClass()->GetConfigName(), FString());

    const UTestSettings* Defaults = GetDefault<UTestSettings>();
    EXPECT_FLOAT_EQ(Defaults->Speed, 2.5f);
    EXPECT_TRUE(Defaults->bEnabled);
    EXPECT_EQ(Defaults->Title, FString("The Title"));
    EXPECT_EQ(Defaults->WidgetClass.ToString(), FString("/Game/UI/WBP_Box.WBP_Box_C"));
    // Keys of other sections, and missing keys, leave the constructor's value.
    EXPECT_FLOAT_EQ(Defaults->Unread, 0.5f);
    // A number that does not read as one is reported and leaves it too.
    EXPECT_EQ(Defaults->Count, 100);
    EXPECT_TRUE(FLog::Contains(FString("LogConfig"), FString("Count=seven is not a number")));

    // Tests and the game may set the default object directly; it is kept for the life of the program.
    GetMutableDefault<UTestSettings>()->Speed = 4.f;
    EXPECT_FLOAT_EQ(GetDefault<UTestSettings>()->Speed, 4.f);

    // A new object reads the file as it is now; LoadConfig reads it again.
    GConfig->LoadIniText(GGameIni, FString("[/Script/EngineTests.TestSettings]\nSpeed=3\n"));
    TObjectPtr<UTestSettings> Fresh = NewObject<UTestSettings>();
    EXPECT_FLOAT_EQ(Fresh->Speed, 3.f);
    EXPECT_EQ(Fresh->Title, FString("The Title"));
    GetMutableDefault<UTestSettings>()->LoadConfig();
    EXPECT_FLOAT_EQ(GetDefault<UTestSettings>()->Speed, 3.f);

    // Objects of classes that are not config-backed read nothing.
    NewObject<UTestPlain>()->LoadConfig();
    Fresh = nullptr;
    CollectGarbage();
    GConfig->Reset();
}

TEST(ConfigObjectTest, GameplayTaskResourcesAreAbstractGameConfigClasses)
{
    UClass* Resource = UGameplayTaskResource::StaticClass();
    EXPECT_TRUE(Resource->HasAnyClassFlags(CLASS_Abstract));
    EXPECT_TRUE(Resource->HasAnyClassFlags(CLASS_Config));
    EXPECT_EQ(Resource->GetConfigName(), FString("Game"));
    FLog::Clear();
    EXPECT_EQ(NewObject<UGameplayTaskResource>(), nullptr);
}
