/*
 * Writes an engine ini file into a temporary project and reads it back through GConfig. The
 * project directory and the cache are shared by the whole process, so the test points both at its
 * own project first and restores them at the end. Between the two it looks up typed values,
 * arrays, a missing key and a value set in code.
 */
#include "core/ConfigCacheIni.h"
#include "core/Paths.h"
#include "world/GameMapsSettings.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

TEST(ConfigTest, IniFilesAreReadFromTheProjectOnFirstUse)
{
    const std::filesystem::path Project = std::filesystem::path(::testing::TempDir()) / "quelvan_config_test";
    std::filesystem::create_directories(Project / "Config");
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the first lookup. Its text mixes line endings and spacing on purpose for the checks
    // below.
    std::ofstream(Project / "Config" / "DefaultEngine.ini")
        << "; comment\n[/Script/EngineSettings.GameMapsSettings]\nGameDefaultMap=/Game/Maps/Title\n"
        << "[/Script/Engine.InputSettings]\r\nbAlwaysShowTouchInterface=True\nSpeed = 2.5 \n"
        << "+Keys=A\n+Keys=B\n-Keys=A\n+Keys=C\nName=\"quoted value\"\n";
    FPaths::SetProjectDir(FString(Project.string()));
    // Drops what earlier tests loaded, so the next lookup reads from the new project directory.
    GConfig->Reset();

    EXPECT_EQ(UGameMapsSettings::GetGameDefaultMap(), FString("/Game/Maps/Title"));
    bool bTouch = false;
    // Section and key are given in lower case here, unlike in the file, and must still match.
    EXPECT_TRUE(GConfig->GetBool(FString("/script/engine.inputsettings"),
                                 FString("balwaysshowtouchinterface"), bTouch, GEngineIni));
    EXPECT_TRUE(bTouch);
    float Speed = 0.f;
    EXPECT_TRUE(
        GConfig->GetFloat(FString("/Script/Engine.InputSettings"), FString("Speed"), Speed, GEngineIni));
    EXPECT_FLOAT_EQ(Speed, 2.5f);
    std::vector<FString> Keys;
    // The lines apply in order: +A, +B, -A, +C leaves B and C.
    EXPECT_EQ(GConfig->GetArray(FString("/Script/Engine.InputSettings"), FString("Keys"), Keys, GEngineIni),
              2);
    EXPECT_EQ(Keys[1], FString("C"));
    FString Name;
    EXPECT_TRUE(
        GConfig->GetString(FString("/Script/Engine.InputSettings"), FString("Name"), Name, GEngineIni));
    EXPECT_EQ(Name, FString("quoted value"));

    // A missing key answers false and leaves the value alone.
    bool bMissing = true;
    EXPECT_FALSE(
        GConfig->GetBool(FString("/Script/Engine.InputSettings"), FString("Nope"), bMissing, GInputIni));
    EXPECT_TRUE(bMissing);
    GConfig->SetBool(FString("S"), FString("K"), false, GGameIni);
    bool bSet = true;
    EXPECT_TRUE(GConfig->GetBool(FString("S"), FString("K"), bSet, GGameIni));
    EXPECT_FALSE(bSet);

    // The shared state is put back before the files are removed, so later tests do not look in a
    // deleted project.
    GConfig->Reset();
    FPaths::SetProjectDir(FString("./"));
    std::filesystem::remove_all(Project);
}
