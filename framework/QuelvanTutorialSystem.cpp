/*
 * Walks through a list of scene classes, with the stored index as the only record of progress. A
 * show goes through StartTutorialByIndex, which binds the page's two delegates back to this actor.
 * The task-finished handler pops the page and advances the index, and the exit handler then starts
 * whatever the index points at. PostInitializeComponents must have set the child actor class
 * before BeginPlay needs the manager.
 */
#include "QuelvanTutorialSystem.h"

#include "QuelvanGameInstance.h"
#include "world/World.h"

#include <algorithm>
#include <limits>

AQuelvanTutorialSystem::AQuelvanTutorialSystem() : SceneManagerClass(AQuelvanSceneManager::StaticClass())
{
    PrimaryActorTick.bCanEverTick = false;
    SceneManagerChildActor = CreateDefaultSubobject<UChildActorComponent>(FName("SceneManager"));
    // An info actor has no root of its own: the manager's host is the root.
    if (USceneComponent* Root = GetRootComponent())
    {
        SceneManagerChildActor->SetupAttachment(Root);
    }
    else
    {
        SetRootComponent(SceneManagerChildActor);
    }
}

AQuelvanTutorialSystem::~AQuelvanTutorialSystem() = default;

void AQuelvanTutorialSystem::PostInitializeComponents()
{
    AInfo::PostInitializeComponents();
    if (SceneManagerChildActor)
    {
        // Read here rather than in the constructor, so a SceneManagerClass assigned after
        // construction is the one that counts.
        SceneManagerChildActor->SetChildActorClass(SceneManagerClass);
    }
}

void AQuelvanTutorialSystem::BeginPlay()
{
    AInfo::BeginPlay();
    switch (TutorialExecMode)
    {
    case EQuelvanTutorialExecMode::FirstAppRun:
    {
        UWorld* World = GetWorld();
        UQuelvanGameInstance* GameInstance =
            World ? Cast<UQuelvanGameInstance>(World->GetGameInstance()) : nullptr;
        if (!GameInstance)
        {
            FMessageLog Log(FName("QuelvanFramework"));
            Log.Warning(FText::FromString(FString(
                "EQuelvanTutorialExecMode::FirstAppRun need your GameInstance to be inherited from "
                "UQuelvanGameInstance, please set GameInstanceClass in Project Settings -> Maps & Modes")));
            Log.Notify(FText::FromString(FString("Can't use EQuelvanTutorialExecMode::FirstAppRun")),
                       EMessageSeverity::Info, false);
            break;
        }
        const UQuelvanSaveGame* Save = GameInstance->GetSaveGame();
        // Without a save game nothing starts: it is not taken for a first run. The flag is only
        // read here, not cleared.
        if (Save && Save->bFirstAppRun)
        {
            StartTutorial();
        }
        break;
    }
    case EQuelvanTutorialExecMode::EveryAppRun:
        StartTutorial();
        break;
    case EQuelvanTutorialExecMode::Manual:
        break;
    }
}

void AQuelvanTutorialSystem::Tick(float DeltaSeconds)
{
    AInfo::Tick(DeltaSeconds);
}

AQuelvanSceneManager* AQuelvanTutorialSystem::GetSceneManager() const
{
    return SceneManagerChildActor ? Cast<AQuelvanSceneManager>(SceneManagerChildActor->GetChildActor())
                                  : nullptr;
}

bool AQuelvanTutorialSystem::IsTutorialRunning() const
{
    const AQuelvanSceneManager* Manager = GetSceneManager();
    // A page that is exiting, destroyed or not, is still stacked while its exit runs: the tutorial is
    // still running then, so its exit handler starts nothing.
    return Manager && std::any_of(Manager->SceneStack.begin(), Manager->SceneStack.end(),
                                  [](const TObjectPtr<AQuelvanSceneBase>& Scene)
                                  { return Scene && Scene->IsA<AQuelvanTutorialScene>(); });
}

bool AQuelvanTutorialSystem::StartTutorial()
{
    return StartTutorialByIndex(CurrentTutorialSceneClassIndex);
}

bool AQuelvanTutorialSystem::StartTutorialByIndex(int32 Index)
{
    // Stored before the checks, so a refused call still moves the progress: with three pages,
    // index 5 starts nothing but stays stored, and a later StartTutorial is refused too.
    CurrentTutorialSceneClassIndex = Index;
    const bool bWasRunning = IsTutorialRunning();
    AQuelvanSceneManager* Manager = GetSceneManager();
    // An index out of range or a missing manager also answers false, so false alone does not prove
    // that a page was started.
    if (Index < 0 || size_t(Index) >= TutorialSceneClassList.size() || !Manager || bWasRunning)
    {
        return bWasRunning;
    }
    const TSubclassOf<AQuelvanSceneBase> SceneClass = TutorialSceneClassList[size_t(Index)];
    UQuelvanSceneEvent* Event = Manager->ChangeSceneByClass(SceneClass, true, false, 0);
    if (!Event)
    {
        return bWasRunning;
    }
    if (auto* Page = Cast<AQuelvanTutorialScene>(Event->GetTransInScene()))
    {
        Page->SetTutorialSystem(this);
        // A cached page comes back for every show; it must still call this system once per event.
        Page->OnTutorialTaskFinishedNative.AddUniqueDynamic(this, &ThisClass::HandleTutorialTaskFinished);
        Page->OnExitTutorialSceneNative.AddUniqueDynamic(this, &ThisClass::HandleTutorialSceneExit);
    }
    return bWasRunning;
}

bool AQuelvanTutorialSystem::StopTutorial()
{
    const bool bWasRunning = IsTutorialRunning();
    if (bWasRunning)
    {
        // The manager needs no null check here, since IsTutorialRunning answers true only when
        // there is one.
        GetSceneManager()->ClearSceneStack();
    }
    return bWasRunning;
}

void AQuelvanTutorialSystem::RestartTutorial(int32 InCurrentTutorialSceneClassIndex)
{
    // Set before the stop because the exit handler reads it too: whether that handler or the
    // StartTutorial below gets to show a page, it is the page at the new index.
    CurrentTutorialSceneClassIndex = InCurrentTutorialSceneClassIndex;
    StopTutorial();
    StartTutorial();
}

void AQuelvanTutorialSystem::HandleTutorialTaskFinished()
{
    if (AQuelvanSceneManager* Manager = GetSceneManager())
    {
        Manager->PopScene();
    }
    // A script may have stored any index; the last one stays put rather than overflow.
    if (CurrentTutorialSceneClassIndex < std::numeric_limits<int32>::max())
    {
        ++CurrentTutorialSceneClassIndex;
    }
}

void AQuelvanTutorialSystem::HandleTutorialSceneExit()
{
    // This range check ends the chain. With three pages, the last finished task moves the index
    // from 2 to 3, which is outside the list.
    if (CurrentTutorialSceneClassIndex >= 0 &&
        size_t(CurrentTutorialSceneClassIndex) < TutorialSceneClassList.size())
    {
        StartTutorialByIndex(CurrentTutorialSceneClassIndex);
    }
}
