// The runtime settings: their defaults, and their keys read from the game's ini file under the class's
// section.
#include "QuelvanDialogueRuntimeSettings.h"

#include "core/ConfigCacheIni.h"

#include <gtest/gtest.h>

// Two settings objects are made here, one after an empty ini text and one after a filled one. No
// load call stands between the ini text and the checks, so a new object is expected to pick its
// values up by itself, and the ini text has to be in place before NewObject.
TEST(RuntimeSettingsTest, TheSettingsReadTheirKeysFromTheGameIniUnderTheClassSection)
{
    // This path is also the section header in the ini text below. If the class or its module is
    // renamed, both strings have to change together, or the second half would find no section.
    EXPECT_EQ(UQuelvanDialogueRuntimeSettings::StaticClass()->GetPathName(),
              FString("/Script/QuelvanDialogue.QuelvanDialogueRuntimeSettings"));
    EXPECT_EQ(UQuelvanDialogueRuntimeSettings::StaticClass()->GetConfigName(), FString("Game"));

    // With nothing in the file, every key keeps its default.
    GConfig->Reset();
    // GConfig is shared by the whole process, so it is emptied and given an empty game ini before
    // defaults are checked.
    GConfig->LoadIniText(GGameIni, FString());
    TObjectPtr<UQuelvanDialogueRuntimeSettings> Defaults = NewObject<UQuelvanDialogueRuntimeSettings>();
    EXPECT_FLOAT_EQ(Defaults->GlobalTimeDilationForSkipEvent, 2.f);
    EXPECT_FLOAT_EQ(Defaults->GlobalTimeDilation, 1.f);
    EXPECT_FLOAT_EQ(Defaults->AutoMsgEventIntervalRate, 0.01f);
    EXPECT_FLOAT_EQ(Defaults->AutoEventTime, 0.5f);
    EXPECT_FALSE(Defaults->bClickShouldSkipTweenEvent);
    EXPECT_FALSE(Defaults->bEnableHistory);
    EXPECT_EQ(Defaults->MaxDialogueHistory, 100);
    EXPECT_TRUE(Defaults->DefaultDialogueWidgetClass.IsNull());

    // Each value differs from its default, so a key that is not read shows up as a failure instead
    // of passing by luck.
    GConfig->LoadIniText(GGameIni,
                         FString("[/Script/QuelvanDialogue.QuelvanDialogueRuntimeSettings]\n"
                                 "GlobalTimeDilationForSkipEvent=4.0\n"
                                 "GlobalTimeDilation=0.5\n"
                                 "AutoMsgEventIntervalRate=0.02\n"
                                 "AutoEventTime=1.5\n"
                                 "bClickShouldSkipTweenEvent=True\n"
                                 "bEnableHistory=True\n"
                                 "MaxDialogueHistory=20\n"
                                 "DefaultDialogueWidgetClass=/Game/UI/WBP_Dialogue.WBP_Dialogue_C\n"));
    TObjectPtr<UQuelvanDialogueRuntimeSettings> Read = NewObject<UQuelvanDialogueRuntimeSettings>();
    EXPECT_FLOAT_EQ(Read->GlobalTimeDilationForSkipEvent, 4.f);
    EXPECT_FLOAT_EQ(Read->GlobalTimeDilation, 0.5f);
    EXPECT_FLOAT_EQ(Read->AutoMsgEventIntervalRate, 0.02f);
    EXPECT_FLOAT_EQ(Read->AutoEventTime, 1.5f);
    EXPECT_TRUE(Read->bClickShouldSkipTweenEvent);
    EXPECT_TRUE(Read->bEnableHistory);
    EXPECT_EQ(Read->MaxDialogueHistory, 20);
    // The class is compared by its path text, so no such widget asset has to exist for this check.
    EXPECT_EQ(Read->DefaultDialogueWidgetClass.ToString(), FString("/Game/UI/WBP_Dialogue.WBP_Dialogue_C"));
    Defaults = nullptr;
    Read = nullptr;
    CollectGarbage();
    GConfig->Reset();
}
