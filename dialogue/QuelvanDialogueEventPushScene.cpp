/*
 * Queues a push on the scene manager and, once it is accepted, freezes the dialogue until the
 * covered scene returns to the top. The tick's callback stops the engine and registers a listener
 * on the dialogue scene; that listener switches the engine back on, and a later tick can then
 * finish the event and drop the listener. The scene's back-to-top delegate is therefore the link
 * between the two halves.
 */
#include "QuelvanDialogueEventPushScene.h"

#include "QuelvanDialogueSceneRequests.h"

void UQuelvanDialogueEventPushScene::ProcessTick(float /*DeltaTime*/)
{
    ProcessSceneRequestTick(*this,
                            [this](AQuelvanSceneManager& Manager, AQuelvanDialogueScene& Scene)
                            {
                                UQuelvanSceneEvent* Push = Manager.PushSceneByClass(
                                    DialogueSceneClassOrNull(EventParamImpl.SceneClass.Get()),
                                    EventParamImpl.bGreyOutWhenSceneTransition, 0);
                                // A refused push covers nothing, so nothing may wait for a return.
                                if (!Push)
                                {
                                    return Push;
                                }
                                if (EventParamImpl.bHideCurrentScene)
                                {
                                    Scene.SetWidgetVisibility(ESlateVisibility::Hidden);
                                }
                                // With its tick off, the engine no longer drives this event
                                // either, so the listener registered below is what gets the
                                // dialogue moving again.
                                if (UQuelvanDialogueEngine* Engine = GetDialogueEngine())
                                {
                                    Engine->SetComponentTickEnabled(false);
                                }
                                // One binding per event, even if this callback runs again.
                                if (!Scene.OnBackToTopNative.IsBoundToObject(this))
                                {
                                    ListenForBackToTop(Scene);
                                }
                                return Push;
                            });
    // Listening past the end would let a later return to the top restart the engine and show the widget.
    if (IsFinished())
    {
        // Only this event's bindings go. After a refused push there is none to remove, and the
        // call changes nothing.
        if (AQuelvanDialogueScene* Scene = GetDialogueScene())
        {
            Scene->OnBackToTopNative.RemoveAll(this);
        }
    }
}

void UQuelvanDialogueEventPushScene::ListenForBackToTop(AQuelvanDialogueScene& Scene)
{
    // Held weakly, as the scene may be gone when the listener runs. The flag is copied so that the
    // listener undoes what this push did, even if the parameters change meanwhile.
    const TWeakObjectPtr<AQuelvanDialogueScene> WeakScene = &Scene;
    const bool bHideCurrentScene = EventParamImpl.bHideCurrentScene;
    Scene.OnBackToTopNative.AddWeakLambda(this,
                                          [this, WeakScene, bHideCurrentScene]
                                          {
                                              if (UQuelvanDialogueEngine* Engine = GetDialogueEngine())
                                              {
                                                  Engine->SetComponentTickEnabled(true);
                                              }
                                              AQuelvanDialogueScene* Remembered = WeakScene.Get();
                                              if (bHideCurrentScene && Remembered)
                                              {
                                                  Remembered->SetWidgetVisibility(ESlateVisibility::Visible);
                                              }
                                          });
}

void UQuelvanDialogueEventPushScene::Finish(bool bCleanup)
{
    UQuelvanDialogueEvent::Finish(bCleanup);
    BroadcastFinished(this);
}
