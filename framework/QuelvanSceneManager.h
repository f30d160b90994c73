#pragma once

#include "QuelvanSceneBase.h"
#include "QuelvanSceneEvent.h"
#include "world/Info.h"

#include <utility>
#include <vector>

// The owner of a stack of scenes and of a first-in, first-out queue of scene events. Every change of the
// stack is a queued event; each tick drives only the head of the queue, one step, so transitions never
// overlap. Classes whose defaults ask for caching keep one instance here.
//
// Per tick: an empty queue switches the tick off; an unfinished head takes one step; a finished head
// leaves the queue (the next event gets its first step on the next tick). The tick runs also while the
// game is paused and is switched on by every request.
class AQuelvanSceneManager : public AInfo
{
    DECLARE_UCLASS(AQuelvanSceneManager, AInfo, "/Script/QuelvanFramework")

public:
    DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnQuelvanTopSceneChanged, AQuelvanSceneBase*, InPrevScene,
                                                 AQuelvanSceneBase*, InCurrentScene);
    DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnQuelvanAddScene, AQuelvanSceneBase*, InScene);

    AQuelvanSceneManager();
    ~AQuelvanSceneManager() override;

    // Pushed at BeginPlay (not on a dedicated server unless bPushEntrySceneForDedicatedServer).
    TSubclassOf<AQuelvanSceneBase> EntrySceneClass;
    bool bPushEntrySceneForDedicatedServer = false;

    // Whenever the top of the stack may have changed; each reflected delegate is followed by its twin.
    FOnQuelvanTopSceneChanged OnTopSceneChanged;
    FOnQuelvanTopSceneChanged OnTopSceneChangedNative;
    // When a push or change request is accepted.
    FOnQuelvanAddScene OnAddScene;
    FOnQuelvanAddScene OnAddSceneNative;

    // The queue (index 0 is the head), the stack (index 0 the bottom, the last the top) and the cached
    // scenes (one per class, in caching order). Read them in place; change them only through the
    // operations below.
    std::vector<TObjectPtr<UQuelvanSceneEvent>> SceneEventList;
    std::vector<TObjectPtr<AQuelvanSceneBase>> SceneStack;
    std::vector<std::pair<UClass*, TObjectPtr<AQuelvanSceneBase>>> SceneCachedMap;

    // OnExit on every stacked scene from the bottom (except one whose exit transition is ending right
    // now: its own OnExit follows), the stack emptied, then OnTopSceneChanged (old top, none).
    virtual void ClearSceneStack();
    virtual void SetVisibilityForAllWidget(ESlateVisibility InVisiblity);
    // Queues the exit of a stacked scene, or of the incoming scene of a queued event; null otherwise.
    virtual UQuelvanSceneEvent* RemoveScene(AQuelvanSceneBase* InScene);
    virtual UQuelvanSceneEvent* RemoveSceneByWidget(UUserWidget* InWidget);
    // The top pops (PopSceneFromStack); a scene below it just leaves the stack, with no calls or broadcasts.
    virtual void OnRemoveScene(AQuelvanSceneBase* InScene);
    // The first stacked scene (from the bottom) whose widget it is, else the first queued event's
    // incoming, then outgoing, scene with it; null for a null widget.
    virtual AQuelvanSceneBase* GetSceneByWidget(UUserWidget* InWidget) const;
    // Finds or spawns the scene and enters it at once, with no transition and without stacking it.
    virtual AQuelvanSceneBase* CreateScene(TSubclassOf<AQuelvanSceneBase> InSceneClass, int32 InControllerID);
    virtual bool IsEmpty() const;
    virtual bool HasScene() const;
    virtual bool IsSceneEventRunning() const;
    // Destroys every cached scene (after its DestroyWidget); the stack is not touched.
    virtual void ClearCache();

    // The requests; each returns the queued event, or null when refused (a class that is no scene class,
    // a failed spawn, a running scene).
    UQuelvanSceneEvent* ChangeSceneByClass(TSubclassOf<AQuelvanSceneBase> SceneClass, bool bClearSceneStack,
                                           bool bGreyOutWhenSceneTransition, int32 InControllerID);
    UQuelvanSceneEvent* PushSceneByClass(TSubclassOf<AQuelvanSceneBase> SceneClass,
                                         bool bGreyOutWhenSceneTransition, int32 InControllerID);
    // Null when a scene of exactly that class is stacked or is the incoming scene of a queued event.
    UQuelvanSceneEvent* PushSceneByClass_SingleInstance(TSubclassOf<AQuelvanSceneBase> SceneClass,
                                                        bool bGreyOutWhenSceneTransition,
                                                        int32 InControllerID);
    // Always accepted; the scene that leaves is the top when its exit starts.
    UQuelvanSceneEvent* PopScene();
    int32 GetNumSceneEvent() const { return int32(SceneEventList.size()); }
    std::vector<TObjectPtr<UQuelvanSceneEvent>> GetSceneEventList() const { return SceneEventList; }
    std::vector<TObjectPtr<AQuelvanSceneBase>> GetSceneStack() const { return SceneStack; }
    AQuelvanSceneBase* GetTopScene() const;

    // The top is disabled and told OnTopToBack, leaves the stack, and a new top is enabled and told
    // OnBackToTop; then, always, OnTopSceneChanged (old top or none, the top as it is then, or none).
    void PopSceneFromStack();

    void BeginPlay() override;
    // Empties the queue (its events let go of their scenes) and clears the stack; the cache stays.
    void EndPlay(const EEndPlayReason::Type EndPlayReason) override;
    void Tick(float DeltaSeconds) override;

private:
    template <typename TEvent>
    TEvent* AcceptRequest(TSubclassOf<AQuelvanSceneBase> SceneClass, bool bGreyOutWhenSceneTransition,
                          int32 InControllerID);
    // The cached scene of the class (a dead one is dropped), else a new one; null when the spawn fails.
    AQuelvanSceneBase* FindOrSpawnScene(UClass* SceneClass);
    void QueueEvent(UQuelvanSceneEvent* Event);
};
