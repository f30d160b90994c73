/*
 * Asks the scene manager for a pop through the shared request tick, and announces the finish only
 * after the base has finished.
 */
#include "QuelvanDialogueEventPopScene.h"

#include "QuelvanDialogueSceneRequests.h"

void UQuelvanDialogueEventPopScene::ProcessTick(float /*DeltaTime*/)
{
    ProcessSceneRequestTick(*this, [](AQuelvanSceneManager& Manager, AQuelvanDialogueScene& /*Scene*/)
                            { return Manager.PopScene(); });
}

void UQuelvanDialogueEventPopScene::Finish(bool bCleanup)
{
    UQuelvanDialogueEvent::Finish(bCleanup);
    BroadcastFinished(this);
}
