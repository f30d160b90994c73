#pragma once

#include "core/Queue.h"
#include "object/Delegate.h"
#include "object/SoftObjectPath.h"
#include "world/ActorComponent.h"

#include <vector>

class AQuelvanDialogueScene;
class AQuelvanSceneManager;

// One queued dialogue: the context handed to its scene and the dialogue-scene classes it may play.
struct FQuelvanDialogueQueueInfo
{
    // Held while the entry waits, so that a context nothing else holds reaches its scene.
    TObjectPtr<UObject> DialogueContext;
    // One of them is chosen at random when the entry's turn comes.
    std::vector<FSoftClassPath> DialogueSceneClassPathList;
    // Carried with the entry; the queue does not read it.
    int32 zOrder = -1;
};

// Plays dialogue scenes one after another through the world's default scene manager: the head entry's
// scene is pushed once the scene pushed for the entry before it no longer exists (removed and destroyed
// at the end of its dialogue), with one of the entry's classes picked at random and the entry's context.
// The scene's transition notifications are told again under the queue's own names, so the game can
// follow every queued dialogue from one place.
//
// - The component ticks only while entries wait; a tick that finds the queue empty switches it off.
// - An entry leaves the queue when its turn comes, whatever becomes of it: a class path that does not
//   load, or a push the manager refuses, loses the entry. Without a scene manager the entry waits.
// - A cached dialogue scene is never destroyed, so the entries behind it wait for as long as it lives.
// - A scene's transition out switches the automatic and skip modes off.
class UQuelvanDialogueQueueComponent : public UActorComponent
{
    DECLARE_UCLASS(UQuelvanDialogueQueueComponent, UActorComponent, "/Script/QuelvanDialogue")

public:
    DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnDialogueSceneEvent, AQuelvanDialogueScene*, InScene);

    UQuelvanDialogueQueueComponent();
    ~UQuelvanDialogueQueueComponent() override;

    // The current queued scene starts its transition in, has finished it, starts its transition out;
    // each twin right after.
    FOnDialogueSceneEvent OnStartTransInDialogueSceneEvent;
    FOnDialogueSceneEvent OnStartTransInDialogueSceneEventNative;
    FOnDialogueSceneEvent OnTransInDialogueSceneFinishedEvent;
    FOnDialogueSceneEvent OnTransInDialogueSceneFinishedEventNative;
    FOnDialogueSceneEvent OnStartTransOutDialogueSceneEvent;
    FOnDialogueSceneEvent OnStartTransOutDialogueSceneEventNative;

    // False for a class that is null or no dialogue-scene class; else an entry of the context and that
    // class, as EnqueueDialogue queues it. bShouldDestroyContextAfterTransOut has no effect.
    virtual bool EnqueueDialogueBySceneClass(UObject* InDialogueContext, UClass* InDialogueSceneClass,
                                             bool bShouldDestroyContextAfterTransOut);
    // False for an entry without class paths (nothing is queued); else a copy goes to the tail and the
    // component ticks.
    virtual bool EnqueueDialogue(const FQuelvanDialogueQueueInfo& InDialogueInfo);
    // The tick's step: ticking off when the queue is empty; nothing while the current scene exists; else
    // the head's turn.
    virtual void UpdateDialogueQueue();
    // The head's turn: nothing without a scene manager; else the head leaves the queue, one of its classes
    // is picked (rand() masked to 15 bits, scaled to the number of classes) and pushed, and a pushed
    // dialogue scene becomes the current one, with the entry's context and the queue listening to it.
    virtual void DequeueDialogue();

    bool IsQueueEmpty() const { return DialogueQueue.IsEmpty(); }
    // The scene pushed for the last entry, while it exists.
    AQuelvanDialogueScene* GetCurrentDialogueScene() const;
    // The index a rand() value picks among Num candidates.
    static int32 PickIndex(int32 RandValue, int32 Num);

    // The world's default scene manager (spawned on first use).
    void BeginPlay() override;
    void TickComponent(float DeltaTime, ELevelTick TickType,
                       FActorComponentTickFunction* ThisTickFunction) override;

private:
    void ListenToScene(AQuelvanDialogueScene& Scene);

    TQueue<FQuelvanDialogueQueueInfo, EQueueMode::Spsc> DialogueQueue;
    TWeakObjectPtr<AQuelvanSceneManager> SceneManager;
    TWeakObjectPtr<AQuelvanDialogueScene> CurrentDialogueScene;
};
