// The suite's game instance: its save game on a missing, readable and unreadable slot, failed and
// automatic saves, the first run, the loading screen around map loads, the notifications it listens to,
// and the head-mounted-display check.
#include "CrashingFile.h"
#include "QuelvanGameInstance.h"
#include "SceneTestSupport.h"
#include "core/ConfigCacheIni.h"
#include "core/Paths.h"
#include "object/CoreDelegates.h"
#include "world/GameplayStatics.h"
#include "world/MapTravel.h"

namespace
{
// A save game with a field of the game's own, after the suite's.
class UTestProgressSave : public UQuelvanSaveGame
{
    DECLARE_UCLASS(UTestProgressSave, UQuelvanSaveGame, "/Script/QuelvanFrameworkTests")

public:
    void SerializeSaveGame(FSaveGameArchive& Ar) override
    {
        // The suite's fields go first and Chapter last. Reading and writing share this one
        // function, so the order here is the file layout, and changing it would misread slots
        // already written.
        UQuelvanSaveGame::SerializeSaveGame(Ar);
        Ar << Chapter;
    }
    // Zero marks a fresh save game: the tests write other numbers, so a 0 read back means that
    // nothing came from the file.
    int32 Chapter = 0;
};

// Another game's save game, written into the suite's slot.
class UForeignSave : public USaveGame
{
    DECLARE_UCLASS(UForeignSave, USaveGame, "/Script/QuelvanFrameworkTests")
};

// The game's game instance as its script would make it: the loading-screen events and the automatic
// save write to the journal, then run the suite's defaults.
class UTestGameInstance : public UQuelvanGameInstance
{
    DECLARE_UCLASS(UTestGameInstance, UQuelvanGameInstance, "/Script/QuelvanFrameworkTests")

public:
    // GetSaveGame makes its object from SaveGameClass, so this has to be set before the first
    // call; the first-run test checks that a UTestProgressSave comes out.
    UTestGameInstance() { SaveGameClass = UTestProgressSave::StaticClass(); }

    // This one and the end event just write to the journal. The begin event and the automatic save
    // go on to the base, since their effects are tested too.
    void OnPrepareLoadingScreen_Implementation() override { SceneJournal().push_back("Prepare"); }
    void OnBeginLoadingScreen_Implementation(const FString& InMapName) override
    {
        SceneJournal().push_back("Begin(" + InMapName.ToUtf8() + ")");
        UQuelvanGameInstance::OnBeginLoadingScreen_Implementation(InMapName);
    }
    void OnEndLoadingScreen_Implementation(UWorld* InLoadedWorld) override
    {
        SceneJournal().push_back("End(" + Label(InLoadedWorld) + ")");
    }
    // Despite its name this handler runs on termination: the notification test finds "AutoSave" in
    // the journal once, from the termination broadcast, and no binding to the background one.
    void ApplicationWillEnterBackground() override
    {
        SceneJournal().push_back("AutoSave");
        UQuelvanGameInstance::ApplicationWillEnterBackground();
    }
};

// The project's blueprint of it, with its loading screen and movies.
UClass* GameInstanceBlueprint()
{
    // The static makes the class once per process, so the tests share it; the lambda then fills in
    // the settings on the instances made from it.
    static UClass* Class = UClass::CreateRuntimeClass(
        FString("/Game/Blueprints/BP_GameInstance.BP_GameInstance_C"), UTestGameInstance::StaticClass(),
        [](UObject* Object)
        {
            auto* Instance = static_cast<UTestGameInstance*>(Object);
            // The path is stored as text and resolved when the screen is first needed, which lets
            // a test swap in a class that does not load.
            Instance->LoadingScreenWidgetClass = FSoftClassPath(TestWidgetClass()->GetPathName());
            Instance->MoviePaths = {FString("Intro"), FString("Logo")};
            Instance->bMoviesAreSkippable = false;
            Instance->bWaitForManualStop = true;
        });
    return Class;
}

// Has to equal the slot name the save game carries itself; the first-run test compares it with
// SaveSlotName.
const FString SlotName("QuelvanSaveGame");

class GameInstanceTest : public SceneWorldTest
{
protected:
    // The hook through which the base fixture learns which game instance to start a run with.
    UClass* GetGameInstanceClass() const override { return GameInstanceBlueprint(); }
    void TearDown() override
    {
        // The platform file and the config are global. Both go back to their plain state before
        // the base tears the world down, so that neither a failing file nor a default map set by
        // one test reaches the next.
        FPlatformFileManager::Get().SetPlatformFile(nullptr);
        GConfig->Reset();
        SceneWorldTest::TearDown();
    }
    // Looks the instance up on each call, so after EndRun and StartRun it answers the new run's
    // object. A pointer kept from before would be the old one.
    UTestGameInstance* Instance() const { return Cast<UTestGameInstance>(GameInstance.Get()); }
    // A game instance of its own, as far as Init: enough for its save game.
    static UTestGameInstance* NewInstance()
    {
        auto* Made = NewObject<UTestGameInstance>();
        // Init also binds the application, map and movie-player notifications, so an instance made
        // here hears broadcasts beside the run's own.
        Made->Init();
        return Made;
    }
    static UTestProgressSave* ReadSlot()
    {
        // Reads the file afresh into a new object, so it shows what is on disk and not what the
        // game instance holds. Null when nothing loads or when the slot holds another class, such
        // as UForeignSave.
        return Cast<UTestProgressSave>(UGameplayStatics::LoadGameFromSlot(SlotName, 0));
    }
    static std::vector<uint8> SlotBytes()
    {
        std::vector<uint8> Bytes;
        FFileHelper::LoadFileToArray(Bytes, FSaveGameSystem::GetSlotFilename(SlotName, 0));
        return Bytes;
    }
    static void WriteSlotBytes(const std::vector<uint8>& Bytes)
    {
        FSaveGameSystem::SaveGame(NewObject<UForeignSave>(), SlotName, 0); // makes the directory
        const std::string Path = FSaveGameSystem::GetSlotFilename(SlotName, 0).ToUtf8();
        // Mode "wb" empties the file first, so none of the foreign save's bytes remain behind
        // shorter content. With no bytes to write it leaves a file of length zero, which is the
        // "empty" case.
        FILE* File = std::fopen(Path.c_str(), "wb");
        // A failed ASSERT leaves just this helper, which is also why it returns void; the calling
        // test runs on.
        ASSERT_NE(File, nullptr);
        std::fwrite(Bytes.data(), 1, Bytes.size(), File);
        std::fclose(File);
    }
    static std::vector<FMessageLogEntry> Warnings()
    {
        std::vector<FMessageLogEntry> Found;
        // The log keeps growing until ResetAll, so counts taken here are totals since the last
        // reset, not since the last call.
        for (const FMessageLogEntry& Entry : FMessageLog::GetEntries(FName("QuelvanFramework")))
        {
            if (Entry.Severity == EMessageSeverity::Warning)
            {
                Found.push_back(Entry);
            }
        }
        return Found;
    }
};
} // namespace

TEST_F(GameInstanceTest, AMissingSlotIsWrittenAtOnceAndItsRunStaysTheFirstRun)
{
    // Everything below rests on a missing slot, hence an ASSERT and not an EXPECT.
    ASSERT_FALSE(UGameplayStatics::DoesSaveGameExist(SlotName, 0));
    UQuelvanSaveGame* Save = Instance()->GetSaveGame();
    ASSERT_NE(Save, nullptr);
    EXPECT_TRUE(Save->IsA<UTestProgressSave>());
    // Rooted objects are not garbage collected, so the save game stays alive with no other
    // reference to it.
    EXPECT_TRUE(Save->IsRooted());
    EXPECT_EQ(Instance()->GetSaveGame(), Save);
    // The file holds false from the first save on; this run still reads as the first.
    ASSERT_NE(ReadSlot(), nullptr);
    EXPECT_FALSE(ReadSlot()->bFirstAppRun);
    EXPECT_TRUE(Save->bFirstAppRun);
    // Memory says true and the file says false; a second save must not carry the true over to the
    // file.
    Instance()->SaveGame();
    EXPECT_TRUE(Save->bFirstAppRun);
    EXPECT_FALSE(ReadSlot()->bFirstAppRun);
    EXPECT_TRUE(Warnings().empty());

    // The next run loads the slot: not a first run.
    static_cast<UTestProgressSave*>(Save)->Chapter = 4;
    EndRun();
    StartRun();
    UQuelvanSaveGame* Loaded = Instance()->GetSaveGame();
    ASSERT_NE(Loaded, nullptr);
    EXPECT_NE(Loaded, Save);
    EXPECT_FALSE(Loaded->bFirstAppRun);
    EXPECT_EQ(Cast<UTestProgressSave>(Loaded)->Chapter, 4);
    EXPECT_EQ(Loaded->SaveSlotName, SlotName);
}

TEST_F(GameInstanceTest, AnUnreadableSlotIsKeptAndReportedUntilTheGameSaves)
{
    std::vector<uint8> Good;
    {
        UTestProgressSave* Written = NewObject<UTestProgressSave>();
        // Different from the default 0, so a damaged file that was read after all would show up as
        // 9 in the check on Chapter.
        Written->Chapter = 9;
        ASSERT_TRUE(UGameplayStatics::SaveGameToSlot(Written, SlotName, 0));
        Good = SlotBytes();
    }
    std::vector<uint8> Foreign;
    {
        ASSERT_TRUE(UGameplayStatics::SaveGameToSlot(NewObject<UForeignSave>(), SlotName, 0));
        Foreign = SlotBytes();
    }
    std::vector<uint8> Flipped = Good;
    // One bit flipped in the middle keeps the length the same, for example 0x01 becomes 0x41, so
    // the file has to be rejected for its content and not for its size.
    Flipped[Flipped.size() / 2] ^= 0x40;
    const struct
    {
        const char* Name;
        std::vector<uint8> Bytes;
    } Cases[] = {
        {"truncated", std::vector<uint8>(Good.begin(), Good.begin() + long(Good.size() / 2))},
        {"corrupt", Flipped},
        {"empty", {}},
        {"another game's", Foreign},
    };
    for (const auto& Case : Cases)
    {
        // Each case starts with an empty log, which is what makes the count of exactly one warning
        // below meaningful.
        FMessageLog::ResetAll();
        WriteSlotBytes(Case.Bytes);
        // A game instance keeps the save game it once made, so each case needs a new one to make
        // it look at the slot again.
        UTestGameInstance* Run = NewInstance();
        UQuelvanSaveGame* Save = Run->GetSaveGame();
        ASSERT_NE(Save, nullptr) << Case.Name;
        EXPECT_EQ(Cast<UTestProgressSave>(Save)->Chapter, 0) << Case.Name;
        // The slot exists: the application has run before.
        EXPECT_FALSE(Save->bFirstAppRun) << Case.Name;
        // Unlike a missing slot, an unreadable one is not written at once: its bytes stay as they
        // were until the game saves.
        EXPECT_EQ(SlotBytes(), Case.Bytes) << Case.Name;
        ASSERT_EQ(Warnings().size(), 1u) << Case.Name;
        EXPECT_TRUE(Warnings()[0].Text.ToString().Contains(SlotName)) << Case.Name;

        // The game's own save replaces it.
        Run->SaveGame();
        ASSERT_NE(ReadSlot(), nullptr) << Case.Name;
        EXPECT_FALSE(ReadSlot()->bFirstAppRun) << Case.Name;
        // Still the one warning from loading: the save that succeeded adds none.
        EXPECT_EQ(Warnings().size(), 1u) << Case.Name;
    }
}

TEST_F(GameInstanceTest, ASaveCutShortAtAnyPointKeepsTheOldSlotAndIsReported)
{
    auto* Save = Cast<UTestProgressSave>(Instance()->GetSaveGame());
    ASSERT_NE(Save, nullptr);
    // The old content the failed saves below must leave in place.
    Save->Chapter = 1;
    Instance()->SaveGame();
    const size_t FileSize = SlotBytes().size();
    // Keeps every cut point inside the file, so that each of them breaks a save off. With 100
    // bytes the cuts are 0, 1, 8, 50 and 99, the last one a single byte short.
    ASSERT_GT(FileSize, 16u);
    size_t Cuts = 0;
    for (int64 Cut : {int64(0), int64(1), int64(8), int64(FileSize / 2), int64(FileSize - 1)})
    {
        FCrashingFile Crashing(Cut);
        // Installed for the one save and taken out again before the slot is read. Crashing dies at
        // the end of the pass, so the manager must not keep its address longer than that.
        FPlatformFileManager::Get().SetPlatformFile(&Crashing);
        Save->Chapter = 2;
        Instance()->SaveGame();
        FPlatformFileManager::Get().SetPlatformFile(nullptr);
        ++Cuts;
        ASSERT_NE(ReadSlot(), nullptr) << Cut;
        EXPECT_EQ(ReadSlot()->Chapter, 1) << Cut;
        // The log is not reset between cuts, so the total grows by one per failed save: 1 after
        // the first, 5 after the last.
        ASSERT_EQ(Warnings().size(), Cuts) << Cut;
        EXPECT_TRUE(Warnings().back().Text.ToString().Contains(SlotName));
    }
    // Chapter is still 2 in memory, so a failed save loses nothing: the next one that goes through
    // writes it, without a further warning.
    Instance()->SaveGame();
    EXPECT_EQ(ReadSlot()->Chapter, 2);
    EXPECT_EQ(Warnings().size(), Cuts);
}

TEST_F(GameInstanceTest, TerminationAndShutdownSaveOnlyWithAutoSave)
{
    for (const bool bAutoSave : {true, false})
    {
        SCOPED_TRACE(bAutoSave);
        Instance()->bAutoSave = bAutoSave;
        // Comes before the first ReadSlot, because GetSaveGame writes a missing slot and ReadSlot
        // would answer null without it.
        auto* Save = Cast<UTestProgressSave>(Instance()->GetSaveGame());
        ASSERT_NE(Save, nullptr);
        const int32 OnFile = ReadSlot()->Chapter;
        // With automatic saves on and 0 on file, termination writes 1, the background broadcast
        // leaves it at 1 and Shutdown writes 2. The second pass starts from that 2 and stays
        // there, with 3 and then 4 in memory.
        Save->Chapter = OnFile + 1;
        FCoreDelegates::ApplicationWillTerminateDelegate.Broadcast();
        EXPECT_EQ(ReadSlot()->Chapter, bAutoSave ? OnFile + 1 : OnFile);
        // The other application notifications save nothing.
        Save->Chapter = OnFile + 2;
        FCoreDelegates::ApplicationWillEnterBackgroundDelegate.Broadcast();
        EXPECT_EQ(ReadSlot()->Chapter, bAutoSave ? OnFile + 1 : OnFile);
        Instance()->Shutdown();
        EXPECT_EQ(ReadSlot()->Chapter, bAutoSave ? OnFile + 2 : OnFile);
        // Shutdown ended the instance's run; Init readies it again for the next pass and for the
        // teardown.
        Instance()->Init();
    }
    // The save game class's defaults are no save game when the class is none.
    UTestGameInstance* Classless = NewObject<UTestGameInstance>();
    Classless->SaveGameClass = nullptr;
    EXPECT_EQ(Classless->GetSaveGame(), nullptr);
    // With the slot gone, a file written by the save game without a class would be seen to appear.
    UGameplayStatics::DeleteGameInSlot(SlotName, 0);
    Classless->SaveGame();
    EXPECT_FALSE(UGameplayStatics::DoesSaveGameExist(SlotName, 0));
}

TEST_F(GameInstanceTest, EveryNotificationIsTiedToTheGameInstanceAndLeavesWithIt)
{
    const auto BroadcastAll = []
    {
        FCoreDelegates::ApplicationWillTerminateDelegate.Broadcast();
        FCoreDelegates::ApplicationWillEnterBackgroundDelegate.Broadcast();
        FCoreUObjectDelegates::PreLoadMap.Broadcast(FString("/Game/Maps/Level1"));
        FCoreUObjectDelegates::PostLoadMapWithWorld.Broadcast(nullptr);
        GetMoviePlayer()->OnPrepareLoadingScreen().Broadcast();
    };
    // A second Init and OnStart bind nothing twice.
    Instance()->Init();
    // A handler bound twice would show up as a doubled entry in the journal below.
    Instance()->OnStart();
    SceneJournal().clear();
    BroadcastAll();
    EXPECT_EQ(SceneJournal(),
              (std::vector<std::string>{"AutoSave", "Begin(/Game/Maps/Level1)", "End(none)", "Prepare"}));
    // The automatic save is bound to termination only, and BeginDestroy takes it off that same one.
    EXPECT_TRUE(FCoreDelegates::ApplicationWillTerminateDelegate.IsBoundToObject(Instance()));
    EXPECT_FALSE(FCoreDelegates::ApplicationWillEnterBackgroundDelegate.IsBoundToObject(Instance()));
    // Called directly, so the object itself stays in memory and can still be asked for in the
    // delegates.
    Instance()->BeginDestroy();
    EXPECT_FALSE(FCoreDelegates::ApplicationWillTerminateDelegate.IsBoundToObject(Instance()));
    EXPECT_FALSE(FCoreUObjectDelegates::PreLoadMap.IsBoundToObject(Instance()));
    EXPECT_FALSE(FCoreUObjectDelegates::PostLoadMapWithWorld.IsBoundToObject(Instance()));
    EXPECT_FALSE(GetMoviePlayer()->OnPrepareLoadingScreen().IsBoundToObject(Instance()));
    SceneJournal().clear();
    BroadcastAll();
    EXPECT_TRUE(SceneJournal().empty());

    // A game instance that is gone without BeginDestroy is skipped all the same.
    UTestGameInstance* Dropped = NewInstance();
    Dropped->OnStart();
    // Its bindings are still in the delegates, as nothing took them off; the broadcasts have to
    // notice that the object is garbage.
    Dropped->MarkAsGarbage();
    BroadcastAll();
    EXPECT_TRUE(SceneJournal().empty());
    // And one that is collected is never reached.
    EndRun();
    CollectGarbage();
    BroadcastAll();
    EXPECT_TRUE(SceneJournal().empty());
}

TEST_F(GameInstanceTest, EveryMapLoadButTheDefaultMapsSetsUpTheLoadingScreen)
{
    GConfig->SetString(FString("/Script/EngineSettings.GameMapsSettings"), FString("GameDefaultMap"),
                       FString("/Game/Maps/Title"), GEngineIni);
    // A reference to the movie player's own list, so screens set up during the loads below appear
    // in it. Entries are read by index, since growth can move them.
    std::vector<FLoadingScreenAttributes>& Screens = GetMoviePlayer()->SetupLoadingScreens;
    Screens.clear();
    SceneJournal().clear();

    // The case differs from the configured path on purpose: the default map has to be recognised
    // regardless of it. The begin event still runs, but its default sets up no screen.
    World = FMapTravel::LoadMap(World, FString("/GAME/MAPS/Title"));
    ASSERT_NE(World, nullptr);
    EXPECT_EQ(SceneJournal(), (std::vector<std::string>{"Begin(/GAME/MAPS/Title)", "End(Title)"}));
    EXPECT_TRUE(Screens.empty());
    EXPECT_EQ(Instance()->LoadingScreenWidget.Get(), nullptr);

    World = FMapTravel::LoadMap(World, FString("/Game/Maps/Level1"));
    ASSERT_EQ(Screens.size(), 1u);
    UUserWidget* Widget = Instance()->LoadingScreenWidget.Get();
    ASSERT_NE(Widget, nullptr);
    EXPECT_EQ(Widget->GetClass(), TestWidgetClass());
    // Owned by the game instance and not by the world, so it survives the change of map, as the
    // next load shows.
    EXPECT_EQ(Widget->GetOuter(), Instance());
    EXPECT_EQ(Screens[0].WidgetLoadingScreen, Widget->TakeWidget());
    EXPECT_EQ(Screens[0].MinimumLoadingScreenDisplayTime, -1.f);
    EXPECT_EQ(Screens[0].MoviePaths, (std::vector<FString>{FString("Intro"), FString("Logo")}));
    EXPECT_TRUE(Screens[0].bAutoCompleteWhenLoadingCompletes);
    EXPECT_FALSE(Screens[0].bMoviesAreSkippable);
    EXPECT_TRUE(Screens[0].bWaitForManualStop);

    // The widget is made once.
    World = FMapTravel::LoadMap(World, FString("/Game/Maps/Level2"));
    ASSERT_EQ(Screens.size(), 2u);
    EXPECT_EQ(Instance()->LoadingScreenWidget.Get(), Widget);
    EXPECT_EQ(Screens[1].WidgetLoadingScreen, Widget->TakeWidget());

    // A class that does not load: the screen has the movies and no widget.
    Instance()->LoadingScreenWidget = nullptr;
    Instance()->LoadingScreenWidgetClass = FSoftClassPath(FString("/Game/UI/Missing.Missing_C"));
    World = FMapTravel::LoadMap(World, FString("/Game/Maps/Level3"));
    ASSERT_EQ(Screens.size(), 3u);
    EXPECT_EQ(Screens[2].WidgetLoadingScreen, nullptr);
    EXPECT_EQ(Screens[2].MoviePaths.size(), 2u);

    // Nothing in a play-in-editor world.
    World->WorldType = EWorldType::PIE;
    FCoreUObjectDelegates::PreLoadMap.Broadcast(FString("/Game/Maps/Level4"));
    World->WorldType = EWorldType::Game;
    EXPECT_EQ(Screens.size(), 3u);
    Screens.clear();
}

TEST_F(GameInstanceTest, InitTurnsTheHeadMountedDisplayOffForGoogleVROnly)
{
    for (const char* Device : {"FGoogleVRHMD", "OculusHMD"})
    {
        // The device has to be in place and switched on before NewInstance, since Init does the
        // switching off. In the second pass both are on again, and Init has to leave them so.
        EnableVR(FName(Device));
        NewInstance();
        EXPECT_EQ(GEngine->XRSystem->GetHMDDevice()->IsHMDEnabled(),
                  FString(Device) != FString("FGoogleVRHMD"))
            << Device;
        EXPECT_EQ(GEngine->StereoRenderingDevice->IsStereoEnabled(),
                  FString(Device) != FString("FGoogleVRHMD"))
            << Device;
    }
}

TEST_F(GameInstanceTest, ScriptFunctionsOfTheLoadingScreenEventsReplaceTheirDefaults)
{
    UClass* Scripted =
        UClass::CreateRuntimeClass(FString("/Game/Blueprints/BP_ScriptedInstance.BP_ScriptedInstance_C"),
                                   UQuelvanGameInstance::StaticClass(),
                                   [](UObject* Object)
                                   {
                                       // Gives the default something to create; with no widget
                                       // class, the missing widget at the end would prove nothing.
                                       static_cast<UQuelvanGameInstance*>(Object)->LoadingScreenWidgetClass =
                                           FSoftClassPath(TestWidgetClass()->GetPathName());
                                   });
    std::vector<std::string> Heard;
    Scripted->AddFunction<void()>(FName("OnPrepareLoadingScreen"),
                                  [&Heard](UObject*) { Heard.push_back("Prepare"); });
    Scripted->AddFunction<void(const FString&)>(FName("OnBeginLoadingScreen"),
                                                [&Heard](UObject*, const FString& Map)
                                                { Heard.push_back("Begin(" + Map.ToUtf8() + ")"); });
    Scripted->AddFunction<void(UWorld*)>(FName("OnEndLoadingScreen"), [&Heard](UObject*, UWorld* Loaded)
                                         { Heard.push_back("End(" + Label(Loaded) + ")"); });
    auto* Made = Cast<UQuelvanGameInstance>(NewObject<UObject>(GetTransientPackage(), Scripted));
    ASSERT_NE(Made, nullptr);
    // Init alone is enough here: the three events are heard without OnStart.
    Made->Init();
    FCoreUObjectDelegates::PreLoadMap.Broadcast(FString("/Game/Maps/Level1"));
    FCoreUObjectDelegates::PostLoadMapWithWorld.Broadcast(nullptr);
    GetMoviePlayer()->OnPrepareLoadingScreen().Broadcast();
    EXPECT_EQ(Heard, (std::vector<std::string>{"Begin(/Game/Maps/Level1)", "End(none)", "Prepare"}));
    // The default, which would have made the loading-screen widget, did not run.
    EXPECT_EQ(Made->LoadingScreenWidget.Get(), nullptr);
    // The script functions hold a reference to the local Heard, so the instance is unbound before
    // that goes out of scope.
    Made->BeginDestroy();
    // The run's own game instance hears the same broadcasts and sets up screens in the shared
    // movie player, so its list is emptied for the next test.
    GetMoviePlayer()->SetupLoadingScreens.clear();
}
