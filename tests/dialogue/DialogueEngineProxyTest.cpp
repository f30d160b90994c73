// The script factories: one row per factory, each checked for what it makes (class, outer, object name,
// parameters, wait flag, registration with the engine) and for its null rules; then the message forms'
// images and sequences, and the message tables.
#include "DialogueFixture.h"

#include "QuelvanDialogueEngineProxy.h"

#include <sstream>

namespace
{
using FEvents = std::vector<UQuelvanDialogueEvent*>;
using Proxy = UQuelvanDialogueEngineProxy;

FText T(const char* Text)
{
    return FText::FromString(FString(Text));
}

// Names and texts are turned into UTF-8 standard strings, so that expectations can be written as
// plain literals and a failed comparison prints readable text.
std::string Str(FName Name)
{
    return Name.ToString().ToUtf8();
}

std::string Str(const FText& Text)
{
    return Text.ToString().ToUtf8();
}

// The stream's default of six significant digits hides the inexactness of a float: 0.05f prints as
// 0.05 and not as 0.0500000007, so a rate can be compared as text.
std::string Number(float Value)
{
    std::ostringstream Out;
    Out << Value;
    return Out.str();
}

// The asset's name, or none.
template <typename TAsset> std::string Asset(const TSoftObjectPtr<TAsset>& Asset)
{
    // The part after the last dot is the object's name: "/Game/UI/WBP_Narration.WBP_Narration_C"
    // would give "WBP_Narration_C". A path without a dot is answered whole, because rfind then
    // gives npos and npos + 1 wraps to 0.
    const std::string Path = Asset.ToString().ToUtf8();
    return Path.empty() ? "none" : Path.substr(Path.rfind('.') + 1);
}

// A null answer becomes an empty list. Factories that answer one event and factories that answer a
// list can then share one row type, and "made nothing" is the same check, empty(), for both.
template <typename TEvent> FEvents One(TEvent* Event)
{
    return Event ? FEvents{Event} : FEvents{};
}

// A vector of derived pointers does not convert to a vector of base pointers, so the pointers are
// copied one by one. The events themselves are not copied, which lets CheckProxyRow compare them
// by address with the engine's list.
template <typename TEvent> FEvents All(const std::vector<TEvent*>& Events)
{
    return FEvents(Events.begin(), Events.end());
}

// The parameters an event holds, in words: its name, its target (widget name, user widget, its class),
// actor, texts, sounds and list entries, and the images of its common parameters. The scene's user
// widget reads "scene", the test's other dialogue widget "other".
struct FDescribe
{
    // Must be set before a description that holds a user widget is asked for: Widget reads the
    // scene's widget through it as soon as the widget to name is not null.
    const AQuelvanDialogueScene* Scene = nullptr;
    const UUserWidget* Other = nullptr;

    std::string Widget(const UUserWidget* W) const
    {
        // Widgets are told apart by address, not by class, since the scene's widget and the other
        // one are both of WBP_Dialogue_C. Null is tested first, so a missing widget reads "none"
        // even when Other is null too.
        return !W ? "none" : W == Scene->GetUserWidgetObject() ? "scene" : W == Other ? "other" : "a widget";
    }
    static std::string Class(const UClass* C) { return C ? C->GetName().ToUtf8() : "none"; }

    static std::string Message(const FQuelvanDialogueEventDialogueMsgTextParameters& P)
    {
        // Each flag is spelled out in both its states, so a flag that got lost or swapped on its
        // way through a factory changes the string. The order of the words here is the order the
        // expected strings in the table must follow.
        return "'" + Str(P.MsgText) + "' by '" + Str(P.TalkerNameText) + "' " +
               (P.bShowTalkerName ? "shown" : "hidden") + (P.bIsDialogueMsgText ? " typed" : " static") +
               (P.bIsRichText ? " rich" : " plain") + (P.bIsAutoEvent ? " auto" : " manual") +
               (P.bShowWaitClickWidget ? " indicator" : " no-indicator") +
               (P.bIsAutoNextDialogueMsgPage ? " pages-auto" : " pages-click") + " rate " +
               Number(P.AutoMsgEventIntervalRate) + " voice " + Asset(P.SoundParameter.Sound);
    }

    // One template serves all parameter structures: each block is compiled only when the structure
    // has the base or the member it reads. The blocks run in a fixed order, which the expected
    // strings depend on. A button entry, for example, gives its widget first and its text last:
    // "Btn1 in other of WBP_Dialogue_C 'Stay'".
    template <typename TParam> std::string operator()(const TParam& P) const
    {
        std::string Out;
        // The blank goes in front of a part only when something is already there, so blocks that
        // add nothing leave no stray blanks that would spoil the comparison.
        const auto Add = [&Out](const std::string& Part) { Out += (Out.empty() ? "" : " ") + Part; };
        if constexpr (std::is_base_of_v<FQuelvanDialogueEventImplementParameters, TParam>)
        {
            // An unset event name is left out rather than printed as a word, so rows that don't
            // care about it need not mention it.
            if (!P.EventName.IsNone())
            {
                Add(Str(P.EventName));
            }
        }
        if constexpr (std::is_base_of_v<FQuelvanDialogueEventWidgetImplementParameters, TParam>)
        {
            Add(Str(P.WidgetName) + " in " + Widget(P.UserWidget) + " of " + Class(P.UserWidgetClass));
        }
        if constexpr (requires { P.ActorName; })
        {
            Add("actor " + Str(P.ActorName));
        }
        // This exact type has to be tested before the general MsgText test below. The message
        // parameters have a MsgText as well, and would otherwise be described by their text alone,
        // without talker, flags, rate and voice.
        if constexpr (std::is_same_v<TParam, FQuelvanDialogueEventDialogueMsgTextParameters>)
        {
            Add(Message(P));
        }
        else if constexpr (requires { P.MsgText; })
        {
            Add("'" + Str(P.MsgText) + "'");
        }
        if constexpr (requires { P.ButtonText; })
        {
            Add("'" + Str(P.ButtonText) + "'");
        }
        // Matches structures that hold a sound directly. A message keeps its sound one level down,
        // in SoundParameter, and Message prints that one as the voice.
        if constexpr (requires { P.Sound; })
        {
            Add("sound " + Asset(P.Sound));
        }
        if constexpr (requires { P.ChoiceButtonParamList; })
        {
            Entries(P.ChoiceButtonParamList, Add);
        }
        if constexpr (requires { P.WidgetParamList; })
        {
            Entries(P.WidgetParamList, Add);
        }
        if constexpr (requires { P.ActorParamList; })
        {
            Entries(P.ActorParamList, Add);
        }
        return Out;
    }
    // Each entry is described by the same operator that describes whole parameters, so entries
    // follow the same rules, and the brackets show where one ends. Two actors read "[actor Hero]
    // [actor Guard]". Add is taken by reference and writes into the caller's string.
    template <typename TEntry, typename TAdd> void Entries(const std::vector<TEntry>& List, TAdd& Add) const
    {
        for (const TEntry& Entry : List)
        {
            Add("[" + (*this)(Entry) + "]");
        }
    }

    template <typename TEvent> std::string Event(const TEvent& E) const
    {
        // The event's own parameters come first, then the common ones: the object name when one is
        // set, and one "+image" part per image. An image that was dropped therefore shows as a
        // missing part, and a factory that invents a name shows as an extra one.
        std::string Out = (*this)(E.EventParamImpl);
        const FQuelvanDialogueEventParameters Common = E.GetDialogueEventParam();
        if (!Common.ObjectName.IsNone())
        {
            Out += " named " + Str(Common.ObjectName);
        }
        for (const FQuelvanDialogueEventImageParameters& Image : Common.DialogueEventImageList)
        {
            Out += " +image " + (*this)(Image);
        }
        return Out;
    }
};

struct FProxyRow
{
    const char* Factory;
    UClass* Kind;
    // Takes the scene as an argument instead of capturing it, because CheckProxyRow makes the same
    // call three times: with the scene, with null, and with the scene while it has no engine.
    std::function<FEvents(AQuelvanDialogueScene*)> Call;
    // One description per event answered, in order.
    std::vector<std::string> Parameters;
    bool bWait;
    // Null: a name the engine chose.
    const char* ObjectName;
    // Events appended, when more than those answered.
    size_t Created;
    // Hides the event type, so that rows for different kinds fit in one array. Row fills it with a
    // function that knows the type.
    std::function<std::string(const FDescribe&, UQuelvanDialogueEvent*)> Describe;
};

// Ties the one type argument to two checks, the exact class of the event and the way its
// parameters are read, so the two cannot drift apart within a row.
template <typename TEvent>
FProxyRow Row(const char* Factory, std::function<FEvents(AQuelvanDialogueScene*)> Call,
              std::vector<std::string> Parameters, bool bWait, const char* ObjectName = nullptr,
              size_t Created = 0)
{
    // Zero stands for "as many as are described". Only a factory that answers fewer events than it
    // appends has to give the number: two rows of which the last is answered have one description
    // and a Created of 2.
    const size_t Made = Created ? Created : Parameters.size();
    return {Factory,
            TEvent::StaticClass(),
            std::move(Call),
            std::move(Parameters),
            bWait,
            ObjectName,
            Made,
            [](const FDescribe& D, UQuelvanDialogueEvent* E)
            {
                // The class check in CheckProxyRow does not stop the test when it fails, so this
                // code can meet an event of another kind. The cast then gives null, and the text
                // answered fails the comparison instead of null being read.
                const TEvent* Kind = Cast<TEvent>(E);
                return Kind ? D.Event(*Kind) : std::string("not of the kind");
            }};
}

class DialogueEngineProxyTest : public DialogueTest
{
protected:
    void SetUpSettings(UQuelvanDialogueRuntimeSettings& Settings) override
    {
        // Differs on purpose from the 0.01 that message parameters carry by themselves, so a
        // description shows where the rate came from: 0.05 for the short forms, which take it from
        // the settings, and 0.01 for the forms that are handed ready parameters or table rows.
        Settings.AutoMsgEventIntervalRate = 0.05f;
    }
    // A scene on top of its stack whose script adds nothing, so its engine waits with an empty list.
    ATestDialogueScene* PushEmptyScene(const char* Name = "Factories",
                                       const FDialogueSceneOptions& Options = FDialogueSceneOptions())
    {
        return PushAndSettle(MakeDialogueSceneClass(Name, nullptr, Options));
    }
    UDataTable* MakeTable(const UScriptStruct* RowStruct)
    {
        UDataTable* Table = Hold(NewObject<UDataTable>());
        // Set before any row is added. The tests pass different structures here, and the table
        // factory's answer depends on which one the table names.
        Table->RowStruct = RowStruct;
        return Table;
    }
};

// Makes the row's call once on a working scene and compares each event with the row, then repeats
// the call where nothing may be made. The rows share one engine, so counts are taken relative to
// what was there before. A failed ASSERT leaves this function only; the caller goes on with the
// next row. The ASSERTs stand before the engine is taken away, so an early return cannot leave the
// scene without one.
void CheckProxyRow(const FProxyRow& Row, ATestDialogueScene& Scene, const FDescribe& Describe)
{
    const std::string Where = Row.Factory;
    UQuelvanDialogueEngine* Engine = Scene.DialogueEngineComponent.Get();
    // A reference, read again after the call so that it shows the growth, while Before is a copied
    // number that stays as it was.
    const auto& List = Engine->GetDialogueEventList();
    const size_t Before = List.size();
    // Switched off beforehand, so that finding it on after the call proves that the factory
    // switched it on. Without this, a tick still enabled from the previous row would pass the
    // check.
    Engine->SetComponentTickEnabled(false);

    const FEvents Events = Row.Call(&Scene);
    // The sizes must agree before the loop, which uses one index for both the events and their
    // expected descriptions. This and the next check therefore stop the row, where the later ones
    // only report.
    ASSERT_EQ(Events.size(), Row.Parameters.size()) << Where;
    ASSERT_EQ(List.size(), Before + Row.Created) << Where;
    EXPECT_TRUE(Engine->IsComponentTickEnabled()) << Where;
    for (size_t I = 0; I < Events.size(); ++I)
    {
        // The events answered are expected at the end of the list. With Before at 20, two events
        // made and one answered, the index below is 22 - 1 + 0 = 21, the second one made. With two
        // answered it starts at 20.
        UQuelvanDialogueEvent* Event = Events[I];
        // Appended in order; the answer is the last made.
        EXPECT_EQ(List[List.size() - Events.size() + I].Get(), Event) << Where;
        EXPECT_EQ(Event->GetClass(), Row.Kind) << Where;
        EXPECT_EQ(Event->GetOuter(), Engine) << Where;
        EXPECT_EQ(Event->GetDialogueEngine(), Engine) << Where;
        EXPECT_EQ(Event->GetState(), 0) << Where;
        EXPECT_EQ(Event->bWaitPendingEventAction, Row.bWait) << Where;
        if (Row.ObjectName)
        {
            EXPECT_EQ(Event->GetName().ToUtf8(), Row.ObjectName) << Where;
        }
        else
        {
            // A name chosen by the engine starts with the class name and an underscore. What
            // follows is left open, as it depends on what was made earlier.
            EXPECT_TRUE(Event->GetName().StartsWith(Event->GetClass()->GetName() + FString("_"))) << Where;
        }
        EXPECT_EQ(Row.Describe(Describe, Event), Row.Parameters[I]) << Where;
    }

    // No scene, or a scene without an engine: nothing.
    EXPECT_TRUE(Row.Call(nullptr).empty()) << Where;
    // Taken off the scene and put back afterwards, because the later rows use the same scene. List
    // still refers to the detached engine's list, so the last check shows that neither of the two
    // empty calls appended anything to it.
    TObjectPtr<UQuelvanDialogueEngine> Saved = Scene.DialogueEngineComponent;
    Scene.DialogueEngineComponent = nullptr;
    EXPECT_TRUE(Row.Call(&Scene).empty()) << Where;
    Scene.DialogueEngineComponent = Saved;
    EXPECT_EQ(List.size(), Before + Row.Created) << Where;
}
} // namespace

TEST_F(DialogueEngineProxyTest, EachFactoryMakesItsKindOnTheScenesEngineAndNothingWithoutOne)
{
    ATestDialogueScene* Scene = PushEmptyScene();
    ASSERT_TRUE(Scene);
    UUserWidget* Other = MakeDialogueWidget();
    const TSoftObjectPtr<USoundBase> Hum = RegisterSound("Hum", 1.f);
    const auto Portrait = Named<FQuelvanDialogueEventImageParameters>("Portrait");
    // Turns on automatic pages, which the short forms leave off. "pages-auto" in a description
    // then shows that the parameters given were really used and not rebuilt from defaults.
    const auto Said = [](const char* Text, const char* Talker)
    {
        FQuelvanDialogueEventDialogueMsgTextParameters Param = MessageParams(Text, Talker);
        Param.bIsAutoNextDialogueMsgPage = true;
        return Param;
    };
    // Common parameters for the one form that takes them. The name must become the object's name,
    // and the image names a widget but no user widget, so the factory has to supply that.
    FQuelvanDialogueEventParameters Intro;
    Intro.ObjectName = FName("Intro");
    Intro.DialogueEventImageList.push_back(Portrait);

    UDataTable* Table = MakeTable(FQuelvanDialogueEventMsgTableRow::StaticStruct());
    // The two rows carry their text in different places. This one uses the row's own columns,
    // which must reach the message. The next one leaves its column empty and has a text in
    // EventParamImpl, which must then survive: the empty column may not overwrite "Stored".
    FQuelvanDialogueEventMsgTableRow First;
    First.MsgText = T("From the table");
    First.TalkerNameText = T("Bo");
    Table->AddRow(FName("First"), First);
    FQuelvanDialogueEventMsgTableRow Second;
    Second.EventParamImpl.MsgText = T("Stored");
    Second.bShowTalkerName = false;
    Table->AddRow(FName("Second"), Second);
    FQuelvanDialogueEventMsgDataTable Messages;
    Messages.DataTable = Table;

    FQuelvanDialogueEventSetWidgetListParameters Widgets;
    Widgets.WidgetParamList = {Named<FQuelvanDialogueEventSetWidgetParameters>("Caption"),
                               Named<FQuelvanDialogueEventSetWidgetParameters>("Portrait")};
    // Takes the parameters by value and hands back the changed copy, so one lambda serves the
    // different actor structures and can be used inside a call.
    const auto Actor = [](auto Param)
    {
        Param.ActorName = FName("Hero");
        return Param;
    };
    FQuelvanDialogueEventSetActorListParameters Actors;
    Actors.ActorParamList = {Actor(FQuelvanDialogueEventSetActorParameters()),
                             Actor(FQuelvanDialogueEventSetActorParameters())};
    // Renamed so that the two entries differ; with equal names, a list passed on in the wrong
    // order would go unnoticed.
    Actors.ActorParamList[1].ActorName = FName("Guard");
    // Sets the event name for kinds whose parameters the description would otherwise leave blank.
    // The name coming back shows that the factory passed on the parameters it was given.
    const auto Marked = [](auto Param, const char* Name)
    {
        Param.EventName = FName(Name);
        return Param;
    };
    FQuelvanDialogueEventSoundParameters Voice = Marked(FQuelvanDialogueEventSoundParameters(), "Voice");
    Voice.Sound = Hum;

    // The messages of the short forms: the talker shown only by the talker forms, the runtime settings'
    // rate (0.05), the indicator on and pages turned by clicks.
    const std::string Dialogue = "Msg in scene of WBP_Dialogue_C";
    const std::string OnOther = "Msg in other of WBP_Dialogue_C";
    // The images of the common parameters get the message's user widget and keep their class (none).
    const std::string Image = " +image Portrait in scene of none";
    // The lambdas capture the locals above by reference and are not run while the table is built,
    // only in the loop at the end. The captured values must therefore stay unchanged and alive
    // until then.
    const FProxyRow Rows[] = {
        Row<UQuelvanDialogueEventDisplayDialogueMsgTextBlock>(
            "CreateDialogueMsgWithParam",
            [&](AQuelvanDialogueScene* S)
            {
                // UserWidget replaces the parameters' own, null included.
                FQuelvanDialogueEventDialogueMsgTextParameters Param = Said("Hello", "Ann");
                Param.UserWidget = Other;
                return One(Proxy::CreateDialogueMsgWithParam(S, Param, nullptr, false));
            },
            {Dialogue +
             " 'Hello' by 'Ann' shown typed plain manual indicator pages-auto rate 0.01 voice none"},
            false),
        Row<UQuelvanDialogueEventDisplayDialogueMsgTextBlock>(
            "CreateDialogueMsgWithParamEx",
            [&](AQuelvanDialogueScene* S)
            { return One(Proxy::CreateDialogueMsgWithParamEx(S, Intro, Said("Hello", "Ann"), Other, true)); },
            {OnOther +
             " 'Hello' by 'Ann' shown typed plain manual indicator pages-auto rate 0.01 voice none" +
             " named Intro +image Portrait in other of none"},
            true, "Intro"),
        Row<UQuelvanDialogueEventDisplayDialogueMsgTextBlock>(
            "CreateDialogueMsg",
            [&](AQuelvanDialogueScene* S)
            { return One(Proxy::CreateDialogueMsg(S, T("Hello"), nullptr, false, true, false, false)); },
            {Dialogue +
             " 'Hello' by '' hidden typed plain manual indicator pages-click rate 0.05 voice none"},
            false),
        Row<UQuelvanDialogueEventDisplayDialogueMsgTextBlock>(
            "CreateDialogueMsgSequence",
            [&](AQuelvanDialogueScene* S) {
                // The flags after the user widget are, in order, wait, typed, rich and auto. Here
                // true, false, true, true must give an event that waits and reads "static rich
                // auto"; the single form above uses the opposite of each, so both states of the
                // flags are covered.
                return All(Proxy::CreateDialogueMsgSequence(S, {T("One"), T("Two")}, Other, true, false, true,
                                                            true));
            },
            {OnOther + " 'One' by '' hidden static rich auto indicator pages-click rate 0.05 voice none",
             OnOther + " 'Two' by '' hidden static rich auto indicator pages-click rate 0.05 voice none"},
            true),
        Row<UQuelvanDialogueEventDisplayDialogueMsgTextBlock>(
            "CreateDialogueTalkerNameAndMsg",
            [&](AQuelvanDialogueScene* S)
            {
                // The talker comes before the message in the call, while the description prints
                // the message first. No flag asks for the talker to be shown; the form itself must
                // do that.
                return One(Proxy::CreateDialogueTalkerNameAndMsg(S, T("Ann"), T("Hello"), nullptr, false,
                                                                 true, false, false));
            },
            {Dialogue +
             " 'Hello' by 'Ann' shown typed plain manual indicator pages-click rate 0.05 voice none"},
            false),
        Row<UQuelvanDialogueEventDisplayDialogueMsgTextBlock>(
            "CreateDialogueTalkerNameAndMsgSequence",
            [&](AQuelvanDialogueScene* S)
            {
                return All(Proxy::CreateDialogueTalkerNameAndMsgSequence(S, T("Ann"), {T("One"), T("Two")},
                                                                         nullptr, true, true, true, false));
            },
            {Dialogue + " 'One' by 'Ann' shown typed rich manual indicator pages-click rate 0.05 voice none",
             Dialogue + " 'Two' by 'Ann' shown typed rich manual indicator pages-click rate 0.05 voice none"},
            true),
        Row<UQuelvanDialogueEventDisplayDialogueMsgTextBlock>(
            "CreateDialogueTalkerNameAndMsgWithSound",
            [&](AQuelvanDialogueScene* S)
            {
                return One(Proxy::CreateDialogueTalkerNameAndMsgWithSound(S, T("Ann"), T("Hello"), Hum,
                                                                          nullptr, false, true, false, true));
            },
            {Dialogue + " 'Hello' by 'Ann' shown typed plain auto indicator pages-click rate 0.05 voice Hum"},
            false),
        Row<UQuelvanDialogueEventDisplayDialogueMsgTextBlock>(
            "CreateDialogueTalkerNameAndMsgWithSoundSequence",
            [&](AQuelvanDialogueScene* S)
            {
                // One sound for two messages: the first gets it and the second has none, instead
                // of the sound being repeated.
                return All(Proxy::CreateDialogueTalkerNameAndMsgWithSoundSequence(
                    S, T("Ann"), {T("One"), T("Two")}, {Hum}, nullptr, true, true, false, false));
            },
            {Dialogue + " 'One' by 'Ann' shown typed plain manual indicator pages-click rate 0.05 voice Hum",
             Dialogue +
                 " 'Two' by 'Ann' shown typed plain manual indicator pages-click rate 0.05 voice none"},
            true),
        Row<UQuelvanDialogueEventDisplayDialogueMsgTextBlock>(
            "CreateDialogueTalkerNameAndMsgWithImage",
            [&](AQuelvanDialogueScene* S)
            {
                return One(Proxy::CreateDialogueTalkerNameAndMsgWithImage(
                    S, T("Ann"), T("Hello"), Portrait, nullptr, false, true, false, false));
            },
            {Dialogue +
             " 'Hello' by 'Ann' shown typed plain manual indicator pages-click rate 0.05 voice none" + Image},
            false),
        Row<UQuelvanDialogueEventDisplayDialogueMsgTextBlock>(
            "CreateDialogueTalkerNameAndMsgWithImageSequence",
            [&](AQuelvanDialogueScene* S)
            {
                return All(Proxy::CreateDialogueTalkerNameAndMsgWithImageSequence(
                    S, T("Ann"), {T("One"), T("Two")}, {Portrait, Portrait}, nullptr, true, true, false,
                    false));
            },
            {Dialogue +
                 " 'One' by 'Ann' shown typed plain manual indicator pages-click rate 0.05 voice none" +
                 Image,
             Dialogue +
                 " 'Two' by 'Ann' shown typed plain manual indicator pages-click rate 0.05 voice none" +
                 Image},
            true),
        Row<UQuelvanDialogueEventDisplayDialogueMsgTextBlock>(
            "CreateDialogueTalkerNameAndMsgWithImageAndSound",
            [&](AQuelvanDialogueScene* S)
            {
                // Text, image and sound together, on the other user widget. The image has to
                // follow the message there, so its part reads "in other" and not "in scene".
                return One(Proxy::CreateDialogueTalkerNameAndMsgWithImageAndSound(
                    S, T("Ann"), T("Hello"), Portrait, Hum, Other, true, false, false, false));
            },
            {OnOther +
             " 'Hello' by 'Ann' shown static plain manual indicator pages-click rate 0.05 voice Hum" +
             " +image Portrait in other of none"},
            true),
        Row<UQuelvanDialogueEventDisplayDialogueMsgTextBlock>(
            "CreateDialogueTalkerNameAndMsgWithImageAndSoundSequence",
            [&](AQuelvanDialogueScene* S)
            {
                // Two messages with one image and three sounds: the first message gets both, the
                // second only a sound, and the third sound is left over without making a message.
                return All(Proxy::CreateDialogueTalkerNameAndMsgWithImageAndSoundSequence(
                    S, T("Ann"), {T("One"), T("Two")}, {Portrait}, {Hum, Hum, Hum}, nullptr, false, true,
                    false, false));
            },
            {Dialogue + " 'One' by 'Ann' shown typed plain manual indicator pages-click rate 0.05 voice Hum" +
                 Image,
             Dialogue + " 'Two' by 'Ann' shown typed plain manual indicator pages-click rate 0.05 voice Hum"},
            false),
        // The rows' own message parameters keep their defaults (rate 0.01).
        Row<UQuelvanDialogueEventDisplayDialogueMsgTextBlock>(
            "CreateDialogueMsgEventFromDataTable",
            [&](AQuelvanDialogueScene* S)
            { return All(Proxy::CreateDialogueMsgEventFromDataTable(S, Messages, nullptr, false)); },
            {Dialogue + " 'From the table' by 'Bo' shown typed plain manual indicator pages-click rate 0.01 "
                        "voice none",
             Dialogue +
                 " 'Stored' by '' hidden typed plain manual indicator pages-click rate 0.01 voice none"},
            false),
        Row<UQuelvanDialogueEventDisplayDialogueMsgTextBlock>(
            "CreateDialogueMsgEventSequence",
            [&](AQuelvanDialogueScene* S) {
                // Two rows give two events but only the last is answered, hence the single
                // description and the 2 at the end of the row. The null before it keeps the object
                // name open.
                return One(Proxy::CreateDialogueMsgEventSequence(S, {First, Second}, Other, true));
            },
            {OnOther +
             " 'Stored' by '' hidden typed plain manual indicator pages-click rate 0.01 voice none"},
            true, nullptr, 2),
        Row<UQuelvanDialogueEventDisplayImage2D>(
            "CreateDialogueImage2D",
            [&](AQuelvanDialogueScene* S)
            { return One(Proxy::CreateDialogueImage2D(S, Portrait, nullptr, false)); },
            {"Portrait in scene of WBP_Dialogue_C"}, false),
        Row<UQuelvanDialogueEventDisplayTextBlock>(
            "CreateDialogueTextBlock",
            [&](AQuelvanDialogueScene* S)
            {
                auto Param = Named<FQuelvanDialogueEventTextBlockParameters>("Caption");
                Param.MsgText = T("The gate");
                return One(Proxy::CreateDialogueTextBlock(S, Param, Other, false));
            },
            {"Caption in other of WBP_Dialogue_C 'The gate'"}, false),
        Row<UQuelvanDialogueEventDisplayUserWidget>(
            "CreateDialogueUserWidget",
            [&](AQuelvanDialogueScene* S)
            {
                return One(Proxy::CreateDialogueUserWidget(
                    S, Named<FQuelvanDialogueEventUserWidgetParameters>("Choices"), nullptr, true));
            },
            {"Choices in scene of WBP_Dialogue_C"}, true),
        Row<UQuelvanDialogueEventDisplayFlipbook>(
            "CreateDialogueFlipbook",
            [&](AQuelvanDialogueScene* S)
            {
                return One(Proxy::CreateDialogueFlipbook(
                    S, Named<FQuelvanDialogueEventFlipbookParameters>("WaitClick"), nullptr, false));
            },
            {"WaitClick in scene of WBP_Dialogue_C"}, false),
        Row<UQuelvanDialogueEventWaitClick>(
            "CreateDialogueWaitClick",
            [&](AQuelvanDialogueScene* S)
            {
                // No wait flag is passed here, and still the event must wait. The same holds for
                // the wait-duration and wait-pending-action rows further down.
                return One(Proxy::CreateDialogueWaitClick(
                    S, Named<FQuelvanDialogueEventWaitClickParameters>("WaitClick"), Other));
            },
            {"WaitClick in other of WBP_Dialogue_C"}, true),
        Row<UQuelvanDialogueEventDisplayChoice>(
            "CreateDialogueChoice",
            [&](AQuelvanDialogueScene* S)
            {
                // The entries name only their buttons, and each must receive the user widget given
                // in the call. The object name is seen twice: in the common parameters, as part of
                // the description, and on the object itself.
                return One(Proxy::CreateDialogueChoice(S, ChoiceParams({{"Btn1", "Stay"}, {"Btn2", "Go"}}),
                                                       Other, false));
            },
            {"[Btn1 in other of WBP_Dialogue_C 'Stay'] [Btn2 in other of WBP_Dialogue_C 'Go'] named "
             "DialogueChoiceEvent_1"},
            false, "DialogueChoiceEvent_1"),
        // The user widget given is not passed on.
        Row<UQuelvanDialogueEventSetWidgetList>(
            "CreateDialogueSetWidgetList",
            [&](AQuelvanDialogueScene* S)
            { return One(Proxy::CreateDialogueSetWidgetList(S, Widgets, Other, false)); },
            {"[Caption in scene of WBP_Dialogue_C] [Portrait in scene of WBP_Dialogue_C]"}, false),
        Row<UQuelvanDialogueEventDisplayPaperFlipbookActor>(
            "CreateDialogueFlipbookActor",
            [&](AQuelvanDialogueScene* S)
            {
                return One(Proxy::CreateDialogueFlipbookActor(
                    S, Actor(FQuelvanDialogueEventPaperFlipbookActorParameters()), false));
            },
            {"actor Hero"}, false),
        Row<UQuelvanDialogueEventDisplayPaperSpriteActor>(
            "CreateDialogueSpriteActor",
            [&](AQuelvanDialogueScene* S)
            {
                return One(Proxy::CreateDialogueSpriteActor(
                    S, Actor(FQuelvanDialogueEventPaperSpriteActorParameters()), true));
            },
            {"actor Hero"}, true),
        Row<UQuelvanDialogueEventDisplaySkeletalMeshActor>(
            "CreateDialogueSkeletalMeshActor",
            [&](AQuelvanDialogueScene* S)
            {
                return One(Proxy::CreateDialogueSkeletalMeshActor(
                    S, Actor(FQuelvanDialogueEventSkeletalMeshActorParameters()), false));
            },
            {"actor Hero"}, false),
        Row<UQuelvanDialogueEventSetActorList>(
            "CreateDialogueSetActorList",
            [&](AQuelvanDialogueScene* S)
            { return One(Proxy::CreateDialogueSetActorList(S, Actors, false)); },
            {"[actor Hero] [actor Guard]"}, false),
        Row<UQuelvanDialogueEventPlayLevelSequence>(
            "CreateDialoguePlayLevelSequence",
            [&](AQuelvanDialogueScene* S)
            {
                return One(Proxy::CreateDialoguePlayLevelSequence(
                    S, Marked(FQuelvanDialogueEventPlayLevelSequenceParameters(), "Cutscene"), false));
            },
            {"Cutscene"}, false),
        Row<UQuelvanDialogueEventWaitDuration>(
            "CreateDialogueWaitDuration",
            [&](AQuelvanDialogueScene* S)
            {
                return One(Proxy::CreateDialogueWaitDuration(
                    S, Marked(FQuelvanDialogueEventWaitDurationParameters(), "Pause")));
            },
            {"Pause"}, true),
        Row<UQuelvanDialogueEventWaitPendingAction>(
            "CreateDialogueWaitPendingAction",
            [&](AQuelvanDialogueScene* S)
            {
                return One(Proxy::CreateDialogueWaitPendingAction(
                    S, Marked(FQuelvanDialogueEventWaitPendingActionParameters(), "Release")));
            },
            {"Release"}, true),
        Row<UQuelvanDialogueEventChangeScene>(
            "CreateDialogueChangeScene",
            [&](AQuelvanDialogueScene* S)
            {
                return One(Proxy::CreateDialogueChangeScene(
                    S, Marked(FQuelvanDialogueEventChangeSceneParameters(), "Change"), false));
            },
            {"Change"}, false),
        Row<UQuelvanDialogueEventPushScene>(
            "CreateDialoguePushScene",
            [&](AQuelvanDialogueScene* S)
            {
                return One(Proxy::CreateDialoguePushScene(
                    S, Marked(FQuelvanDialogueEventPushSceneParameters(), "Push"), true));
            },
            {"Push"}, true),
        Row<UQuelvanDialogueEventPopScene>(
            "CreateDialoguePopScene",
            [&](AQuelvanDialogueScene* S)
            {
                return One(Proxy::CreateDialoguePopScene(
                    S, Marked(FQuelvanDialogueEventPopSceneParameters(), "Pop"), false));
            },
            {"Pop"}, false),
        Row<UQuelvanDialogueEventSound>(
            "CreateDialogueSound",
            [&](AQuelvanDialogueScene* S) { return One(Proxy::CreateDialogueSound(S, Voice, false)); },
            {"Voice sound Hum"}, false),
    };
    const FDescribe Describe{Scene, Other};
    // All rows run on one scene without a frame in between, so their events pile up in one list
    // and none is started. That is why the checks are relative and the state is still the initial
    // one for every row.
    for (const FProxyRow& Row : Rows)
    {
        CheckProxyRow(Row, *Scene, Describe);
    }
}

namespace
{
// A talker's message with the typed, plain, manual flags of most scripts.
constexpr bool Typed = true;
constexpr bool Plain = false;
constexpr bool Manual = false;

// Counts the images the event will really use, after the factory has dropped the unnamed ones, and
// not those that were passed in.
size_t NumImages(const UQuelvanDialogueEvent* Event)
{
    return Event->GetDialogueEventParam().DialogueEventImageList.size();
}

std::string Voice(const UQuelvanDialogueEventDisplayDialogueMsgTextBlock* Event)
{
    return Asset(Event->EventParamImpl.SoundParameter.Sound);
}
} // namespace

TEST_F(DialogueEngineProxyTest, AnImageCountsOnlyWhenItNamesItsWidgetAndSequencesPairByIndex)
{
    ATestDialogueScene* Scene = PushEmptyScene();
    ASSERT_TRUE(Scene);
    const TSoftObjectPtr<USoundBase> Hum = RegisterSound("Hum", 1.f);
    const TSoftObjectPtr<USoundBase> Sigh = RegisterSound("Sigh", 1.f);
    const auto Portrait = Named<FQuelvanDialogueEventImageParameters>("Portrait");
    // Left at its defaults, so it has no widget name to be shown in. This is the image that must
    // not count.
    const FQuelvanDialogueEventImageParameters Unnamed;

    UQuelvanDialogueEventDisplayDialogueMsgTextBlock* Alone = Proxy::CreateDialogueTalkerNameAndMsgWithImage(
        Scene, T("Ann"), T("Hello"), Unnamed, nullptr, true, Typed, Plain, Manual);
    ASSERT_TRUE(Alone);
    EXPECT_EQ(NumImages(Alone), 0u);

    // Three messages and one image: only the first shows it.
    const FQuelvanDialogueMsgEventList Three = Proxy::CreateDialogueTalkerNameAndMsgWithImageSequence(
        Scene, T("Ann"), {T("One"), T("Two"), T("Three")}, {Portrait}, nullptr, true, Typed, Plain, Manual);
    ASSERT_EQ(Three.size(), 3u);
    EXPECT_EQ(NumImages(Three[0]), 1u);
    EXPECT_EQ(NumImages(Three[1]), 0u);
    EXPECT_EQ(NumImages(Three[2]), 0u);
    // The number of messages decides the length of a sequence: the third is made in full although
    // the images ran out after the first.
    EXPECT_EQ(Str(Three[2]->EventParamImpl.MsgText), "Three");

    // An unnamed image in the middle is dropped, surplus images and sounds are ignored, missing sounds
    // are none.
    const FQuelvanDialogueMsgEventList Mixed = Proxy::CreateDialogueTalkerNameAndMsgWithImageAndSoundSequence(
        Scene, T("Ann"), {T("One"), T("Two"), T("Three")}, {Portrait, Unnamed, Portrait, Portrait},
        {Hum, Sigh}, nullptr, true, Typed, Plain, Manual);
    // The pairs are Portrait with Hum, the unnamed image with Sigh, and Portrait with no sound.
    // Dropping the middle image must not move the later ones up, or the second message would show
    // an image and the third would take the surplus one.
    ASSERT_EQ(Mixed.size(), 3u);
    EXPECT_EQ(NumImages(Mixed[0]), 1u);
    EXPECT_EQ(NumImages(Mixed[1]), 0u);
    EXPECT_EQ(NumImages(Mixed[2]), 1u);
    EXPECT_EQ(Voice(Mixed[0]) + " " + Voice(Mixed[1]) + " " + Voice(Mixed[2]), "Hum Sigh none");
    const FQuelvanDialogueMsgEventList Voices = Proxy::CreateDialogueTalkerNameAndMsgWithSoundSequence(
        Scene, T("Ann"), {T("One")}, {Sigh, Hum}, nullptr, true, Typed, Plain, Manual);
    ASSERT_EQ(Voices.size(), 1u);
    EXPECT_EQ(Voice(Voices[0]), "Sigh");

    // No messages, no events; and all of them appended.
    EXPECT_TRUE(Proxy::CreateDialogueTalkerNameAndMsgWithImageSequence(Scene, T("Ann"), {}, {Portrait},
                                                                       nullptr, true, Typed, Plain, Manual)
                    .empty());
    // One event from the single form, three from the image sequence, three from the mixed one and
    // one from the voices make 1 + 3 + 3 + 1 = 8. The call without messages adds nothing.
    EXPECT_EQ(Scene->DialogueEngineComponent->GetDialogueEventList().size(), 8u);
}

TEST_F(DialogueEngineProxyTest, ASequenceOfMessagesLeavesOutTheOnesItCouldNotMake)
{
    // The second message names a user widget of another class: it is refused, the others are made.
    UUserWidget* Choices = nullptr;
    // Filled by the script while the scene is being pushed, so it is declared outside and captured
    // by reference; the checks after the push read it.
    FQuelvanDialogueMsgEventList Made;
    ATestDialogueScene* Scene = PushAndSettle(MakeDialogueSceneClass(
        "Talk",
        [&](ATestDialogueScene& S)
        {
            // Looked up inside the script, where the scene's user widget already exists. It is a
            // user widget within the scene's own, but of another class than the scene's dialogue
            // widget, and that makes the second message unacceptable.
            Choices = Cast<UUserWidget>(FindWidget(S.GetUserWidgetObject(), "Choices"));
            Made = Proxy::CreateDialogueMsgSequence(&S, {T("One")}, nullptr, true, Typed, Plain, Manual);
            const FQuelvanDialogueMsgEventList Refused =
                Proxy::CreateDialogueMsgSequence(&S, {T("Two")}, Choices, true, Typed, Plain, Manual);
            // A refused message is left out of the answer and does not appear as a null entry, so
            // callers can walk the list without testing each pointer.
            EXPECT_TRUE(Refused.empty());
            const FQuelvanDialogueMsgEventList Last = Proxy::CreateDialogueTalkerNameAndMsgSequence(
                &S, T("Ann"), {T("Three")}, nullptr, true, Typed, Plain, Manual);
            // Joined in the order they were made, so that Made[0] is "One" and Made[1] is "Three",
            // as in the engine's list.
            Made.insert(Made.end(), Last.begin(), Last.end());
        }));
    ASSERT_TRUE(Scene);
    ASSERT_TRUE(Choices);
    ASSERT_EQ(Made.size(), 2u);
    // The refused message must not be in the engine's list either: an event there without a usable
    // target would be reached when the dialogue runs.
    EXPECT_EQ(Scene->DialogueEngineComponent->GetDialogueEventList().size(), 2u);
    // They run as a dialogue: the message typed, then the talker's after a click.
    Frames(3);
    EXPECT_EQ(ShownText(Made[0]->GetDialogueMsgTextBlock()), "One");
    ClickScene(*Scene);
    Frames(3);
    // A single click leads from the first message straight to the third, which shows that the
    // refused one left no gap to wait in.
    EXPECT_EQ(Scene->DialogueEngineComponent->GetCurrentEvent(), Made[1]);
    EXPECT_EQ(ShownText(Made[1]->GetDialogueMsgTextBlock()), "Three");
    EXPECT_EQ(Find<UTextBlock>(Scene->GetUserWidgetObject(), "Talker")->GetText().ToString().ToUtf8(), "Ann");
    // The last message also waits for its click. After it the engine has nothing left to run, and
    // the scene takes itself off the stack.
    ClickScene(*Scene);
    RunUntilRemoved(Scene);
    EXPECT_TRUE(Stack().empty());
}

namespace
{
// A row structure below the message row, and one of another family.
struct FVoicedMsgTableRow : FQuelvanDialogueEventMsgTableRow
{
    // Names the message row as its parent, which is what lets a table of this structure pass as a
    // table of messages. The extra column plays no part in the messages made.
    DECLARE_USTRUCT(FVoicedMsgTableRow, FQuelvanDialogueEventMsgTableRow)
    FString Actor;
};
// Has a column called MsgText like the message row, but does not derive from it. A table of these
// must give nothing, so a matching column name is not enough.
struct FQuestTableRow : FTableRowBase
{
    DECLARE_USTRUCT(FQuestTableRow, FTableRowBase)
    FText MsgText;
};

// Fills only the row's own columns and leaves EventParamImpl at its defaults. The tests that look
// for changes to a row rely on this: any text found in EventParamImpl afterwards would have been
// written by a factory.
FQuelvanDialogueEventMsgTableRow MsgRow(const char* Text, const char* Talker = "")
{
    FQuelvanDialogueEventMsgTableRow Row;
    Row.MsgText = T(Text);
    Row.TalkerNameText = T(Talker);
    return Row;
}

// Lets a test compare number, order and content of the messages in one go. Each entry is read
// without a null test, which relies on the factories leaving refused messages out.
std::vector<std::string> Texts(const FQuelvanDialogueMsgEventList& Events)
{
    std::vector<std::string> Out;
    for (const UQuelvanDialogueEventDisplayDialogueMsgTextBlock* Event : Events)
    {
        Out.push_back(Str(Event->EventParamImpl.MsgText));
    }
    return Out;
}
} // namespace

TEST_F(DialogueEngineProxyTest, ATableGivesOneMessagePerRowInItsOrderWhenItsRowsAreMessageRows)
{
    ATestDialogueScene* Scene = PushEmptyScene();
    ASSERT_TRUE(Scene);
    UDataTable* Voiced = MakeTable(FVoicedMsgTableRow::StaticStruct());
    // One variable is changed and added again and again, so the table must hold copies. Values not
    // set anew carry over: the row added as "A" still has Bea as its talker, although it hides
    // her.
    FVoicedMsgTableRow Row;
    Row.MsgText = T("Second");
    Row.TalkerNameText = T("Bea");
    Voiced->AddRow(FName("B"), Row);
    Row.MsgText = T("First");
    Row.bShowTalkerName = false;
    Voiced->AddRow(FName("A"), Row);
    // Replaced in place: the row keeps its place.
    Row.MsgText = T("Second, again");
    Row.bShowTalkerName = true;
    Voiced->AddRow(FName("B"), Row);
    const FQuelvanDialogueMsgEventList Events =
        Proxy::CreateDialogueMsgEventFromDataTable(Scene, {Voiced}, nullptr, true);
    // The order is that of adding, not of the names: "B" was added first and stays first, also
    // after its content was replaced.
    EXPECT_EQ(Texts(Events), (std::vector<std::string>{"Second, again", "First"}));
    ASSERT_EQ(Events.size(), 2u);
    EXPECT_TRUE(Events[0]->EventParamImpl.bShowTalkerName);
    EXPECT_FALSE(Events[1]->EventParamImpl.bShowTalkerName);
    EXPECT_EQ(Str(Events[1]->EventParamImpl.TalkerNameText), "Bea");

    // A table of the wrong structure that does have a row, so the empty answer comes from the
    // structure and not from an empty table.
    UDataTable* Quests = MakeTable(FQuestTableRow::StaticStruct());
    Quests->AddRow(FName("Q"), FQuestTableRow());
    EXPECT_TRUE(Proxy::CreateDialogueMsgEventFromDataTable(Scene, {Quests}, nullptr, true).empty());
    EXPECT_TRUE(Proxy::CreateDialogueMsgEventFromDataTable(Scene, {nullptr}, nullptr, true).empty());
    // Still the two events of the first table; neither the wrong table nor the null one appended
    // anything.
    EXPECT_EQ(Scene->DialogueEngineComponent->GetDialogueEventList().size(), 2u);
}

TEST_F(DialogueEngineProxyTest, ATableStaysAsItWasAndServesScenesOfAnyWidgetClass)
{
    // Rows are read from copies: filled in place, they would keep the first scene's widget class and a
    // scene of another class would refuse every row.
    UWidgetBlueprintGeneratedClass* Narration = UWidgetBlueprintGeneratedClass::Create(
        FString("/Game/UI/WBP_Narration.WBP_Narration_C"), UUserWidget::StaticClass(),
        [](UWidgetTree& Tree, UUserWidget&)
        {
            // This widget has the Msg block but no Talker. The first row has a talker's name and
            // must be accepted here all the same.
            UCanvasPanel* Root = Tree.ConstructWidget<UCanvasPanel>("Root");
            Tree.RootWidget = Root;
            Root->AddChildToCanvas(Tree.ConstructWidget<UQuelvanDialogueMsgTextBlock>("Msg"))
                ->SetSize(FVector2D(1300.f, 50.f));
        });
    UDataTable* Table = MakeTable(FQuelvanDialogueEventMsgTableRow::StaticStruct());
    Table->AddRow(FName("A"), MsgRow("Hello", "Ann"));
    FQuelvanDialogueEventMsgTableRow Stored;
    Stored.EventParamImpl.MsgText = T("Stored");
    Table->AddRow(FName("B"), Stored);
    // One list per scene: the script is shared by both scenes and runs once for each, so Made[0]
    // belongs to Talk and Made[1] to Tell.
    std::vector<FQuelvanDialogueMsgEventList> Made;
    const FDialogueScript Script = [&](ATestDialogueScene& S)
    { Made.push_back(Proxy::CreateDialogueMsgEventFromDataTable(&S, {Table}, nullptr, true)); };

    // Talk has to come first. If its run left its widget class in the table's rows, Tell, which
    // uses another class, would find it there and refuse them.
    ATestDialogueScene* Talk = PushAndSettle(MakeDialogueSceneClass("Talk", Script));
    ATestDialogueScene* Tell = PushAndSettle(MakeDialogueSceneClass(
        "Tell", Script,
        SceneOptions().WithDefaults([Narration](ATestDialogueScene& S) { S.WidgetClass = Narration; })));
    ASSERT_TRUE(Talk);
    ASSERT_TRUE(Tell);
    ASSERT_EQ(Made.size(), 2u);
    EXPECT_EQ(Texts(Made[0]), (std::vector<std::string>{"Hello", "Stored"}));
    EXPECT_EQ(Texts(Made[1]), (std::vector<std::string>{"Hello", "Stored"}));
    ASSERT_EQ(Made[1].size(), 2u);
    // The second scene's messages must point at its own widget and class, with nothing left from
    // the first scene.
    EXPECT_EQ(Made[1][0]->EventParamImpl.UserWidget.Get(), Tell->GetUserWidgetObject());
    EXPECT_EQ(Made[1][0]->EventParamImpl.UserWidgetClass.Get(), Narration);
    // The story goes on in the scene on top.
    Frames(3);
    EXPECT_EQ(ShownText(Made[1][0]->GetDialogueMsgTextBlock()), "Hello");

    // The rows are as they were written.
    for (const char* Name : {"A", "B"})
    {
        // Finds the row held by the table itself, so the checks below would see anything a factory
        // had written into it.
        const FQuelvanDialogueEventMsgTableRow* Row =
            Table->FindRow<FQuelvanDialogueEventMsgTableRow>(FName(Name), FString());
        ASSERT_TRUE(Row) << Name;
        EXPECT_EQ(Row->EventParamImpl.UserWidget.Get(), nullptr) << Name;
        EXPECT_EQ(Row->EventParamImpl.UserWidgetClass.Get(), nullptr) << Name;
        EXPECT_TRUE(Row->EventParamImpl.WidgetName.IsNone()) << Name;
        EXPECT_TRUE(Row->EventParamImpl.TalkerNameText.IsEmpty()) << Name;
    }
    // The message made from this row said "Hello", so the text did go into the message parameters,
    // but only into those of the copy.
    EXPECT_TRUE(Table->FindRow<FQuelvanDialogueEventMsgTableRow>(FName("A"), FString())
                    ->EventParamImpl.MsgText.IsEmpty());
    EXPECT_EQ(
        Str(Table->FindRow<FQuelvanDialogueEventMsgTableRow>(FName("B"), FString())->EventParamImpl.MsgText),
        "Stored");
}

TEST_F(DialogueEngineProxyTest, ASequenceOfRowsAnswersTheEventOfItsLastRow)
{
    ATestDialogueScene* Scene = PushEmptyScene();
    ASSERT_TRUE(Scene);
    const auto& List = Scene->DialogueEngineComponent->GetDialogueEventList();
    // Without rows there is no last one, so the answer is null and the list stays empty.
    EXPECT_EQ(Proxy::CreateDialogueMsgEventSequence(Scene, {}, nullptr, true), nullptr);
    EXPECT_TRUE(List.empty());

    // A row for another widget class is refused.
    FQuelvanDialogueEventMsgTableRow Elsewhere = MsgRow("Elsewhere");
    // Differs from the class of the scene's widget, which is enough to have the row refused while
    // its text is in order.
    Elsewhere.EventParamImpl.UserWidgetClass = ChoicesWidgetClass();
    // The first row has a talker and the second has none, and their texts differ, so the answer
    // can be told to be the second row's event.
    const std::vector<FQuelvanDialogueEventMsgTableRow> Rows = {MsgRow("One", "Ann"), MsgRow("Two")};
    UQuelvanDialogueEventDisplayDialogueMsgTextBlock* Last =
        Proxy::CreateDialogueMsgEventSequence(Scene, Rows, nullptr, false);
    ASSERT_TRUE(Last);
    EXPECT_EQ(Str(Last->EventParamImpl.MsgText), "Two");
    EXPECT_FALSE(Last->bWaitPendingEventAction);
    ASSERT_EQ(List.size(), 2u);
    EXPECT_EQ(List[1].Get(), Last);
    // The array is the caller's: left as it was.
    EXPECT_TRUE(Rows[0].EventParamImpl.MsgText.IsEmpty());
    // The answer belongs to the last row alone. That row is refused, so it is null, and no earlier
    // event stands in for it. "Three" was made nevertheless and the list grows from 2 to 3: null
    // here does not mean that nothing was appended.
    EXPECT_EQ(Proxy::CreateDialogueMsgEventSequence(Scene, {MsgRow("Three"), Elsewhere}, nullptr, true),
              nullptr);
    EXPECT_EQ(List.size(), 3u);
    // The other way round, a refused row at the start does not stop the ones after it: "Four" is
    // made and answered, and the list grows by one to 4.
    EXPECT_EQ(Str(Proxy::CreateDialogueMsgEventSequence(Scene, {Elsewhere, MsgRow("Four")}, nullptr, true)
                      ->EventParamImpl.MsgText),
              "Four");
    EXPECT_EQ(List.size(), 4u);
}
