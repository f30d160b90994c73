/*
 * Forwards static calls to the scene manager passed as the first argument and hands back its
 * answer. No state is kept between calls, so queueing, refusals and ordering are decided by the
 * manager alone. A null result can therefore mean either a missing manager or a request that the
 * manager refused.
 */
#include "QuelvanSceneManagerProxy.h"

#include "QuelvanSceneManager.h"

// A returned event means the push was queued, not that the scene is already on the stack.
UQuelvanSceneEvent* UQuelvanSceneManagerProxy::PushSceneByClass(AQuelvanSceneManager* SceneManager,
                                                                TSubclassOf<AQuelvanSceneBase> SceneClass,
                                                                bool bGreyOutWhenSceneTransition,
                                                                int32 InControllerID)
{
    return SceneManager
               ? SceneManager->PushSceneByClass(SceneClass, bGreyOutWhenSceneTransition, InControllerID)
               : nullptr;
}

UQuelvanSceneEvent* UQuelvanSceneManagerProxy::ChangeSceneByClass(AQuelvanSceneManager* SceneManager,
                                                                  TSubclassOf<AQuelvanSceneBase> SceneClass,
                                                                  bool bClearSceneStack,
                                                                  bool bGreyOutWhenSceneTransition,
                                                                  int32 InControllerID)
{
    return SceneManager ? SceneManager->ChangeSceneByClass(SceneClass, bClearSceneStack,
                                                           bGreyOutWhenSceneTransition, InControllerID)
                        : nullptr;
}

// With a valid manager this yields an event even when the stack is empty.
UQuelvanSceneEvent* UQuelvanSceneManagerProxy::PopScene(AQuelvanSceneManager* SceneManager)
{
    return SceneManager ? SceneManager->PopScene() : nullptr;
}

// The manager's method is virtual, so a derived manager's own removal rules apply here too. A null
// scene is refused there.
UQuelvanSceneEvent* UQuelvanSceneManagerProxy::RemoveScene(AQuelvanSceneManager* InSceneManager,
                                                           AQuelvanSceneBase* InScene)
{
    return InSceneManager ? InSceneManager->RemoveScene(InScene) : nullptr;
}

UQuelvanSceneEvent* UQuelvanSceneManagerProxy::RemoveSceneByWidget(AQuelvanSceneManager* InSceneManager,
                                                                   UUserWidget* InWidget)
{
    return InSceneManager ? InSceneManager->RemoveSceneByWidget(InWidget) : nullptr;
}

// The caller receives a copy: changing it leaves the manager's stack alone, and later pushes do
// not show up in it. Index 0 is the bottom.
std::vector<TObjectPtr<AQuelvanSceneBase>>
UQuelvanSceneManagerProxy::GetSceneStack(AQuelvanSceneManager* SceneManager)
{
    return SceneManager ? SceneManager->GetSceneStack() : std::vector<TObjectPtr<AQuelvanSceneBase>>();
}

// Null also when the manager's stack is empty.
AQuelvanSceneBase* UQuelvanSceneManagerProxy::GetTopScene(AQuelvanSceneManager* SceneManager)
{
    return SceneManager ? SceneManager->GetTopScene() : nullptr;
}
