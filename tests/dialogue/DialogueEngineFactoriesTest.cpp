// The engine's factories: the widget check (exact class, the scene's defaults written back, every entry
// of a list), the message whose block is missing, and choices that each get an object of their own.
#include "DialogueFixture.h"

#include "QuelvanDialogueEngineProxy.h"
#include "ui/Button.h"

namespace
{
// A widget class below WBP_Dialogue, with its design.
UWidgetBlueprintGeneratedClass* WideDialogueWidgetClass()
{
    // The static local builds the class on the first call and hands back the same pointer
    // afterwards. The checks below compare classes by identity, so a second Create would give a
    // class that the widget made from the first one doesn't match.
    static UWidgetBlueprintGeneratedClass* Class = UWidgetBlueprintGeneratedClass::Create(
        FString("/Game/UI/WBP_DialogueWide.WBP_DialogueWide_C"), DialogueWidgetClass(), nullptr);
    return Class;
}

class DialogueEngineFactoriesTest : public DialogueTest
{
protected:
    // The null script adds no event, so a test starts with an empty event list and can count what
    // its own calls append. Callers assert the result before using it.
    ATestDialogueScene* PushEmptyScene(const char* Name = "Factories")
    {
        return PushAndSettle(MakeDialogueSceneClass(Name, nullptr));
    }
    // Counts finished events too: they stay in the list, as the lost message below does.
    static size_t NumEvents(const AQuelvanDialogueScene& Scene)
    {
        return Scene.DialogueEngineComponent->GetDialogueEventList().size();
    }
};
} // namespace

TEST_F(DialogueEngineFactoriesTest, TheWidgetCheckWantsExactlyTheClassAndFillsInTheScenesDefaults)
{
    ATestDialogueScene* Scene = PushEmptyScene();
    ASSERT_TRUE(Scene);
    UUserWidget* SceneWidget = Scene->GetUserWidgetObject();
    UUserWidget* Wide = Hold(CreateWidget<UUserWidget>(Player, WideDialogueWidgetClass()));
    // A null class or widget means that the caller left it open; bCreated tells whether the
    // factory should return an event.
    struct FCase
    {
        const char* Name;
        UClass* UserWidgetClass;
        UUserWidget* UserWidget;
        bool bCreated;
    };
    // A subclass is not accepted in place of its parent. In the second row the open class becomes
    // the scene's, which differs from Wide's own class although Wide derives from it, so no event
    // is made. The last row is the reverse: the scene's widget is checked against the subclass.
    const FCase Cases[] = {
        {"both left open: the scene's", nullptr, nullptr, true},
        {"the scene's class for a widget of a subclass", nullptr, Wide, false},
        {"the parent class for a widget of a subclass", DialogueWidgetClass(), Wide, false},
        {"the subclass for its widget", WideDialogueWidgetClass(), Wide, true},
        {"a subclass for the scene's widget", WideDialogueWidgetClass(), nullptr, false},
    };
    for (const FCase& Case : Cases)
    {
        auto Param = Named<FQuelvanDialogueEventImageParameters>("Portrait");
        Param.UserWidgetClass = Case.UserWidgetClass;
        Param.UserWidget = Case.UserWidget;
        // Taken anew for each row because the scene is shared and no frame runs in between: Before
        // is 0, 1, 1, 1 and 2 over the five rows.
        const size_t Before = NumEvents(*Scene);
        UQuelvanDialogueEventDisplayImage2D* Event =
            Scene->DialogueEngineComponent->CreateDialogueImage2D(Param, true);
        EXPECT_EQ(Event != nullptr, Case.bCreated) << Case.Name;
        EXPECT_EQ(NumEvents(*Scene), Before + (Case.bCreated ? 1 : 0)) << Case.Name;
        // What was left open is the scene's, in the caller's parameters and in the event.
        EXPECT_EQ(Param.UserWidgetClass.Get(),
                  Case.UserWidgetClass ? Case.UserWidgetClass : DialogueWidgetClass())
            << Case.Name;
        // Checked for refused rows as well. The last row gets the scene's widget filled in
        // although its call returns null, so the defaults are written before the classes are
        // compared.
        EXPECT_EQ(Param.UserWidget.Get(), Case.UserWidget ? Case.UserWidget : SceneWidget) << Case.Name;
        if (Event)
        {
            EXPECT_EQ(Event->EventParamImpl.UserWidget.Get(), Param.UserWidget.Get()) << Case.Name;
            EXPECT_EQ(Event->EventParamImpl.UserWidgetClass.Get(), Param.UserWidgetClass.Get()) << Case.Name;
        }
    }
}

TEST_F(DialogueEngineFactoriesTest, WidgetKindsNeedADialogueSceneAndTheOthersDoNot)
{
    // A plain actor owns the engine here, so there is no dialogue scene to supply a widget or a
    // class.
    AActor* Owner = World->SpawnActor<AActor>();
    auto* Engine = NewObject<UQuelvanDialogueEngine>(Owner, FName("DialogueEngine"));
    Engine->RegisterComponent();
    UUserWidget* Widget = MakeDialogueWidget();
    auto Image = Named<FQuelvanDialogueEventImageParameters>("Portrait");
    // Class and widget are both given and match, which leaves the missing scene as the reason for
    // the null results below.
    Image.UserWidgetClass = DialogueWidgetClass();
    Image.UserWidget = Widget;
    FQuelvanDialogueEventDialogueMsgTextParameters Message = MessageParams("Hello");
    Message.UserWidgetClass = DialogueWidgetClass();
    Message.UserWidget = Widget;
    FQuelvanDialogueEventChoiceParameters Choice = ChoiceParams({{"Btn1", "Yes"}});
    // A choice carries its targets per button, so they are set on the list entry and not on the
    // parameters themselves.
    Choice.ChoiceButtonParamList[0].UserWidgetClass = DialogueWidgetClass();
    Choice.ChoiceButtonParamList[0].UserWidget = Widget;
    // Even a target that would pass the class check.
    EXPECT_EQ(Engine->CreateDialogueImage2D(Image, true), nullptr);
    EXPECT_EQ(Engine->CreateDialogueMsgWithParam(FQuelvanDialogueEventParameters(), Message, true), nullptr);
    EXPECT_EQ(Engine->CreateDialogueChoice(Choice, true), nullptr);
    // The three refusals append nothing, so the count of 2 at the end belongs to the wait and the
    // actor list alone.
    EXPECT_TRUE(Engine->GetDialogueEventList().empty());

    FQuelvanDialogueEventWaitDurationParameters Wait;
    FQuelvanDialogueEventSetActorListParameters Actors;
    EXPECT_NE(Engine->CreateDialogueWaitDuration(Wait), nullptr);
    EXPECT_NE(Engine->CreateDialogueSetActorList(Actors, false), nullptr);
    EXPECT_EQ(Engine->GetDialogueEventList().size(), 2u);
}

TEST_F(DialogueEngineFactoriesTest, AListFailsWithOneFailingEntryAndPassesEmpty)
{
    ATestDialogueScene* Scene = PushEmptyScene();
    ASSERT_TRUE(Scene);
    UQuelvanDialogueEngine* Engine = Scene->DialogueEngineComponent.Get();
    UUserWidget* Wide = Hold(CreateWidget<UUserWidget>(Player, WideDialogueWidgetClass()));

    FQuelvanDialogueEventChoiceParameters Choice = ChoiceParams({{"Btn1", "Yes"}, {"Btn2", "No"}});
    // Entry 0 stays open and would pass with the scene's defaults. Entry 1 pairs Wide with the
    // scene's class and fails, which refuses the whole choice.
    Choice.ChoiceButtonParamList[1].UserWidget = Wide;
    EXPECT_EQ(Engine->CreateDialogueChoice(Choice, true), nullptr);
    FQuelvanDialogueEventSetWidgetListParameters Widgets;
    Widgets.WidgetParamList = {Named<FQuelvanDialogueEventSetWidgetParameters>("Caption"),
                               Named<FQuelvanDialogueEventSetWidgetParameters>("Portrait")};
    // This time the bad entry comes first and a good one follows, so a check that kept just the
    // last entry's result would be caught.
    Widgets.WidgetParamList[0].UserWidget = Wide;
    EXPECT_EQ(Engine->CreateDialogueSetWidgetList(Widgets, true), nullptr);
    EXPECT_TRUE(Engine->GetDialogueEventList().empty());

    // With no entry there is nothing to fail, so both empty lists give an event.
    FQuelvanDialogueEventChoiceParameters NoButtons;
    FQuelvanDialogueEventSetWidgetListParameters NoWidgets;
    EXPECT_NE(Engine->CreateDialogueChoice(NoButtons, true), nullptr);
    EXPECT_NE(Engine->CreateDialogueSetWidgetList(NoWidgets, true), nullptr);
    EXPECT_EQ(Engine->GetDialogueEventList().size(), 2u);
}

TEST_F(DialogueEngineFactoriesTest, AMessageWhoseBlockIsMissingIsMadeAndLoggedWithTheNameAsItStands)
{
    // Entries logged before this point would otherwise end up in the exact comparison of Lines.
    FLog::Clear();
    UQuelvanDialogueEventDisplayDialogueMsgTextBlock* Lost = nullptr;
    UQuelvanDialogueEventDisplayDialogueMsgTextBlock* Found = nullptr;
    ATestDialogueScene* Scene = PushAndSettle(MakeDialogueSceneClass(
        "Talk",
        [&](ATestDialogueScene& S)
        {
            // The name is an argument of the line, never its format.
            FQuelvanDialogueEventDialogueMsgTextParameters Param = MessageParams("Nobody reads this");
            // If the name were used as a format, %s and %d would be expanded; the expected line
            // holds them unchanged.
            Param.WidgetName = FName("Nowhere%s%d");
            Lost = S.DialogueEngineComponent->CreateDialogueMsgWithParam(FQuelvanDialogueEventParameters(),
                                                                         Param, true);
            // None: the scene's message block.
            FQuelvanDialogueEventDialogueMsgTextParameters Default = MessageParams("Hello");
            Found = S.DialogueEngineComponent->CreateDialogueMsgWithParam(FQuelvanDialogueEventParameters(),
                                                                          Default, true);
            // The block's name is written back into the caller's parameters, as the widget
            // defaults are.
            EXPECT_EQ(Default.WidgetName, FName("Msg"));
        }));
    ASSERT_TRUE(Scene);
    ASSERT_TRUE(Lost);
    ASSERT_TRUE(Found);
    std::vector<std::string> Lines;
    for (const FLogEntry& Entry : FLog::GetEntries())
    {
        // Other categories may log while the scene runs, so they are left out of the comparison.
        if (Entry.Category == FString("QuelvanDialogue"))
        {
            EXPECT_EQ(Entry.Verbosity, ELogVerbosity::Warning);
            Lines.push_back(Entry.Message.ToUtf8());
        }
    }
    // Comparing the whole list also shows that the second message, whose block exists, logged
    // nothing.
    EXPECT_EQ(Lines, std::vector<std::string>{"UQuelvanDialogueEngine::CreateDialogueMsgWithParam Can't find "
                                              "UQuelvanDialogueMsgTextBlock: Nowhere%s%d"});
    // Both appended; the lost one finished in its first tick and the next message is on.
    EXPECT_EQ(NumEvents(*Scene), 2u);
    EXPECT_TRUE(Lost->IsFinished());
    // An event that finishes in its first tick hands over on the following frame, so Found becomes
    // current only after one more.
    Frames(1);
    EXPECT_EQ(Scene->DialogueEngineComponent->GetCurrentEvent(), Found);
    EXPECT_EQ(Found->GetState(), 1);
}

TEST_F(DialogueEngineFactoriesTest, EveryChoiceIsAnObjectOfItsOwnAndTwoChoicesShowInOrder)
{
    UQuelvanDialogueEventDisplayChoice* Stay = nullptr;
    UQuelvanDialogueEventDisplayChoice* Run = nullptr;
    ATestDialogueScene* Scene = PushAndSettle(MakeDialogueSceneClass(
        "Choose",
        [&](ATestDialogueScene& S)
        {
            Stay = Hold(UQuelvanDialogueEngineProxy::CreateDialogueChoice(
                &S, ChoiceParams({{"Btn1", "Stay"}, {"Btn2", "Leave"}}), nullptr, true));
            Run = Hold(UQuelvanDialogueEngineProxy::CreateDialogueChoice(&S, ChoiceParams({{"Btn3", "Run"}}),
                                                                         nullptr, true));
        }));
    ASSERT_TRUE(Scene);
    ASSERT_TRUE(Stay);
    ASSERT_TRUE(Run);
    EXPECT_NE(Stay, Run);
    EXPECT_EQ(Stay->GetName().ToUtf8(), "DialogueChoiceEvent_1");
    EXPECT_EQ(Run->GetName().ToUtf8(), "DialogueChoiceEvent_2");
    // The generated name is also stored in the event's own parameters, so the object and its
    // ObjectName agree.
    EXPECT_EQ(Run->GetDialogueEventParam().ObjectName, FName("DialogueChoiceEvent_2"));
    UUserWidget* Widget = Scene->GetUserWidgetObject();
    const auto ButtonOf = [&](const char* Name) { return Find<UQuelvanButtonUserWidget>(Widget, Name); };
    const auto Label = [&](const char* Name) { return ButtonOf(Name)->Text_Main.ToString().ToUtf8(); };

    // The first choice shows its two buttons.
    EXPECT_EQ(Scene->DialogueEngineComponent->GetCurrentEvent(), Stay);
    ASSERT_EQ(Stay->ChoiceButtonList.size(), 2u);
    EXPECT_EQ(Label("Btn1") + "|" + Label("Btn2"), "Stay|Leave");
    // The click just marks the choice as answered; the next frame finishes it, and the frame after
    // that gives Run its first tick. Hence the two separate Frames(1) calls.
    ButtonOf("Btn2")->Button_Main->SimulateClick();
    Frames(1);
    EXPECT_TRUE(Stay->IsFinished());
    // Then the second, with its own.
    Frames(1);
    EXPECT_EQ(Scene->DialogueEngineComponent->GetCurrentEvent(), Run);
    ASSERT_EQ(Run->ChoiceButtonList.size(), 1u);
    // Btn3 is not among the first choice's buttons, so this label can come only from the second
    // one.
    EXPECT_EQ(Label("Btn3"), "Run");
    EXPECT_EQ(ButtonOf("Btn3")->GetVisibility(), ESlateVisibility::Visible);
    // No frame is counted here: RunUntilRemoved covers the frame that finishes Run as well as the
    // scene's removal.
    ButtonOf("Btn3")->Button_Main->SimulateClick();
    RunUntilRemoved(Scene);
    EXPECT_TRUE(Run->IsFinished());
    EXPECT_TRUE(Stack().empty());
}
