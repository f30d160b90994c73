/*
 * Plays queued dialogues one at a time, driven by the component's tick. Enqueueing stores an entry
 * and turns the tick on; a tick then either turns itself off on an empty queue or, when no current
 * scene exists, takes the head and pushes its scene. The pushed scene's transitions are passed on
 * through this component's delegates. Entries may be queued before BeginPlay has found the scene
 * manager; they wait until it is there.
 */
#include "QuelvanDialogueQueueComponent.h"

#include "QuelvanDialogueFunctionLibrary.h"
#include "QuelvanDialogueScene.h"
#include "QuelvanSceneManager.h"
#include "QuelvanSceneManagerLibrary.h"
#include "core/RandSource.h"

UQuelvanDialogueQueueComponent::UQuelvanDialogueQueueComponent()
{
    PrimaryComponentTick.bCanEverTick = true;
    // Idle until something is queued.
    PrimaryComponentTick.bStartWithTickEnabled = false;
}

UQuelvanDialogueQueueComponent::~UQuelvanDialogueQueueComponent() = default;

bool UQuelvanDialogueQueueComponent::EnqueueDialogueBySceneClass(UObject* InDialogueContext,
                                                                 UClass* InDialogueSceneClass,
                                                                 bool /*bShouldDestroyContextAfterTransOut*/)
{
    // The class is checked here because EnqueueDialogue only tests that the path list is not
    // empty. The base dialogue-scene class itself passes.
    if (!InDialogueSceneClass || !InDialogueSceneClass->IsChildOf(AQuelvanDialogueScene::StaticClass()))
    {
        return false;
    }
    FQuelvanDialogueQueueInfo Info;
    Info.DialogueContext = InDialogueContext;
    Info.DialogueSceneClassPathList.emplace_back(InDialogueSceneClass);
    Info.zOrder = -1;
    return EnqueueDialogue(Info);
}

bool UQuelvanDialogueQueueComponent::EnqueueDialogue(const FQuelvanDialogueQueueInfo& InDialogueInfo)
{
    if (InDialogueInfo.DialogueSceneClassPathList.empty())
    {
        return false;
    }
    DialogueQueue.Enqueue(InDialogueInfo);
    SetComponentTickEnabled(true);
    return true;
}

void UQuelvanDialogueQueueComponent::UpdateDialogueQueue()
{
    // The tick that takes the last entry leaves ticking on; the next one comes here and stops it,
    // even while that last scene is still playing.
    if (DialogueQueue.IsEmpty())
    {
        SetComponentTickEnabled(false);
    }
    else if (!CurrentDialogueScene.IsValid())
    {
        // Also reached before the first scene, since an unset weak pointer is not valid.
        DequeueDialogue();
    }
}

AQuelvanDialogueScene* UQuelvanDialogueQueueComponent::GetCurrentDialogueScene() const
{
    return CurrentDialogueScene.Get();
}

// The mask limits the value to 0 to 32767, whatever the range of the random source. With Num 3, 0
// gives 0, 16384 scales to about 1.5 and gives 1, and 32767 scales to about 3, which Min brings
// down to 2. Num must be at least 1: 0 would give -1, so the caller rules out an empty list first.
int32 UQuelvanDialogueQueueComponent::PickIndex(int32 RandValue, int32 Num)
{
    // In single precision, as the pick has always been made: 32767 gives the last candidate.
    const float Scaled = float(RandValue & 0x7FFF) * float(Num) * (1.f / 32767.f);
    return FMath::Min(int32(Scaled), Num - 1);
}

void UQuelvanDialogueQueueComponent::DequeueDialogue()
{
    AQuelvanSceneManager* Manager = SceneManager.Get();
    FQuelvanDialogueQueueInfo Info;
    // The manager is tested first because Dequeue removes the head: the short circuit keeps the
    // entry queued while there is no manager.
    if (!Manager || !DialogueQueue.Dequeue(Info))
    {
        return;
    }
    const int32 Num = int32(Info.DialogueSceneClassPathList.size());
    if (Num == 0)
    {
        return;
    }
    const FSoftClassPath& Path = Info.DialogueSceneClassPathList[size_t(PickIndex(FRandSource::Rand(), Num))];
    UClass* SceneClass = Path.IsNull() ? nullptr : Path.TryLoadClass<AQuelvanSceneBase>();
    UQuelvanSceneEvent* Push = Manager->PushSceneByClass(SceneClass, false, 0);
    if (!Push)
    {
        return;
    }
    // A pushed scene of another kind leaves this null, so the next tick goes on to the following
    // entry.
    CurrentDialogueScene = Cast<AQuelvanDialogueScene>(Push->GetTransInScene());
    if (AQuelvanDialogueScene* Scene = CurrentDialogueScene.Get())
    {
        Scene->SetDialogueContext(Info.DialogueContext.Get());
        ListenToScene(*Scene);
    }
}

// The weak lambdas are tied to this component and are not called once it is gone. They read the
// current scene when they fire, so CurrentDialogueScene must be set before the scene can notify,
// and listeners get null if it no longer exists.
void UQuelvanDialogueQueueComponent::ListenToScene(AQuelvanDialogueScene& Scene)
{
    Scene.OnStartTransInNative.AddWeakLambda(this,
                                             [this]
                                             {
                                                 AQuelvanDialogueScene* Current = CurrentDialogueScene.Get();
                                                 OnStartTransInDialogueSceneEvent.Broadcast(Current);
                                                 OnStartTransInDialogueSceneEventNative.Broadcast(Current);
                                             });
    Scene.OnTransInFinishedNative.AddWeakLambda(
        this,
        [this]
        {
            AQuelvanDialogueScene* Current = CurrentDialogueScene.Get();
            OnTransInDialogueSceneFinishedEvent.Broadcast(Current);
            OnTransInDialogueSceneFinishedEventNative.Broadcast(Current);
        });
    Scene.OnStartTransOutNative.AddWeakLambda(this,
                                              [this]
                                              {
                                                  // The modes go off before the broadcasts, so
                                                  // listeners already see normal mode and may switch a
                                                  // mode on again.
                                                  UQuelvanDialogueFunctionLibrary::StopAutoOrSkipEvent(this);
                                                  AQuelvanDialogueScene* Current = CurrentDialogueScene.Get();
                                                  OnStartTransOutDialogueSceneEvent.Broadcast(Current);
                                                  OnStartTransOutDialogueSceneEventNative.Broadcast(Current);
                                              });
}

void UQuelvanDialogueQueueComponent::BeginPlay()
{
    UActorComponent::BeginPlay();
    // Looked up once and held weakly; if the manager is destroyed later, DequeueDialogue finds
    // null and the entries stay queued.
    SceneManager = UQuelvanSceneManagerLibrary::GetDefaultSceneManager(this);
}

void UQuelvanDialogueQueueComponent::TickComponent(float DeltaTime, ELevelTick TickType,
                                                   FActorComponentTickFunction* ThisTickFunction)
{
    UActorComponent::TickComponent(DeltaTime, TickType, ThisTickFunction);
    UpdateDialogueQueue();
}
