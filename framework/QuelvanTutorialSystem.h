#pragma once

#include "QuelvanSceneManager.h"
#include "QuelvanTutorialScene.h"
#include "world/ChildActorComponent.h"
#include "world/Info.h"

#include <vector>

// When a tutorial starts by itself, at the system's BeginPlay.
enum class EQuelvanTutorialExecMode : uint8
{
    // Only on the first run of the application (the save game's bFirstAppRun); needs a
    // UQuelvanGameInstance.
    FirstAppRun = 0,
    EveryAppRun = 1,
    // Only when a script starts it.
    Manual = 2,
};

// A tutorial: an ordered list of tutorial scene classes shown one after the other on a scene manager of
// the system's own (its child actor). A page is shown by a change that clears the manager's stack; when
// its task is finished the system pops it and moves to the next index; when the popped page has exited,
// the page at that index is shown, until the list is done. The progress is CurrentTutorialSceneClassIndex
// alone. The system never ticks.
class AQuelvanTutorialSystem : public AInfo
{
    DECLARE_UCLASS(AQuelvanTutorialSystem, AInfo, "/Script/QuelvanFramework")

public:
    AQuelvanTutorialSystem();
    ~AQuelvanTutorialSystem() override;

    // The class of the child actor that serves as the tutorial's scene manager.
    TSubclassOf<AQuelvanSceneManager> SceneManagerClass;
    EQuelvanTutorialExecMode TutorialExecMode = EQuelvanTutorialExecMode::FirstAppRun;
    // The pages in order.
    std::vector<TSubclassOf<AQuelvanTutorialScene>> TutorialSceneClassList;
    // Hosts the manager actor ("SceneManager").
    TObjectPtr<UChildActorComponent> SceneManagerChildActor;
    int32 CurrentTutorialSceneClassIndex = 0;

    virtual int32 GetCurrentTutorialIndex() const { return CurrentTutorialSceneClassIndex; }
    virtual void SetCurrentTutorialIndex(int32 Index) { CurrentTutorialSceneClassIndex = Index; }
    // The child actor when it is a scene manager, else null.
    virtual AQuelvanSceneManager* GetSceneManager() const;
    // Sets the index, stops the running tutorial and starts the page at the index.
    virtual void RestartTutorial(int32 InCurrentTutorialSceneClassIndex);
    // StartTutorialByIndex(CurrentTutorialSceneClassIndex).
    virtual bool StartTutorial();
    // Stores the index, then shows that page when the index is valid, there is a manager and no tutorial
    // is running. Answers whether a tutorial was running on entry: true means nothing was started.
    virtual bool StartTutorialByIndex(int32 Index);
    // Clears the manager's stack when a tutorial is running; answers whether one was.
    virtual bool StopTutorial();
    // Whether a tutorial scene is on the manager's stack; false without a manager.
    virtual bool IsTutorialRunning() const;
    // A page's task is finished: the manager pops it (when there is a manager) and the index moves on.
    virtual void HandleTutorialTaskFinished();
    // A page has exited: the page at the index is shown while the index is inside the list.
    virtual void HandleTutorialSceneExit();

    // The actor's, then the child actor class becomes SceneManagerClass, which spawns the manager.
    void PostInitializeComponents() override;
    // The actor's (the manager begins play there), then the start the exec mode asks for.
    void BeginPlay() override;
    void Tick(float DeltaSeconds) override;
};
