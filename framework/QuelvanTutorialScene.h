#pragma once

#include "QuelvanScene.h"

class AQuelvanTutorialSystem;

// One page of a tutorial. Its script calls FinishTutorialTask when the page's task is done; the tutorial
// system that showed it then pops it and, once it has exited, shows the next page.
class AQuelvanTutorialScene : public AQuelvanScene
{
    DECLARE_UCLASS(AQuelvanTutorialScene, AQuelvanScene, "/Script/QuelvanFramework")

public:
    ~AQuelvanTutorialScene() override;

    // Broadcast by FinishTutorialTask, and at the end of OnExit; each is followed by its native twin.
    FOnQuelvanSceneEvent OnTutorialTaskFinishedDelegate;
    FOnQuelvanSceneEvent OnExitTutorialSceneDelegate;
    FOnQuelvanSceneEvent OnTutorialTaskFinishedNative;
    FOnQuelvanSceneEvent OnExitTutorialSceneNative;

    // Marks the task finished (for good: a cached page stays finished) and broadcasts it.
    virtual void FinishTutorialTask();
    // The system that showed the page (weakly held: the system's manager holds the page).
    virtual void SetTutorialSystem(AQuelvanTutorialSystem* InTutorialSystem);

    bool IsTutorialTaskFinished() const { return bTutorialTaskFinished; }
    AQuelvanTutorialSystem* GetTutorialSystem() const;

    // The scene's own exit steps, then OnExitTutorialSceneDelegate and its twin.
    void OnExit() override;

protected:
    TWeakObjectPtr<AQuelvanTutorialSystem> TutorialSystem;

private:
    bool bTutorialTaskFinished = false;
};
