// The engine's event factories. The widget kinds check their targets against the dialogue scene first
// (CheckWidget); the others create their event without a check, also when the engine's owner is no
// dialogue scene (such an engine never runs them).
#include "QuelvanDialogueEngine.h"

#include "QuelvanDialogueEventDisplayChoice.h"
#include "QuelvanDialogueEventDisplayDialogueMsgTextBlock.h"
#include "QuelvanDialogueEventDisplayFlipbook.h"
#include "QuelvanDialogueEventDisplayImage2D.h"
#include "QuelvanDialogueEventDisplayPaperFlipbookActor.h"
#include "QuelvanDialogueEventDisplayPaperSpriteActor.h"
#include "QuelvanDialogueEventDisplaySkeletalMeshActor.h"
#include "QuelvanDialogueEventDisplayTextBlock.h"
#include "QuelvanDialogueEventDisplayUserWidget.h"
#include "QuelvanDialogueEventPlayLevelSequence.h"
#include "QuelvanDialogueEventRecipe.h"
#include "QuelvanDialogueEventSetActorList.h"
#include "QuelvanDialogueEventSetWidgetList.h"
#include "QuelvanDialogueEventWaitClick.h"
#include "QuelvanDialogueEventWaitDuration.h"
#include "QuelvanDialogueEventWaitPendingAction.h"
#include "QuelvanDialogueScene.h"
#include "QuelvanWidgetFunctionLibrary.h"

DEFINE_LOG_CATEGORY_STATIC(LogQuelvanDialogue, "QuelvanDialogue")

namespace
{
// Null when the owner is missing or is another kind of actor. The widget factories treat that as a
// failed check.
const AQuelvanDialogueScene* DialogueSceneOf(const UQuelvanDialogueEngine& Engine)
{
    return Cast<AQuelvanDialogueScene>(Engine.GetOwner());
}

// A target left open lives in the scene's own user widget, of the scene's widget class. The resolved
// values stay in the caller's parameters.
void ResolveWidgetDefaults(const AQuelvanDialogueScene& Scene,
                           FQuelvanDialogueEventWidgetImplementParameters& Param)
{
    // The two fields are filled in independently. A caller that gives a widget but no class gets
    // the scene's class, so its widget must then be exactly of that class to pass the check that
    // follows.
    if (!Param.UserWidgetClass)
    {
        Param.UserWidgetClass = Scene.GetWidgetClass();
    }
    if (!Param.UserWidget)
    {
        Param.UserWidget = Scene.GetUserWidgetObject();
    }
}

// Exactly of the class: a widget of a subclass is not the widget the parameters were made for.
bool IsOfUserWidgetClass(const FQuelvanDialogueEventWidgetImplementParameters& Param)
{
    // The null tests come first: two missing values are not a match, and GetClass needs a widget
    // to be called on. A scene that can supply no user widget therefore refuses events whose
    // widget was left open.
    return Param.UserWidget && Param.UserWidgetClass &&
           Param.UserWidget->GetClass() == Param.UserWidgetClass.Get();
}

// Fills in the open fields, then compares widget and class. The order matters, since an open field
// would fail the comparison. The defaults are written even when the answer is false, so a refused
// caller may still find its parameters changed.
bool CheckWidget(const UQuelvanDialogueEngine& Engine, FQuelvanDialogueEventWidgetImplementParameters& Param)
{
    const AQuelvanDialogueScene* Scene = DialogueSceneOf(Engine);
    if (!Scene)
    {
        return false;
    }
    ResolveWidgetDefaults(*Scene, Param);
    return IsOfUserWidgetClass(Param);
}

// One failing entry fails the list; an empty list passes.
template <typename TEntry>
bool CheckEveryWidget(const UQuelvanDialogueEngine& Engine, std::vector<TEntry>& Entries)
{
    // Entries are filled in one by one up to the first failure. If the second of three fails, the
    // first two may already carry the scene's defaults while the third is as the caller left it.
    for (TEntry& Entry : Entries)
    {
        if (!CheckWidget(Engine, Entry))
        {
            return false;
        }
    }
    // An empty list gets here without the scene being looked at, so it passes even for an engine
    // whose owner is no dialogue scene.
    return true;
}

// The common path of the factories with a single widget target. The parameter type is read from
// the event's own EventParamImpl, so an event cannot be paired with another kind's parameters. The
// event is made after the check and so receives the resolved class and widget, not the open ones.
template <typename TEvent>
TEvent* CreateWidgetEvent(UQuelvanDialogueEngine& Engine, decltype(TEvent::EventParamImpl)& EventParamImpl,
                          bool bWaitPendingEventAction)
{
    if (!CheckWidget(Engine, EventParamImpl))
    {
        return nullptr;
    }
    return AddNewDialogueEvent<TEvent>(Engine, EventParamImpl, bWaitPendingEventAction);
}

// Overwrites the user widget of each entry, including one that the caller had set.
template <typename TEntry> void SetUserWidget(std::vector<TEntry>& Entries, UUserWidget* UserWidget)
{
    for (TEntry& Entry : Entries)
    {
        Entry.UserWidget = UserWidget;
    }
}
} // namespace

UQuelvanDialogueEventDisplayImage2D*
UQuelvanDialogueEngine::CreateDialogueImage2D(FQuelvanDialogueEventImageParameters& EventParamImpl,
                                              bool bWaitPendingEventAction)
{
    return CreateWidgetEvent<UQuelvanDialogueEventDisplayImage2D>(*this, EventParamImpl,
                                                                  bWaitPendingEventAction);
}

// Takes the steps of CreateWidgetEvent separately, because the resolved user widget is needed for
// the extra widgets and the scene for the default text widget name. The class check covers the
// message's own widget; the extra entries are pointed at that widget without a check of their
// UserWidgetClass.
UQuelvanDialogueEventDisplayDialogueMsgTextBlock* UQuelvanDialogueEngine::CreateDialogueMsgWithParam(
    const FQuelvanDialogueEventParameters& EventParam,
    FQuelvanDialogueEventDialogueMsgTextParameters& EventParamImpl, bool bWaitPendingEventAction)
{
    const AQuelvanDialogueScene* Scene = DialogueSceneOf(*this);
    if (!Scene)
    {
        return nullptr;
    }
    // Has to run before the user widget is read below, or a message that leaves it open would hand
    // null to its extra widgets.
    ResolveWidgetDefaults(*Scene, EventParamImpl);
    // The extra widgets of a message live in the message's user widget.
    FQuelvanDialogueEventParameters Common = EventParam;
    UUserWidget* UserWidget = EventParamImpl.UserWidget.Get();
    // The lists changed here belong to the local copy, so the caller's EventParam keeps its own
    // widgets. A null user widget may be spread here as well, but the check below then refuses the
    // message and the copy is dropped.
    SetUserWidget(Common.DialogueEventTextBlockList, UserWidget);
    SetUserWidget(Common.DialogueEventImageList, UserWidget);
    SetUserWidget(Common.DialogueEventFlipbookList, UserWidget);
    SetUserWidget(Common.DialogueEventUserWidgetList, UserWidget);
    if (!IsOfUserWidgetClass(EventParamImpl))
    {
        return nullptr;
    }
    if (EventParamImpl.WidgetName.IsNone())
    {
        // Written into the caller's parameters like the other defaults, so a caller that reuses
        // them for another message passes this name explicitly.
        EventParamImpl.WidgetName = Scene->DefaultDialogueTextWidgetName;
    }
    // Made all the same: the message finishes at once when it runs without its block.
    if (!UQuelvanWidgetFunctionLibrary::GetWidgetFromNameRecursively(UserWidget, EventParamImpl.WidgetName))
    {
        UE_LOG(
            LogQuelvanDialogue, Warning,
            "UQuelvanDialogueEngine::CreateDialogueMsgWithParam Can't find UQuelvanDialogueMsgTextBlock: %s",
            *EventParamImpl.WidgetName.ToString());
    }
    // The event is given the copy whose extra widgets already point at the message's user widget,
    // together with the object name the caller chose in the common parameters.
    return AddNewDialogueEvent<UQuelvanDialogueEventDisplayDialogueMsgTextBlock>(
        *this, EventParamImpl, bWaitPendingEventAction, Common, Common.ObjectName);
}

UQuelvanDialogueEventDisplayTextBlock*
UQuelvanDialogueEngine::CreateDialogueTextBlock(FQuelvanDialogueEventTextBlockParameters& EventParamImpl,
                                                bool bWaitPendingEventAction)
{
    return CreateWidgetEvent<UQuelvanDialogueEventDisplayTextBlock>(*this, EventParamImpl,
                                                                    bWaitPendingEventAction);
}

UQuelvanDialogueEventDisplayUserWidget*
UQuelvanDialogueEngine::CreateDialogueUserWidget(FQuelvanDialogueEventUserWidgetParameters& EventParamImpl,
                                                 bool bWaitPendingEventAction)
{
    return CreateWidgetEvent<UQuelvanDialogueEventDisplayUserWidget>(*this, EventParamImpl,
                                                                     bWaitPendingEventAction);
}

UQuelvanDialogueEventDisplayFlipbook*
UQuelvanDialogueEngine::CreateDialogueFlipbook(FQuelvanDialogueEventFlipbookParameters& EventParamImpl,
                                               bool bWaitPendingEventAction)
{
    return CreateWidgetEvent<UQuelvanDialogueEventDisplayFlipbook>(*this, EventParamImpl,
                                                                   bWaitPendingEventAction);
}

UQuelvanDialogueEventDisplayChoice*
UQuelvanDialogueEngine::CreateDialogueChoice(FQuelvanDialogueEventChoiceParameters& EventParamImpl,
                                             bool bWaitPendingEventAction)
{
    // The whole list is checked before anything is created, so one button with a wrong widget
    // means no choice event at all, not a choice with fewer buttons.
    if (!CheckEveryWidget(*this, EventParamImpl.ChoiceButtonParamList))
    {
        return nullptr;
    }
    // Every choice an object of its own: "DialogueChoiceEvent_1" first, then the next free number, so a
    // second choice of the dialogue never takes the place of the first.
    FQuelvanDialogueEventParameters Common;
    // The name is made unique with this engine as outer, so the engines of two scenes may each
    // have a choice of the same name.
    Common.ObjectName = MakeUniqueObjectName(this, UQuelvanDialogueEventDisplayChoice::StaticClass(),
                                             FName("DialogueChoiceEvent"));
    // Apart from the object name, the common parameters keep their defaults.
    return AddNewDialogueEvent<UQuelvanDialogueEventDisplayChoice>(
        *this, EventParamImpl, bWaitPendingEventAction, Common, Common.ObjectName);
}

UQuelvanDialogueEventSetWidgetList* UQuelvanDialogueEngine::CreateDialogueSetWidgetList(
    FQuelvanDialogueEventSetWidgetListParameters& EventParamImpl, bool bWaitPendingEventAction)
{
    // Entries may live in different user widgets, since each is resolved and compared on its own.
    // Those left open fall back to the scene's widget.
    if (!CheckEveryWidget(*this, EventParamImpl.WidgetParamList))
    {
        return nullptr;
    }
    return AddNewDialogueEvent<UQuelvanDialogueEventSetWidgetList>(*this, EventParamImpl,
                                                                   bWaitPendingEventAction);
}

UQuelvanDialogueEventWaitPendingAction* UQuelvanDialogueEngine::CreateDialogueWaitPendingAction(
    FQuelvanDialogueEventWaitPendingActionParameters& EventParamImpl)
{
    // The wait flag is fixed here, which is why the function takes none.
    return AddNewDialogueEvent<UQuelvanDialogueEventWaitPendingAction>(*this, EventParamImpl, true);
}

UQuelvanDialogueEventWaitDuration* UQuelvanDialogueEngine::CreateDialogueWaitDuration(
    FQuelvanDialogueEventWaitDurationParameters& EventParamImpl)
{
    return AddNewDialogueEvent<UQuelvanDialogueEventWaitDuration>(*this, EventParamImpl, true);
}

UQuelvanDialogueEventWaitClick*
UQuelvanDialogueEngine::CreateDialogueWaitClick(FQuelvanDialogueEventWaitClickParameters& EventParamImpl)
{
    // Unlike the other two waits this one has a widget target, so it goes through the check and
    // can be refused with null.
    return CreateWidgetEvent<UQuelvanDialogueEventWaitClick>(*this, EventParamImpl, true);
}

UQuelvanDialogueEventPlayLevelSequence* UQuelvanDialogueEngine::CreateDialoguePlayLevelSequence(
    FQuelvanDialogueEventPlayLevelSequenceParameters& EventParamImpl, bool bWaitPendingEventAction)
{
    // Nothing is resolved for a sequence: the parameters go to the event as the caller wrote them.
    return AddNewDialogueEvent<UQuelvanDialogueEventPlayLevelSequence>(*this, EventParamImpl,
                                                                       bWaitPendingEventAction);
}

UQuelvanDialogueEventDisplayPaperFlipbookActor* UQuelvanDialogueEngine::CreateDialogueFlipbookActor(
    FQuelvanDialogueEventPaperFlipbookActorParameters& EventParamImpl, bool bWaitPendingEventAction)
{
    return AddNewDialogueEvent<UQuelvanDialogueEventDisplayPaperFlipbookActor>(*this, EventParamImpl,
                                                                               bWaitPendingEventAction);
}

UQuelvanDialogueEventDisplayPaperSpriteActor* UQuelvanDialogueEngine::CreateDialogueSpriteActor(
    FQuelvanDialogueEventPaperSpriteActorParameters& EventParamImpl, bool bWaitPendingEventAction)
{
    return AddNewDialogueEvent<UQuelvanDialogueEventDisplayPaperSpriteActor>(*this, EventParamImpl,
                                                                             bWaitPendingEventAction);
}

UQuelvanDialogueEventSetActorList* UQuelvanDialogueEngine::CreateDialogueSetActorList(
    FQuelvanDialogueEventSetActorListParameters& EventParamImpl, bool bWaitPendingEventAction)
{
    // Unlike the widget list, the entries are not looked at here, so one unsuitable entry does not
    // keep the event out of the dialogue.
    return AddNewDialogueEvent<UQuelvanDialogueEventSetActorList>(*this, EventParamImpl,
                                                                  bWaitPendingEventAction);
}

UQuelvanDialogueEventDisplaySkeletalMeshActor* UQuelvanDialogueEngine::CreateDialogueSkeletalMeshActor(
    FQuelvanDialogueEventSkeletalMeshActorParameters& EventParamImpl, bool bWaitPendingEventAction)
{
    // No default is written back, so this function leaves the caller's parameters as they were.
    return AddNewDialogueEvent<UQuelvanDialogueEventDisplaySkeletalMeshActor>(*this, EventParamImpl,
                                                                              bWaitPendingEventAction);
}
