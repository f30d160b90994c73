// The choice event over the dialogue widget's buttons "Btn1".."Btn3" (inside the user widget "Choices"),
// frame by frame: the buttons found, labelled, styled and shown, the focus, the clicks and the index they
// report, the cleanup that hides the buttons, and the failure paths.
//
// Frame F0 is the one in which the choice displays (the last frame of PushAndSettle); its running step
// comes from F1 on, so a click before F1 finishes it in F1.
#include "DialogueFixture.h"

#include "QuelvanDialogueEventWaitPendingAction.h"
#include "media/AudioDevice.h"
#include "ui/Button.h"
#include "ui/SlateApplication.h"

namespace
{
// A button user widget whose design has no TextBlock_Main, and one without Button_Main.
UWidgetBlueprintGeneratedClass* PartialButtonClass(const char* Name, const char* Part)
{
    const std::string PartName = Part;
    return UWidgetBlueprintGeneratedClass::Create(
        FString::Printf("/Game/UI/%s.%s_C", Name, Name), UQuelvanButtonUserWidget::StaticClass(),
        [PartName](UWidgetTree& Tree, UUserWidget&)
        {
            UCanvasPanel* Root = Tree.ConstructWidget<UCanvasPanel>("Root");
            Tree.RootWidget = Root;
            if (PartName == "Button_Main")
            {
                Root->AddChild(Tree.ConstructWidget<UButton>("Button_Main"));
            }
            else
            {
                Root->AddChild(Tree.ConstructWidget<UTextBlock>("TextBlock_Main"));
            }
        });
}

class DialogueChoiceEventTest : public DialogueEventKindTest
{
protected:
    // A scene whose script adds one choice (its notifications go to Heard), then a test event "After".
    ATestDialogueScene*
    PushChoice(const FQuelvanDialogueEventChoiceParameters& Param, bool bWait = true,
               const FQuelvanDialogueEventParameters& Common = FQuelvanDialogueEventParameters())
    {
        return PushEvents(
            "Choose",
            [this, Param, bWait, Common](ATestDialogueScene& S)
            {
                // The designer's state: every choice hidden until a choice shows it.
                for (const char* Name : {"Btn1", "Btn2", "Btn3", "Choices"})
                {
                    FindWidget(S.GetUserWidgetObject(), Name)->SetVisibility(ESlateVisibility::Hidden);
                }
                Choice = AddEvent<UQuelvanDialogueEventDisplayChoice>(S, Param, bWait, Common);
                Listen(*Choice);
            });
    }
    void Listen(UQuelvanDialogueEventDisplayChoice& Event)
    {
        const auto Names = [](const FQuelvanDialogueChoiceButtonList& Buttons)
        {
            std::string Joined;
            for (const TObjectPtr<UQuelvanButtonUserWidget>& Button : Buttons)
            {
                Joined += (Joined.empty() ? "" : ",") + Button->GetName().ToUtf8();
            }
            return Joined;
        };
        // The first button's label tells whether the buttons were set up.
        const auto FirstLabel = [](const FQuelvanDialogueChoiceButtonList& Buttons)
        { return Buttons.empty() ? std::string() : Buttons[0]->Text_Main.ToString().ToUtf8(); };
        Event.OnDialogueEventPreStart.AddLambda(
            [this, Names, FirstLabel](UQuelvanDialogueEvent*, const FQuelvanDialogueChoiceButtonList& B)
            { Heard.push_back("PreStart " + Names(B) + " " + FirstLabel(B)); });
        Event.OnDialogueEventStart.AddLambda(
            [this, Names, FirstLabel](UQuelvanDialogueEvent*, const FQuelvanDialogueChoiceButtonList& B)
            { Heard.push_back("Start " + Names(B) + " " + FirstLabel(B)); });
        Event.OnDialogueEventFinished.AddLambda(
            [this, Names](UQuelvanDialogueEvent*, const FQuelvanDialogueChoiceButtonList& B)
            { Heard.push_back("Finished " + Names(B)); });
        Event.OnChoiceButtonClicked.AddLambda(
            [this](UQuelvanDialogueEvent*, const FQuelvanDialogueChoiceButtonList& B, int32 Index)
            { Heard.push_back("Clicked " + std::to_string(Index) + " of " + std::to_string(B.size())); });
    }
    UQuelvanButtonUserWidget* Button(const char* Name) const
    {
        return Find<UQuelvanButtonUserWidget>(SceneWidget, Name);
    }
    std::string Label(const char* Name) const
    {
        return Button(Name)->TextBlock_Main->GetText().ToString().ToUtf8();
    }
    ESlateVisibility Visibility(const char* Name) const
    {
        return FindWidget(SceneWidget, Name)->GetVisibility();
    }

    static inline UQuelvanDialogueEventDisplayChoice* Choice = nullptr;
};
} // namespace

TEST_F(DialogueChoiceEventTest, AClickedButtonReportsItsIndexAndTheChoiceHidesOnTheNextFrame)
{
    std::vector<std::pair<UQuelvanDialogueEventDisplayChoice*, int32>> Any;
    UQuelvanDialogueEventDisplayChoice::OnAnyDialogueChoiceButtonClicked.AddLambda(
        [&Any](UQuelvanDialogueEventDisplayChoice* Event, int32 Index) { Any.emplace_back(Event, Index); });
    std::vector<std::string> AnyNotifications;
    UQuelvanDialogueEvent::OnAnyDialogueEventPreStart.AddLambda(
        [&](UQuelvanDialogueEvent* E) { AnyNotifications.push_back("PreStart " + E->GetName().ToUtf8()); });
    UQuelvanDialogueEvent::OnAnyDialogueEventStart.AddLambda(
        [&](UQuelvanDialogueEvent* E) { AnyNotifications.push_back("Start " + E->GetName().ToUtf8()); });
    ATestDialogueScene* Scene =
        PushChoice(ChoiceParams({{"Btn1", "Stay"}, {"Btn2", "Leave"}, {"Btn3", "Wait"}}));

    // F0: the notifications around the set-up; the buttons found in the order of the parameters,
    // labelled, shown with their outer user widget; the first focused.
    EXPECT_EQ(TakeHeard(), (FJournal{"PreStart Btn1,Btn2,Btn3 Text Block", "Start Btn1,Btn2,Btn3 Stay"}));
    const std::string Name = Choice->GetName().ToUtf8();
    EXPECT_EQ(AnyNotifications, (std::vector<std::string>{"PreStart " + Name, "Start " + Name}));
    ASSERT_EQ(Choice->ChoiceButtonList.size(), 3u);
    EXPECT_EQ(Choice->ChoiceButtonList[2].Get(), Button("Btn3"));
    EXPECT_EQ(Choice->GetState(), 1);
    EXPECT_EQ(Label("Btn1") + "|" + Label("Btn2") + "|" + Label("Btn3"), "Stay|Leave|Wait");
    for (const char* Widget : {"Btn1", "Btn2", "Btn3", "Choices"})
    {
        EXPECT_EQ(Visibility(Widget), ESlateVisibility::Visible) << Widget;
    }
    EXPECT_EQ(Visibility("Root"), ESlateVisibility::Visible);
    EXPECT_TRUE(Button("Btn1")->Button_Main->HasUserFocus(Player));

    // Without a click the choice waits.
    Frames(4);
    EXPECT_EQ(Choice->GetState(), 1);
    EXPECT_TRUE(TakeHeard().empty());

    // A click reports the index at once; the choice finishes on the next frame and hides the buttons.
    Button("Btn2")->Button_Main->SimulateClick();
    EXPECT_EQ(TakeHeard(), FJournal{"Clicked 1 of 3"});
    ASSERT_EQ(Any.size(), 1u);
    EXPECT_EQ(Any[0], std::make_pair(Choice, 1));
    EXPECT_TRUE(Choice->IsChoiceButtonClicked());
    EXPECT_EQ(Choice->GetState(), 1);
    Frames(1);
    EXPECT_EQ(TakeHeard(), FJournal{"Finished Btn1,Btn2,Btn3"});
    EXPECT_TRUE(Choice->IsFinished());
    for (const char* Widget : {"Btn1", "Btn2", "Btn3", "Choices"})
    {
        EXPECT_EQ(Visibility(Widget), ESlateVisibility::Hidden) << Widget;
    }
    // The buttons no longer answer for the choice.
    Button("Btn3")->Button_Main->SimulateClick();
    EXPECT_TRUE(TakeHeard().empty());
    EXPECT_EQ(Any.size(), 1u);
    for (const TObjectPtr<UQuelvanButtonUserWidget>& B : Choice->ChoiceButtonList)
    {
        EXPECT_FALSE(B->OnButtonClickedDelegateNative.IsBound());
    }
    RunUntilRemoved(Scene);
    EXPECT_TRUE(Stack().empty());
}

TEST_F(DialogueChoiceEventTest, TheIndexCountsTheButtonsFoundAndAnUnlistedButtonReportsMinusOne)
{
    // "Missing" names no widget and "Caption" no button: neither is listed.
    PushChoice(ChoiceParams({{"Missing", "?"}, {"Btn3", "Run"}, {"Caption", "?"}, {"Btn1", "Hide"}}));
    ASSERT_EQ(Choice->ChoiceButtonList.size(), 2u);
    EXPECT_EQ(Choice->ChoiceButtonList[0].Get(), Button("Btn3"));
    EXPECT_EQ(Visibility("Btn2"), ESlateVisibility::Hidden);
    TakeHeard();
    Button("Btn1")->Button_Main->SimulateClick();
    EXPECT_EQ(TakeHeard(), FJournal{"Clicked 1 of 2"});

    // A click on a button that is not listed: -1, and it is still the choice.
    PushChoice(ChoiceParams({{"Btn1", "Yes"}}));
    TakeHeard();
    Choice->OnClickedButton(Button("Btn2"));
    EXPECT_EQ(TakeHeard(), FJournal{"Clicked -1 of 1"});
    Frames(1);
    EXPECT_TRUE(Choice->IsFinished());
}

TEST_F(DialogueChoiceEventTest, EveryEntryOfAButtonIsAppliedInListOrder)
{
    FQuelvanDialogueEventChoiceParameters Param = ChoiceParams({{"Btn2", "First"}, {"Btn2", "Second"}});
    Param.ChoiceButtonParamList[0].ColorAndOpacity = FLinearColor(1.f, 0.f, 0.f, 1.f);
    Param.ChoiceButtonParamList[0].bColorAndOpacity = true;
    PushChoice(Param);
    // Listed once per entry; each listing applies both entries, the later last.
    ASSERT_EQ(Choice->ChoiceButtonList.size(), 2u);
    EXPECT_EQ(Choice->ChoiceButtonList[1].Get(), Button("Btn2"));
    EXPECT_EQ(Label("Btn2"), "Second");
    EXPECT_EQ(Button("Btn2")->Button_Main->ColorAndOpacity, FLinearColor(1.f, 0.f, 0.f, 1.f));
    // Bound once; the index is the first listing's.
    TakeHeard();
    Button("Btn2")->Button_Main->SimulateClick();
    EXPECT_EQ(TakeHeard(), FJournal{"Clicked 0 of 2"});
}

TEST_F(DialogueChoiceEventTest, StylesColoursAndTransformsGoToTheInnerButtonWhenSwitchedOn)
{
    FQuelvanDialogueEventChoiceParameters Param = ChoiceParams({{"Btn1", "Styled"}, {"Btn2", "Plain"}});
    for (FQuelvanDialogueEventButtonParameters& Entry : Param.ChoiceButtonParamList)
    {
        Entry.WidgetStyle.Normal.ImageSize = FVector2D(64.f, 16.f);
        Entry.ColorAndOpacity = FLinearColor(0.5f, 0.5f, 0.5f, 1.f);
        Entry.BackgroundColor = FLinearColor(0.f, 0.f, 1.f, 1.f);
        Entry.RenderTransform.Angle = 30.f;
        Entry.RenderTransformPivot = FVector2D(0.f, 1.f);
    }
    FQuelvanDialogueEventButtonParameters& Styled = Param.ChoiceButtonParamList[0];
    Styled.bWidgetStyle = Styled.bColorAndOpacity = Styled.bBackgroundColor = true;
    Styled.bRenderTransform = Styled.bRenderTransformPivot = true;
    PushChoice(Param);

    const UButton* On = Button("Btn1")->Button_Main.Get();
    EXPECT_EQ(On->GetStyle().Normal.ImageSize, FVector2D(64.f, 16.f));
    EXPECT_EQ(On->ColorAndOpacity, FLinearColor(0.5f, 0.5f, 0.5f, 1.f));
    EXPECT_EQ(On->BackgroundColor, FLinearColor(0.f, 0.f, 1.f, 1.f));
    EXPECT_FLOAT_EQ(On->GetRenderTransform().Angle, 30.f);
    EXPECT_EQ(On->GetRenderTransformPivot(), FVector2D(0.f, 1.f));
    // The button user widget itself keeps its own transform.
    EXPECT_FLOAT_EQ(Button("Btn1")->GetRenderTransform().Angle, 0.f);

    const UButton* Off = Button("Btn2")->Button_Main.Get();
    EXPECT_EQ(Off->GetStyle().Normal.ImageSize, FButtonStyle().Normal.ImageSize);
    EXPECT_EQ(Off->ColorAndOpacity, FLinearColor::White);
    EXPECT_EQ(Off->BackgroundColor, FLinearColor::White);
    EXPECT_FLOAT_EQ(Off->GetRenderTransform().Angle, 0.f);
    EXPECT_EQ(Off->GetRenderTransformPivot(), FVector2D(0.5f, 0.5f));
    EXPECT_EQ(Label("Btn2"), "Plain");
}

TEST_F(DialogueChoiceEventTest, ButtonsWithoutALabelOrAnInnerButtonKeepWhatTheyLack)
{
    // Buttons of a menu of their own: one without TextBlock_Main, one without Button_Main.
    UUserWidget* Menu = Hold(CreateWidget<UUserWidget>(
        Player, UWidgetBlueprintGeneratedClass::Create(
                    FString("/Game/UI/WBP_PartialMenu.WBP_PartialMenu_C"), UUserWidget::StaticClass(),
                    [](UWidgetTree& Tree, UUserWidget&)
                    {
                        UCanvasPanel* Root = Tree.ConstructWidget<UCanvasPanel>("Root");
                        Tree.RootWidget = Root;
                        Root->AddChild(Tree.ConstructWidget(
                            PartialButtonClass("WBP_Unlabelled", "Button_Main"), FName("Unlabelled")));
                        Root->AddChild(Tree.ConstructWidget(PartialButtonClass("WBP_Inert", "TextBlock_Main"),
                                                            FName("Inert")));
                    })));
    FQuelvanDialogueEventChoiceParameters Param = ChoiceParams({{"Unlabelled", "Go"}, {"Inert", "Stop"}});
    for (FQuelvanDialogueEventButtonParameters& Entry : Param.ChoiceButtonParamList)
    {
        Entry.UserWidget = Menu;
        Entry.BackgroundColor = FLinearColor(0.f, 0.f, 1.f, 1.f);
        Entry.bBackgroundColor = true;
    }
    PushChoice(Param);
    auto* Unlabelled = Find<UQuelvanButtonUserWidget>(Menu, "Unlabelled");
    auto* Inert = Find<UQuelvanButtonUserWidget>(Menu, "Inert");
    ASSERT_EQ(Choice->ChoiceButtonList.size(), 2u);
    EXPECT_EQ(Unlabelled->Text_Main.ToString().ToUtf8(), "Text Block");
    EXPECT_EQ(Unlabelled->Button_Main->BackgroundColor, FLinearColor(0.f, 0.f, 1.f, 1.f));
    EXPECT_EQ(Inert->TextBlock_Main->GetText().ToString().ToUtf8(), "Stop");
    EXPECT_EQ(Inert->GetVisibility(), ESlateVisibility::Visible);
    // The focus goes to the first button's inner button.
    EXPECT_TRUE(Unlabelled->Button_Main->HasUserFocus(Player));
}

TEST_F(DialogueChoiceEventTest, TheFocusStaysOnAButtonThatHasItAndIsNotMovedWhenSwitchedOff)
{
    struct FCase
    {
        const char* Name;
        bool bTryFocus;
        // The button focused as the scene enters, before the choice displays (none: nothing), and
        // whether its inner button takes the focus (as a hover gives it) or the widget itself.
        const char* FocusedBefore;
        bool bInner;
        // The button whose inner button has the focus once the choice has displayed.
        const char* FocusedAfter;
    };
    const FCase Cases[] = {
        {"first button taken", true, nullptr, false, "Btn1"},
        {"inner button kept", true, "Btn3", true, "Btn3"},
        // The widget hands the focus on to its inner button, which keeps it.
        {"button kept", true, "Btn2", false, "Btn2"},
        {"switched off", false, nullptr, false, nullptr},
        {"switched off, kept", false, "Btn2", true, "Btn2"},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        FSlateApplication::Get().ClearUserFocus(0);
        FQuelvanDialogueEventChoiceParameters Param =
            ChoiceParams({{"Btn1", "A"}, {"Btn2", "B"}, {"Btn3", "C"}});
        Param.bTryFocusFirstButton = Case.bTryFocus;
        ATestDialogueScene* Scene = PushEvents(
            "Focus",
            [this, Param, Case](ATestDialogueScene& S)
            {
                if (Case.FocusedBefore)
                {
                    auto* B = Find<UQuelvanButtonUserWidget>(S.GetUserWidgetObject(), Case.FocusedBefore);
                    UWidget* Target = Case.bInner ? static_cast<UWidget*>(B->Button_Main.Get()) : B;
                    Target->SetUserFocus(Player);
                }
                Choice = AddEvent<UQuelvanDialogueEventDisplayChoice>(S, Param);
            });
        const UWidget* Focused = FSlateApplication::Get().GetUserFocusedWidget(0);
        EXPECT_EQ(Focused, Case.FocusedAfter ? Button(Case.FocusedAfter)->Button_Main.Get() : nullptr);
        // Callable at any time: with a button focused it changes nothing, else the first is focused.
        Choice->TryFocusOnFirstButton();
        EXPECT_EQ(FSlateApplication::Get().GetUserFocusedWidget(0),
                  Case.bTryFocus && !Case.FocusedAfter ? Button("Btn1")->Button_Main.Get() : Focused);
        Choice->Finish(true);
        RunUntilRemoved(Scene);
    }
}

TEST_F(DialogueChoiceEventTest, WithoutButtonsTheChoiceFinishesAtOnceWithoutItsStartNotifications)
{
    for (const FQuelvanDialogueEventChoiceParameters& Param :
         {FQuelvanDialogueEventChoiceParameters(), ChoiceParams({{"Missing", "?"}, {"Portrait", "?"}})})
    {
        ATestDialogueScene* Scene = PushChoice(Param);
        EXPECT_TRUE(Choice->IsFinished());
        EXPECT_TRUE(Choice->ChoiceButtonList.empty());
        EXPECT_EQ(TakeHeard(), FJournal{"Finished "});
        // The next event takes its first tick on the next frame.
        EXPECT_EQ(Frame(), (FJournal{"After.Tick", "After.Display", "After.Finish"}));
        RunUntilRemoved(Scene);
    }
}

TEST_F(DialogueChoiceEventTest, AChoiceThatDoesNotWaitUnbindsItsButtonsOnItsFirstRunningTick)
{
    PushChoice(ChoiceParams({{"Btn1", "Yes"}, {"Btn2", "No"}}), false);
    TakeHeard();
    EXPECT_EQ(Choice->GetState(), 1);
    Frames(1);
    EXPECT_EQ(TakeHeard(), FJournal{"Finished Btn1,Btn2"});
    // Finished without cleanup: the buttons stay on screen, but their clicks reach nothing.
    EXPECT_EQ(Visibility("Btn1"), ESlateVisibility::Visible);
    Button("Btn1")->Button_Main->SimulateClick();
    EXPECT_TRUE(TakeHeard().empty());
    EXPECT_FALSE(Choice->IsChoiceButtonClicked());
}

TEST_F(DialogueChoiceEventTest, TheCommonListsPlayTheirSoundsWhenTheChoiceShowsAndHidesOnly)
{
    FQuelvanDialogueEventParameters Common;
    FQuelvanDialogueEventSoundParameters Chime;
    Chime.Sound = RegisterSound("Chime", 0.5f);
    Common.DialogueEventSound2DList.push_back(Chime);
    // Initialising the choice (when the script adds it) shows nothing, so it hides nothing either.
    ATestDialogueScene* Scene = PushChoice(ChoiceParams({{"Btn1", "Yes"}}), true, Common);
    EXPECT_EQ(FAudioDevice::Get().GetNumStarted(), 1u);
    Button("Btn1")->Button_Main->SimulateClick();
    Frames(1);
    EXPECT_TRUE(Choice->IsFinished());
    EXPECT_EQ(FAudioDevice::Get().GetNumStarted(), 2u);
    RunUntilRemoved(Scene);

    // A choice without buttons shows nothing: no sound at all.
    PushChoice(ChoiceParams({{"Missing", "?"}}), true, Common);
    EXPECT_TRUE(Choice->IsFinished());
    EXPECT_EQ(FAudioDevice::Get().GetNumStarted(), 2u);
}

TEST_F(DialogueChoiceEventTest, AChoiceHidesWhatItShowedOnceSoALaterReleaseLeavesItAlone)
{
    FQuelvanDialogueEventParameters Common;
    FQuelvanDialogueEventSoundParameters Chime;
    Chime.Sound = RegisterSound("Chime", 0.5f);
    Common.DialogueEventSound2DList.push_back(Chime);
    ATestDialogueScene* Scene = PushEvents("Choose",
                                           [&Common](ATestDialogueScene& S)
                                           {
                                               Choice = AddEvent<UQuelvanDialogueEventDisplayChoice>(
                                                   S, ChoiceParams({{"Btn1", "Yes"}}), true, Common);
                                               // Keeps nothing shown, so the release below hides nothing.
                                               FQuelvanDialogueEventWaitPendingActionParameters Release;
                                               Release.bHideDialogueObject = false;
                                               AddEvent<UQuelvanDialogueEventWaitPendingAction>(S, Release);
                                           });
    EXPECT_EQ(FAudioDevice::Get().GetNumStarted(), 1u);
    Button("Btn1")->Button_Main->SimulateClick();
    Frames(1);
    ASSERT_TRUE(Choice->IsFinished());
    EXPECT_EQ(Visibility("Btn1"), ESlateVisibility::Hidden);
    EXPECT_EQ(FAudioDevice::Get().GetNumStarted(), 2u);
    // Shown again meanwhile, as by a later event: the release's cleanup of the choice, which has hidden
    // its buttons and lists already, neither hides them again nor plays the lists' sounds a third time.
    FindWidget(SceneWidget, "Btn1")->SetVisibility(ESlateVisibility::Visible);
    Frames(1);
    EXPECT_TRUE(Scene->DialogueEngineComponent->GetPendingActionDialogueEventList().empty());
    EXPECT_EQ(Visibility("Btn1"), ESlateVisibility::Visible);
    EXPECT_EQ(FAudioDevice::Get().GetNumStarted(), 2u);
    RunUntilRemoved(Scene);
}
