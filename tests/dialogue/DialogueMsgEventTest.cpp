// The message event frame by frame through the dialogue widget's "Msg" block: typing at 30 and 60 frames
// a second, clicks while typing and at page ends, the wait-click indicator, the talker's name, voices,
// repeating and static messages, the message's own automatic mode and its pending action.
//
// With the fixture's block every line is a page. Frame F0 is the one in which the message displays (the
// last frame of PushAndSettle); the block rebuilds at the end of it and types from F1 on, floor(dt / 0.01)
// characters a frame: 1 at 60 frames a second, 3 at 30. The frame after the one that types a page's last
// character reports the page end.
#include "DialogueFixture.h"

#include "QuelvanDialogueAudioInterface.h"
#include "media/AudioDevice.h"
#include "world/AudioComponent.h"

namespace
{
constexpr float Fps60 = 1.f / 60.f;
constexpr float Fps30 = 1.f / 30.f;

// A player controller that plays the dialogue's voices on a component of its own.
class ATestVoiceController : public APlayerController, public IQuelvanDialogueAudioInterface
{
    DECLARE_UCLASS(ATestVoiceController, APlayerController, "/Script/QuelvanDialogueTests")

public:
    ATestVoiceController() { Voice = CreateDefaultSubobject<UAudioComponent>(FName("Voice")); }
    UAudioComponent* GetDialogueAudioComponent_Implementation() override
    {
        return bGiveVoice ? Voice.Get() : nullptr;
    }

    TObjectPtr<UAudioComponent> Voice;
    bool bGiveVoice = true;
};

class DialogueMsgEventTest : public DialogueTest
{
protected:
    // A scene whose script adds one message with these parameters (and common parameters).
    ATestDialogueScene*
    PushMessage(FQuelvanDialogueEventDialogueMsgTextParameters Param,
                FQuelvanDialogueEventParameters Common = FQuelvanDialogueEventParameters())
    {
        ATestDialogueScene* Scene = PushAndSettle(MakeDialogueSceneClass(
            "Talk", [Param, Common](ATestDialogueScene& S) { Message = AddMessage(S, Param, Common); }));
        Block = Message ? Message->GetDialogueMsgTextBlock() : nullptr;
        return Scene;
    }
    // A rich message of one line a page, so of one page per entry. The root's own (empty) text is a last
    // block on the last line, which typing completes in one more frame.
    static FQuelvanDialogueEventDialogueMsgTextParameters Pages(std::initializer_list<std::string> List)
    {
        std::string Markup;
        for (const std::string& Page : List)
        {
            Markup += (Markup.empty() ? "" : "<br/>") + ("<text>" + Page + "</text>");
        }
        FQuelvanDialogueEventDialogueMsgTextParameters Param = MessageParams(Markup);
        Param.bIsRichText = true;
        return Param;
    }
    void Click(AQuelvanDialogueScene* Scene)
    {
        Scene->ClickButtonPressed();
        Scene->ClickButtonReleased();
    }
    ESlateVisibility WaitClick(AQuelvanDialogueScene* Scene) const
    {
        return Scene->WaitClickWidgetWeakPtr->GetVisibility();
    }
    // A controller for player 1 that implements the audio interface.
    ATestVoiceController* SpawnVoiceController()
    {
        ATestVoiceController* Controller = World->SpawnActor<ATestVoiceController>();
        FString Error;
        Controller->SetPlayer(GameInstance->CreateLocalPlayer(1, Error, false));
        return Controller;
    }

    // Ends the message (when it has not ended) and runs until its scene is gone.
    void RunToTheEnd(const AQuelvanDialogueScene* Scene)
    {
        if (Message && !Message->IsFinished())
        {
            Message->Finish(true);
        }
        RunUntilRemoved(Scene);
    }

    static inline UQuelvanDialogueEventDisplayDialogueMsgTextBlock* Message = nullptr;
    UQuelvanDialogueMsgTextBlock* Block = nullptr;
};
} // namespace

TEST_F(DialogueMsgEventTest, ClicksSkipTheTypingThenTurnThePageThenEndTheMessage)
{
    struct FCase
    {
        float Dt;
        int32 CharsPerFrame;
    };
    for (const FCase Case : {FCase{Fps60, 1}, FCase{Fps30, 3}})
    {
        SCOPED_TRACE(Case.CharsPerFrame);
        ATestDialogueScene* Scene =
            PushMessage(Pages({"Good morning.", "The caravan leaves at dawn.", "Ready?"}));
        ASSERT_TRUE(Block);
        EXPECT_EQ(Message->GetState(), 1);
        EXPECT_EQ(Block->GetNumPage(), 3);
        EXPECT_EQ(ShownText(Block), "");
        // Set up as the parameters say: typed, no automatic next page, the page-end rate in its property.
        EXPECT_TRUE(Block->bIsDialogueMsgText);
        EXPECT_FALSE(Block->bIsAutoNextDialogueMsgPage);
        EXPECT_FLOAT_EQ(Block->AutoNextDialogueMsgPageIntervalRate, 0.1f);

        // Typing: Dt / 0.01 characters a frame, without any click.
        Frames(2, Case.Dt);
        EXPECT_EQ(ShownText(Block), std::string("Good morning.").substr(0, size_t(2 * Case.CharsPerFrame)));
        // A click while typing shows the rest of the page; the page is not turned.
        Click(Scene);
        EXPECT_EQ(ShownText(Block), "Good morning.");
        EXPECT_EQ(Block->GetCurrentPageIndex(), 0);
        EXPECT_TRUE(Block->IsDialogueMsgPageEnd());
        Frames(3, Case.Dt);
        EXPECT_EQ(ShownText(Block), "Good morning.") << "the page waits for its click";
        // The second click turns the page, which types from its start.
        Click(Scene);
        EXPECT_EQ(Block->GetCurrentPageIndex(), 1);
        EXPECT_EQ(ShownText(Block), "");
        Frames(1, Case.Dt);
        EXPECT_EQ(ShownText(Block), std::string("The caravan").substr(0, size_t(Case.CharsPerFrame)));

        // The second page typed to its end by time alone: 27 characters.
        const int32 TypingFrames = (27 + Case.CharsPerFrame - 1) / Case.CharsPerFrame;
        Frames(TypingFrames - 2, Case.Dt);
        EXPECT_FALSE(Block->IsDialogueMsgPageEnd());
        Frames(1, Case.Dt);
        EXPECT_TRUE(Block->IsDialogueMsgPageEnd());
        EXPECT_EQ(ShownText(Block), "The caravan leaves at dawn.");
        Click(Scene);
        Click(Scene);
        EXPECT_EQ(ShownText(Block), "Ready?");
        EXPECT_TRUE(Block->IsDialogueMsgCompleted());
        EXPECT_FALSE(Message->IsDialogueMsgFinished());

        // Past the last page the message has ended: the next frame finishes it, later clicks reach nothing.
        Click(Scene);
        EXPECT_TRUE(Message->IsDialogueMsgFinished());
        EXPECT_FALSE(Scene->OnClickButtonReleasedNative.IsBound());
        EXPECT_FALSE(Message->IsFinished());
        Frames(1, Case.Dt);
        EXPECT_TRUE(Message->IsFinished());
        RunUntilRemoved(Scene);
        EXPECT_TRUE(Stack().empty());
    }
}

TEST_F(DialogueMsgEventTest, TheWaitClickIndicatorShowsAtEachPageEndOfATypedMessageOnly)
{
    ATestDialogueScene* Scene = PushMessage(Pages({"Hello.", "Bye."}));
    EXPECT_EQ(WaitClick(Scene), ESlateVisibility::Hidden);
    // "Hello." ends in F6; its page end is reported in F7.
    Frames(6, Fps60);
    EXPECT_TRUE(Block->IsDialogueMsgPageEnd());
    EXPECT_EQ(WaitClick(Scene), ESlateVisibility::Hidden);
    Frames(1, Fps60);
    EXPECT_EQ(WaitClick(Scene), ESlateVisibility::SelfHitTestInvisible);
    Click(Scene);
    EXPECT_EQ(WaitClick(Scene), ESlateVisibility::Hidden);
    // A click that only skips the typing hides it too; the skipped page's end shows it on the next frame.
    Frames(1, Fps60);
    Click(Scene);
    EXPECT_EQ(WaitClick(Scene), ESlateVisibility::Hidden);
    Frames(1, Fps60);
    EXPECT_EQ(WaitClick(Scene), ESlateVisibility::SelfHitTestInvisible);
    RunToTheEnd(Scene);

    // A message of its own automatic mode and one shown at once never show it.
    struct FCase
    {
        const char* Name;
        bool bAuto;
        bool bTyped;
    };
    for (const FCase Case : {FCase{"automatic", true, true}, FCase{"static", false, false}})
    {
        SCOPED_TRACE(Case.Name);
        FQuelvanDialogueEventDialogueMsgTextParameters Param = Pages({"Hello.", "Bye."});
        Param.bIsAutoEvent = Case.bAuto;
        Param.bIsDialogueMsgText = Case.bTyped;
        ATestDialogueScene* Other = PushMessage(Param);
        for (int32 I = 0; I < 40 && !Message->IsFinished(); ++I)
        {
            Frames(1, Fps60);
            EXPECT_EQ(WaitClick(Other), ESlateVisibility::Hidden) << "frame " << I;
        }
        RunToTheEnd(Other);
    }
}

TEST_F(DialogueMsgEventTest, AStaticMessageShowsWhole_AndTheFirstClickEndsIt)
{
    FQuelvanDialogueEventDialogueMsgTextParameters Param = MessageParams("All at once.");
    Param.bIsDialogueMsgText = false;
    ATestDialogueScene* Scene = PushMessage(Param);
    Frames(1, Fps60);
    EXPECT_EQ(ShownText(Block), "All at once.");
    EXPECT_TRUE(Block->IsDialogueMsgPageEnd());
    Frames(5, Fps60);
    EXPECT_FALSE(Message->IsFinished());
    Click(Scene);
    EXPECT_TRUE(Message->IsDialogueMsgFinished());
    Frames(1, Fps60);
    EXPECT_TRUE(Message->IsFinished());
}

TEST_F(DialogueMsgEventTest, ARepeatingMessageHasEndedFromTheStartAndHearsNoClick)
{
    FQuelvanDialogueEventDialogueMsgTextParameters Param = Pages({"Loop.", "Again."});
    Param.bIsRepeatDialogueMsg = true;
    PushMessage(Param);
    // Displayed and finished in the same tick: nothing to wait for.
    EXPECT_TRUE(Message->IsDialogueMsgFinished());
    EXPECT_TRUE(Message->IsFinished());
    EXPECT_TRUE(Block->bIsRepeatDialogueMsg);
    EXPECT_FALSE(Block->OnDialoguePageEndFunctionNative.IsBound());
}

TEST_F(DialogueMsgEventTest, TheTalkerNameIsShownOrHiddenInItsTextBlock)
{
    struct FCase
    {
        const char* Name;
        const char* WidgetName; // the parameter; None: the scene's "Talker"
        const char* Talker;
        bool bShowTalkerName;
        const char* Target; // the text block that changes
        ESlateVisibility Expected;
        // "Caption"'s parent panel "Box" (collapsed beforehand) follows it; "Talker" shares the message
        // block's parent, the root, which is never touched.
        ESlateVisibility Box;
    };
    constexpr ESlateVisibility Shown = ESlateVisibility::SelfHitTestInvisible;
    constexpr ESlateVisibility Hidden = ESlateVisibility::Hidden;
    constexpr ESlateVisibility Untouched = ESlateVisibility::Collapsed;
    const FCase Cases[] = {
        {"the scene's default", nullptr, "Aldo", true, "Talker", Shown, Untouched},
        {"a named text block, with its panel", "Caption", "Aldo", true, "Caption", Shown, Shown},
        {"an empty name hides it", nullptr, "", true, "Talker", Hidden, Untouched},
        {"not to be shown", "Caption", "Aldo", false, "Caption", Hidden, Hidden},
        {"not to be shown, and missing: the default is hidden", "Nobody", "Aldo", false, "Talker", Hidden,
         Untouched},
        {"not a text block: nothing changes", "Portrait", "Aldo", true, "Talker", ESlateVisibility::Visible,
         Untouched},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        FQuelvanDialogueEventDialogueMsgTextParameters Param = MessageParams("Hi.", Case.Talker);
        Param.bShowTalkerName = Case.bShowTalkerName;
        if (Case.WidgetName)
        {
            Param.DialogueTalkerWidgetName = FName(Case.WidgetName);
        }
        ATestDialogueScene* Scene = PushAndSettle(MakeDialogueSceneClass(
            "Talk",
            [this, Param](ATestDialogueScene& S)
            {
                // Collapsed beforehand, so that a change was made by the message.
                FindWidget(S.GetUserWidgetObject(), "Box")->SetVisibility(ESlateVisibility::Collapsed);
                Message = AddMessage(S, Param);
            }));
        UUserWidget* Widget = Scene->GetUserWidgetObject();
        auto* Target = Find<UTextBlock>(Widget, Case.Target);
        EXPECT_EQ(Target->GetVisibility(), Case.Expected);
        if (Case.Expected == Shown)
        {
            EXPECT_EQ(Target->GetText().ToString(), FString(Case.Talker));
        }
        EXPECT_EQ(FindWidget(Widget, "Box")->GetVisibility(), Case.Box);
        // The message's own block is shown whatever the talker.
        EXPECT_EQ(FindWidget(Widget, "Msg")->GetVisibility(), Shown);
        RunToTheEnd(Scene);
    }
}

TEST_F(DialogueMsgEventTest, AMissingBlockFinishesAtOnceWithoutStarting)
{
    for (const char* Name : {"Nothing", "Talker"})
    {
        SCOPED_TRACE(Name);
        FQuelvanDialogueEventDialogueMsgTextParameters Param = MessageParams("Hi.");
        Param.WidgetName = FName(Name);
        int32 Starts = 0;
        UQuelvanDialogueEvent::OnAnyDialogueEventPreStart.AddLambda([&Starts](UQuelvanDialogueEvent*)
                                                                    { ++Starts; });
        ATestDialogueScene* Scene = PushMessage(Param);
        EXPECT_TRUE(Message->IsFinished());
        EXPECT_EQ(Starts, 0);
        EXPECT_FALSE(Block);
        FProcessDelegates::ResetAll();
        RunToTheEnd(Scene);
    }
}

TEST_F(DialogueMsgEventTest, ItsDelegatesTellTheStartAndTheEndWithTheBlockAndTheName)
{
    FJournal Heard;
    FQuelvanDialogueEventDialogueMsgTextParameters Param = MessageParams("Hi.");
    Param.EventName = FName("Greeting");
    UQuelvanDialogueEvent::OnAnyDialogueEventPreStart.AddLambda([&Heard](UQuelvanDialogueEvent*)
                                                                { Heard.push_back("any pre-start"); });
    UQuelvanDialogueEvent::OnAnyDialogueEventStart.AddLambda([&Heard](UQuelvanDialogueEvent*)
                                                             { Heard.push_back("any start"); });
    ATestDialogueScene* Scene = PushAndSettle(MakeDialogueSceneClass(
        "Talk",
        [this, Param, &Heard](ATestDialogueScene& S)
        {
            Message = AddMessage(S, Param);
            const auto Record = [this, &Heard, &S](const char* What)
            {
                return [this, &Heard, &S, What](UQuelvanDialogueEvent* Event,
                                                UQuelvanDialogueMsgTextBlock* Target, FName EventName)
                {
                    const bool bRight = Event == Message &&
                                        Target == FindWidget(S.GetUserWidgetObject(), "Msg") &&
                                        EventName == FName("Greeting");
                    Heard.push_back(std::string(What) + (bRight ? "" : " (wrong arguments)"));
                };
            };
            Message->OnDialogueEventPreStart.AddLambda(Record("pre-start"));
            Message->OnDialogueEventPreStartNative.AddLambda(Record("pre-start twin"));
            Message->OnDialogueEventStart.AddLambda(Record("start"));
            Message->OnDialogueEventStartNative.AddLambda(Record("start twin"));
            Message->OnDialogueEventFinished.AddLambda(Record("finished"));
            Message->OnDialogueEventFinishedNative.AddLambda(Record("finished twin"));
        }));
    EXPECT_EQ(Heard,
              (FJournal{"pre-start", "pre-start twin", "any pre-start", "start", "start twin", "any start"}));
    Heard.clear();
    Frames(1, Fps60);
    Click(Scene);
    Click(Scene);
    Frames(1, Fps60);
    EXPECT_EQ(Heard, (FJournal{"finished", "finished twin"}));
}

TEST_F(DialogueMsgEventTest, AVoiceThroughTheControllersInterfaceHoldsTheMessageUntilItStops)
{
    ATestVoiceController* Controller = SpawnVoiceController();
    FQuelvanDialogueEventDialogueMsgTextParameters Param = MessageParams("Hi.");
    Param.SoundParameter.Sound = RegisterSound("Line", 1.f);
    Param.SoundParameter.ControllerID = 1;
    Param.SoundParameter.StartTime = 0.25f;
    ATestDialogueScene* Scene = PushMessage(Param);
    ASSERT_EQ(Message->GetAudioComponent(), Controller->Voice.Get());
    EXPECT_TRUE(Controller->Voice->IsPlaying());
    EXPECT_EQ(Controller->Voice->GetSound()->GetFName(), FName("Line"));
    EXPECT_FLOAT_EQ(FAudioDevice::Get().GetStartedSounds().back().StartTime, 0.25f);
    EXPECT_TRUE(FAudioDevice::Get().GetSpawnCalls().empty()) << "the controller's component, nothing spawned";

    // The text ends long before the voice. Of its 0.75 s, F0 (an eighth of a second) played 0.125: 0.625 s
    // more is 37.5 frames of 1/60 s, so the 39th frame after F0 finds it over.
    Frames(1, Fps60);
    Click(Scene);
    Click(Scene);
    EXPECT_TRUE(Message->IsDialogueMsgFinished());
    Frames(37, Fps60);
    EXPECT_FALSE(Message->IsFinished());
    EXPECT_TRUE(Message->IsDialogueVoicePlaying());
    Frames(1, Fps60);
    EXPECT_TRUE(Message->IsFinished());
    EXPECT_FALSE(Message->IsDialogueVoicePlaying());
}

TEST_F(DialogueMsgEventTest, AControllerVoiceCanComeFromAScriptOrBeRefused)
{
    ATestVoiceController* Controller = SpawnVoiceController();
    // A script class declares the interface and answers its own component by the event's name.
    UClass* ScriptController =
        UClass::CreateRuntimeClass(FString("/Game/BP_Player.BP_Player_C"), APlayerController::StaticClass());
    ScriptController->AddInterface(UQuelvanDialogueAudioInterface::StaticClass());
    TObjectPtr<UAudioComponent> ScriptVoice = NewObject<UAudioComponent>(World);
    ScriptController->AddFunction<UAudioComponent*()>(FName("GetDialogueAudioComponent"),
                                                      [&ScriptVoice](UObject*) { return ScriptVoice.Get(); });
    APlayerController* Scripted = Cast<APlayerController>(World->SpawnActor(ScriptController));
    FString Error;
    Scripted->SetPlayer(GameInstance->CreateLocalPlayer(2, Error, false));

    struct FCase
    {
        const char* Name;
        int32 ControllerID;
        UAudioComponent* Expected;
    };
    Controller->bGiveVoice = false;
    const FCase Cases[] = {{"a script's component", 2, ScriptVoice.Get()},
                           {"a controller that gives none: nothing is spawned either", 1, nullptr}};
    const TSoftObjectPtr<USoundBase> Line = RegisterSound("Line", 1.f);
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        FQuelvanDialogueEventDialogueMsgTextParameters Param = MessageParams("Hi.");
        Param.SoundParameter.Sound = Line;
        Param.SoundParameter.ControllerID = Case.ControllerID;
        ATestDialogueScene* Scene = PushMessage(Param);
        EXPECT_EQ(Message->GetAudioComponent(), Case.Expected);
        EXPECT_EQ(Message->IsDialogueVoicePlaying(), Case.Expected != nullptr);
        EXPECT_EQ(Case.Expected && Case.Expected->IsPlaying(), Case.Expected != nullptr);
        EXPECT_TRUE(FAudioDevice::Get().GetSpawnCalls().empty());
        RunToTheEnd(Scene);
    }
}

TEST_F(DialogueMsgEventTest, WithoutAControllerVoiceTheVoiceIsSpawnedFromItsParameters)
{
    using EMethod = EQuelvanDialogueEventSoundSpawnMethod;
    UDialogueWave* Wave = NewObject<UDialogueWave>();
    Hold(Wave);
    Wave->Sound = RegisterSound("Recorded", 0.5f).LoadSynchronous();
    FAssetRegistry::RegisterObject(FString("/Game/Sounds/Wave.Wave"), Wave);
    FQuelvanDialogueEventDialogueWaveParameters WaveParam;
    WaveParam.DialogueWave = TSoftObjectPtr<UDialogueWave>(FSoftObjectPath("/Game/Sounds/Wave.Wave"));

    struct FCase
    {
        const char* Name;
        EMethod Method;
        bool bSound; // Sound names a loadable sound (else a missing asset)
        bool bWave;  // a dialogue wave entry
        bool bDevice;
        const char* Spoken; // the sound spawned, or none
        EAudioSpawnFunction Function;
    };
    const FCase Cases[] = {
        {"a sound in 2D", EMethod::SpawnSound2D, true, true, true, "Spoken",
         EAudioSpawnFunction::SpawnSound2D},
        {"a sound at a location", EMethod::SpawnSoundAtLocation, true, false, true, "Spoken",
         EAudioSpawnFunction::SpawnSoundAtLocation},
        {"a sound wins over a wave, so a dialogue method spawns nothing", EMethod::SpawnDialogue2D, true,
         true, true, nullptr, EAudioSpawnFunction::SpawnSound2D},
        {"a wave when the sound does not load", EMethod::SpawnDialogue2D, false, true, true, "Recorded",
         EAudioSpawnFunction::SpawnDialogue2D},
        {"a wave with a plain method spawns nothing", EMethod::SpawnSound2D, false, true, true, nullptr,
         EAudioSpawnFunction::SpawnSound2D},
        {"no audio device", EMethod::SpawnSound2D, true, false, false, nullptr,
         EAudioSpawnFunction::SpawnSound2D},
    };
    const TSoftObjectPtr<USoundBase> Spoken = RegisterSound("Spoken", 0.5f);
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        FAudioDevice::Get().Reset();
        FAudioDevice::Get().SetEnabled(Case.bDevice);
        FQuelvanDialogueEventDialogueMsgTextParameters Param = MessageParams("Hi.");
        Param.SoundParameter.SoundSpawnMethod = Case.Method;
        Param.SoundParameter.Sound =
            Case.bSound ? Spoken : TSoftObjectPtr<USoundBase>(FSoftObjectPath("/Game/Sounds/No.No"));
        if (Case.bWave)
        {
            Param.SoundParameter.DialogueParameter = {FQuelvanDialogueEventDialogueWaveParameters(),
                                                      WaveParam};
        }
        Param.SoundParameter.ConcurrencySetting = {FSoundConcurrencySettings(), FSoundConcurrencySettings{4}};
        Param.SoundParameter.bAutoDestroy = true;
        ATestDialogueScene* Scene = PushMessage(Param);
        UAudioComponent* Voice = Message->GetAudioComponent();
        EXPECT_EQ(Voice != nullptr, Case.Spoken != nullptr);
        EXPECT_EQ(Message->IsDialogueVoicePlaying(), Case.Spoken != nullptr);
        if (Voice)
        {
            EXPECT_EQ(Voice->GetSound()->GetFName(), FName(Case.Spoken));
            const FAudioDeviceSpawnCall& Call = FAudioDevice::Get().GetSpawnCalls().back();
            EXPECT_EQ(Call.Function, Case.Function);
            EXPECT_TRUE(Call.bAutoDestroy);
        }
        // The settings objects are made whatever is spawned: the last concurrency entry, no attenuation.
        ASSERT_TRUE(Message->GetConcurrency());
        EXPECT_EQ(Message->GetConcurrency()->Concurrency.MaxCount, 4);
        EXPECT_EQ(Message->GetConcurrency()->GetOuter(), Message);
        EXPECT_FALSE(Message->GetAttenuation());
        RunToTheEnd(Scene);
    }
    FAssetRegistry::Unregister(FString("/Game/Sounds/Wave.Wave"));
}

TEST_F(DialogueMsgEventTest, ASoundParameterWithOnlyAWavePlaysNothingForAMessage)
{
    UDialogueWave* Wave = NewObject<UDialogueWave>();
    Wave->Sound = RegisterSound("Recorded", 0.5f).LoadSynchronous();
    FAssetRegistry::RegisterObject(FString("/Game/Sounds/OnlyWave.OnlyWave"), Wave);
    FQuelvanDialogueEventDialogueMsgTextParameters Param = MessageParams("Hi.");
    Param.SoundParameter.SoundSpawnMethod = EQuelvanDialogueEventSoundSpawnMethod::SpawnDialogue2D;
    FQuelvanDialogueEventDialogueWaveParameters WaveParam;
    WaveParam.DialogueWave = TSoftObjectPtr<UDialogueWave>(FSoftObjectPath("/Game/Sounds/OnlyWave.OnlyWave"));
    Param.SoundParameter.DialogueParameter = {WaveParam};
    PushMessage(Param);
    EXPECT_FALSE(Message->GetAudioComponent());
    EXPECT_FALSE(Message->GetConcurrency());
    EXPECT_TRUE(FAudioDevice::Get().GetSpawnCalls().empty());
    FAssetRegistry::Unregister(FString("/Game/Sounds/OnlyWave.OnlyWave"));
}

TEST_F(DialogueMsgEventTest, ThePendingActionLeavesTheBlockVisibleButNotHitTestableAndStopsTheVoice)
{
    FQuelvanDialogueEventParameters Common;
    FQuelvanDialogueEventTextBlockParameters Caption;
    Caption.WidgetName = FName("Caption");
    Caption.MsgText = FText::FromString(FString("Dawn"));
    const TSoftObjectPtr<USoundBase> Long = RegisterSound("Long", 30.f);
    for (const bool bHide : {true, false})
    {
        SCOPED_TRACE(bHide);
        FQuelvanDialogueEventDialogueMsgTextParameters Param = MessageParams("Hi.");
        Param.SoundParameter.Sound = Long;
        ATestDialogueScene* Scene =
            PushAndSettle(MakeDialogueSceneClass("Talk",
                                                 [Param, Caption](ATestDialogueScene& S)
                                                 {
                                                     FQuelvanDialogueEventParameters Lists;
                                                     Lists.DialogueEventTextBlockList = {Caption};
                                                     Lists.DialogueEventTextBlockList[0].UserWidget =
                                                         S.GetUserWidgetObject();
                                                     Message = AddMessage(S, Param, Lists);
                                                 }));
        UUserWidget* Widget = Scene->GetUserWidgetObject();
        EXPECT_EQ(FindWidget(Widget, "Caption")->GetVisibility(), ESlateVisibility::HitTestInvisible);
        ASSERT_TRUE(Message->GetAudioComponent()->IsPlaying());
        FQuelvanDialogueEventWaitPendingActionParameters Pending;
        Pending.bHideDialogueObject = bHide;
        Message->ProcessPendingAction(Pending);
        EXPECT_EQ(FindWidget(Widget, "Msg")->GetVisibility(),
                  bHide ? ESlateVisibility::HitTestInvisible : ESlateVisibility::SelfHitTestInvisible);
        EXPECT_EQ(FindWidget(Widget, "Caption")->GetVisibility(),
                  bHide ? ESlateVisibility::Hidden : ESlateVisibility::HitTestInvisible);
        EXPECT_FALSE(Message->GetAudioComponent()->IsPlaying());
        RunToTheEnd(Scene);
    }
}

TEST_F(DialogueMsgEventTest, ItsOwnAutomaticModeAdvancesAfterTheFirstPagesIntervalAndIgnoresClicks)
{
    // 40 characters a page at 0.01 s each: 0.4 s after the first page end, then each later page as soon as
    // it has been typed, since the interval is reset only when the message has ended.
    const std::string Forty = "The lanterns swung above the quiet pier.";
    ASSERT_EQ(Forty.size(), 40u);
    FQuelvanDialogueEventDialogueMsgTextParameters Param = Pages({Forty, Forty, "Done."});
    Param.bIsAutoEvent = true;
    ATestDialogueScene* Scene = PushMessage(Param);
    // The interval is worked out in F1, the first frame in which the block has been built.
    EXPECT_FALSE(Message->GetAutoMsgEventInterval());
    Frames(1, Fps60);
    EXPECT_FLOAT_EQ(*Message->GetAutoMsgEventInterval(), 0.4f);
    // Typed in F1..F40 (the block ticks after the message); the message counts from F41.
    Frames(39, Fps60);
    EXPECT_TRUE(Block->IsDialogueMsgPageEnd());
    EXPECT_EQ(Message->GetAutoEventElapsedTime(), 0.f);
    Click(Scene);
    EXPECT_EQ(Block->GetCurrentPageIndex(), 0) << "clicks are ignored";
    // 0.4 s of frames of 1/60 s: the 24th, F64, reaches it.
    Frames(23, Fps60);
    EXPECT_EQ(Block->GetCurrentPageIndex(), 0);
    Frames(1, Fps60);
    EXPECT_EQ(Block->GetCurrentPageIndex(), 1);
    EXPECT_FLOAT_EQ(*Message->GetAutoMsgEventInterval(), 0.4f);

    // The second page, typed in F64..F103, is turned in F104, as soon as its end is seen.
    Frames(39, Fps60);
    EXPECT_EQ(Block->GetCurrentPageIndex(), 1);
    Frames(1, Fps60);
    EXPECT_EQ(Block->GetCurrentPageIndex(), 2);
    // "Done." (F104..F108) and the empty last block (F109) end the message in F110, which resets the timer;
    // F111 finishes the event.
    Frames(5, Fps60);
    EXPECT_FALSE(Message->IsDialogueMsgFinished());
    Frames(1, Fps60);
    EXPECT_TRUE(Message->IsDialogueMsgFinished());
    EXPECT_FALSE(Message->GetAutoMsgEventInterval());
    EXPECT_EQ(Message->GetAutoEventElapsedTime(), 0.f);
    Frames(1, Fps60);
    EXPECT_TRUE(Message->IsFinished());
}

TEST_F(DialogueMsgEventTest, AMessageThatDidNotWaitEndsWhenALaterMessageTakesItsBlock)
{
    UQuelvanDialogueEventDisplayDialogueMsgTextBlock* Earlier = nullptr;
    ATestDialogueScene* Scene = PushAndSettle(
        MakeDialogueSceneClass("Talk",
                               [&Earlier](ATestDialogueScene& S)
                               {
                                   Earlier = AddMessage(S, MessageParams("Look over there."),
                                                        FQuelvanDialogueEventParameters(), false);
                                   Message = AddMessage(S, MessageParams("The caravan leaves at dawn."));
                               }));
    ASSERT_TRUE(Earlier);
    // The earlier message finished in its first tick, still typing and listening; the later one takes the
    // block in the next frame.
    EXPECT_TRUE(Earlier->IsFinished());
    EXPECT_FALSE(Earlier->IsDialogueMsgFinished());
    Frames(1, Fps60);
    Block = Message->GetDialogueMsgTextBlock();
    ASSERT_EQ(Block, Earlier->GetDialogueMsgTextBlock());
    EXPECT_TRUE(Earlier->IsDialogueMsgFinished());
    EXPECT_FALSE(Block->OnDialoguePageEndFunctionNative.IsBoundToObject(Earlier));

    // One click while the later message types completes its page, and only the next one ends it.
    Frames(2, Fps60);
    Click(Scene);
    EXPECT_EQ(ShownText(Block), "The caravan leaves at dawn.");
    EXPECT_FALSE(Message->IsDialogueMsgFinished());
    Click(Scene);
    EXPECT_TRUE(Message->IsDialogueMsgFinished());
    RunToTheEnd(Scene);
}
