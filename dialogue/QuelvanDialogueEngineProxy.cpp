/*
 * Adds dialogue events to a scene's engine from parameter structs or short argument lists. Structs
 * are copied, given the caller's user widget where the kind has one, and forwarded to the engine's
 * factory, which may fill in the copy but not the caller's original. The short message forms build
 * their parameters in MsgParam, and the sequence forms make one event per message, in order,
 * through ForEachMsg. Scene changes and sounds bypass the factories and are appended directly.
 * Without a scene or engine the answer is null or an empty list.
 */
#include "QuelvanDialogueEngineProxy.h"

#include "QuelvanDialogueEventRecipe.h"
#include "QuelvanDialogueRuntimeSettings.h"

#include <algorithm>
#include <utility>

namespace
{
// The helpers below get their engine here, so a null scene and a scene without its engine
// component are handled alike: they see null and create nothing.
UQuelvanDialogueEngine* EngineOf(const AQuelvanDialogueScene* Scene)
{
    return Scene ? Scene->DialogueEngineComponent.Get() : nullptr;
}

// The engine's factory on a copy of the parameters, which it may fill in; null without an engine.
template <auto Factory, typename TParam, typename... ArgTypes>
auto ForwardToEngine(AQuelvanDialogueScene* Scene, TParam Param, ArgTypes... Args)
{
    using TResult = decltype((std::declval<UQuelvanDialogueEngine&>().*Factory)(Param, Args...));
    // Param and Args are taken by value, which gives the factories named objects that their
    // non-const references can bind to. For a message, Param holds the common parameters and the
    // message parameters are the first of Args, so defaults written by the engine end up in a copy
    // there too.
    UQuelvanDialogueEngine* Engine = EngineOf(Scene);
    // A call through a pointer to a virtual member still dispatches virtually, so an engine
    // subclass that overrides a factory is honoured. The null has the factory's own return type,
    // which lets one template serve each kind of event.
    return Engine ? (Engine->*Factory)(Param, Args...) : TResult(nullptr);
}

// The kinds made here: no check.
template <typename TEvent>
TEvent* CreateUnchecked(AQuelvanDialogueScene* Scene, const decltype(TEvent::EventParamImpl)& EventParamImpl,
                        bool bWaitPendingEventAction)
{
    // Unlike ForwardToEngine this resolves no defaults: a field the caller left open reaches the
    // event still open.
    UQuelvanDialogueEngine* Engine = EngineOf(Scene);
    return Engine ? AddNewDialogueEvent<TEvent>(*Engine, EventParamImpl, bWaitPendingEventAction) : nullptr;
}

// The message flags in the order in which the public functions take them. The callers below fill
// this struct by position, and as the fields are all bool, reordering them would swap their
// meanings without a compile error.
struct FMsgFlags
{
    bool bIsDialogueMsgText;
    bool bIsRichText;
    bool bIsAutoEvent;
};

// The message parameters of the short forms; a talker's name is shown when one is given.
FQuelvanDialogueEventDialogueMsgTextParameters MsgParam(const FText& InMsg, const FText* TalkerName,
                                                        const TSoftObjectPtr<USoundBase>& Sound,
                                                        UUserWidget* UserWidget, const FMsgFlags& Flags)
{
    // Fields not set below keep the defaults of the parameter struct, among them the widget class
    // and the widget name, which the engine's message factory can fill in from the scene.
    FQuelvanDialogueEventDialogueMsgTextParameters Param;
    Param.MsgText = InMsg;
    if (TalkerName)
    {
        Param.TalkerNameText = *TalkerName;
    }
    // The pointer, not the text, decides. A talker with an empty name still switches the name on,
    // while a null pointer switches it off, so "no talker" and "talker without a name" stay
    // distinct.
    Param.bShowTalkerName = TalkerName != nullptr;
    Param.bIsDialogueMsgText = Flags.bIsDialogueMsgText;
    Param.bIsRichText = Flags.bIsRichText;
    Param.bIsAutoEvent = Flags.bIsAutoEvent;
    // This value and the next are fixed for the short forms. A message that needs others has to
    // use a form that takes the full parameters.
    Param.bShowWaitClickWidget = true;
    Param.bIsAutoNextDialogueMsgPage = false;
    // Read when the message is created, so a later change of the setting does not alter this
    // field. The engine's automatic mode reads the setting itself when it works out a wait.
    Param.AutoMsgEventIntervalRate = GetDefault<UQuelvanDialogueRuntimeSettings>()->AutoMsgEventIntervalRate;
    Param.SoundParameter.Sound = Sound;
    // Null is a valid value and leaves the field open, so the engine uses the scene's own user
    // widget.
    Param.UserWidget = UserWidget;
    return Param;
}

// The common parameters of a message with an image: the image, when it names its widget.
FQuelvanDialogueEventParameters WithImage(const FQuelvanDialogueEventImageParameters& InImage)
{
    // An entry whose widget name is None has no place to be shown and adds nothing, so the message
    // is created without an extra image instead of being refused.
    FQuelvanDialogueEventParameters Param;
    if (!InImage.WidgetName.IsNone())
    {
        Param.DialogueEventImageList.push_back(InImage);
    }
    return Param;
}

// The common path of the forms with an image, with or without sound. A user widget set in InImage
// has no effect, because the engine's message factory points the extra images at the message's
// user widget. The talker is passed by address and never null, so these messages have the name
// switched on.
UQuelvanDialogueEventDisplayDialogueMsgTextBlock*
CreateMsgWithImage(AQuelvanDialogueScene* Scene, const FText& InTalkerName, const FText& InMsg,
                   const FQuelvanDialogueEventImageParameters& InImage,
                   const TSoftObjectPtr<USoundBase>& InSound, UUserWidget* InUserWidget,
                   bool bIsWaitPendingEventAction, const FMsgFlags& Flags)
{
    return ForwardToEngine<&UQuelvanDialogueEngine::CreateDialogueMsgWithParam>(
        Scene, WithImage(InImage), MsgParam(InMsg, &InTalkerName, InSound, InUserWidget, Flags),
        bIsWaitPendingEventAction);
}

// A copy of the list with one entry per message: missing entries are defaults, surplus ones dropped.
template <typename T> std::vector<T> PairedWith(const std::vector<FText>& InMsgs, const std::vector<T>& List)
{
    // Three messages with two sounds give the two sounds and one default entry; three messages
    // with five sounds give the first three. The minimum keeps the end iterator inside List, and
    // the resize guarantees that each message index is valid in the result, which the sequence
    // forms rely on when they index it.
    std::vector<T> Copy(List.begin(), List.begin() + std::min(List.size(), InMsgs.size()));
    Copy.resize(InMsgs.size());
    return Copy;
}

// Make(I) for each message, in order; the events made.
template <typename TMake>
FQuelvanDialogueMsgEventList ForEachMsg(const AQuelvanDialogueScene* Scene, const std::vector<FText>& InMsgs,
                                        TMake&& Make)
{
    FQuelvanDialogueMsgEventList Events;
    // Without an engine Make could not create anything, so it is not called and no parameters are
    // built.
    if (!EngineOf(Scene))
    {
        return Events;
    }
    for (size_t I = 0; I < InMsgs.size(); ++I)
    {
        // A message the engine refuses is left out and the loop goes on. The result can then be
        // shorter than InMsgs, and its positions no longer match: if the second of three is
        // refused, Events[1] belongs to the third message.
        if (UQuelvanDialogueEventDisplayDialogueMsgTextBlock* Event = Make(I))
        {
            Events.push_back(Event);
        }
    }
    return Events;
}

// A row is taken by value: what the row puts into its parameters, and what the engine's checks write
// into them, stay in this copy, so the table or array it came from is the same afterwards.
UQuelvanDialogueEventDisplayDialogueMsgTextBlock* CreateMsgFromRow(AQuelvanDialogueScene* Scene,
                                                                   FQuelvanDialogueEventMsgTableRow Row,
                                                                   UUserWidget* UserWidget,
                                                                   bool bWaitPendingEventAction)
{
    // The row's own text wins over the one inside its parameters, and an empty one leaves the
    // latter in place. A row can thus keep its text in either spot; when both are filled, the
    // inner text is replaced.
    if (!Row.MsgText.IsEmpty())
    {
        Row.EventParamImpl.MsgText = Row.MsgText;
    }
    if (!Row.TalkerNameText.IsEmpty())
    {
        Row.EventParamImpl.TalkerNameText = Row.TalkerNameText;
    }
    // A flag has no empty state to mean "not given", so the row's value replaces the one in the
    // parameters in each case, even when the talker's name came from there.
    Row.EventParamImpl.bShowTalkerName = Row.bShowTalkerName;
    UQuelvanDialogueEngine* Engine = EngineOf(Scene);
    if (!Engine)
    {
        return nullptr;
    }
    // Replaces a user widget stored in the row, also with null, in which case the scene's own is
    // used. The rows of one call therefore share one target.
    Row.EventParamImpl.UserWidget = UserWidget;
    return Engine->CreateDialogueMsgWithParam(Row.EventParam, Row.EventParamImpl, bWaitPendingEventAction);
}
} // namespace

// ---------------------------------------------------------------------------------------------------------
// Messages

UQuelvanDialogueEventDisplayDialogueMsgTextBlock* UQuelvanDialogueEngineProxy::CreateDialogueMsgWithParam(
    AQuelvanDialogueScene* DialogueScene,
    const FQuelvanDialogueEventDialogueMsgTextParameters& EventParamImpl, UUserWidget* UserWidget,
    bool bWaitPendingEventAction)
{
    // Default common parameters mean a message without extra widgets and without a chosen object
    // name.
    return CreateDialogueMsgWithParamEx(DialogueScene, FQuelvanDialogueEventParameters(), EventParamImpl,
                                        UserWidget, bWaitPendingEventAction);
}

UQuelvanDialogueEventDisplayDialogueMsgTextBlock* UQuelvanDialogueEngineProxy::CreateDialogueMsgWithParamEx(
    AQuelvanDialogueScene* DialogueScene, const FQuelvanDialogueEventParameters& EventParam,
    const FQuelvanDialogueEventDialogueMsgTextParameters& EventParamImpl, UUserWidget* UserWidget,
    bool bWaitPendingEventAction)
{
    // The caller's struct is const and may be reused for further messages, so the user widget goes
    // into a copy.
    FQuelvanDialogueEventDialogueMsgTextParameters Param = EventParamImpl;
    // The argument wins over the field even when it is null. To show the message in a particular
    // widget it must be passed as the argument; setting it in EventParamImpl alone has no effect.
    Param.UserWidget = UserWidget;
    return ForwardToEngine<&UQuelvanDialogueEngine::CreateDialogueMsgWithParam>(
        DialogueScene, EventParam, Param, bWaitPendingEventAction);
}

UQuelvanDialogueEventDisplayDialogueMsgTextBlock*
UQuelvanDialogueEngineProxy::CreateDialogueMsg(AQuelvanDialogueScene* DialogueScene, const FText& InMsg,
                                               UUserWidget* UserWidget, bool bWaitPendingEventAction,
                                               bool bIsDialogueMsgText, bool bIsRichText, bool bIsAutoEvent)
{
    // The null talker switches the name off. UserWidget is given twice because
    // CreateDialogueMsgWithParam overwrites the field with its own argument, so leaving it out
    // there would send the message to the scene's widget.
    return CreateDialogueMsgWithParam(DialogueScene,
                                      MsgParam(InMsg, nullptr, TSoftObjectPtr<USoundBase>(), UserWidget,
                                               {bIsDialogueMsgText, bIsRichText, bIsAutoEvent}),
                                      UserWidget, bWaitPendingEventAction);
}

FQuelvanDialogueMsgEventList UQuelvanDialogueEngineProxy::CreateDialogueMsgSequence(
    AQuelvanDialogueScene* DialogueScene, const std::vector<FText>& InMsgs, UUserWidget* UserWidget,
    bool bWaitPendingEventAction, bool bIsDialogueMsgText, bool bIsRichText, bool bIsAutoEvent)
{
    // Built once, as the flags are the same for each message of the sequence.
    const FMsgFlags Flags{bIsDialogueMsgText, bIsRichText, bIsAutoEvent};
    return ForEachMsg(DialogueScene, InMsgs,
                      [&](size_t I)
                      {
                          // The user widget is already in the parameters through MsgParam, so this
                          // goes straight to the engine's factory. The lambda may capture by
                          // reference because ForEachMsg calls it before returning and does not
                          // keep it.
                          return ForwardToEngine<&UQuelvanDialogueEngine::CreateDialogueMsgWithParam>(
                              DialogueScene, FQuelvanDialogueEventParameters(),
                              MsgParam(InMsgs[I], nullptr, TSoftObjectPtr<USoundBase>(), UserWidget, Flags),
                              bWaitPendingEventAction);
                      });
}

UQuelvanDialogueEventDisplayDialogueMsgTextBlock* UQuelvanDialogueEngineProxy::CreateDialogueTalkerNameAndMsg(
    AQuelvanDialogueScene* DialogueScene, const FText& TalkerName, const FText& InMsg,
    UUserWidget* UserWidget, bool bWaitPendingEventAction, bool bIsDialogueMsgText, bool bIsRichText,
    bool bIsAutoEvent)
{
    // An empty sound pointer stands for a message without a voice, so the form without sound
    // shares the path of the one with sound.
    return CreateDialogueTalkerNameAndMsgWithSound(
        DialogueScene, TalkerName, InMsg, TSoftObjectPtr<USoundBase>(), UserWidget, bWaitPendingEventAction,
        bIsDialogueMsgText, bIsRichText, bIsAutoEvent);
}

FQuelvanDialogueMsgEventList UQuelvanDialogueEngineProxy::CreateDialogueTalkerNameAndMsgSequence(
    AQuelvanDialogueScene* DialogueScene, const FText& TalkerName, const std::vector<FText>& InMsgs,
    UUserWidget* UserWidget, bool bWaitPendingEventAction, bool bIsDialogueMsgText, bool bIsRichText,
    bool bIsAutoEvent)
{
    return ForEachMsg(DialogueScene, InMsgs,
                      [&](size_t I)
                      {
                          // Using the single form for each message keeps the two in step: a change
                          // to how one message is made applies to the sequence as well.
                          return CreateDialogueTalkerNameAndMsg(
                              DialogueScene, TalkerName, InMsgs[I], UserWidget, bWaitPendingEventAction,
                              bIsDialogueMsgText, bIsRichText, bIsAutoEvent);
                      });
}

UQuelvanDialogueEventDisplayDialogueMsgTextBlock*
UQuelvanDialogueEngineProxy::CreateDialogueTalkerNameAndMsgWithSound(
    AQuelvanDialogueScene* DialogueScene, const FText& TalkerName, const FText& InMsg,
    const TSoftObjectPtr<USoundBase>& InSound, UUserWidget* UserWidget, bool bWaitPendingEventAction,
    bool bIsDialogueMsgText, bool bIsRichText, bool bIsAutoEvent)
{
    // The name is passed by address even when its text is empty, so this form has the talker's
    // name switched on where CreateDialogueMsg has it off.
    return CreateDialogueMsgWithParam(
        DialogueScene,
        MsgParam(InMsg, &TalkerName, InSound, UserWidget, {bIsDialogueMsgText, bIsRichText, bIsAutoEvent}),
        UserWidget, bWaitPendingEventAction);
}

FQuelvanDialogueMsgEventList UQuelvanDialogueEngineProxy::CreateDialogueTalkerNameAndMsgWithSoundSequence(
    AQuelvanDialogueScene* DialogueScene, const FText& TalkerName, const std::vector<FText>& InMsgs,
    const std::vector<TSoftObjectPtr<USoundBase>>& InSounds, UUserWidget* UserWidget,
    bool bWaitPendingEventAction, bool bIsDialogueMsgText, bool bIsRichText, bool bIsAutoEvent)
{
    // Brought to the length of InMsgs before the loop, so Sounds[I] is in range for each message.
    // Messages past the end of InSounds are created without a sound, and surplus sounds are
    // ignored.
    const std::vector<TSoftObjectPtr<USoundBase>> Sounds = PairedWith(InMsgs, InSounds);
    return ForEachMsg(DialogueScene, InMsgs,
                      [&](size_t I)
                      {
                          return CreateDialogueTalkerNameAndMsgWithSound(
                              DialogueScene, TalkerName, InMsgs[I], Sounds[I], UserWidget,
                              bWaitPendingEventAction, bIsDialogueMsgText, bIsRichText, bIsAutoEvent);
                      });
}

UQuelvanDialogueEventDisplayDialogueMsgTextBlock*
UQuelvanDialogueEngineProxy::CreateDialogueTalkerNameAndMsgWithImage(
    AQuelvanDialogueScene* DialogueScene, const FText& InTalkerName, const FText& InMsg,
    const FQuelvanDialogueEventImageParameters& InImage, UUserWidget* InUserWidget,
    bool bIsWaitPendingEventAction, bool bIsDialogueMsgText, bool bIsRichText, bool bIsAutoEvent)
{
    // Goes to CreateMsgWithImage and not through CreateDialogueMsgWithParam, since that one starts
    // from default common parameters and would lose the image.
    return CreateMsgWithImage(DialogueScene, InTalkerName, InMsg, InImage, TSoftObjectPtr<USoundBase>(),
                              InUserWidget, bIsWaitPendingEventAction,
                              {bIsDialogueMsgText, bIsRichText, bIsAutoEvent});
}

FQuelvanDialogueMsgEventList UQuelvanDialogueEngineProxy::CreateDialogueTalkerNameAndMsgWithImageSequence(
    AQuelvanDialogueScene* DialogueScene, const FText& InTalkerName, const std::vector<FText>& InMsgs,
    const std::vector<FQuelvanDialogueEventImageParameters>& InImages, UUserWidget* InUserWidget,
    bool bIsWaitPendingEventAction, bool bIsDialogueMsgText, bool bIsRichText, bool bIsAutoEvent)
{
    // Messages past the end of InImages get a default entry, which WithImage leaves out if its
    // widget name is None.
    const std::vector<FQuelvanDialogueEventImageParameters> Images = PairedWith(InMsgs, InImages);
    return ForEachMsg(DialogueScene, InMsgs,
                      [&](size_t I)
                      {
                          return CreateDialogueTalkerNameAndMsgWithImage(
                              DialogueScene, InTalkerName, InMsgs[I], Images[I], InUserWidget,
                              bIsWaitPendingEventAction, bIsDialogueMsgText, bIsRichText, bIsAutoEvent);
                      });
}

UQuelvanDialogueEventDisplayDialogueMsgTextBlock*
UQuelvanDialogueEngineProxy::CreateDialogueTalkerNameAndMsgWithImageAndSound(
    AQuelvanDialogueScene* DialogueScene, const FText& InTalkerName, const FText& InMsg,
    const FQuelvanDialogueEventImageParameters& InImage, const TSoftObjectPtr<USoundBase>& InSound,
    UUserWidget* InUserWidget, bool bIsWaitPendingEventAction, bool bIsDialogueMsgText, bool bIsRichText,
    bool bIsAutoEvent)
{
    // The image travels in the common parameters and the sound in the message parameters, so
    // either can be absent without affecting the other.
    return CreateMsgWithImage(DialogueScene, InTalkerName, InMsg, InImage, InSound, InUserWidget,
                              bIsWaitPendingEventAction, {bIsDialogueMsgText, bIsRichText, bIsAutoEvent});
}

FQuelvanDialogueMsgEventList
UQuelvanDialogueEngineProxy::CreateDialogueTalkerNameAndMsgWithImageAndSoundSequence(
    AQuelvanDialogueScene* DialogueScene, const FText& InTalkerName, const std::vector<FText>& InMsgs,
    const std::vector<FQuelvanDialogueEventImageParameters>& InImages,
    const std::vector<TSoftObjectPtr<USoundBase>>& InSounds, UUserWidget* InUserWidget,
    bool bIsWaitPendingEventAction, bool bIsDialogueMsgText, bool bIsRichText, bool bIsAutoEvent)
{
    // Images and sounds are matched to the messages separately, so their lengths may differ. With
    // three messages, one image and two sounds, the second message has its own sound and a default
    // image entry, and the third has defaults for both.
    const std::vector<FQuelvanDialogueEventImageParameters> Images = PairedWith(InMsgs, InImages);
    const std::vector<TSoftObjectPtr<USoundBase>> Sounds = PairedWith(InMsgs, InSounds);
    return ForEachMsg(DialogueScene, InMsgs,
                      [&](size_t I)
                      {
                          return CreateDialogueTalkerNameAndMsgWithImageAndSound(
                              DialogueScene, InTalkerName, InMsgs[I], Images[I], Sounds[I], InUserWidget,
                              bIsWaitPendingEventAction, bIsDialogueMsgText, bIsRichText, bIsAutoEvent);
                      });
}

FQuelvanDialogueMsgEventList UQuelvanDialogueEngineProxy::CreateDialogueMsgEventFromDataTable(
    AQuelvanDialogueScene* DialogueScene, const FQuelvanDialogueEventMsgDataTable& InMsgDataTable,
    UUserWidget* UserWidget, bool bWaitPendingEventAction)
{
    FQuelvanDialogueMsgEventList Events;
    const UDataTable* Table = InMsgDataTable.DataTable.Get();
    // No table gives an empty list, the same answer as a table without rows.
    if (!Table)
    {
        return Events;
    }
    std::vector<FQuelvanDialogueEventMsgTableRow*> Rows;
    // The string is the context that the table names in its own warnings. The pointers it returns
    // refer to rows owned by the table, so they are used within this call and not kept.
    Table->GetAllRows(FString("CreateDialogueMsgEventFromDataTable"), Rows);
    for (const FQuelvanDialogueEventMsgTableRow* Row : Rows)
    {
        // Dereferencing the row copies it into CreateMsgFromRow's parameter, so the shared table
        // asset is not written to. A row that gives no event is skipped, and without an engine
        // that is each of them, which leaves the list empty.
        if (UQuelvanDialogueEventDisplayDialogueMsgTextBlock* Event =
                CreateMsgFromRow(DialogueScene, *Row, UserWidget, bWaitPendingEventAction))
        {
            Events.push_back(Event);
        }
    }
    return Events;
}

UQuelvanDialogueEventDisplayDialogueMsgTextBlock* UQuelvanDialogueEngineProxy::CreateDialogueMsgEventSequence(
    AQuelvanDialogueScene* DialogueScene,
    const std::vector<FQuelvanDialogueEventMsgTableRow>& DialogueEventSequence, UUserWidget* UserWidget,
    bool bWaitPendingEventAction)
{
    // Stays null when the sequence is empty.
    UQuelvanDialogueEventDisplayDialogueMsgTextBlock* Last = nullptr;
    for (const FQuelvanDialogueEventMsgTableRow& Row : DialogueEventSequence)
    {
        // Overwritten by each row, so the answer belongs to the final one. If that row is refused
        // the result is null although earlier rows may have been added, so null does not prove
        // that the dialogue is unchanged.
        Last = CreateMsgFromRow(DialogueScene, Row, UserWidget, bWaitPendingEventAction);
    }
    return Last;
}

// ---------------------------------------------------------------------------------------------------------
// Widgets

namespace
{
// Copies the parameters and sets their user widget, also to null, which leaves the choice to the
// scene. UserWidgetClass is kept as given, so the widget passed in must be exactly of that class
// or, when the class is open, of the scene's widget class.
template <typename TParam> TParam InUserWidget(const TParam& EventParamImpl, UUserWidget* UserWidget)
{
    TParam Param = EventParamImpl;
    Param.UserWidget = UserWidget;
    return Param;
}
} // namespace

UQuelvanDialogueEventDisplayImage2D*
UQuelvanDialogueEngineProxy::CreateDialogueImage2D(AQuelvanDialogueScene* DialogueScene,
                                                   const FQuelvanDialogueEventImageParameters& EventParamImpl,
                                                   UUserWidget* UserWidget, bool bWaitPendingEventAction)
{
    // Null comes back for a missing engine as well as for a widget that fails the engine's check;
    // the two cases cannot be told apart from the result.
    return ForwardToEngine<&UQuelvanDialogueEngine::CreateDialogueImage2D>(
        DialogueScene, InUserWidget(EventParamImpl, UserWidget), bWaitPendingEventAction);
}

UQuelvanDialogueEventDisplayTextBlock* UQuelvanDialogueEngineProxy::CreateDialogueTextBlock(
    AQuelvanDialogueScene* DialogueScene, const FQuelvanDialogueEventTextBlockParameters& EventParamImpl,
    UUserWidget* UserWidget, bool bWaitPendingEventAction)
{
    return ForwardToEngine<&UQuelvanDialogueEngine::CreateDialogueTextBlock>(
        DialogueScene, InUserWidget(EventParamImpl, UserWidget), bWaitPendingEventAction);
}

UQuelvanDialogueEventDisplayUserWidget* UQuelvanDialogueEngineProxy::CreateDialogueUserWidget(
    AQuelvanDialogueScene* DialogueScene, const FQuelvanDialogueEventUserWidgetParameters& EventParamImpl,
    UUserWidget* UserWidget, bool bWaitPendingEventAction)
{
    // The user widget passed in is the one that contains the target, and it is this container
    // whose class the engine checks.
    return ForwardToEngine<&UQuelvanDialogueEngine::CreateDialogueUserWidget>(
        DialogueScene, InUserWidget(EventParamImpl, UserWidget), bWaitPendingEventAction);
}

UQuelvanDialogueEventDisplayFlipbook* UQuelvanDialogueEngineProxy::CreateDialogueFlipbook(
    AQuelvanDialogueScene* DialogueScene, const FQuelvanDialogueEventFlipbookParameters& EventParamImpl,
    UUserWidget* UserWidget, bool bWaitPendingEventAction)
{
    return ForwardToEngine<&UQuelvanDialogueEngine::CreateDialogueFlipbook>(
        DialogueScene, InUserWidget(EventParamImpl, UserWidget), bWaitPendingEventAction);
}

UQuelvanDialogueEventWaitClick* UQuelvanDialogueEngineProxy::CreateDialogueWaitClick(
    AQuelvanDialogueScene* DialogueScene, const FQuelvanDialogueEventWaitClickParameters& EventParamImpl,
    UUserWidget* UserWidget)
{
    // There is no wait flag to forward, as the engine's factory sets it itself.
    return ForwardToEngine<&UQuelvanDialogueEngine::CreateDialogueWaitClick>(
        DialogueScene, InUserWidget(EventParamImpl, UserWidget));
}

UQuelvanDialogueEventDisplayChoice*
UQuelvanDialogueEngineProxy::CreateDialogueChoice(AQuelvanDialogueScene* DialogueScene,
                                                  const FQuelvanDialogueEventChoiceParameters& EventParamImpl,
                                                  UUserWidget* UserWidget, bool bWaitPendingEventAction)
{
    FQuelvanDialogueEventChoiceParameters Param = EventParamImpl;
    // Here null does not clear anything, unlike in the single-widget forms: the entries keep the
    // user widgets they came with, so buttons from different widgets can be offered together.
    // Passing a widget moves all of them into it.
    if (UserWidget)
    {
        for (FQuelvanDialogueEventButtonParameters& Entry : Param.ChoiceButtonParamList)
        {
            Entry.UserWidget = UserWidget;
        }
    }
    // The engine checks the entries of this copy, so the scene's defaults it writes for open ones
    // do not show up in the caller's list.
    return ForwardToEngine<&UQuelvanDialogueEngine::CreateDialogueChoice>(DialogueScene, Param,
                                                                          bWaitPendingEventAction);
}

UQuelvanDialogueEventSetWidgetList* UQuelvanDialogueEngineProxy::CreateDialogueSetWidgetList(
    AQuelvanDialogueScene* DialogueScene, const FQuelvanDialogueEventSetWidgetListParameters& EventParamImpl,
    UUserWidget* /*UserWidget*/, bool bWaitPendingEventAction)
{
    // Each entry keeps the user widget it carries, and the engine fills in the scene's for entries
    // that have none. One entry that fails the check makes the whole result null.
    return ForwardToEngine<&UQuelvanDialogueEngine::CreateDialogueSetWidgetList>(
        DialogueScene, EventParamImpl, bWaitPendingEventAction);
}

// ---------------------------------------------------------------------------------------------------------
// Actors, sequences and waits

UQuelvanDialogueEventDisplayPaperFlipbookActor* UQuelvanDialogueEngineProxy::CreateDialogueFlipbookActor(
    AQuelvanDialogueScene* DialogueScene,
    const FQuelvanDialogueEventPaperFlipbookActorParameters& InEventParamImpl, bool bWaitPendingEventAction)
{
    // Actor events have no user widget, so the parameters are forwarded as given and the engine
    // adds the event without a widget check.
    return ForwardToEngine<&UQuelvanDialogueEngine::CreateDialogueFlipbookActor>(
        DialogueScene, InEventParamImpl, bWaitPendingEventAction);
}

UQuelvanDialogueEventDisplayPaperSpriteActor* UQuelvanDialogueEngineProxy::CreateDialogueSpriteActor(
    AQuelvanDialogueScene* DialogueScene,
    const FQuelvanDialogueEventPaperSpriteActorParameters& InEventParamImpl, bool bWaitPendingEventAction)
{
    return ForwardToEngine<&UQuelvanDialogueEngine::CreateDialogueSpriteActor>(
        DialogueScene, InEventParamImpl, bWaitPendingEventAction);
}

UQuelvanDialogueEventDisplaySkeletalMeshActor* UQuelvanDialogueEngineProxy::CreateDialogueSkeletalMeshActor(
    AQuelvanDialogueScene* DialogueScene,
    const FQuelvanDialogueEventSkeletalMeshActorParameters& InEventParamImpl, bool bWaitPendingEventAction)
{
    return ForwardToEngine<&UQuelvanDialogueEngine::CreateDialogueSkeletalMeshActor>(
        DialogueScene, InEventParamImpl, bWaitPendingEventAction);
}

UQuelvanDialogueEventSetActorList* UQuelvanDialogueEngineProxy::CreateDialogueSetActorList(
    AQuelvanDialogueScene* DialogueScene, const FQuelvanDialogueEventSetActorListParameters& InEventParamImpl,
    bool bWaitPendingEventAction)
{
    // The list is copied on the way to the engine, so the caller can go on changing its own list
    // after the call.
    return ForwardToEngine<&UQuelvanDialogueEngine::CreateDialogueSetActorList>(
        DialogueScene, InEventParamImpl, bWaitPendingEventAction);
}

UQuelvanDialogueEventPlayLevelSequence* UQuelvanDialogueEngineProxy::CreateDialoguePlayLevelSequence(
    AQuelvanDialogueScene* DialogueScene,
    const FQuelvanDialogueEventPlayLevelSequenceParameters& InEventParamImpl, bool bWaitPendingEventAction)
{
    // The wait flag is the caller's choice here, unlike in the wait events below, whose factories
    // set it themselves.
    return ForwardToEngine<&UQuelvanDialogueEngine::CreateDialoguePlayLevelSequence>(
        DialogueScene, InEventParamImpl, bWaitPendingEventAction);
}

UQuelvanDialogueEventWaitDuration* UQuelvanDialogueEngineProxy::CreateDialogueWaitDuration(
    AQuelvanDialogueScene* DialogueScene, const FQuelvanDialogueEventWaitDurationParameters& EventParamImpl)
{
    // Only the parameters are forwarded: the engine makes this event with its wait flag set, so
    // the caller has nothing to choose.
    return ForwardToEngine<&UQuelvanDialogueEngine::CreateDialogueWaitDuration>(DialogueScene,
                                                                                EventParamImpl);
}

UQuelvanDialogueEventWaitPendingAction* UQuelvanDialogueEngineProxy::CreateDialogueWaitPendingAction(
    AQuelvanDialogueScene* DialogueScene,
    const FQuelvanDialogueEventWaitPendingActionParameters& EventParamImpl)
{
    // As with the duration, the flag is fixed by the engine's factory and therefore missing from
    // the arguments.
    return ForwardToEngine<&UQuelvanDialogueEngine::CreateDialogueWaitPendingAction>(DialogueScene,
                                                                                     EventParamImpl);
}

// ---------------------------------------------------------------------------------------------------------
// Scenes and sounds

UQuelvanDialogueEventChangeScene* UQuelvanDialogueEngineProxy::CreateDialogueChangeScene(
    AQuelvanDialogueScene* DialogueScene, const FQuelvanDialogueEventChangeSceneParameters& EventParamImpl,
    bool bWaitPendingEventAction)
{
    // The engine has no factory for scene changes, so the event is added directly. An engine
    // subclass cannot step in here by overriding a factory as it can for the forwarded kinds.
    return CreateUnchecked<UQuelvanDialogueEventChangeScene>(DialogueScene, EventParamImpl,
                                                             bWaitPendingEventAction);
}

UQuelvanDialogueEventPushScene* UQuelvanDialogueEngineProxy::CreateDialoguePushScene(
    AQuelvanDialogueScene* DialogueScene, const FQuelvanDialogueEventPushSceneParameters& EventParamImpl,
    bool bWaitPendingEventAction)
{
    // The event is only queued in the dialogue here. While another scene lies on top of this one,
    // the engine's tick returns early and the events after this one wait.
    return CreateUnchecked<UQuelvanDialogueEventPushScene>(DialogueScene, EventParamImpl,
                                                           bWaitPendingEventAction);
}

UQuelvanDialogueEventPopScene* UQuelvanDialogueEngineProxy::CreateDialoguePopScene(
    AQuelvanDialogueScene* DialogueScene, const FQuelvanDialogueEventPopSceneParameters& EventParamImpl,
    bool bWaitPendingEventAction)
{
    // The parameters are not checked against the scene stack at this point; the event joins the
    // list whatever the stack holds now.
    return CreateUnchecked<UQuelvanDialogueEventPopScene>(DialogueScene, EventParamImpl,
                                                          bWaitPendingEventAction);
}

UQuelvanDialogueEventSound*
UQuelvanDialogueEngineProxy::CreateDialogueSound(AQuelvanDialogueScene* DialogueScene,
                                                 const FQuelvanDialogueEventSoundParameters& EventParamImpl,
                                                 bool bWaitPendingEventAction)
{
    // A sound event of its own, separate from the sound a message carries in its parameters, so it
    // takes its own place in the order of events.
    return CreateUnchecked<UQuelvanDialogueEventSound>(DialogueScene, EventParamImpl,
                                                       bWaitPendingEventAction);
}
