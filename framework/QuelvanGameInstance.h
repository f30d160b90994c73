#pragma once

#include "QuelvanSaveGame.h"
#include "object/ScriptEvent.h"
#include "object/SoftObjectPath.h"
#include "ui/MoviePlayer.h"
#include "ui/UserWidget.h"
#include "world/GameInstance.h"

#include <vector>

// The suite's game instance. It sets up the movie player's loading screen (a user widget and movies)
// for every map load but the default map's, raising OnBeginLoadingScreen before a load and
// OnEndLoadingScreen after it; it owns the save game, loaded or made on demand and written on request,
// on Shutdown and when the application is about to terminate (both with bAutoSave); and it turns the
// head-mounted display off for "FGoogleVRHMD".
//
// Every notification it listens to is bound to this object, so none reaches it once it is gone, and
// BeginDestroy takes them all off. The application notification that drives the automatic save is
// FCoreDelegates::ApplicationWillTerminateDelegate, bound by OnStart and unbound by BeginDestroy.
//
// A slot that exists but does not load is never overwritten by GetSaveGame: a warning goes to the
// "QuelvanFramework" message log and a new save game is used in memory; the file stays as it is until
// the game saves. A failed save is reported there too.
class UQuelvanGameInstance : public UGameInstance
{
    DECLARE_UCLASS(UQuelvanGameInstance, UGameInstance, "/Script/QuelvanFramework")

public:
    UQuelvanGameInstance();
    ~UQuelvanGameInstance() override;

    TSubclassOf<UQuelvanSaveGame> SaveGameClass;
    // The user widget class shown as the loading screen, loaded on the first map load that needs it.
    FSoftClassPath LoadingScreenWidgetClass;
    // Movies for the loading screen, by the names the movie player knows them by.
    std::vector<FString> MoviePaths;
    bool bAutoCompleteWhenLoadingCompletes = true;
    bool bMoviesAreSkippable = true;
    bool bWaitForManualStop = false;
    bool bAutoSave = true;

    // The loaded or created save game, and the loading-screen widget (made once, owned by this object).
    TObjectPtr<UQuelvanSaveGame> MySaveGame;
    TObjectPtr<UUserWidget> LoadingScreenWidget;
    // Handed to the movie player before each map load that shows a loading screen.
    FLoadingScreenAttributes LoadingScreenAttributes;

    // The loading-screen events, raised by name (RaiseScriptEvent): a script function of the event's name
    // or a subclass's _Implementation replaces the default.
    void OnPrepareLoadingScreen()
    {
        RaiseScriptEvent<"OnPrepareLoadingScreen">(
            this, &UQuelvanGameInstance::OnPrepareLoadingScreen_Implementation);
    }
    void OnBeginLoadingScreen(const FString& InMapName)
    {
        RaiseScriptEvent<"OnBeginLoadingScreen">(
            this, &UQuelvanGameInstance::OnBeginLoadingScreen_Implementation, InMapName);
    }
    void OnEndLoadingScreen(UWorld* InLoadedWorld)
    {
        RaiseScriptEvent<"OnEndLoadingScreen">(this, &UQuelvanGameInstance::OnEndLoadingScreen_Implementation,
                                               InLoadedWorld);
    }

    virtual void OnPrepareLoadingScreen_Implementation() {}
    // Nothing without a world, in a play-in-editor world, or for the game's default map (compared
    // without regard to case). Otherwise the widget is made when needed and the attributes, with it,
    // go to the movie player.
    virtual void OnBeginLoadingScreen_Implementation(const FString& InMapName);
    virtual void OnEndLoadingScreen_Implementation(UWorld* /*InLoadedWorld*/) {}

    // Clears bFirstAppRun (kept true in memory during the run that created the slot) and writes the save
    // game to its slot, getting it first when there is none; nothing without one.
    virtual void SaveGame();
    // The save game, loaded from the slot named in SaveGameClass's defaults, or made new when the slot is
    // missing (and then written at once) or unreadable (and then not written); kept in the root set.
    // Null when SaveGameClass makes no object.
    virtual UQuelvanSaveGame* GetSaveGame();
    // Saves when bAutoSave.
    virtual void ApplicationWillEnterBackground();

    // The engine's, the HMD check, the loading-screen bindings and the attributes from the properties.
    void Init() override;
    // The engine's, then the automatic save is bound to the application's termination.
    void OnStart() override;
    // Saves when bAutoSave, then the engine's.
    void Shutdown() override;
    // Unbinds everything this object bound, takes the save game out of the root set, then the engine's.
    void BeginDestroy() override;

    // Whether this run made the save game because its slot was missing.
    bool IsSaveGameCreatedThisRun() const { return bSaveGameCreatedThisRun; }

private:
    bool bSaveGameCreatedThisRun = false;
};
