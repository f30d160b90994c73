// The framework function library: map references and travel, player indices, animation lookup, the
// loading screen, head-mounted-display readiness, the message log, facing the player and the touch
// interface.
#include "QuelvanFrameworkFunctionLibrary.h"
#include "SceneTestSupport.h"
#include "core/ConfigCacheIni.h"
#include "ui/MoviePlayer.h"
#include "world/MapTravel.h"

namespace
{
// The travel records, message log, configuration, Slate state and movie player outlive a single
// test, so this fixture puts them back around each one.
class FrameworkFunctionLibraryTest : public SceneWorldTest
{
protected:
    void SetUp() override
    {
        SceneWorldTest::SetUp();
        FMapTravel::ClearRecords();
        FMessageLog::ResetAll();
    }
    // The shared state is put back while the world still exists; the base tears down last, in the
    // reverse order of SetUp.
    void TearDown() override
    {
        FMapTravel::ClearRecords();
        GConfig->Reset();
        FSlateApplication::Get().Reset();
        FSlateApplication::Get().SetFakingTouchEvents(false);
        // Finished is the state the loading screen test expects to find before it changes it.
        GetMoviePlayer()->SetLoadingFinished(true);
        SceneWorldTest::TearDown();
    }
    static FQuelvanMapData Map(const char* Path)
    {
        FQuelvanMapData Data;
        Data.Map = FSoftObjectPath(Path);
        return Data;
    }
};
} // namespace

TEST_F(FrameworkFunctionLibraryTest, AMapReferenceConvertsToItsPackage)
{
    struct FCase
    {
        const char* Path;
        const char* Package;
    };
    // A path is cut at its asset name, so "Harbour.Harbour:PersistentLevel" loses both the asset
    // and the part after the colon. "Harbour" alone has no package and gives an empty result,
    // which callers treat as no map.
    const FCase Cases[] = {
        {"/Game/Maps/Harbour.Harbour", "/Game/Maps/Harbour"},
        {"/Game/Maps/Harbour.Harbour:PersistentLevel", "/Game/Maps/Harbour"},
        {"Harbour", ""},
        {"", ""},
        // The soft path completes a package-only path, so it names the asset of the same name.
        {"/Game/Maps/Harbour", "/Game/Maps/Harbour"},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Path);
        EXPECT_EQ(UQuelvanFrameworkFunctionLibrary::Conv_MapDataToLongPackage(Map(Case.Path)),
                  FString(Case.Package));
        // The name form must agree with the string form; for an empty package it is NAME_None.
        EXPECT_EQ(UQuelvanFrameworkFunctionLibrary::Conv_MapDataToLongPackageName(Map(Case.Path)),
                  FName(Case.Package));
    }
}

TEST_F(FrameworkFunctionLibraryTest, ClientTravelFallsBackToPlayerZeroAndSkipsEmptyURLs)
{
    APlayerController* Second = APlayerController::CreateLocalPlayerController(World, 1);
    // Neither call may leave a record: the first has an empty URL, and the second's map "Harbour"
    // converts to an empty package.
    UQuelvanFrameworkFunctionLibrary::ClientTravel(World, nullptr, FString(), true, false);
    UQuelvanFrameworkFunctionLibrary::ClientTravelToMap(World, Second, Map("Harbour"), true, false);
    EXPECT_TRUE(FMapTravel::GetRecords().empty());

    // The null controller stands for player 0. The first flag selects absolute travel, the second
    // seamless.
    UQuelvanFrameworkFunctionLibrary::ClientTravel(World, nullptr, FString("/Game/Maps/Harbour?listen"), true,
                                                   true);
    // Here the controller is given and must be kept, and false for the first flag means relative
    // travel. The URL is the package "/Game/Maps/Cave", without the asset name.
    UQuelvanFrameworkFunctionLibrary::ClientTravelToMap(World, Second, Map("/Game/Maps/Cave.Cave"), false,
                                                        false);
    // Destroyed between the two travels: record 1 was made while it was alive, record 2 is made
    // after.
    Second->Destroy();
    UQuelvanFrameworkFunctionLibrary::ClientTravel(World, Second, FString("/Game/Maps/Town"), false, false);
    const auto& Records = FMapTravel::GetRecords();
    ASSERT_EQ(Records.size(), 3u);
    EXPECT_EQ(Records[0].URL, FString("/Game/Maps/Harbour?listen"));
    EXPECT_EQ(Records[0].TravelType, TRAVEL_Absolute);
    EXPECT_TRUE(Records[0].bSeamless);
    EXPECT_EQ(Records[0].PlayerController.Get(), Player);
    EXPECT_EQ(Records[1].URL, FString("/Game/Maps/Cave"));
    EXPECT_EQ(Records[1].TravelType, TRAVEL_Relative);
    // Second has been destroyed since this record was made, and a plain Get() no longer returns
    // such an object; true asks for it all the same.
    EXPECT_EQ(Records[1].PlayerController.Get(true), Second);
    // A controller being destroyed hands the travel to player 0.
    EXPECT_EQ(Records[2].PlayerController.Get(), Player);
}

TEST_F(FrameworkFunctionLibraryTest, SeamlessTravelNeedsTheContextsWorld)
{
    // Without a context there is no world to travel from, so the call writes to the log and
    // records nothing.
    UQuelvanFrameworkFunctionLibrary::SeamlessTravel(nullptr, FString("/Game/Maps/Town"), true);
    EXPECT_TRUE(FMapTravel::GetRecords().empty());
    EXPECT_TRUE(FLog::Contains(FString("LogEngine"), FString("No world was found")));
    // Any object that knows its world will do as context; the controller leads to the fixture's
    // world.
    UQuelvanFrameworkFunctionLibrary::SeamlessTravelToMap(Player, Map("/Game/Maps/Town.Town"), true);
    ASSERT_EQ(FMapTravel::GetRecords().size(), 1u);
    EXPECT_EQ(FMapTravel::GetRecords()[0].Kind, FTravelRecord::EKind::Seamless);
    EXPECT_EQ(FMapTravel::GetRecords()[0].World.Get(), World);
    EXPECT_EQ(FMapTravel::GetRecords()[0].URL, FString("/Game/Maps/Town"));
}

TEST_F(FrameworkFunctionLibraryTest, ThePlayerIndexIsTheUserOfTheLocalPlayersController)
{
    EXPECT_EQ(UQuelvanFrameworkFunctionLibrary::GetPlayerIndex(World, nullptr), -1);
    // Spawned directly, this controller has no local player, and so it gets -1 like a null one.
    APlayerController* Remote = World->SpawnActor<APlayerController>();
    EXPECT_EQ(UQuelvanFrameworkFunctionLibrary::GetPlayerIndex(World, Remote), -1);
    EXPECT_EQ(UQuelvanFrameworkFunctionLibrary::GetPlayerIndex(World, Player), 0);
    // Mapping controller 0 to user 3 tells the two numbers apart: the index returned is Slate's
    // user, not the controller id.
    FSlateApplication::Get().SetUserIndexForController(0, 3);
    EXPECT_EQ(UQuelvanFrameworkFunctionLibrary::GetPlayerIndex(World, Player), 3);
}

TEST_F(FrameworkFunctionLibraryTest, AnAnimationIsFoundByItsMovieScenesFullName)
{
    UUserWidget* Designed = CreateWidget<UUserWidget>(Player, TestWidgetClass());
    // A widget of the plain native class has no designed animations to search, so even a name that
    // exists elsewhere finds nothing in it.
    UUserWidget* Native = CreateWidget<UUserWidget>(Player, UUserWidget::StaticClass());
    UWidgetAnimation* Intro =
        UQuelvanFrameworkFunctionLibrary::GetUserWidgetAnimation(Designed, FName("Intro"));
    ASSERT_TRUE(Intro);
    // The match is made on the movie scene's name, so that is what is checked, not the name of the
    // animation object.
    EXPECT_EQ(Intro->GetMovieScene()->GetFName(), FName("Intro"));
    // FName keeps a trailing number apart from the text. A comparison of the text alone would take
    // "Intro_1" for "Intro".
    EXPECT_EQ(UQuelvanFrameworkFunctionLibrary::GetUserWidgetAnimation(Designed, FName("Intro_1")), nullptr);
    EXPECT_EQ(UQuelvanFrameworkFunctionLibrary::GetUserWidgetAnimation(Designed, FName("Missing")), nullptr);
    EXPECT_EQ(UQuelvanFrameworkFunctionLibrary::GetUserWidgetAnimation(Designed, NAME_None), nullptr);
    EXPECT_EQ(UQuelvanFrameworkFunctionLibrary::GetUserWidgetAnimation(Native, FName("Intro")), nullptr);
    EXPECT_EQ(UQuelvanFrameworkFunctionLibrary::GetUserWidgetAnimation(nullptr, FName("Intro")), nullptr);
}

TEST_F(FrameworkFunctionLibraryTest, VRModeIsReadyOnlyWithAnEnabledDisplayAndStereoThatIsNotGoogleVR)
{
    struct FCase
    {
        const char* Device;
        bool bDisplay;
        bool bEnabled;
        bool bStereoDevice;
        bool bStereo;
        bool bReady;
    };
    // The second row has all that is needed. The third to sixth each lack one thing: the display,
    // its enabled flag, the stereo device, or stereo being on. The last equals the second but for
    // the name, so the name alone turns the result to false.
    const FCase Cases[] = {
        {nullptr, false, false, false, false, false},    {"TestHMD", true, true, true, true, true},
        {"TestHMD", false, false, true, true, false},    {"TestHMD", true, false, true, true, false},
        {"TestHMD", true, true, false, false, false},    {"TestHMD", true, true, true, false, false},
        {"FGoogleVRHMD", true, true, true, true, false},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Device ? Case.Device : "no XR system");
        // Both devices live in the global engine object. Without clearing them, a row that sets
        // none would be judged by the devices of the row before.
        GEngine->XRSystem.reset();
        GEngine->StereoRenderingDevice.reset();
        if (Case.Device)
        {
            auto XR = std::make_shared<IXRTrackingSystem>();
            XR->SystemName = FName(Case.Device);
            // bEnabled counts only when there is a display; otherwise HMDDevice stays empty, which
            // the library has to cope with.
            if (Case.bDisplay)
            {
                XR->HMDDevice = std::make_shared<IHeadMountedDisplay>();
                XR->HMDDevice->bHMDEnabled = Case.bEnabled;
            }
            GEngine->XRSystem = XR;
        }
        // No stereo device and a device with stereo off are different cases, and both must give
        // false.
        if (Case.bStereoDevice)
        {
            GEngine->StereoRenderingDevice = std::make_shared<IStereoRendering>();
            GEngine->StereoRenderingDevice->bStereoEnabled = Case.bStereo;
        }
        EXPECT_EQ(UQuelvanFrameworkFunctionLibrary::IsVRModeReady(), Case.bReady);
    }
}

TEST_F(FrameworkFunctionLibraryTest, MessageWarningWritesInformationAndAWarningAndNothingForEmptyTexts)
{
    const FName Log("QuelvanFramework");
    // Both texts are empty, so not even an empty entry may appear.
    UQuelvanFrameworkFunctionLibrary::MessageWarning(FText(), FText());
    EXPECT_TRUE(FMessageLog::GetEntries(Log).empty());
    UQuelvanFrameworkFunctionLibrary::MessageWarning(FText::FromString(FString("Saved")),
                                                     FText::FromString(FString("Slot is full")));
    UQuelvanFrameworkFunctionLibrary::MessageWarning(FText(), FText::FromString(FString("Again")));
    const auto& Entries = FMessageLog::GetEntries(Log);
    // The first pair writes two entries, information before warning. The second call has an empty
    // information text and writes only its warning: 3 in all.
    ASSERT_EQ(Entries.size(), 3u);
    EXPECT_EQ(Entries[0].Severity, EMessageSeverity::Info);
    EXPECT_EQ(Entries[0].Text.ToString(), FString("Saved"));
    EXPECT_EQ(Entries[1].Severity, EMessageSeverity::Warning);
    EXPECT_EQ(Entries[1].Text.ToString(), FString("Slot is full"));
    EXPECT_EQ(Entries[2].Text.ToString(), FString("Again"));
}

TEST_F(FrameworkFunctionLibraryTest, AComponentTurnsItsYawToThePlayersViewPoint)
{
    USceneComponent* Sign = World->SpawnActor<ATestScene>(MakeSceneClass("Sign"))->GetRootComponent();
    Sign->SetWorldLocation(FVector(100.f, 0.f, 0.f));
    Sign->SetWorldRotation(FRotator(10.f, 0.f, 5.f));
    // From (100, 0) to (100, 200) the direction is straight along Y, a yaw of 90. The height of 50
    // would change the pitch if it were used; only the yaw is to turn.
    Player->SetActorLocation(FVector(100.f, 200.f, 50.f));
    UQuelvanFrameworkFunctionLibrary::SetComponentRotationToPlayer(Player, Sign, FRotator::ZeroRotator);
    FRotator Facing = Sign->GetComponentRotation();
    // Pitch and roll stay as they were set, 10 and 5.
    EXPECT_NEAR(Facing.Pitch, 10.f, 1e-3f);
    EXPECT_NEAR(Facing.Yaw, 90.f, 1e-3f);
    EXPECT_NEAR(Facing.Roll, 5.f, 1e-3f);
    // The offset is added to all three angles: pitch 10 + 5 = 15, yaw 90 - 30 = 60, roll 5 + 1 =
    // 6. The yaw is worked out anew from the view point, while pitch and roll build on the
    // component's present rotation, so repeated calls with an offset add up there.
    UQuelvanFrameworkFunctionLibrary::SetComponentRotationToPlayer(Player, Sign, FRotator(5.f, -30.f, 1.f));
    Facing = Sign->GetComponentRotation();
    EXPECT_NEAR(Facing.Pitch, 15.f, 1e-3f);
    EXPECT_NEAR(Facing.Yaw, 60.f, 1e-3f);
    EXPECT_NEAR(Facing.Roll, 6.f, 1e-3f);
    // A missing player or component must be let pass; there is nothing to compare, the calls only
    // have to return.
    UQuelvanFrameworkFunctionLibrary::SetComponentRotationToPlayer(nullptr, Sign, FRotator::ZeroRotator);
    UQuelvanFrameworkFunctionLibrary::SetComponentRotationToPlayer(Player, nullptr, FRotator::ZeroRotator);
}

TEST_F(FrameworkFunctionLibraryTest, TheTouchInterfaceAndTheLoadingScreen)
{
    EXPECT_FALSE(UQuelvanFrameworkFunctionLibrary::ShouldDisplayTouchInterface());
    // Written as false on purpose, so that the true below can come only from the faked touch
    // events.
    GConfig->SetBool(FString("/Script/Engine.InputSettings"), FString("bAlwaysShowTouchInterface"), false,
                     GInputIni);
    FSlateApplication::Get().SetFakingTouchEvents(true);
    EXPECT_TRUE(UQuelvanFrameworkFunctionLibrary::ShouldDisplayTouchInterface());
    // Faking goes off again before the setting goes on, so each of the two is shown to be enough
    // by itself.
    FSlateApplication::Get().SetFakingTouchEvents(false);
    GConfig->SetBool(FString("/Script/Engine.InputSettings"), FString("bAlwaysShowTouchInterface"), true,
                     GInputIni);
    EXPECT_TRUE(UQuelvanFrameworkFunctionLibrary::ShouldDisplayTouchInterface());

    EXPECT_TRUE(UQuelvanFrameworkFunctionLibrary::IsLoadingScreenFinished());
    // The library reports the movie player's state at the time of the call; TearDown sets it back
    // to finished.
    GetMoviePlayer()->SetLoadingFinished(false);
    EXPECT_FALSE(UQuelvanFrameworkFunctionLibrary::IsLoadingScreenFinished());
}
