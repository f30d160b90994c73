#include "ExampleScenes.h"

#include "ExampleAssets.h"
#include "Transcript.h"

#include "QuelvanDialogueActionLibrary.h"
#include "QuelvanDialogueEngineProxy.h"
#include "QuelvanDialogueMsgTextBlock.h"

#include "media/Texture.h"

namespace
{
using Proxy = UQuelvanDialogueEngineProxy;
using Bridge = UQuelvanDialogueActionLibrary;

FText Line(const char* Text)
{
    return FText::FromString(FString(Text));
}

// Mira's greeting, in the markup: a style, ruby text over a word, a colour, a wait before the dots, a
// slower speed for the last words, a forced line break, a second page, and a custom event that the
// scene answers.
constexpr const char* Greeting = "<text>Welcome to&nbsp;</text><text style='Name'>Quelvan</text>"
                                 "<text>, traveller.</text><br/>"
                                 "<text>The ferry from&nbsp;</text><text ruby.text='とうきょう'>東京</text>"
                                 "<text>&nbsp;is&nbsp;</text><text color='#FF6040'>late</text>"
                                 "<text wait='0.6'>...</text><text speed='0.1'>&nbsp;again.</text><p/>"
                                 "<text eventName='Shake'>Hmm!</text>"
                                 "<text>&nbsp;Shall we wait for it, or walk to the inn?</text>";

struct FSpokenLine
{
    const char* Talker;
    const char* Text;
};

// A talker's message in the markup, typed out, waiting for clicks.
UQuelvanDialogueEventDisplayDialogueMsgTextBlock* Say(AQuelvanDialogueScene* Scene, const FSpokenLine& Spoken)
{
    return Proxy::CreateDialogueTalkerNameAndMsg(Scene, Line(Spoken.Talker), Line(Spoken.Text), nullptr, true,
                                                 true, true, false);
}
} // namespace

ATitleScene::ATitleScene()
{
    WidgetClass = ExampleAssets::TitleWidgetClass();
    TransInAnimationName = FName("Fade");
    TransOutAnimationName = FName("Fade");
}

AExampleDialogueScene::AExampleDialogueScene()
{
    WidgetClass = ExampleAssets::DialogueWidgetClass();
    TransInAnimationName = FName("Fade");
    TransOutAnimationName = FName("Fade");
    WaitClickWidgetName = FName("WaitClick");
    DefaultDialogueTextWidgetName = FName("Msg");
    DefaultDialogueTalkerWidgetName = FName("Talker");
    DefaultDialogueTalkerImageWidgetName = FName("Portrait");
}

const char* AHarbourScene::GetGreeting()
{
    return Greeting;
}

void AHarbourScene::AddDialogueEvent_Implementation()
{
    UWidget* Portrait = GetWidgetByName(nullptr, {nullptr, FName("Portrait")});

    // Mira's portrait appears and slides in from the left; the event waits for its tween, so the
    // dialogue goes on once the slide is over. The caption appears beside it and the dialogue goes on at
    // once; both stay until the wait for pending events below hides them.
    FQuelvanDialogueEventImageParameters PortraitParam;
    PortraitParam.WidgetName = FName("Portrait");
    PortraitParam.Brush.SetResourceObject(
        TSoftObjectPtr<UTexture2D>(FSoftObjectPath(ExampleAssets::PortraitPath)).LoadSynchronous());
    PortraitParam.bBrush = true;
    UQuelvanDialogueEventDisplayImage2D* ShowPortrait =
        Proxy::CreateDialogueImage2D(this, PortraitParam, nullptr, true);
    ShowPortrait->OnDialogueEventStartNative.AddWeakLambda(
        this,
        [this, Portrait](UQuelvanDialogueEvent* Event, auto&&...)
        {
            Bridge::CreateTweenWidgetMoveFromTo(this, Event, Portrait, FVector2D(-160.f, 0.f),
                                                FVector2D(0.f, 0.f), 0.5f, 1);
            FTranscript::Note(
                "the portrait slides in: a tween made through the bridge, which the event waits for");
        });
    FQuelvanDialogueEventTextBlockParameters Caption;
    Caption.WidgetName = FName("Caption");
    Caption.MsgText = Line("The harbour at dusk");
    Proxy::CreateDialogueTextBlock(this, Caption, nullptr, false);

    // The markup's custom event "Shake" shakes the portrait, with a tween attached to the running
    // message, which then waits for the shake too.
    if (auto* Msg = Cast<UQuelvanDialogueMsgTextBlock>(GetWidgetByName(nullptr, {nullptr, FName("Msg")})))
    {
        Msg->OnCustomEventDelegateNative.AddWeakLambda(
            this,
            [this, Portrait](const FString& Name, const FQuelvanDialogueSegmentInfo&)
            {
                if (Name == FString("Shake"))
                {
                    Bridge::CreateTweenWidgetShake(this, DialogueEngineComponent->GetCurrentEvent(), Portrait,
                                                   0.4f, 2, FVector2D(6.f, 0.f));
                    FTranscript::Note("the custom event \"Shake\" shakes the portrait through the bridge");
                }
            });
    }
    Proxy::CreateDialogueTalkerNameAndMsg(this, Line("Mira"), Line(Greeting), nullptr, true, true, true,
                                          false);

    // A bell rings across the water while the click indicator waits for the player.
    FQuelvanDialogueEventSoundParameters Bell;
    Bell.Sound = TSoftObjectPtr<USoundBase>(FSoftObjectPath(ExampleAssets::BellPath));
    Proxy::CreateDialogueSound(this, Bell, false);
    FQuelvanDialogueEventWaitClickParameters Indicator;
    Indicator.WidgetName = FName("WaitClick");
    Indicator.PaperFlipbook = TSoftObjectPtr<UPaperFlipbook>(FSoftObjectPath(ExampleAssets::IndicatorPath));
    Proxy::CreateDialogueWaitClick(this, Indicator, nullptr);

    // Two answers. The clicked one is remembered; once the choice has finished (and hidden its buttons)
    // the dialogue jumps to the answer's branch.
    FQuelvanDialogueEventChoiceParameters Choice;
    for (const FSpokenLine& Answer :
         {FSpokenLine{"Answer1", "Wait for the ferry"}, FSpokenLine{"Answer2", "Walk to the inn"}})
    {
        FQuelvanDialogueEventButtonParameters Button;
        Button.WidgetName = FName(Answer.Talker);
        Button.ButtonText = Line(Answer.Text);
        Choice.ChoiceButtonParamList.push_back(Button);
    }
    UQuelvanDialogueEventDisplayChoice* Ask = Proxy::CreateDialogueChoice(this, Choice, nullptr, true);
    Ask->OnChoiceButtonClickedNative.AddWeakLambda(
        this, [this](UQuelvanDialogueEvent*, const FQuelvanDialogueChoiceButtonList&, int32 Index)
        { Answer = Index; });
    Ask->OnDialogueEventFinishedNative.AddWeakLambda(
        this,
        [this](auto&&...)
        {
            const char* Branch = Answer == 0 ? "Ferry" : "Inn";
            FTranscript::Note(std::string("jump to the branch \"") + Branch + "\"");
            GoToEventByTag(FName(Branch), false);
        });

    // The two branches; the first jumps over the second when it ends.
    UQuelvanDialogueEventDisplayDialogueMsgTextBlock* Wait =
        Say(this, {"Mira", "Then we wait. It is never this late."});
    Wait->AddTag(FName("Ferry"));
    Wait->OnDialogueEventFinishedNative.AddWeakLambda(this,
                                                      [this](auto&&...)
                                                      {
                                                          FTranscript::Note("jump to \"Dusk\"");
                                                          GoToEventByTag(FName("Dusk"), false);
                                                      });
    Say(this, {"Mira", "The inn it is. Mind the nets on the quay."})->AddTag(FName("Inn"));

    // The portrait and the caption, left on screen by their events, are hidden, and the bell is stopped
    // if it still rings.
    Proxy::CreateDialogueWaitPendingAction(this, FQuelvanDialogueEventWaitPendingActionParameters())
        ->AddTag(FName("Dusk"));
    for (const FSpokenLine& Spoken : {FSpokenLine{"Oskar", "Evening! The tide held us up."},
                                      FSpokenLine{"Mira", "You are an hour late, Oskar."},
                                      FSpokenLine{"Oskar", "Two, if you count the fog."},
                                      FSpokenLine{"Oskar", "Aboard, then. Mind the ropes."},
                                      FSpokenLine{"Mira", "Keep the lantern lit this time."},
                                      FSpokenLine{"Oskar", "Always do. Nearly always."}})
    {
        Say(this, Spoken);
    }
}

void AAboardScene::AddDialogueEvent_Implementation()
{
    Proxy::CreateDialogueTalkerNameAndMsgSequence(
        this, Line("Oskar"),
        {Line("Next stop, the island of Vell."), Line("Sit by the lantern; the night is cold.")}, nullptr,
        true, true, true, false);
}
