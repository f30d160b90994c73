/*
 * Offers a scene manager's requests and stack queries as static functions, so a caller needs a
 * manager pointer but no proxy instance. Requests return the queued event, whose work is done on
 * later ticks; the two queries report the stack as it is at the moment of the call.
 */
#pragma once

#include "object/BlueprintAsyncActionBase.h"
#include "object/Class.h"

#include <vector>

// Forward declarations are enough because these types appear only as pointers or template
// arguments; code that uses the returned objects includes their headers itself.
class AQuelvanSceneBase;
class AQuelvanSceneManager;
class UQuelvanSceneEvent;
class UUserWidget;

// The manager's stack requests for scripts, on a manager given as the first argument; each answers null
// (an empty stack) and does nothing when that manager is null.
class UQuelvanSceneManagerProxy : public UBlueprintAsyncActionBase
{
    DECLARE_UCLASS(UQuelvanSceneManagerProxy, UBlueprintAsyncActionBase, "/Script/QuelvanFramework")

public:
    static UQuelvanSceneEvent* PushSceneByClass(AQuelvanSceneManager* SceneManager,
                                                TSubclassOf<AQuelvanSceneBase> SceneClass,
                                                bool bGreyOutWhenSceneTransition, int32 InControllerID);
    // bClearSceneStack is stored on the queued event, so the stack is not cleared during this
    // call.
    static UQuelvanSceneEvent* ChangeSceneByClass(AQuelvanSceneManager* SceneManager,
                                                  TSubclassOf<AQuelvanSceneBase> SceneClass,
                                                  bool bClearSceneStack, bool bGreyOutWhenSceneTransition,
                                                  int32 InControllerID);
    static UQuelvanSceneEvent* PopScene(AQuelvanSceneManager* SceneManager);
    static UQuelvanSceneEvent* RemoveScene(AQuelvanSceneManager* InSceneManager, AQuelvanSceneBase* InScene);
    static UQuelvanSceneEvent* RemoveSceneByWidget(AQuelvanSceneManager* InSceneManager,
                                                   UUserWidget* InWidget);
    static std::vector<TObjectPtr<AQuelvanSceneBase>> GetSceneStack(AQuelvanSceneManager* SceneManager);
    static AQuelvanSceneBase* GetTopScene(AQuelvanSceneManager* SceneManager);
};
