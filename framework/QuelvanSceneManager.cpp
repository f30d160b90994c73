/*
 * Turns scene requests into queued events and carries them out over later ticks, keeping the stack
 * of shown scenes. A push or change request finds or spawns its scene, queues an event bound to it
 * and announces it; pop and remove requests queue an event without an incoming scene. Tick then
 * drives the head of SceneEventList until it reports itself finished. Scenes leave SceneStack
 * through OnRemoveScene, PopSceneFromStack or ClearSceneStack. Handlers may call back in during
 * many of these steps, so loops run over copies and tops are read again after broadcasts.
 */
#include "QuelvanSceneManager.h"

#include "world/KismetSystemLibrary.h"
#include "world/World.h"

#include <algorithm>

namespace
{
// Compares by pointer identity, so two scenes of the same class are different entries. A null
// Scene matches a null entry.
bool Contains(const std::vector<TObjectPtr<AQuelvanSceneBase>>& Scenes, const AQuelvanSceneBase* Scene)
{
    return std::find(Scenes.begin(), Scenes.end(), Scene) != Scenes.end();
}
} // namespace

AQuelvanSceneManager::AQuelvanSceneManager()
{
    // Tick is the only place here that calls Process, so without this flag accepted events would
    // stay in the queue.
    PrimaryActorTick.bCanEverTick = true;
    PrimaryActorTick.bTickEvenWhenPaused = true;
}

AQuelvanSceneManager::~AQuelvanSceneManager() = default;

void AQuelvanSceneManager::BeginPlay()
{
    AInfo::BeginPlay();
    if (EntrySceneClass &&
        (!UKismetSystemLibrary::IsDedicatedServer(this) || bPushEntrySceneForDedicatedServer))
    {
        // The entry scene takes the same route as any other push: it is only queued here and
        // starts to enter on a later tick.
        PushSceneByClass(EntrySceneClass, false, 0);
    }
}

void AQuelvanSceneManager::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
    AInfo::EndPlay(EndPlayReason);
    std::vector<TObjectPtr<UQuelvanSceneEvent>> Dropped;
    // The queue is emptied before the events are unbound and the stack is cleared, so exit
    // handlers that query the manager find no pending events.
    Dropped.swap(SceneEventList);
    for (const TObjectPtr<UQuelvanSceneEvent>& Event : Dropped)
    {
        if (Event)
        {
            Event->UnbindScenes();
        }
    }
    ClearSceneStack();
}

void AQuelvanSceneManager::Tick(float /*DeltaSeconds*/)
{
    // Null entries go first because the head is dereferenced below without a check.
    std::erase(SceneEventList, nullptr);
    if (SceneEventList.empty())
    {
        // Runs one tick after the last event was erased, since that tick returns with the queue
        // already empty. QueueEvent switches the tick on again.
        SetActorTickEnabled(false);
        return;
    }
    // Held by value, so the pointer stays usable even if the queue is changed while Process runs.
    const TObjectPtr<UQuelvanSceneEvent> Head = SceneEventList.front();
    if (!Head->IsFinished())
    {
        Head->Process();
        return;
    }
    // Erased by value rather than by position. With a queue of [push, pop] and a finished push,
    // this tick only removes the push; the pop becomes the head and takes its first step on the
    // next tick.
    std::erase(SceneEventList, Head);
}

// Appending and enabling the tick belong together: an idle manager has switched its tick off, and
// an event added without this call would not be processed.
void AQuelvanSceneManager::QueueEvent(UQuelvanSceneEvent* Event)
{
    SceneEventList.emplace_back(Event);
    SetActorTickEnabled(true);
}

// SceneClass must not be null, as it is dereferenced at once; both callers check it. The class
// defaults decide about caching before any instance exists. For an uncached class each call spawns
// another scene, while a cached class gets its stored instance back as long as that is alive.
AQuelvanSceneBase* AQuelvanSceneManager::FindOrSpawnScene(UClass* SceneClass)
{
    const AQuelvanSceneBase* Defaults = SceneClass->GetDefaultObject<AQuelvanSceneBase>();
    const bool bCache = Defaults && Defaults->bShouldCache;
    if (bCache)
    {
        auto Cached = std::find_if(SceneCachedMap.begin(), SceneCachedMap.end(),
                                   [SceneClass](const auto& Entry) { return Entry.first == SceneClass; });
        if (Cached != SceneCachedMap.end())
        {
            AQuelvanSceneBase* Scene = Cached->second.Get();
            if (IsValid(Scene) && !Scene->IsActorBeingDestroyed())
            {
                return Scene;
            }
            // Destroyed behind the cache's back: a dead actor would never tick through a transition.
            SceneCachedMap.erase(Cached);
        }
    }
    UWorld* World = GetWorld();
    AQuelvanSceneBase* Scene = World ? World->SpawnActor<AQuelvanSceneBase>(SceneClass) : nullptr;
    // A failed spawn is not cached, so the next request tries again.
    if (Scene && bCache)
    {
        SceneCachedMap.emplace_back(SceneClass, Scene);
    }
    return Scene;
}

// The shared path of push and change requests. A refusal returns before an event is created, so
// the queue and the scene's settings stay as they were.
template <typename TEvent>
TEvent* AQuelvanSceneManager::AcceptRequest(TSubclassOf<AQuelvanSceneBase> SceneClass,
                                            bool bGreyOutWhenSceneTransition, int32 InControllerID)
{
    if (!SceneClass)
    {
        return nullptr;
    }
    AQuelvanSceneBase* Scene = FindOrSpawnScene(SceneClass);
    // A cached scene that is on screen, or already waiting in the queue to enter, cannot be asked for a
    // second time: it would be stacked twice.
    const auto bQueuedToEnter = [this, Scene]
    {
        return std::any_of(SceneEventList.begin(), SceneEventList.end(),
                           [Scene](const auto& Event)
                           { return Event && !Event->IsFinished() && Event->GetTransInScene() == Scene; });
    };
    // The null test must come first, because the next test dereferences Scene. Pushing a cached
    // class twice before a tick shows the last test at work: the second call gets the same
    // instance, finds it as the incoming scene of the first event and returns null. With an
    // uncached class the second call has a scene of its own, which that test does not match.
    if (!Scene || Scene->IsSceneRunning() || bQueuedToEnter())
    {
        return nullptr;
    }
    TEvent* Event = NewObject<TEvent>(GetTransientPackage());
    Event->Init(this, Scene);
    // Queued before the broadcasts below, so an OnAddScene handler already finds the event in
    // SceneEventList and the scene initialised with its controller.
    QueueEvent(Event);
    Scene->Init(this);
    Scene->ControllerID = InControllerID;
    Scene->bGreyOutWhenDisableWidget = bGreyOutWhenSceneTransition;
    OnAddScene.Broadcast(Scene);
    OnAddSceneNative.Broadcast(Scene);
    return Event;
}

UQuelvanSceneEvent* AQuelvanSceneManager::ChangeSceneByClass(TSubclassOf<AQuelvanSceneBase> SceneClass,
                                                             bool bClearSceneStack,
                                                             bool bGreyOutWhenSceneTransition,
                                                             int32 InControllerID)
{
    UQuelvanChangeSceneEvent* Event =
        AcceptRequest<UQuelvanChangeSceneEvent>(SceneClass, bGreyOutWhenSceneTransition, InControllerID);
    if (Event)
    {
        // Setting the flag after the event was queued is in time, because the event takes its
        // first step only in a later Tick.
        Event->bClearSceneStack = bClearSceneStack;
    }
    return Event;
}

UQuelvanSceneEvent* AQuelvanSceneManager::PushSceneByClass(TSubclassOf<AQuelvanSceneBase> SceneClass,
                                                           bool bGreyOutWhenSceneTransition,
                                                           int32 InControllerID)
{
    return AcceptRequest<UQuelvanPushSceneEvent>(SceneClass, bGreyOutWhenSceneTransition, InControllerID);
}

// Both checks run before PushSceneByClass, so a refusal spawns nothing. Classes must match
// exactly: a stacked scene of a derived class does not block its base class. A finished event
// still counts until Tick removes it, unlike in AcceptRequest. A null class matches nothing and is
// refused further down.
UQuelvanSceneEvent*
AQuelvanSceneManager::PushSceneByClass_SingleInstance(TSubclassOf<AQuelvanSceneBase> SceneClass,
                                                      bool bGreyOutWhenSceneTransition, int32 InControllerID)
{
    const UClass* Class = SceneClass.Get();
    const bool bStacked =
        std::any_of(SceneStack.begin(), SceneStack.end(),
                    [Class](const auto& Scene) { return Scene && Scene->GetClass() == Class; });
    const bool bQueued = std::any_of(SceneEventList.begin(), SceneEventList.end(),
                                     [Class](const auto& Event)
                                     {
                                         const AQuelvanSceneBase* Scene =
                                             Event ? Event->GetTransInScene() : nullptr;
                                         return Scene && Scene->GetClass() == Class;
                                     });
    if (bStacked || bQueued)
    {
        return nullptr;
    }
    return PushSceneByClass(SceneClass, bGreyOutWhenSceneTransition, InControllerID);
}

// No outgoing scene is chosen here, so two pops queued in a row do not both name the present top.
UQuelvanSceneEvent* AQuelvanSceneManager::PopScene()
{
    UQuelvanPopSceneEvent* Event = NewObject<UQuelvanPopSceneEvent>(GetTransientPackage());
    Event->Init(this, nullptr);
    QueueEvent(Event);
    return Event;
}

UQuelvanSceneEvent* AQuelvanSceneManager::RemoveScene(AQuelvanSceneBase* InScene)
{
    if (!InScene)
    {
        return nullptr;
    }
    // A scene that is still waiting to enter is not on the stack yet, but can be removed too; its
    // removal queues behind the event that brings it in.
    const bool bQueued =
        std::any_of(SceneEventList.begin(), SceneEventList.end(),
                    [InScene](const auto& Event) { return Event && Event->GetTransInScene() == InScene; });
    if (!Contains(SceneStack, InScene) && !bQueued)
    {
        return nullptr;
    }
    UQuelvanRemoveSceneEvent* Event = NewObject<UQuelvanRemoveSceneEvent>(GetTransientPackage());
    Event->Init(this, nullptr);
    QueueEvent(Event);
    // The event is already queued, but no step runs before the next Tick, so it knows its outgoing
    // scene in time.
    Event->SetTransOutScene(InScene);
    return Event;
}

UQuelvanSceneEvent* AQuelvanSceneManager::RemoveSceneByWidget(UUserWidget* InWidget)
{
    // A null or unknown widget gives a null scene, which RemoveScene refuses. A scene found only
    // as the outgoing one of an event is refused as well unless it is stacked or due to enter.
    return RemoveScene(GetSceneByWidget(InWidget));
}

void AQuelvanSceneManager::OnRemoveScene(AQuelvanSceneBase* InScene)
{
    if (!InScene)
    {
        return;
    }
    if (InScene == GetTopScene())
    {
        PopSceneFromStack();
        return;
    }
    // Removes all entries of the scene, whereas the pop above takes out just one.
    std::erase(SceneStack, InScene);
}

AQuelvanSceneBase* AQuelvanSceneManager::GetSceneByWidget(UUserWidget* InWidget) const
{
    if (!InWidget)
    {
        return nullptr;
    }
    for (const TObjectPtr<AQuelvanSceneBase>& Scene : SceneStack)
    {
        if (Scene && Scene->GetUserWidgetObject() == InWidget)
        {
            return Scene.Get();
        }
    }
    // Searched after the stack, so that the widget of a scene still entering, or one already off
    // the stack but still leaving, can be found.
    for (const TObjectPtr<UQuelvanSceneEvent>& Event : SceneEventList)
    {
        if (!Event)
        {
            continue;
        }
        AQuelvanSceneBase* In = Event->GetTransInScene();
        if (In && In->GetUserWidgetObject() == InWidget)
        {
            return In;
        }
        AQuelvanSceneBase* Out = Event->GetTransOutScene();
        if (Out && Out->GetUserWidgetObject() == InWidget)
        {
            return Out;
        }
    }
    return nullptr;
}

AQuelvanSceneBase* AQuelvanSceneManager::CreateScene(TSubclassOf<AQuelvanSceneBase> InSceneClass,
                                                     int32 InControllerID)
{
    AQuelvanSceneBase* Scene = InSceneClass ? FindOrSpawnScene(InSceneClass) : nullptr;
    if (!Scene)
    {
        return nullptr;
    }
    // The scene gets its manager and controller before its widget is set up, and the widget is set
    // up before OnEnter. As neither the stack nor the queue records the scene, HasScene does not
    // count it.
    Scene->Init(this);
    Scene->ControllerID = InControllerID;
    Scene->InitWidget();
    Scene->OnEnter();
    return Scene;
}

void AQuelvanSceneManager::ClearSceneStack()
{
    const TObjectPtr<AQuelvanSceneBase> OldTop = GetTopScene();
    // The scenes stay stacked while they exit, so their exit handlers still see them there.
    const std::vector<TObjectPtr<AQuelvanSceneBase>> Exiting = SceneStack;
    for (const TObjectPtr<AQuelvanSceneBase>& Scene : Exiting)
    {
        // A scene whose exit transition is ending right now gets its OnExit from its own tick, once.
        if (IsValid(Scene.Get()) && !Scene->IsFinishingTransOut())
        {
            Scene->OnExit();
        }
    }
    // Only scenes from the snapshot are removed. If an exit handler stacks a new scene, it stays
    // and is reported as the new top; otherwise the new top is null.
    std::erase_if(SceneStack, [&Exiting](const TObjectPtr<AQuelvanSceneBase>& Scene)
                  { return Contains(Exiting, Scene.Get()); });
    AQuelvanSceneBase* NewTop = GetTopScene();
    OnTopSceneChanged.Broadcast(OldTop.Get(), NewTop);
    OnTopSceneChangedNative.Broadcast(OldTop.Get(), NewTop);
}

void AQuelvanSceneManager::SetVisibilityForAllWidget(ESlateVisibility InVisiblity)
{
    // Iterates over a copy, so a stack change set off by SetVisibility cannot invalidate the loop.
    const std::vector<TObjectPtr<AQuelvanSceneBase>> Scenes = SceneStack;
    for (const TObjectPtr<AQuelvanSceneBase>& Scene : Scenes)
    {
        if (Scene && Scene->GetUserWidgetObject())
        {
            Scene->GetUserWidgetObject()->SetVisibility(InVisiblity);
        }
    }
}

bool AQuelvanSceneManager::IsEmpty() const
{
    return !HasScene();
}

bool AQuelvanSceneManager::HasScene() const
{
    // A pending event counts as a scene: after PopScene on an empty stack this stays true until
    // that event has finished.
    return IsSceneEventRunning() || !SceneStack.empty();
}

// A finished event waiting for Tick to remove it does not count, so this can be false while
// GetNumSceneEvent is still 1.
bool AQuelvanSceneManager::IsSceneEventRunning() const
{
    return std::any_of(SceneEventList.begin(), SceneEventList.end(),
                       [](const auto& Event) { return Event && !Event->IsFinished(); });
}

void AQuelvanSceneManager::ClearCache()
{
    std::vector<std::pair<UClass*, TObjectPtr<AQuelvanSceneBase>>> Cached;
    // The map is emptied before anything is destroyed, so a request made meanwhile cannot be
    // handed a scene that is about to go.
    Cached.swap(SceneCachedMap);
    for (const auto& [Class, Scene] : Cached)
    {
        if (Scene)
        {
            Scene->DestroyWidget();
            Scene->Destroy();
        }
    }
}

AQuelvanSceneBase* AQuelvanSceneManager::GetTopScene() const
{
    // The empty case needs its own answer, since back() on an empty vector is undefined.
    return SceneStack.empty() ? nullptr : SceneStack.back().Get();
}

void AQuelvanSceneManager::PopSceneFromStack()
{
    const TObjectPtr<AQuelvanSceneBase> OldTop = GetTopScene();
    TObjectPtr<AQuelvanSceneBase> NewTop;
    if (!SceneStack.empty())
    {
        if (!IsSceneGone(OldTop.Get()))
        {
            OldTop->EnableWidget(false);
            OldTop->OnTopToBack.Broadcast();
            OldTop->OnTopToBackNative.Broadcast();
        }
        // The last occurrence of the old top, wherever handlers left it.
        auto Last = std::find(SceneStack.rbegin(), SceneStack.rend(), OldTop);
        if (Last != SceneStack.rend())
        {
            // A reverse iterator's base() points one element past it, hence the step with next. If
            // a handler stacks Map while Shop is popped from [Menu, Shop], the stack is [Menu,
            // Shop, Map]; the search from the back stops at Shop, index 1 is erased and [Menu,
            // Map] remains, with Map as the new top.
            SceneStack.erase(std::next(Last).base());
        }
        NewTop = GetTopScene();
        // NewTop is null when the popped scene was the last one, so this check must precede the
        // calls below.
        if (!IsSceneGone(NewTop.Get()))
        {
            NewTop->EnableWidget(true);
            NewTop->OnBackToTop.Broadcast();
            NewTop->OnBackToTopNative.Broadcast();
        }
    }
    // The back-to-top handlers may have changed the stack again: report it as it is now.
    AQuelvanSceneBase* CurrentTop = GetTopScene();
    OnTopSceneChanged.Broadcast(OldTop.Get(), CurrentTop);
    OnTopSceneChangedNative.Broadcast(OldTop.Get(), CurrentTop);
}
