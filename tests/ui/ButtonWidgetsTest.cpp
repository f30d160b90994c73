// The suite's buttons, radio buttons, multi-toggle buttons and designable user widgets, built from
// designs the way the game's widget blueprints make them.
#include "QuelvanButton.h"
#include "QuelvanButtonUserWidget.h"
#include "QuelvanMultiToggleButtonWidget.h"
#include "QuelvanRadioButtonUserWidget.h"

#include "WidgetWorldTest.h"
#include "ui/CanvasPanel.h"
#include "world/PlayerController.h"
#include "world/World.h"

#include <gtest/gtest.h>

namespace
{
using FCalls = std::vector<std::string>;

// A design: a canvas root holding the named parts.
UWidgetBlueprintGeneratedClass* MakeDesign(const char* Path, UClass* Parent,
                                           std::vector<std::pair<UClass*, const char*>> Parts)
{
    // The parts are captured by copy because the builder runs after this function has returned,
    // when a widget of the class is created. The names matter as much as the classes: the widget
    // classes find their parts by them.
    return UWidgetBlueprintGeneratedClass::Create(
        FString(Path), Parent,
        [Parts](UWidgetTree& Tree, UUserWidget&)
        {
            UCanvasPanel* Root = Tree.ConstructWidget<UCanvasPanel>("Root");
            Tree.RootWidget = Root;
            for (const auto& [Class, Name] : Parts)
            {
                Root->AddChild(Tree.ConstructWidget(Class, FName(Name)));
            }
        });
}

using ButtonWidgetsTest = WidgetWorldTest;

// A toggle widget with three states, Low, Mid and High, whose native delegates write to Log. No
// state is chosen during set-up, so the index starts at -1 and the first step is reported as
// coming from -1.
class ToggleTest : public ButtonWidgetsTest
{
protected:
    void SetUp() override
    {
        ButtonWidgetsTest::SetUp();
        UClass* Design =
            MakeDesign("/Game/UI/Toggle.Toggle_C", UQuelvanMultiToggleButtonWidget::StaticClass(),
                       {{UButton::StaticClass(), "Button_ToggleState_Prev"},
                        {UButton::StaticClass(), "Button_ToggleState_Next"},
                        {UTextBlock::StaticClass(), "TextBlock_CurrentState"},
                        {UImage::StaticClass(), "Image_CurrentState"}});
        Toggle = CreateWidget<UQuelvanMultiToggleButtonWidget>(Player, Design);
        for (const char* Name : {"Low", "Mid", "High"})
        {
            FQuelvanMultiToggleButtonState State;
            State.Text = FText::FromString(FString(Name));
            // Blue is a colour of the state's own, so a test can tell that the text block took it
            // from the state.
            State.TextColor = FSlateColor(FLinearColor(0.f, 0.f, 1.f, 1.f));
            Toggle->StateList.push_back(State);
        }
        Toggle->OnStateSyncDelegateNative.AddLambda([this](int32 I)
                                                    { Log.push_back("sync" + std::to_string(I)); });
        Toggle->OnStateChangedDelegateNative.AddLambda(
            [this](int32 From, int32 To) { Log.push_back(std::to_string(From) + ">" + std::to_string(To)); });
    }
    // Hands over the log and leaves it empty, so each expectation sees only the events since the
    // previous call.
    FCalls Take()
    {
        FCalls Out;
        Out.swap(Log);
        return Out;
    }
    TObjectPtr<UQuelvanMultiToggleButtonWidget> Toggle;
    FCalls Log;
};
} // namespace

TEST_F(ToggleTest, StepsThroughItsStates)
{
    struct FCase
    {
        // The index before the step; -1 means that no state has been chosen yet.
        int32 Start;
        bool bLoop;
        bool bNext;
        int32 Expected;
        // The sync event comes before the change event, and a step that leaves the index alone
        // sends neither.
        FCalls Events;
    };
    // Without looping, a step stops at the ends: 2 stays 2 going forward and 0 stays 0 going back.
    // With looping it wraps, 2 to 0 and 0 to 2. From -1, stepping back gives 0 without looping and
    // the last index, 2, with it.
    const FCase Cases[] = {
        {2, false, true, 2, {}},
        {2, true, true, 0, {"sync0", "2>0"}},
        {-1, false, false, 0, {"sync0", "-1>0"}},
        {-1, true, false, 2, {"sync2", "-1>2"}},
        {-1, false, true, 0, {"sync0", "-1>0"}},
        {1, false, false, 0, {"sync0", "1>0"}},
        {0, false, false, 0, {}},
        {0, true, false, 2, {"sync2", "0>2"}},
    };
    for (const FCase& Case : Cases)
    {
        // A new widget for each case, so that no index, loop flag or listener carries over from
        // the one before.
        TObjectPtr<UQuelvanMultiToggleButtonWidget> Fresh =
            CreateWidget<UQuelvanMultiToggleButtonWidget>(Player, Toggle->GetClass());
        // The list has to be filled before the index is set, because an index outside the list is
        // ignored. For the cases that start at -1 the next call therefore changes nothing.
        Fresh->StateList = Toggle->StateList;
        Fresh->SetCurrentStateIndex(Case.Start);
        Fresh->SetLoopToggleState(Case.bLoop);
        FCalls Events;
        // Listening starts only after the starting index is set, which keeps that change out of
        // the expected events.
        Fresh->OnStateSyncDelegateNative.AddLambda([&Events](int32 I)
                                                   { Events.push_back("sync" + std::to_string(I)); });
        // This is the delegate without the Native suffix, whereas the fixture listens to the
        // native one; between them the tests cover both.
        Fresh->OnStateChangedDelegate.AddLambda(
            [&Events](int32 From, int32 To)
            { Events.push_back(std::to_string(From) + ">" + std::to_string(To)); });
        Case.bNext ? Fresh->ToggleState_Next() : Fresh->ToggleState_Prev();
        EXPECT_EQ(Fresh->GetCurrentStateIndex(), Case.Expected) << Case.Start << Case.bLoop << Case.bNext;
        EXPECT_EQ(Events, Case.Events) << Case.Start << Case.bLoop << Case.bNext;
    }
}

TEST_F(ToggleTest, PartsShowTheStateAndTheButtonsStep)
{
    Toggle->Button_ToggleState_Next->SimulateClick();
    EXPECT_EQ(Take(), (FCalls{"sync0", "-1>0"}));
    EXPECT_EQ(Toggle->TextBlock_CurrentState->GetText().ToString(), FString("Low"));
    EXPECT_EQ(Toggle->TextBlock_CurrentState->GetColorAndOpacity().GetSpecifiedColor(),
              FLinearColor(0.f, 0.f, 1.f, 1.f));
    Toggle->Button_ToggleState_Next->SimulateClick();
    Toggle->Button_ToggleState_Prev->SimulateClick();
    EXPECT_EQ(Take(), (FCalls{"sync1", "0>1", "sync0", "1>0"}));

    // 0 is already the current index, and the others lie outside the three states. None of them
    // may send an event.
    for (int32 Ignored : {0, -1, 3, 7})
    {
        Toggle->SetCurrentStateIndex(Ignored);
    }
    EXPECT_TRUE(Take().empty());
    // Comparing addresses shows that every index out of range yields the same empty state object,
    // and not a reference to a temporary.
    EXPECT_EQ(&Toggle->GetToggleStateByIndex(9), &Toggle->GetToggleStateByIndex(-2));
    EXPECT_TRUE(Toggle->GetToggleStateByIndex(9).Text.IsEmpty());
}

TEST_F(ToggleTest, ShrunkListTreatsTheIndexAsItsEnd)
{
    for (const char* Name : {"Max", "Turbo"})
    {
        FQuelvanMultiToggleButtonState State;
        State.Text = FText::FromString(FString(Name));
        Toggle->StateList.push_back(State);
    }
    // The last of the five states. Cutting the list to three afterwards leaves the index at 4,
    // past the end, since the widget is not told of the change.
    Toggle->SetCurrentStateIndex(4);
    Toggle->StateList.resize(3);
    // Drops the events of moving to index 4.
    Take();
    // Index 4 is taken as the last valid one, 2. Without looping the next index is then 2 itself
    // and the previous one is 1.
    EXPECT_EQ(Toggle->GetToggleState_NextIndex(), 2);
    EXPECT_EQ(Toggle->GetToggleState_PrevIndex(), 1);
    Toggle->ToggleState_Next();
    // The target equals the index as clamped, so nothing is sent even though the stored index is
    // still 4.
    EXPECT_TRUE(Take().empty());
    Toggle->ToggleState_Prev();
    // The event reports the stored index 4 as the old state, not the clamped 2.
    EXPECT_EQ(Take(), (FCalls{"sync1", "4>1"}));
    Toggle->StateList.clear();
    // An empty list has no valid index, so the result is -1 and the step does nothing.
    EXPECT_EQ(Toggle->GetToggleState_NextIndex(), -1);
    Toggle->ToggleState_Next();
    EXPECT_TRUE(Take().empty());
}

TEST_F(ButtonWidgetsTest, RadioButtonsOfOnePanelFormAGroup)
{
    UClass* RadioDesign = MakeDesign(
        "/Game/UI/Radio.Radio_C", UQuelvanRadioButtonUserWidget::StaticClass(),
        {{UCheckBox::StaticClass(), "CheckBox_Main"}, {UTextBlock::StaticClass(), "TextBlock_Main"}});
    // Three radio buttons under one vertical box. Nothing here links them to each other; sharing
    // the panel is what makes them a group.
    UClass* Host = UWidgetBlueprintGeneratedClass::Create(
        FString("/Game/UI/RadioHost.RadioHost_C"), UUserWidget::StaticClass(),
        [RadioDesign](UWidgetTree& Tree, UUserWidget&)
        {
            UVerticalBox* Box = Tree.ConstructWidget<UVerticalBox>("Box");
            Tree.RootWidget = Box;
            for (const char* Name : {"A", "B", "C"})
            {
                Box->AddChild(Tree.ConstructWidget(RadioDesign, FName(Name)));
            }
        });
    TObjectPtr<UUserWidget> Screen = CreateWidget(Player, Host);
    FCalls Log;
    std::vector<UQuelvanRadioButtonUserWidget*> Radios;
    for (const char* Name : {"A", "B", "C"})
    {
        auto* Radio = Cast<UQuelvanRadioButtonUserWidget>(Screen->GetWidgetFromName(FName(Name)));
        ASSERT_NE(Radio, nullptr);
        const std::string Tag(Name);
        // Tag is copied because it ends with this loop pass, while Log outlives the clicks and can
        // be taken by reference.
        Radio->OnCheckedDelegateNative.AddLambda([&Log, Tag] { Log.push_back("+" + Tag); });
        Radio->OnUnCheckedDelegateNative.AddLambda([&Log, Tag] { Log.push_back("-" + Tag); });
        Radios.push_back(Radio);
    }
    // The listeners are in place before the widgets are built, so they hear the group check its
    // first button.
    Screen->TakeWidget();
    EXPECT_EQ(Log, (FCalls{"+A"}));
    EXPECT_EQ(Radios[0]->GetRadioButtonGroup().size(), 3u);
    // No text was set on the radio button, so the text block shows the default one.
    EXPECT_EQ(Radios[1]->TextBlock_Main->GetText().ToString(), FString("Text Block"));

    Log.clear();
    Radios[1]->CheckBox_Main->SimulateClick();
    // The old button is unchecked before the new one reports, so a listener to the new one finds
    // no second button checked.
    EXPECT_EQ(Log, (FCalls{"-A", "+B"}));
    Log.clear();
    // A click on the checked button must not leave the group without a choice: it stays checked
    // and reports again, with no uncheck event.
    Radios[1]->CheckBox_Main->SimulateClick();
    EXPECT_EQ(Log, (FCalls{"+B"}));
    EXPECT_TRUE(Radios[1]->IsChecked());
    EXPECT_FALSE(Radios[0]->IsChecked());
    EXPECT_FALSE(Radios[2]->IsChecked());
}

TEST_F(ButtonWidgetsTest, ButtonUserWidgetReportsWithItselfAndFocusesOnHover)
{
    UClass* Design = MakeDesign("/Game/UI/Choice.Choice_C", UQuelvanButtonUserWidget::StaticClass(),
                                {{UButton::StaticClass(), "Button_Main"},
                                 {UTextBlock::StaticClass(), "TextBlock_Main"},
                                 {UImage::StaticClass(), "Image_Main"}});
    TObjectPtr<UQuelvanButtonUserWidget> Choice = CreateWidget<UQuelvanButtonUserWidget>(Player, Design);
    ASSERT_NE(Choice->Button_Main, nullptr);
    // Set before the widget is built, because building it is what copies the text to the text
    // block.
    Choice->Text_Main = FText::FromString(FString("Go north"));
    Choice->TakeWidget();
    EXPECT_EQ(Choice->TextBlock_Main->GetText().ToString(), FString("Go north"));

    FCalls Log;
    const auto Tag = [&Log, &Choice](const char* What)
    {
        // Adds a question mark if the delegate passes a widget other than Choice, so the
        // comparisons of the log also check the argument.
        return [&Log, &Choice, What](UQuelvanButtonUserWidget* W)
        { Log.push_back(std::string(What) + (W == Choice.Get() ? "" : "?")); };
    };
    Choice->OnButtonClickedDelegateNative.AddLambda(Tag("click"));
    Choice->OnButtonPressedDelegateNative.AddLambda(Tag("press"));
    Choice->OnButtonReleasedDelegateNative.AddLambda(Tag("release"));
    Choice->OnButtonHoveredDelegateNative.AddLambda(Tag("hover"));
    Choice->OnButtonUnhoveredDelegateNative.AddLambda(Tag("unhover"));
    Choice->OnButtonFocusDelegateNative.AddLambda([&Log](UQuelvanButtonUserWidget*, const FFocusEvent&)
                                                  { Log.push_back("focus"); });
    Choice->OnButtonFocusLostDelegateNative.AddLambda([&Log](UQuelvanButtonUserWidget*, const FFocusEvent&)
                                                      { Log.push_back("lost"); });

    // Hovering moves the focus to the button first, so "focus" is logged ahead of "hover".
    Choice->Button_Main->SimulateHover();
    EXPECT_TRUE(Choice->Button_Main->HasUserFocus(Player));
    EXPECT_TRUE(Choice->IsButtonFocused());
    Choice->Button_Main->SimulateClick();
    // Focusing the widget itself hands the focus on to its button; the widget never left the path.
    FSlateApplication::Get().SetUserFocus(0, Choice.Get());
    EXPECT_TRUE(Choice->Button_Main->HasUserFocus(Player));
    Choice->Button_Main->SimulateUnhover();
    FSlateApplication::Get().ClearUserFocus(0);
    // Focusing the widget in the middle adds no entry: there is one "focus" and one "lost"
    // although the focus was set twice. "unhover" is reported here because the button still had
    // the focus at that point.
    EXPECT_EQ(Log, (FCalls{"focus", "hover", "press", "release", "click", "unhover", "lost"}));
    EXPECT_FALSE(Choice->IsButtonFocused());

    // Unhovered after losing the focus it took on hover: nothing more to say.
    Log.clear();
    Choice->Button_Main->SimulateHover();
    FSlateApplication::Get().ClearUserFocus(0);
    Choice->Button_Main->SimulateUnhover();
    EXPECT_EQ(Log, (FCalls{"focus", "hover", "lost"}));

    Log.clear();
    Choice->SetIsEnabled(false);
    // Disabling the widget reaches its text block as well, and the click that follows sends no
    // event at all.
    EXPECT_FALSE(Choice->TextBlock_Main->GetIsEnabled());
    Choice->Button_Main->SimulateClick();
    EXPECT_TRUE(Log.empty());
}

TEST_F(ButtonWidgetsTest, ButtonUserWidgetWithoutItsButton)
{
    UClass* Design =
        MakeDesign("/Game/UI/Bare.Bare_C", UQuelvanButtonUserWidget::StaticClass(),
                   {{UTextBlock::StaticClass(), "TextBlock_Main"}, {UImage::StaticClass(), "Button_Main"}});
    TObjectPtr<UQuelvanButtonUserWidget> Bare = CreateWidget<UQuelvanButtonUserWidget>(Player, Design);
    // A part of another class is not bound.
    EXPECT_EQ(Bare->Button_Main, nullptr);
    Bare->TakeWidget();
    FSlateApplication::Get().SetUserFocus(0, Bare.Get());
    // With no button to hand the focus to, the widget keeps it.
    EXPECT_EQ(FSlateApplication::Get().GetUserFocusedWidget(0), Bare.Get());
}

TEST_F(ButtonWidgetsTest, QuelvanButtonBindsOnceAndMayGoInItsOwnClick)
{
    TObjectPtr<UCanvasPanel> Panel = NewObject<UCanvasPanel>();
    UQuelvanButton* Button = NewObject<UQuelvanButton>(Panel.Get());
    Panel->AddChild(Button);
    Panel->TakeWidget();
    // Releasing and building again makes the button set itself up twice. Had each build added its
    // own click handler, one click would count as two.
    Button->ReleaseSlateResources(true);
    Button->TakeWidget();
    int32 Clicks = 0;
    Button->OnClickedDelegateNative.AddLambda(
        [&Clicks, Button](UQuelvanButton* Clicked)
        {
            EXPECT_EQ(Clicked, Button);
            ++Clicks;
            // The button leaves its panel while its own click is still being sent, so the sending
            // code must cope with listeners that remove the widget.
            Clicked->RemoveFromParent();
        });
    Button->SimulateClick();
    EXPECT_EQ(Clicks, 1);
    EXPECT_EQ(Panel->GetChildrenCount(), 0);
    // Runs after the panel has let go of the button. The raw Button pointer must not be used past
    // this point.
    CollectGarbage();
}

TEST_F(ButtonWidgetsTest, ScriptFunctionsOfTheEventsNamesReplaceTheNativeEvents)
{
    // The game's widget blueprint implements the seven button events and its own property sync.
    UWidgetBlueprintGeneratedClass* Design =
        MakeDesign("/Game/UI/ScriptedChoice.ScriptedChoice_C", UQuelvanButtonUserWidget::StaticClass(),
                   {{UButton::StaticClass(), "Button_Main"}, {UTextBlock::StaticClass(), "TextBlock_Main"}});
    FCalls Log;
    // These five take no argument. Functions are looked up by name, so the spelling must match
    // exactly.
    for (const char* Event : {"ReceiveOnButtonHovered", "ReceiveOnButtonPressed", "ReceiveOnButtonReleased",
                              "ReceiveOnButtonClicked", "ReceiveOnButtonUnhovered"})
    {
        Design->AddFunction<void()>(FName(Event), [&Log, Event](UObject*) { Log.push_back(Event); });
    }
    // The two focus functions also receive the focus event, so they need a different signature
    // from the others. The doubled "On" in the second name is the one the widget calls.
    for (const char* Event : {"ReceiveOnButtonFocus", "ReceiveOnOnButtonFocusLost"})
    {
        Design->AddFunction<void(const FFocusEvent&)>(
            FName(Event), [&Log, Event](UObject*, const FFocusEvent&) { Log.push_back(Event); });
    }
    Design->AddFunction<void()>(FName("OnSynchronizeProperties"),
                                [&Log](UObject*) { Log.push_back("OnSynchronizeProperties"); });
    // Created only after the functions were added to the class, so the widget has all of them from
    // the start.
    TObjectPtr<UQuelvanButtonUserWidget> Choice = CreateWidget<UQuelvanButtonUserWidget>(Player, Design);
    Choice->Text_Main = FText::FromString(FString("Go north"));
    Choice->TakeWidget();
    // The script's sync replaced the native one, which would have copied the text.
    EXPECT_TRUE(Choice->TextBlock_Main->GetText().IsEmpty());

    Choice->Button_Main->SimulateHover();
    Choice->Button_Main->SimulateClick();
    FSlateApplication::Get().ClearUserFocus(0);
    Choice->Button_Main->SimulateUnhover();
    // The unhover function is missing from the log because the focus was cleared first, the same
    // rule as for the native event. The sync function ran once, when the widget was built.
    EXPECT_EQ(Log, (FCalls{"OnSynchronizeProperties", "ReceiveOnButtonFocus", "ReceiveOnButtonHovered",
                           "ReceiveOnButtonPressed", "ReceiveOnButtonReleased", "ReceiveOnButtonClicked",
                           "ReceiveOnOnButtonFocusLost"}));

    // A radio button's script hears each state it applies.
    UWidgetBlueprintGeneratedClass* RadioDesign =
        MakeDesign("/Game/UI/ScriptedRadio.ScriptedRadio_C", UQuelvanRadioButtonUserWidget::StaticClass(),
                   {{UCheckBox::StaticClass(), "CheckBox_Main"}});
    std::vector<bool> States;
    // The function is given the new state as a bool, so checking and unchecking arrive through the
    // same name.
    RadioDesign->AddFunction<void(bool)>(FName("BP_OnCheckStateChanged"),
                                         [&States](UObject*, bool bChecked) { States.push_back(bChecked); });
    TObjectPtr<UQuelvanRadioButtonUserWidget> Radio =
        CreateWidget<UQuelvanRadioButtonUserWidget>(Player, RadioDesign);
    Radio->TakeWidget();
    // Building the widget may already have reported a state; only the explicit call below is to be
    // counted.
    States.clear();
    Radio->SetChecked();
    EXPECT_EQ(States, (std::vector<bool>{true}));
}
