/*
 * Asks the scene manager to change to another dialogue scene and halts the dialogue engine's
 * ticking once the change is accepted. ProcessTick hands the request to ProcessSceneRequestTick as
 * a callback, and Finish adds this kind's own notifications to the base ones.
 */
#include "QuelvanDialogueEventChangeScene.h"

#include "QuelvanDialogueSceneRequests.h"

void UQuelvanDialogueEventChangeScene::ProcessTick(float /*DeltaTime*/)
{
    ProcessSceneRequestTick(*this,
                            [this](AQuelvanSceneManager& Manager, AQuelvanDialogueScene& /*Scene*/)
                            {
                                UQuelvanSceneEvent* Change = Manager.ChangeSceneByClass(
                                    DialogueSceneClassOrNull(EventParamImpl.SceneClass.Get()),
                                    EventParamImpl.bClearSceneStack,
                                    EventParamImpl.bGreyOutWhenSceneTransition, 0);
                                // A refused change leaves the engine running, or the dialogue would stop
                                // for good with nothing to start it again.
                                UQuelvanDialogueEngine* Engine = GetDialogueEngine();
                                if (Change && Engine)
                                {
                                    // Without its tick the engine does not step on to further
                                    // events while the scene is being replaced.
                                    Engine->SetComponentTickEnabled(false);
                                }
                                return Change;
                            });
}

void UQuelvanDialogueEventChangeScene::Finish(bool bCleanup)
{
    UQuelvanDialogueEvent::Finish(bCleanup);
    // Comes after the base finish, so listeners find the event in state 2 and
    // OnAnyDialogueEventFinished has already been broadcast.
    BroadcastFinished(this);
}
