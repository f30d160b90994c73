/*
 * Signals when a tutorial page's task is finished and when the page has exited.
 */
#include "QuelvanTutorialScene.h"

#include "QuelvanTutorialSystem.h"

AQuelvanTutorialScene::~AQuelvanTutorialScene() = default;

void AQuelvanTutorialScene::FinishTutorialTask()
{
    // Set before the broadcasts, so handlers that ask IsTutorialTaskFinished get true.
    bTutorialTaskFinished = true;
    OnTutorialTaskFinishedDelegate.Broadcast();
    OnTutorialTaskFinishedNative.Broadcast();
}

void AQuelvanTutorialScene::SetTutorialSystem(AQuelvanTutorialSystem* InTutorialSystem)
{
    TutorialSystem = InTutorialSystem;
}

AQuelvanTutorialSystem* AQuelvanTutorialScene::GetTutorialSystem() const
{
    return TutorialSystem.Get();
}

void AQuelvanTutorialScene::OnExit()
{
    // The base exit runs first, so handlers see it completed.
    AQuelvanScene::OnExit();
    OnExitTutorialSceneDelegate.Broadcast();
    OnExitTutorialSceneNative.Broadcast();
}
