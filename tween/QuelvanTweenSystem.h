#pragma once

#include "QuelvanTweenBaseTypeEvent.h"
#include "QuelvanTweenSplinePathEvent.h"
#include "world/Info.h"

#include <unordered_map>
#include <utility>
#include <vector>

// A copy of a tween system's map: (key, event) in the map's order.
using FQuelvanTweenEventMap = std::vector<std::pair<FName, TObjectPtr<UQuelvanTweenEvent>>>;

// The actor that owns tween events and ticks them. Its map of events changes only through deferred
// lists: registrations wait for the next tick, finished events queue themselves for removal.
//
// The map keeps insertion order (a replaced key keeps its place); every walk of it (the tick's pass and
// the all, by-name and by-object operations) stays valid when handlers add or remove events, and skips
// events removed meanwhile.
//
// Beside the map, in the same order, a dense array holds the per-frame state of each event in it
// (FQuelvanTweenEventState), which the frame's pass walks. Neither array moves during a walk: entries only
// enter in the pending-add flush, and an entry removed during a walk keeps its slot (and the event its
// state there) until the outermost walk ends. An event leaving the map takes its state back. An event
// already in another system's map when it enters this one keeps its state there and is ticked through
// its ProcessTick.
//
// An event marked as garbage behind the system's back is dropped when a walk meets it. The pass sees it
// in the event's slot, which the event marks when it becomes garbage, so it reads no event's object
// header; only events stepped through their ProcessTick (their state elsewhere, or a class of its own)
// are asked directly.
class AQuelvanTweenSystem : public AInfo
{
    DECLARE_UCLASS(AQuelvanTweenSystem, AInfo, "/Script/QuelvanTween")

public:
    DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnQuelvanTweenEvent, UQuelvanTweenEvent*, pTweenEvent);

    AQuelvanTweenSystem();
    ~AQuelvanTweenSystem() override;

    // Broadcast when an event enters the map, the twin first.
    FOnQuelvanTweenEvent OnAddTweenEventNative;
    FOnQuelvanTweenEvent OnAddTweenEvent;

    void BeginPlay() override;
    // Removes every event (without finishing any).
    void EndPlay(const EEndPlayReason::Type EndPlayReason) override;
    // Enters pending registrations, ticks every event, drops the finished ones; switches itself off when
    // it has no events and none pending.
    void Tick(float DeltaSeconds) override;

    // Registers an event (null is ignored): Init, then pending until the next tick; enables the tick.
    void AddTweenEvent(UQuelvanTweenEvent* pTweenEvent);

    // The first event in map order whose TweenEventName equals eventName.
    UQuelvanTweenEvent* FindTweenEventByName(const FName& eventName) const;
    // Map entries plus pending registrations minus pending removals (an event queued twice counts twice).
    int32 GetNumTweenEvent() const;
    // A copy of the map, without pending registrations.
    FQuelvanTweenEventMap GetTweenEventMap() const;

    void PlayAllTweenEvent();
    void PauseAllTweenEvent();
    void ResumeAllTweenEvent();
    void StopAllTweenEvent();
    void FinishAllTweenEvent(bool bTweenToEnd);

    void PlayTweenEventByName(const FName& eventName);
    void PauseTweenEventByName(const FName& eventName);
    void ResumeTweenEventByName(const FName& eventName);
    void StopTweenEventByName(const FName& eventName);
    void FinishTweenEventByName(const FName& eventName, bool bTweenToEnd);

    // Events of the kinds with a target, whose target equals pTweenTarget as weak pointers do (so null
    // matches every target that is gone or was never set).
    void PlayTweenEventByObject(UObject* pTweenTarget);
    void PauseTweenEventByObject(UObject* pTweenTarget);
    void ResumeTweenEventByObject(UObject* pTweenTarget);
    void StopTweenEventByObject(UObject* pTweenTarget);
    void FinishTweenEventByObject(UObject* pTweenTarget, bool bTweenToEnd);

    // Queue, then flush the removal list at once; removal neither finishes nor stops an event.
    void RemoveAllTweenEvent();
    void RemoveTweenEventByName(const FName& eventName);
    void RemoveTweenEventByObject(UObject* pTweenTarget);

    // The factories. Every tween is made by one of them: the system it is called on becomes the event's
    // outer and owner, the event's object name is its TweenEventName (None lets the engine choose one; a
    // name a live event of this system already has gets a free variant such as "Fade_1"), and the event
    // is registered last, so it starts with this system's next tick. They come in four layers, each
    // calling the one below.

    // Event factories: the shared parameters and one kind's parameters. Those with a target write it into
    // paramImpl first (a null target leaves it empty and still makes the event); paramImpl is then copied
    // whole into the event.
    UQuelvanTweenActorColorFromToEvent*
    CreateTweenActorColorFromToEventWithParam(AActor* pTarget, const FQuelvanTweenEventParameters& param,
                                              FQuelvanTweenEventActorColorFromToParameters& paramImpl);
    UQuelvanTweenActorMoveFromToEvent*
    CreateTweenActorMoveFromToEventWithParam(AActor* pTarget, const FQuelvanTweenEventParameters& param,
                                             FQuelvanTweenEventActorMoveFromToParameters& paramImpl);
    UQuelvanTweenActorRotatorFromToEvent*
    CreateTweenActorRotatorFromToEventWithParam(AActor* pTarget, const FQuelvanTweenEventParameters& param,
                                                FQuelvanTweenEventActorRotatorFromToParameters& paramImpl);
    UQuelvanTweenActorScaleFromToEvent*
    CreateTweenActorScaleFromToEventWithParam(AActor* pTarget, const FQuelvanTweenEventParameters& param,
                                              FQuelvanTweenEventActorScaleFromToParameters& paramImpl);
    UQuelvanTweenActorMoveSplinePathEvent*
    CreateTweenActorMoveSplinePathEventWithParam(AActor* pTarget, const FQuelvanTweenEventParameters& param,
                                                 FQuelvanTweenEventActorMoveSplinePathParameters& paramImpl);
    UQuelvanTweenSceneComponentColorFromToEvent* CreateTweenSceneComponentColorFromToEventWithParam(
        USceneComponent* pTarget, const FQuelvanTweenEventParameters& param,
        FQuelvanTweenEventSceneComponentColorFromToParameters& paramImpl);
    UQuelvanTweenSceneComponentMoveFromToEvent* CreateTweenSceneComponentMoveFromToEventWithParam(
        USceneComponent* pTarget, const FQuelvanTweenEventParameters& param,
        FQuelvanTweenEventSceneComponentMoveFromToParameters& paramImpl);
    UQuelvanTweenSceneComponentRotatorFromToEvent* CreateTweenSceneComponentRotatorFromToEventWithParam(
        USceneComponent* pTarget, const FQuelvanTweenEventParameters& param,
        FQuelvanTweenEventSceneComponentRotatorFromToParameters& paramImpl);
    UQuelvanTweenSceneComponentScaleFromToEvent* CreateTweenSceneComponentScaleFromToEventWithParam(
        USceneComponent* pTarget, const FQuelvanTweenEventParameters& param,
        FQuelvanTweenEventSceneComponentScaleFromToParameters& paramImpl);
    UQuelvanTweenSceneComponentMoveSplinePathEvent* CreateTweenSceneComponentMoveSplinePathEventWithParam(
        USceneComponent* pTarget, const FQuelvanTweenEventParameters& param,
        FQuelvanTweenEventSceneComponentMoveSplinePathParameters& paramImpl);
    UQuelvanTweenWidgetColorFromToEvent*
    CreateTweenWidgetColorFromToEventWithParam(UWidget* pTarget, const FQuelvanTweenEventParameters& param,
                                               FQuelvanTweenEventWidgetColorFromToParameters& paramImpl);
    UQuelvanTweenWidgetMoveFromToEvent*
    CreateTweenWidgetMoveFromToEventWithParam(UWidget* pTarget, const FQuelvanTweenEventParameters& param,
                                              FQuelvanTweenEventWidgetMoveFromToParameters& paramImpl);
    UQuelvanTweenWidgetRotatorFromToEvent*
    CreateTweenWidgetRotatorFromToEventWithParam(UWidget* pTarget, const FQuelvanTweenEventParameters& param,
                                                 FQuelvanTweenEventWidgetRotatorFromToParameters& paramImpl);
    UQuelvanTweenWidgetScaleFromToEvent*
    CreateTweenWidgetScaleFromToEventWithParam(UWidget* pTarget, const FQuelvanTweenEventParameters& param,
                                               FQuelvanTweenEventWidgetScaleFromToParameters& paramImpl);
    UQuelvanTweenWidgetSheerFromToEvent*
    CreateTweenWidgetSheerFromToEventWithParam(UWidget* pTarget, const FQuelvanTweenEventParameters& param,
                                               FQuelvanTweenEventWidgetSheerFromToParameters& paramImpl);
    UQuelvanTweenWidgetMoveSplinePathEvent* CreateTweenWidgetMoveSplinePathEventWithParam(
        UWidget* pTarget, const FQuelvanTweenEventParameters& param,
        FQuelvanTweenEventWidgetMoveSplinePathParameters& paramImpl);
    UQuelvanTweenFloatEvent*
    CreateTweenFloatEventWithParam(const FQuelvanTweenEventParameters& param,
                                   const FQuelvanTweenEventFloatParameters& paramImpl);
    UQuelvanTweenVectorEvent*
    CreateTweenVectorEventWithParam(const FQuelvanTweenEventParameters& param,
                                    const FQuelvanTweenEventVectorParameters& paramImpl);
    UQuelvanTweenVector2DEvent*
    CreateTweenVector2DEventWithParam(const FQuelvanTweenEventParameters& param,
                                      const FQuelvanTweenEventWidgetVector2DParameters& paramImpl);
    UQuelvanTweenRotatorEvent*
    CreateTweenRotatorEventWithParam(const FQuelvanTweenEventParameters& param,
                                     const FQuelvanTweenEventRotatorParameters& paramImpl);
    UQuelvanTweenLinearColorEvent*
    CreateTweenLinearColorEventWithParam(const FQuelvanTweenEventParameters& param,
                                         const FQuelvanTweenEventLinearColorParameters& paramImpl);
    UQuelvanTweenSplinePathEvent*
    CreateTweenSplinePathEventWithParam(const FQuelvanTweenEventParameters& param,
                                        const FQuelvanTweenEventSplinePathParameters& paramImpl);
    // A plain tween event without a kind, under a name the engine chooses; its parameters still hold
    // param.TweenEventName.
    UQuelvanTweenEvent* CreateTweenEventWithParameter(const FQuelvanTweenEventParameters& param);

    // The spline-path event factories with the spline given apart. By actor: the actor's first spline
    // component goes into paramImpl when it has one (paramImpl keeps its spline otherwise); by component:
    // the component goes into paramImpl, null included.
    UQuelvanTweenActorMoveSplinePathEvent* CreateTweenActorMoveSplinePathEventWithSplineActorAndParam(
        AActor* pTarget, AActor* pActorWithSplineComponent, const FQuelvanTweenEventParameters& param,
        FQuelvanTweenEventActorMoveSplinePathParameters& paramImpl);
    UQuelvanTweenActorMoveSplinePathEvent* CreateTweenActorMoveSplinePathEventWithSplineComponentAndParam(
        AActor* pTarget, USplineComponent* pSplineComponent, const FQuelvanTweenEventParameters& param,
        FQuelvanTweenEventActorMoveSplinePathParameters& paramImpl);
    UQuelvanTweenSceneComponentMoveSplinePathEvent*
    CreateTweenSceneComponentMoveSplinePathEventWithSplineActorAndParam(
        USceneComponent* pTarget, AActor* pActorWithSplineComponent,
        const FQuelvanTweenEventParameters& param,
        FQuelvanTweenEventSceneComponentMoveSplinePathParameters& paramImpl);
    UQuelvanTweenSceneComponentMoveSplinePathEvent*
    CreateTweenSceneComponentMoveSplinePathEventWithSplineComponentAndParam(
        USceneComponent* pTarget, USplineComponent* pSplineComponent,
        const FQuelvanTweenEventParameters& param,
        FQuelvanTweenEventSceneComponentMoveSplinePathParameters& paramImpl);
    UQuelvanTweenWidgetMoveSplinePathEvent* CreateTweenWidgetMoveSplinePathEventWithSplineActorAndParam(
        UWidget* pTarget, AActor* pWidgetWithSplineComponent, const FQuelvanTweenEventParameters& param,
        FQuelvanTweenEventWidgetMoveSplinePathParameters& paramImpl);
    UQuelvanTweenWidgetMoveSplinePathEvent* CreateTweenWidgetMoveSplinePathEventWithSplineComponentAndParam(
        UWidget* pTarget, USplineComponent* pSplineComponent, const FQuelvanTweenEventParameters& param,
        FQuelvanTweenEventWidgetMoveSplinePathParameters& paramImpl);
    UQuelvanTweenSplinePathEvent* CreateTweenSplinePathEventWithParamWithSplineActorAndParam(
        AActor* pActorWithSplineComponent, const FQuelvanTweenEventParameters& param,
        FQuelvanTweenEventSplinePathParameters& paramImpl);
    UQuelvanTweenSplinePathEvent* CreateTweenSplinePathEventWithParamWithSplineComponentAndParam(
        USplineComponent* pSplineComponent, const FQuelvanTweenEventParameters& param,
        FQuelvanTweenEventSplinePathParameters& paramImpl);

    // Value factories: a kind from one start and one end value, with every other kind parameter at its
    // default. Those with a target answer null for a null or destroyed target and touch nothing; otherwise
    // they show the starting value on the target at once (the To value for Reverse, else the From value),
    // so it holds through the event's initial delay. Param is left as it is.
    UQuelvanTweenActorColorFromToEvent*
    CreateTweenActorColorFromToWithParam(AActor* InTarget, const FQuelvanTweenEventParameters& Param,
                                         const FLinearColor& ColorFrom, const FLinearColor& ColorTo);
    UQuelvanTweenActorMoveFromToEvent*
    CreateTweenActorMoveFromToWithParam(AActor* InTarget, const FQuelvanTweenEventParameters& Param,
                                        const FVector& MoveFrom, const FVector& MoveTo);
    UQuelvanTweenActorRotatorFromToEvent*
    CreateTweenActorRotatorFromToWithParam(AActor* InTarget, const FQuelvanTweenEventParameters& Param,
                                           const FRotator& RotateFrom, const FRotator& RotateTo);
    UQuelvanTweenActorScaleFromToEvent*
    CreateTweenActorScaleFromToWithParam(AActor* InTarget, const FQuelvanTweenEventParameters& Param,
                                         const FVector& ScaleFrom, const FVector& ScaleTo);
    UQuelvanTweenSceneComponentColorFromToEvent*
    CreateTweenSceneComponentColorFromToWithParam(USceneComponent* InTarget,
                                                  const FQuelvanTweenEventParameters& Param,
                                                  const FLinearColor& ColorFrom, const FLinearColor& ColorTo);
    UQuelvanTweenSceneComponentMoveFromToEvent*
    CreateTweenSceneComponentMoveFromToWithParam(USceneComponent* InTarget,
                                                 const FQuelvanTweenEventParameters& Param,
                                                 const FVector& MoveFrom, const FVector& MoveTo);
    UQuelvanTweenSceneComponentRotatorFromToEvent*
    CreateTweenSceneComponentRotatorFromToWithParam(USceneComponent* InTarget,
                                                    const FQuelvanTweenEventParameters& Param,
                                                    const FRotator& RotateFrom, const FRotator& RotateTo);
    UQuelvanTweenSceneComponentScaleFromToEvent*
    CreateTweenSceneComponentScaleFromToWithParam(USceneComponent* InTarget,
                                                  const FQuelvanTweenEventParameters& Param,
                                                  const FVector& ScaleFrom, const FVector& ScaleTo);
    UQuelvanTweenWidgetColorFromToEvent*
    CreateTweenWidgetColorFromToWithParam(UWidget* InTarget, const FQuelvanTweenEventParameters& Param,
                                          const FLinearColor& ColorFrom, const FLinearColor& ColorTo);
    UQuelvanTweenWidgetMoveFromToEvent*
    CreateTweenWidgetMoveFromToWithParam(UWidget* InTarget, const FQuelvanTweenEventParameters& Param,
                                         const FVector2D& MoveFrom, const FVector2D& MoveTo);
    UQuelvanTweenWidgetRotatorFromToEvent*
    CreateTweenWidgetRotatorFromToWithParam(UWidget* InTarget, const FQuelvanTweenEventParameters& Param,
                                            float RotateFrom, float RotateTo);
    UQuelvanTweenWidgetScaleFromToEvent*
    CreateTweenWidgetScaleFromToWithParam(UWidget* InTarget, const FQuelvanTweenEventParameters& Param,
                                          const FVector2D& ScaleFrom, const FVector2D& ScaleTo);
    UQuelvanTweenWidgetSheerFromToEvent*
    CreateTweenWidgetSheerFromToWithParam(UWidget* InTarget, const FQuelvanTweenEventParameters& Param,
                                          const FVector2D& SheerFrom, const FVector2D& SheerTo);
    // A colour tween of alpha alone: red, green and blue are the target's now (a widget of none of the
    // colour classes reads as white), read as the tween will write them, so a text render's grey stays
    // exactly what it was.
    UQuelvanTweenActorColorFromToEvent*
    CreateTweenActorFadeFromToWithParam(AActor* InTarget, const FQuelvanTweenEventParameters& Param,
                                        float AlphaFrom, float AlphaTo);
    UQuelvanTweenSceneComponentColorFromToEvent* CreateTweenSceneComponentFadeFromToWithParam(
        USceneComponent* InTarget, const FQuelvanTweenEventParameters& Param, float AlphaFrom, float AlphaTo);
    UQuelvanTweenWidgetColorFromToEvent*
    CreateTweenWidgetFadeFromToWithParam(UWidget* InTarget, const FQuelvanTweenEventParameters& Param,
                                         float AlphaFrom, float AlphaTo);
    // A move from the target's position L (an actor's root relative location, a component's relative
    // location, a widget's render translation) to L + ShakeDelta in the first list entry and to
    // L - ShakeDelta in the second; the entry follows the loop count. Nothing is shown at once.
    UQuelvanTweenActorMoveFromToEvent*
    CreateTweenActorShakeWithParam(AActor* InTarget, const FQuelvanTweenEventParameters& Param,
                                   const FVector& ShakeDelta);
    UQuelvanTweenSceneComponentMoveFromToEvent* CreateTweenSceneComponentShakeWithParam(
        USceneComponent* InTarget, const FQuelvanTweenEventParameters& Param, const FVector& ShakeDelta);
    UQuelvanTweenWidgetMoveFromToEvent*
    CreateTweenWidgetShakeWithParam(UWidget* InTarget, const FQuelvanTweenEventParameters& Param,
                                    const FVector2D& ShakeDelta);
    // Without a target.
    UQuelvanTweenFloatEvent* CreateTweenFloatFromToWithParam(const FQuelvanTweenEventParameters& Param,
                                                             float TweenFrom, float TweenTo);
    UQuelvanTweenVectorEvent* CreateTweenVectorFromToWithParam(const FQuelvanTweenEventParameters& Param,
                                                               const FVector& TweenFrom,
                                                               const FVector& TweenTo);
    UQuelvanTweenVector2DEvent* CreateTweenVector2DFromToWithParam(const FQuelvanTweenEventParameters& Param,
                                                                   const FVector2D& TweenFrom,
                                                                   const FVector2D& TweenTo);
    UQuelvanTweenRotatorEvent* CreateTweenRotatorFromToWithParam(const FQuelvanTweenEventParameters& Param,
                                                                 const FRotator& TweenFrom,
                                                                 const FRotator& TweenTo);
    UQuelvanTweenLinearColorEvent*
    CreateTweenLinearColorFromToWithParam(const FQuelvanTweenEventParameters& Param,
                                          const FLinearColor& TweenFrom, const FLinearColor& TweenTo);

    // Convenience factories: Duration seconds a loop, NumOfLoop loops (0 or less: endless), linear
    // easing, no delays. Fades run alpha 0 to 1 (FadeIn, Forward), 1 to 0 (FadeOut: PingPong on actors
    // and scene components, so each loop fades out and back in; Forward on widgets), 0 to 1 and back
    // (FadeInOut, PingPong); scales run 0 to 1 (ScaleIn), 1 to 0 (ScaleOut) and 0 to 1 and back
    // (ScaleInOut, PingPong); Shake swings out and back each loop (PingPong); MoveFromTo is Forward.
    UQuelvanTweenActorColorFromToEvent* CreateTweenActorFadeIn(AActor* InTarget, float Duration,
                                                               int32 NumOfLoop);
    UQuelvanTweenActorColorFromToEvent* CreateTweenActorFadeOut(AActor* InTarget, float Duration,
                                                                int32 NumOfLoop);
    UQuelvanTweenActorColorFromToEvent* CreateTweenActorFadeInOut(AActor* InTarget, float Duration,
                                                                  int32 NumOfLoop);
    UQuelvanTweenActorScaleFromToEvent* CreateTweenActorScaleIn(AActor* InTarget, float Duration,
                                                                int32 NumOfLoop);
    UQuelvanTweenActorScaleFromToEvent* CreateTweenActorScaleOut(AActor* InTarget, float Duration,
                                                                 int32 NumOfLoop);
    UQuelvanTweenActorScaleFromToEvent* CreateTweenActorScaleInOut(AActor* InTarget, float Duration,
                                                                   int32 NumOfLoop);
    UQuelvanTweenActorMoveFromToEvent* CreateTweenActorShake(AActor* InTarget, float Duration,
                                                             int32 NumOfLoop, const FVector& ShakeDelta);
    UQuelvanTweenActorMoveFromToEvent* CreateTweenActorMoveFromTo(AActor* InTarget, const FVector& MoveFrom,
                                                                  const FVector& MoveTo, float Duration,
                                                                  int32 NumOfLoop);
    UQuelvanTweenSceneComponentColorFromToEvent*
    CreateTweenSceneComponentFadeIn(USceneComponent* InTarget, float Duration, int32 NumOfLoop);
    UQuelvanTweenSceneComponentColorFromToEvent*
    CreateTweenSceneComponentFadeOut(USceneComponent* InTarget, float Duration, int32 NumOfLoop);
    UQuelvanTweenSceneComponentColorFromToEvent*
    CreateTweenSceneComponentFadeInOut(USceneComponent* InTarget, float Duration, int32 NumOfLoop);
    UQuelvanTweenSceneComponentScaleFromToEvent*
    CreateTweenSceneComponentScaleIn(USceneComponent* InTarget, float Duration, int32 NumOfLoop);
    UQuelvanTweenSceneComponentScaleFromToEvent*
    CreateTweenSceneComponentScaleOut(USceneComponent* InTarget, float Duration, int32 NumOfLoop);
    UQuelvanTweenSceneComponentScaleFromToEvent*
    CreateTweenSceneComponentScaleInOut(USceneComponent* InTarget, float Duration, int32 NumOfLoop);
    UQuelvanTweenSceneComponentMoveFromToEvent* CreateTweenSceneComponentShake(USceneComponent* InTarget,
                                                                               float Duration,
                                                                               int32 NumOfLoop,
                                                                               const FVector& ShakeDelta);
    UQuelvanTweenSceneComponentMoveFromToEvent*
    CreateTweenSceneComponentMoveFromTo(USceneComponent* InTarget, const FVector& MoveFrom,
                                        const FVector& MoveTo, float Duration, int32 NumOfLoop);
    UQuelvanTweenWidgetColorFromToEvent* CreateTweenWidgetFadeIn(UWidget* InTarget, float Duration,
                                                                 int32 NumOfLoop);
    UQuelvanTweenWidgetColorFromToEvent* CreateTweenWidgetFadeOut(UWidget* InTarget, float Duration,
                                                                  int32 NumOfLoop);
    UQuelvanTweenWidgetColorFromToEvent* CreateTweenWidgetFadeInOut(UWidget* InTarget, float Duration,
                                                                    int32 NumOfLoop);
    UQuelvanTweenWidgetScaleFromToEvent* CreateTweenWidgetScaleIn(UWidget* InTarget, float Duration,
                                                                  int32 NumOfLoop);
    UQuelvanTweenWidgetScaleFromToEvent* CreateTweenWidgetScaleOut(UWidget* InTarget, float Duration,
                                                                   int32 NumOfLoop);
    UQuelvanTweenWidgetScaleFromToEvent* CreateTweenWidgetScaleInOut(UWidget* InTarget, float Duration,
                                                                     int32 NumOfLoop);
    UQuelvanTweenWidgetMoveFromToEvent* CreateTweenWidgetShake(UWidget* InTarget, float Duration,
                                                               int32 NumOfLoop, const FVector2D& ShakeDelta);
    UQuelvanTweenWidgetMoveFromToEvent* CreateTweenWidgetMoveFromTo(UWidget* InTarget,
                                                                    const FVector2D& MoveFrom,
                                                                    const FVector2D& MoveTo, float Duration,
                                                                    int32 NumOfLoop);

    // Combined factories: one event factory call for each flag of params that is set, in the order move,
    // rotation, scale, shear (widgets), colour; the target goes into the parameters inside params. An
    // output whose flag is clear is not written.
    void CreateTweenActorEventWithParam(AActor* pTarget, FQuelvanTweenEventActorParameters& params,
                                        UQuelvanTweenActorMoveFromToEvent*& OutMoveEvent,
                                        UQuelvanTweenActorRotatorFromToEvent*& OutRotateEvent,
                                        UQuelvanTweenActorScaleFromToEvent*& OutScaleEvent,
                                        UQuelvanTweenActorColorFromToEvent*& OutColorEvent);
    void
    CreateTweenSceneComponentEventWithParam(USceneComponent* pTarget,
                                            FQuelvanTweenEventSceneComponentParameters& params,
                                            UQuelvanTweenSceneComponentMoveFromToEvent*& OutMoveEvent,
                                            UQuelvanTweenSceneComponentRotatorFromToEvent*& OutRotateEvent,
                                            UQuelvanTweenSceneComponentScaleFromToEvent*& OutScaleEvent,
                                            UQuelvanTweenSceneComponentColorFromToEvent*& OutColorEvent);
    void CreateTweenWidgetEventWithParam(UWidget* pTarget, FQuelvanTweenEventWidgetParameters& params,
                                         UQuelvanTweenWidgetMoveFromToEvent*& OutMoveEvent,
                                         UQuelvanTweenWidgetRotatorFromToEvent*& OutRotateEvent,
                                         UQuelvanTweenWidgetScaleFromToEvent*& OutScaleEvent,
                                         UQuelvanTweenWidgetSheerFromToEvent*& OutSheerEvent,
                                         UQuelvanTweenWidgetColorFromToEvent*& OutColorEvent);

private:
    friend class UQuelvanTweenEvent;

    struct FTweenEventEntry
    {
        FName Key;
        // Removed during a walk: skipped, and dropped when the outermost walk ends.
        bool bRemoved = false;
        // The event's state is this entry's slot of TweenEventStates.
        bool bOwnsState = false;
        TObjectPtr<UQuelvanTweenEvent> Event;
    };

    // The event whose state this slot holds was marked as garbage: the pass drops it when it gets there.
    static void NoteStateOfGarbage(FQuelvanTweenEventState& Slot);
    // Visits each live event of the map in order; events removed during the walk are skipped.
    template <typename Fn> void ForEachTweenEvent(Fn&& Visit);
    void ProcessTweenEvents(float DeltaSeconds);
    // The pass over the states; with bPrefetchTargets it also asks for the moves' targets ahead.
    template <bool bPrefetchTargets> void StepTweenEvents(float DeltaSeconds);
    // The pass's step of a tween that is not a running one of the kinds it steps in line.
    [[gnu::noinline]] void StepTweenEventAt(size_t Index, float DeltaSeconds);
    template <typename Fn> void ForEachTweenEventOfTarget(UObject* pTweenTarget, Fn&& Visit);
    void AddToMap(UQuelvanTweenEvent* Event);
    // Moves the entry's event's state into its slot (when the event has it), or gives it back.
    void TakeState(size_t Index);
    void GiveStateBack(size_t Index);
    void GrowStates();
    void RemoveEntryAt(size_t Index);
    void CompactMap();
    void FlushPendingAdd();
    void FlushPendingKill();

    // TweenEventMap in insertion order; a removed entry stays until no walk is running.
    std::vector<FTweenEventEntry> TweenEventMap;
    std::vector<FQuelvanTweenEventState> TweenEventStates;
    std::unordered_map<FName, size_t> TweenEventIndex;
    int32 NumTweenEventEntries = 0;
    int32 MapWalkDepth = 0;
    bool bMapHasHoles = false;
    bool bInTweenTick = false;
    // Some state of the array is a move's (kept until a compaction finds none): the pass then asks for
    // the targets' memory ahead, which the other kinds do not need.
    bool bStatesHaveMoves = false;

    std::vector<TObjectPtr<UQuelvanTweenEvent>> PendingKillTweenEvenList;
    std::vector<TObjectPtr<UQuelvanTweenEvent>> PendingAddTweenEvenList;
    // The registrations taken by the running flush, and how far it has come.
    std::vector<TObjectPtr<UQuelvanTweenEvent>> FlushingAddTweenEvenList;
    size_t FlushingAddIndex = 0;
};
