// The automatic and skip modes: the switches and their time dilation, the skip mode's click (or skip
// notification) every frame, the automatic mode's waits for messages and other events, and the wait while
// a message's block has a rebuild pending. Frame F0 is the first event's first tick (the last frame of
// PushAndSettle); each message displays in its first tick and its block rebuilds at the end of that frame.
#include "DialogueFixture.h"

#include "QuelvanDialogueFunctionLibrary.h"
#include "world/GameplayStatics.h"

namespace
{
using Lib = UQuelvanDialogueFunctionLibrary;

constexpr float Fps30 = 1.f / 30.f;
constexpr float Fps60 = 1.f / 60.f;

class DialogueModesTest : public DialogueTest
{
protected:
    // A scene running Script after a listener that writes "click F<n>" for every released click.
    ATestDialogueScene* PushCounted(const char* Name, FDialogueScript Script)
    {
        return PushAndSettle(
            MakeDialogueSceneClass(Name,
                                   [this, Script](ATestDialogueScene& S)
                                   {
                                       S.OnClickButtonReleasedNative.AddLambda(
                                           [this] { Note("click F" + std::to_string(FrameNumber)); });
                                       Script(S);
                                   }));
    }
    // Frames numbered on from F0 (the frame PushCounted ended with); answers the journal.
    FJournal Run(int32 Count, float Dt = FrameSeconds)
    {
        for (int32 I = 0; I < Count; ++I)
        {
            ++FrameNumber;
            Frames(1, Dt);
        }
        return TakeDialogueJournal();
    }
    static FJournal Clicks(const FJournal& Journal)
    {
        FJournal Out;
        std::copy_if(Journal.begin(), Journal.end(), std::back_inserter(Out),
                     [](const std::string& Entry) { return Entry.rfind("click", 0) == 0; });
        return Out;
    }
    UQuelvanDialogueEngine* EngineOf(AQuelvanDialogueScene* Scene)
    {
        return Scene->DialogueEngineComponent.Get();
    }

    int32 FrameNumber = 0;
};

std::string Chars(int32 Count)
{
    std::string Text;
    for (int32 I = 0; I < Count; ++I)
    {
        Text += char('a' + I % 26);
    }
    return Text;
}
} // namespace

TEST_F(DialogueModesTest, TheSwitchesSetBothModesAndTheTimeDilation)
{
    UQuelvanDialogueRuntimeSettings* Settings = GetMutableDefault<UQuelvanDialogueRuntimeSettings>();
    Settings->GlobalTimeDilation = 0.75f;
    Settings->GlobalTimeDilationForSkipEvent = 3.f;
    struct FCase
    {
        const char* Name;
        std::function<void()> Switch;
        bool bAuto;
        bool bSkip;
        float Dilation;
    };
    const FCase Cases[] = {
        {"automatic", [this] { Lib::StartAutoEvent(Player); }, true, false, 0.75f},
        {"skip", [this] { Lib::StartSkipEvent(Player); }, false, true, 3.f},
        {"both: the skip dilation", [this] { Lib::SetAutoSkipEvent(Player, true, true); }, true, true, 3.f},
        {"stopped: the normal dilation again", [this] { Lib::StopAutoOrSkipEvent(Player); }, false, false,
         0.75f},
        {"automatic alone", [this] { Lib::SetAutoSkipEvent(World, true, false); }, true, false, 0.75f},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        Case.Switch();
        EXPECT_EQ(Lib::IsAutoEvent(Player), Case.bAuto);
        EXPECT_EQ(Lib::IsSkipEvent(Player), Case.bSkip);
        EXPECT_EQ(DialogueSystem()->IsAutoEvent(), Case.bAuto);
        EXPECT_FLOAT_EQ(UGameplayStatics::GetGlobalTimeDilation(World), Case.Dilation);
    }

    // The world clamps what it is given; reloading reads the settings again.
    Settings->GlobalTimeDilationForSkipEvent = 50.f;
    Lib::StartSkipEvent(Player);
    EXPECT_FLOAT_EQ(UGameplayStatics::GetGlobalTimeDilation(World), 20.f);
    Settings->GlobalTimeDilationForSkipEvent = 4.f;
    Lib::ReloadRuntimeSettings(Player);
    EXPECT_FLOAT_EQ(UGameplayStatics::GetGlobalTimeDilation(World), 4.f);

    // Without a world or a game instance nothing happens and the queries answer false.
    TObjectPtr<UObject> Stray = NewObject<UObject>();
    UWorld* Bare = UWorld::CreateWorld(EWorldType::Game, false, FName("Bare"));
    for (const UObject* Context : std::vector<const UObject*>{nullptr, Stray.Get(), Bare})
    {
        Lib::StopAutoOrSkipEvent(Context);
        Lib::ReloadRuntimeSettings(Context);
        EXPECT_FALSE(Lib::IsSkipEvent(Context));
        EXPECT_FALSE(Lib::IsAutoEvent(Context));
    }
    EXPECT_TRUE(Lib::IsSkipEvent(Player));
    EXPECT_FLOAT_EQ(UGameplayStatics::GetGlobalTimeDilation(Bare), 1.f);
    Bare->DestroyWorld(false);
}

TEST_F(DialogueModesTest, TheClickInputIsOfferedToTheGamesInputBinding)
{
    // The game's input settings name the action; its input script calls the scene's click operations.
    EXPECT_STREQ(QuelvanDialogueInputClickActionName, "QuelvanDialogue_InputClick");
    const UQuelvanDialogueEngine* Engine = GetDefault<UQuelvanDialogueEngine>();
    EXPECT_TRUE(Engine->UseTouchClick);
    EXPECT_TRUE(Engine->InputClickBindKeyList.empty());
}

TEST_F(DialogueModesTest, SkipClicksOnceAFrameThroughEveryPageOfEveryScene)
{
    Lib::StartSkipEvent(Player);
    UQuelvanDialogueEventDisplayDialogueMsgTextBlock* Short = nullptr;
    UQuelvanDialogueEventDisplayDialogueMsgTextBlock* Long = nullptr;
    UTestDialogueEvent* Last = nullptr;
    ATestDialogueScene* Scene =
        PushCounted("Talk",
                    [&](ATestDialogueScene& S)
                    {
                        Short = AddMessage(S, MessageParams("Hello."));
                        FQuelvanDialogueEventDialogueMsgTextParameters Pages =
                            MessageParams("<text>One.</text><br/><text>Two.</text><br/><text>Three.</text>");
                        Pages.bIsRichText = true;
                        Long = AddMessage(S, Pages);
                        Last = AddTestEvent(S, "E");
                    });
    // F0 clicked before the display, which nobody heard. At 60 frames a second and twice the speed the
    // block types 3 characters a frame. F1: the page is skipped to its end. F2: the click past the last page
    // ends the message, which finishes in the same tick.
    Run(1, Fps60);
    EXPECT_EQ(ShownText(Short->GetDialogueMsgTextBlock()), "Hello.");
    EXPECT_FALSE(Short->IsFinished());
    Run(1, Fps60);
    EXPECT_TRUE(Short->IsFinished());
    // Three pages: F3 displays, then each page is skipped (F4, F6, F8) and turned (F5, F7), and F9 ends it.
    Run(2, Fps60);
    EXPECT_EQ(ShownText(Long->GetDialogueMsgTextBlock()), "One.");
    Run(1, Fps60);
    EXPECT_EQ(Long->GetDialogueMsgTextBlock()->GetCurrentPageIndex(), 1);
    EXPECT_EQ(ShownText(Long->GetDialogueMsgTextBlock()), "Two") << "typed for a frame after the turn";
    Run(3, Fps60);
    EXPECT_EQ(ShownText(Long->GetDialogueMsgTextBlock()), "Three.");
    EXPECT_FALSE(Long->IsFinished());
    const FJournal Journal = Run(1, Fps60);
    EXPECT_TRUE(Long->IsFinished());
    EXPECT_EQ(Clicks(Journal), FJournal{"click F9"});
    // The test event takes F10; the engine's time is the skip mode's dilated time.
    Run(1, Fps60);
    EXPECT_TRUE(Last->IsFinished());
    EXPECT_EQ(Last->TickTimes, std::vector<float>{Fps60 * 2.f});
    RunUntilRemoved(Scene);

    // The switch lives in the game instance: the next dialogue skips too.
    ATestDialogueScene* Next =
        PushCounted("Next", [](ATestDialogueScene& S) { AddMessage(S, MessageParams("Hi.")); });
    FrameNumber = 0;
    EXPECT_EQ(Clicks(Run(2, Fps60)), (FJournal{"click F1", "click F2"}));
    RunUntilRemoved(Next);
    EXPECT_TRUE(Stack().empty());
}

TEST_F(DialogueModesTest, WithBothSwitchesOnTheSkipModeWins)
{
    Lib::SetAutoSkipEvent(Player, true, true);
    EXPECT_FLOAT_EQ(UGameplayStatics::GetGlobalTimeDilation(World), 2.f);
    // An event that is never ready: the automatic mode would never click it; the skip mode clicks anyway.
    PushCounted("Talk", [](ATestDialogueScene& S) { AddTestEvent(S, "Wait", 0); });
    TakeDialogueJournal();
    EXPECT_EQ(Clicks(Run(3)), (FJournal{"click F1", "click F2", "click F3"}));
}

TEST_F(DialogueModesTest, ALiveSkipListenerTakesThePlaceOfTheClicks)
{
    Lib::StartSkipEvent(Player);
    TObjectPtr<UObject> Listener = NewObject<UObject>();
    std::vector<AQuelvanDialogueScene*> Heard;
    UQuelvanDialogueEvent::OnAnyDialogueEventSkip.AddWeakLambda(
        Listener.Get(), [&Heard](AQuelvanDialogueScene* Scene) { Heard.push_back(Scene); });
    ATestDialogueScene* Scene =
        PushCounted("Talk", [](ATestDialogueScene& S) { AddTestEvent(S, "Wait", 0); });
    EXPECT_EQ(Clicks(TakeDialogueJournal()), FJournal{});
    EXPECT_EQ(Clicks(Run(3)), FJournal{});
    EXPECT_EQ(Heard, std::vector<AQuelvanDialogueScene*>(4, Scene)) << "F0 to F3";

    // A listener that is gone no longer counts: the clicks come back.
    Listener = nullptr;
    CollectGarbage();
    EXPECT_EQ(Clicks(Run(2)), (FJournal{"click F4", "click F5"}));
    EXPECT_EQ(Heard.size(), 4u);
}

TEST_F(DialogueModesTest, AutomaticModeWaitsTheFirstPagesCharactersThenClicksOnce)
{
    // 120 characters at 0.01 s each: 1.2 s after the page has been typed. Time is world time, so the time
    // dilation shortens both the typing and the wait.
    struct FCase
    {
        float Dilation;
        int32 TypingFrames; // 120 characters, 3 or 6 a frame at 30 frames a second
        int32 WaitFrames;   // 1.2 s of frames of 1/30 or 2/30 s
    };
    for (const FCase Case : {FCase{1.f, 40, 36}, FCase{2.f, 20, 18}})
    {
        SCOPED_TRACE(Case.Dilation);
        GetMutableDefault<UQuelvanDialogueRuntimeSettings>()->GlobalTimeDilation = Case.Dilation;
        Lib::StartAutoEvent(Player);
        UQuelvanDialogueEventDisplayDialogueMsgTextBlock* Message = nullptr;
        ATestDialogueScene* Scene = PushCounted("Talk", [&Message](ATestDialogueScene& S)
                                                { Message = AddMessage(S, MessageParams(Chars(120))); });
        UQuelvanDialogueEngine* Engine = EngineOf(Scene);
        FrameNumber = 0;
        Run(Case.TypingFrames, Fps30);
        EXPECT_TRUE(Message->IsMsgPageEndOrCompleted());
        EXPECT_FALSE(Engine->GetAutoMsgEventInterval()) << "counted from the next frame";
        EXPECT_EQ(Clicks(Run(Case.WaitFrames - 1, Fps30)), FJournal{});
        EXPECT_FLOAT_EQ(*Engine->GetAutoMsgEventInterval(), 1.2f);
        EXPECT_EQ(Clicks(Run(1, Fps30)),
                  FJournal{"click F" + std::to_string(Case.TypingFrames + Case.WaitFrames)});
        // That click ended the message: the timer is reset and the message finished in the same tick.
        EXPECT_TRUE(Message->IsFinished());
        EXPECT_FALSE(Engine->GetAutoMsgEventInterval());
        EXPECT_EQ(Engine->GetAutoEventElapsedTime(), 0.f);
        RunUntilRemoved(Scene);
    }
}

TEST_F(DialogueModesTest, AfterAClickThatTurnsThePageTheNextPageIsClickedAsSoonAsItEnds)
{
    Lib::StartAutoEvent(Player);
    UQuelvanDialogueEventDisplayDialogueMsgTextBlock* Message = nullptr;
    ATestDialogueScene* Scene =
        PushCounted("Talk",
                    [&Message](ATestDialogueScene& S)
                    {
                        FQuelvanDialogueEventDialogueMsgTextParameters Param = MessageParams(
                            "<text>" + Chars(40) + "</text><br/><text>" + Chars(40) + "</text>");
                        Param.bIsRichText = true;
                        Message = AddMessage(S, Param);
                    });
    FrameNumber = 0;
    // Page 1 typed in F1..F40 at 60 frames a second; 0.4 s counted from F41 is 24 frames: F64 turns it.
    EXPECT_EQ(Clicks(Run(64, Fps60)), FJournal{"click F64"});
    EXPECT_EQ(Message->GetDialogueMsgTextBlock()->GetCurrentPageIndex(), 1);
    EXPECT_FLOAT_EQ(*EngineOf(Scene)->GetAutoMsgEventInterval(), 0.4f);
    EXPECT_GE(EngineOf(Scene)->GetAutoEventElapsedTime(), 0.4f) << "kept, not reset by a turn";
    // Page 2: F64..F103, and the root's empty block in F104; its end is clicked at once, in F105.
    EXPECT_EQ(Clicks(Run(40, Fps60)), FJournal{});
    EXPECT_EQ(Clicks(Run(1, Fps60)), FJournal{"click F105"});
    EXPECT_TRUE(Message->IsFinished());
}

TEST_F(DialogueModesTest, AutomaticModeClicksOtherEventsOnceReadyAndItsTimeCarriesOver)
{
    Lib::StartAutoEvent(Player);
    // Nine events that are ready from the start; a click finishes E4 (as a click-bound event would).
    std::vector<UTestDialogueEvent*> Events;
    ATestDialogueScene* Scene = PushCounted("Talk",
                                            [&Events](ATestDialogueScene& S)
                                            {
                                                for (int32 I = 1; I <= 9; ++I)
                                                {
                                                    UTestDialogueEvent* Event =
                                                        AddTestEvent(S, ("E" + std::to_string(I)).c_str(), 0);
                                                    Event->bReady = true;
                                                    Events.push_back(Event);
                                                }
                                            });
    Scene->OnClickButtonReleasedNative.AddLambda(
        [&Events, Scene]
        {
            if (Scene->GetCurrentEventIndex() == 3)
            {
                Events[3]->Finish(false);
            }
        });
    // Each event adds an eighth of a second in its one frame: E4 (F3) reaches AutoEventTime, 0.5 s, and is
    // clicked; finished by the click, it resets the time. E8 (F7) reaches it again, is clicked but not
    // finished by it, so the time carries on and E9 (F8) is clicked at once.
    EXPECT_EQ(Clicks(TakeDialogueJournal()), FJournal{});
    EXPECT_EQ(Clicks(Run(8)), (FJournal{"click F3", "click F7", "click F8"}));
    EXPECT_FLOAT_EQ(EngineOf(Scene)->GetAutoEventElapsedTime(), 0.625f);
}

TEST_F(DialogueModesTest, AutomaticModeNeverClicksAnEventThatWaitsForAClick)
{
    Lib::StartAutoEvent(Player);
    UTestDialogueEvent* Wait = nullptr;
    ATestDialogueScene* Scene =
        PushCounted("Talk",
                    [&Wait](ATestDialogueScene& S)
                    {
                        Wait = AddTestEvent(S, "Wait", 0);
                        // Ready once clicked, as a wait-click event is.
                        S.OnClickButtonReleasedNative.AddWeakLambda(Wait, [&Wait] { Wait->bReady = true; });
                    });
    EXPECT_EQ(Clicks(Run(40)), FJournal{});
    EXPECT_EQ(EngineOf(Scene)->GetAutoEventElapsedTime(), 0.f);
    EXPECT_FALSE(Wait->IsFinished());
    Scene->ClickButtonReleased();
    Run(1);
    EXPECT_TRUE(Wait->IsFinished());
}

TEST_F(DialogueModesTest, NeitherModeClicksAMessageWhoseBlockWaitsForItsRebuild)
{
    // Neither mode may click yet: the block of the first message is collapsed and has never been laid
    // out, so its rebuild waits until the message shows it (laid out at the end of F0, rebuilt at the end
    // of F1). A click in F1 would find a block with no pages, at its "end", and end the message before it
    // was ever shown.
    struct FCase
    {
        const char* Name;
        std::function<void()> Switch;
    };
    const FCase Cases[] = {{"skip", [this] { Lib::StartSkipEvent(Player); }},
                           {"automatic", [this] { Lib::StartAutoEvent(Player); }}};
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        Case.Switch();
        UQuelvanDialogueEventDisplayDialogueMsgTextBlock* Message = nullptr;
        ATestDialogueScene* Scene = PushCounted("Talk",
                                                [this, &Message](ATestDialogueScene& S)
                                                {
                                                    UWidget* Box = FindWidget(S.GetUserWidgetObject(), "Msg");
                                                    Box->SetVisibility(ESlateVisibility::Collapsed);
                                                    Box->SetCachedGeometry(FGeometry());
                                                    Message = AddMessage(S, MessageParams("Hello."));
                                                });
        UQuelvanDialogueMsgTextBlock* Block = Message->GetDialogueMsgTextBlock();
        EXPECT_TRUE(Block->IsRebuildDialogueRequested());
        FrameNumber = 0;
        TakeDialogueJournal();
        Run(1, Fps60);
        EXPECT_FALSE(Message->IsDialogueMsgFinished());
        EXPECT_FALSE(Message->IsFinished());
        EXPECT_EQ(Block->GetNumPage(), 1);
        if (Lib::IsSkipEvent(Player))
        {
            Run(1, Fps60);
            EXPECT_EQ(ShownText(Block), "Hello.");
            Run(1, Fps60);
        }
        else
        {
            // Typed F2..F7, then 0.06 s (four frames) counted from F8: clicked in F11.
            EXPECT_EQ(Clicks(Run(10, Fps60)), FJournal{"click F11"});
            EXPECT_EQ(ShownText(Block), "Hello.");
        }
        EXPECT_TRUE(Message->IsFinished());
        RunUntilRemoved(Scene);
    }
}
