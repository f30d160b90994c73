#include "QuelvanGameInstance.h"

#include "object/CoreDelegates.h"
#include "world/GameMapsSettings.h"
#include "world/GameplayStatics.h"
#include "world/HeadMountedDisplay.h"
#include "world/World.h"

namespace
{
FMessageLog FrameworkLog()
{
    return FMessageLog(FName("QuelvanFramework"));
}
} // namespace

UQuelvanGameInstance::UQuelvanGameInstance() : SaveGameClass(UQuelvanSaveGame::StaticClass()) {}

UQuelvanGameInstance::~UQuelvanGameInstance() = default;

void UQuelvanGameInstance::Init()
{
    UGameInstance::Init();
    if (UHeadMountedDisplayFunctionLibrary::GetHMDDeviceName() == FName("FGoogleVRHMD"))
    {
        UHeadMountedDisplayFunctionLibrary::EnableHMD(false);
    }
    // Bound to this object and through the event wrappers, so a subclass's events run and nothing runs
    // once this object is gone. Unique, so a second Init binds nothing twice.
    FCoreUObjectDelegates::PreLoadMap.AddUniqueDynamic(this, &ThisClass::OnBeginLoadingScreen);
    FCoreUObjectDelegates::PostLoadMapWithWorld.AddUniqueDynamic(this, &ThisClass::OnEndLoadingScreen);
    GetMoviePlayer()->OnPrepareLoadingScreen().AddUniqueDynamic(this, &ThisClass::OnPrepareLoadingScreen);

    LoadingScreenAttributes.MoviePaths = MoviePaths;
    LoadingScreenAttributes.bAutoCompleteWhenLoadingCompletes = bAutoCompleteWhenLoadingCompletes;
    LoadingScreenAttributes.bMoviesAreSkippable = bMoviesAreSkippable;
    LoadingScreenAttributes.bWaitForManualStop = bWaitForManualStop;
}

void UQuelvanGameInstance::OnStart()
{
    UGameInstance::OnStart();
    FCoreDelegates::ApplicationWillTerminateDelegate.AddUniqueDynamic(
        this, &ThisClass::ApplicationWillEnterBackground);
}

void UQuelvanGameInstance::Shutdown()
{
    if (bAutoSave)
    {
        SaveGame();
    }
    UGameInstance::Shutdown();
}

void UQuelvanGameInstance::BeginDestroy()
{
    FCoreDelegates::ApplicationWillTerminateDelegate.RemoveAll(this);
    FCoreUObjectDelegates::PreLoadMap.RemoveAll(this);
    FCoreUObjectDelegates::PostLoadMapWithWorld.RemoveAll(this);
    GetMoviePlayer()->OnPrepareLoadingScreen().RemoveAll(this);
    if (MySaveGame)
    {
        // The root set entry was this object's; the save game now lives only as long as others hold it.
        MySaveGame->RemoveFromRoot();
    }
    UGameInstance::BeginDestroy();
}

void UQuelvanGameInstance::ApplicationWillEnterBackground()
{
    if (bAutoSave)
    {
        SaveGame();
    }
}

void UQuelvanGameInstance::OnBeginLoadingScreen_Implementation(const FString& InMapName)
{
    const UWorld* World = GetWorld();
    if (!World || World->IsPlayInEditor())
    {
        return;
    }
    if (InMapName.Equals(UGameMapsSettings::GetGameDefaultMap(), ESearchCase::IgnoreCase))
    {
        return;
    }
    if (!IsValid(LoadingScreenWidget.Get()) && LoadingScreenWidgetClass.IsValid())
    {
        if (UClass* WidgetClass = LoadingScreenWidgetClass.TryLoadClass<UUserWidget>())
        {
            LoadingScreenWidget = CreateWidget<UUserWidget>(this, WidgetClass);
        }
    }
    // A widget that is gone leaves no stale native widget behind in the attributes.
    LoadingScreenAttributes.WidgetLoadingScreen =
        IsValid(LoadingScreenWidget.Get()) ? LoadingScreenWidget->TakeWidget() : nullptr;
    GetMoviePlayer()->SetupLoadingScreen(LoadingScreenAttributes);
}

UQuelvanSaveGame* UQuelvanGameInstance::GetSaveGame()
{
    if (!MySaveGame)
    {
        // A new object of the class names the slot to read; it is also the save game when none loads.
        UQuelvanSaveGame* Fresh =
            Cast<UQuelvanSaveGame>(UGameplayStatics::CreateSaveGameObject(SaveGameClass.Get()));
        if (!Fresh)
        {
            return nullptr;
        }
        const FString SlotName = Fresh->SaveSlotName;
        const int32 UserIndex = Fresh->UserIndex;
        MySaveGame = Cast<UQuelvanSaveGame>(UGameplayStatics::LoadGameFromSlot(SlotName, UserIndex));
        if (!MySaveGame)
        {
            MySaveGame = Fresh;
            if (UGameplayStatics::DoesSaveGameExist(SlotName, UserIndex))
            {
                // The file may be the player's only copy of their progress (damaged, or from another
                // version): leave it for the player or a later version to recover, until the game saves.
                // The application has run before, so this is no first run.
                MySaveGame->bFirstAppRun = false;
                FrameworkLog().Warning(FText::FromString(FString::Printf(
                    "The save game in slot \"%s\" (user %d) could not be loaded; a new save game is used "
                    "and the slot is left as it is until the game saves",
                    *SlotName, UserIndex)));
            }
            else
            {
                bSaveGameCreatedThisRun = true;
                SaveGame();
            }
        }
    }
    MySaveGame->AddToRoot();
    return MySaveGame.Get();
}

void UQuelvanGameInstance::SaveGame()
{
    if (!MySaveGame)
    {
        const bool bWasCreated = bSaveGameCreatedThisRun;
        if (!GetSaveGame() || bSaveGameCreatedThisRun != bWasCreated)
        {
            // None, or GetSaveGame has just made the slot and written it.
            return;
        }
    }
    UQuelvanSaveGame* Save = MySaveGame.Get();
    Save->bFirstAppRun = false;
    const bool bSaved = UGameplayStatics::SaveGameToSlot(Save, Save->SaveSlotName, Save->UserIndex);
    // The file says the application has run; the run that made the slot is still the first one.
    Save->bFirstAppRun = bSaveGameCreatedThisRun;
    if (!bSaved)
    {
        FrameworkLog().Warning(
            FText::FromString(FString::Printf("The save game could not be written to slot \"%s\" (user %d)",
                                              *Save->SaveSlotName, Save->UserIndex)));
    }
}
