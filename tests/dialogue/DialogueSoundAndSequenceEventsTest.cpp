// The sound and level-sequence events, frame by frame: a sound that holds its event while it plays, one
// that loops on until a later wait stops it, a sequence played to its end and played again, and the
// assets that do not load.
//
// Frame F0 is the one in which the first event takes its first tick (the last frame of PushAndSettle).
// Frames are an eighth of a second; voices play on the raw clock, sequences on the world's.
#include "DialogueFixture.h"

#include "QuelvanDialogueEventPlayLevelSequence.h"
#include "QuelvanDialogueEventSound.h"
#include "QuelvanDialogueEventWaitPendingAction.h"
#include "world/AudioComponent.h"
#include "world/EngineUtils.h"

#include <functional>

namespace
{
class DialogueSoundAndSequenceEventsTest : public DialogueEventKindTest
{
public:
    ATestDialogueScene* PushEvents(FDialogueScript Script)
    {
        return DialogueEventKindTest::PushEvents("Play", Script);
    }
    static FQuelvanDialogueEventSoundParameters SoundParams(const TSoftObjectPtr<USoundBase>& Sound)
    {
        FQuelvanDialogueEventSoundParameters Param;
        Param.Sound = Sound;
        return Param;
    }
    static FQuelvanDialogueEventPlayLevelSequenceParameters
    SequenceParams(const TSoftObjectPtr<ULevelSequence>& Sequence)
    {
        FQuelvanDialogueEventPlayLevelSequenceParameters Param;
        Param.LevelSequence = Sequence;
        return Param;
    }
    // Frames until the event has finished (at most 20); how many.
    int32 FramesUntilFinished(const UQuelvanDialogueEvent* Event)
    {
        int32 Count = 0;
        while (Count < 20 && !Event->IsFinished())
        {
            Frames(1);
            ++Count;
        }
        return Count;
    }
};
} // namespace

TEST_F(DialogueSoundAndSequenceEventsTest, ASoundHoldsItsEventWhileItPlays)
{
    const TSoftObjectPtr<USoundBase> Bell = RegisterSound("Bell", 0.3f);
    for (const bool bWait : {true, false})
    {
        SCOPED_TRACE(bWait);
        static UQuelvanDialogueEventSound* Sound = nullptr;
        FQuelvanDialogueEventSoundParameters Param = SoundParams(Bell);
        Param.VolumeMultiplier = 0.5f;
        Param.ConcurrencySetting.resize(1);
        ATestDialogueScene* Scene = PushEvents([this, Param, bWait](ATestDialogueScene& S)
                                               { Sound = Add<UQuelvanDialogueEventSound>(S, Param, bWait); });
        // F0: spawned from the parameters, with a concurrency object of the event.
        ASSERT_TRUE(Sound->AudioComponent);
        EXPECT_TRUE(Sound->AudioComponent->IsPlaying());
        EXPECT_EQ(Sound->Sound.Get(), Bell.Get());
        const FAudioDeviceSpawnCall& Call = FAudioDevice::Get().GetSpawnCalls().back();
        EXPECT_EQ(Call.Function, EAudioSpawnFunction::SpawnSound2D);
        EXPECT_FLOAT_EQ(Call.VolumeMultiplier, 0.5f);
        ASSERT_TRUE(Sound->Concurrency);
        EXPECT_EQ(Call.Concurrency.Get(), Sound->Concurrency.Get());
        EXPECT_EQ(Sound->Concurrency->GetOuter(), Sound);
        if (!bWait)
        {
            // Finished in its first tick, the sound still playing.
            EXPECT_EQ(TakeHeard(), (FJournal{"PreStart Bell", "Start Bell", "Finished Bell"}));
            EXPECT_TRUE(Sound->IsFinished());
            EXPECT_TRUE(Sound->AudioComponent->IsPlaying());
            RunUntilRemoved(Scene);
            continue;
        }
        EXPECT_EQ(TakeHeard(), (FJournal{"PreStart Bell", "Start Bell"}));
        // 0.3 s from F0's tick: the clock passes it at the close of F2, so F3 finds it over.
        EXPECT_EQ(FramesUntilFinished(Sound), 3);
        EXPECT_FALSE(Sound->AudioComponent->IsPlaying());
        EXPECT_EQ(TakeHeard(), FJournal{"Finished Bell"});
        RunUntilRemoved(Scene);
    }
}

TEST_F(DialogueSoundAndSequenceEventsTest, ALoopingSoundPlaysOnUntilALaterWaitStopsIt)
{
    static UQuelvanDialogueEventSound* Sound = nullptr;
    static UQuelvanDialogueEventWaitPendingAction* Release = nullptr;
    const TSoftObjectPtr<USoundBase> Rain = RegisterSound("Rain", INDEFINITELY_LOOPING_DURATION);
    ATestDialogueScene* Scene = PushEvents(
        [this, Rain](ATestDialogueScene& S)
        {
            Sound = Add<UQuelvanDialogueEventSound>(S, SoundParams(Rain));
            AddTestEvent(S, "Talk", 3);
            // The sound stops whatever the release says about hiding.
            FQuelvanDialogueEventWaitPendingActionParameters Keep;
            Keep.bHideDialogueObject = false;
            Release = AddEvent<UQuelvanDialogueEventWaitPendingAction>(S, Keep);
        });
    // A looping sound never holds its event, which finishes in its first tick and leaves it playing.
    EXPECT_TRUE(Sound->IsAnyTweenInfinite());
    EXPECT_TRUE(Sound->IsFinished());
    EXPECT_TRUE(Sound->AudioComponent->IsPlaying());
    Frames(3);
    EXPECT_FALSE(Release->IsFinished());
    EXPECT_TRUE(Sound->AudioComponent->IsPlaying());
    Frames(1);
    EXPECT_TRUE(Release->IsFinished());
    EXPECT_FALSE(Sound->AudioComponent->IsPlaying());
    RunUntilRemoved(Scene);
}

TEST_F(DialogueSoundAndSequenceEventsTest, ALevelSequencePlaysToItsEndAndPlaysAgainOnTheSameActor)
{
    // Half a second at half the rate: a second of world time, eight frames. The sequence actor, spawned
    // after the scene, ticks after the dialogue in each frame and first in F1: the sequence ends in F8,
    // and the event finds it ended in F9.
    const TSoftObjectPtr<ULevelSequence> Gate = RegisterLevelSequence("Gate", 0.5f);
    FQuelvanDialogueEventPlayLevelSequenceParameters Param = SequenceParams(Gate);
    Param.PlaybackSettings.PlayRate = 0.5f;
    static UQuelvanDialogueEventPlayLevelSequence* Sequence = nullptr;
    ATestDialogueScene* Scene = PushEvents(
        [this, Param](ATestDialogueScene& S)
        {
            Sequence = Add<UQuelvanDialogueEventPlayLevelSequence>(S, Param);
            Sequence->AddTag(FName("Gate"));
        });
    ALevelSequenceActor* Actor = Sequence->GetLevelSequenceActor();
    ASSERT_TRUE(Actor);
    const std::string Name = " " + Actor->GetName().ToUtf8();
    EXPECT_EQ(TakeHeard(), (FJournal{"PreStart" + Name, "Start" + Name}));
    EXPECT_TRUE(Actor->SequencePlayer->IsPlaying());
    EXPECT_EQ(FramesUntilFinished(Sequence), 9);
    EXPECT_TRUE(Sequence->IsLevelSequenceFinished());
    EXPECT_EQ(TakeHeard(), FJournal{"Finished" + Name});
    // The cleanup no longer listens to the player; the actor stays in the level.
    EXPECT_FALSE(Actor->SequencePlayer->OnFinished.IsBound());
    EXPECT_TRUE(IsValid(Actor));

    // Jumping back plays it again, from its start, on the same actor.
    Scene->GoToEventByTag(FName("Gate"), false);
    EXPECT_EQ(Sequence->GetLevelSequenceActor(), Actor);
    EXPECT_FALSE(Sequence->IsLevelSequenceFinished());
    EXPECT_FLOAT_EQ(Actor->SequencePlayer->GetCurrentTime(), 0.f);
    EXPECT_EQ(FramesUntilFinished(Sequence), 9);
    int32 Actors = 0;
    for (TActorIterator<ALevelSequenceActor> It(World); It; ++It)
    {
        ++Actors;
    }
    EXPECT_EQ(Actors, 1);
    RunUntilRemoved(Scene);
    EXPECT_TRUE(IsValid(Actor));
}

TEST_F(DialogueSoundAndSequenceEventsTest,
       WhatDoesNotLoadFinishesTheEventAtOnceWithItsFinishedNotificationsOnly)
{
    const TSoftObjectPtr<UPaperFlipbook> Walk = RegisterFlipbook("Walk");
    const FSoftObjectPath WalkPath = Walk.ToSoftObjectPath();
    const TSoftObjectPtr<UDialogueWave> Greeting(Hold(NewObject<UDialogueWave>()));
    struct FCase
    {
        const char* Name;
        std::function<UQuelvanDialogueEvent*(DialogueSoundAndSequenceEventsTest&, ATestDialogueScene&)> Add;
    };
    const FCase Cases[] = {
        {"no sound, only a dialogue wave",
         [Greeting](DialogueSoundAndSequenceEventsTest& T, ATestDialogueScene& S)
         {
             FQuelvanDialogueEventSoundParameters Param;
             Param.SoundSpawnMethod = EQuelvanDialogueEventSoundSpawnMethod::SpawnDialogue2D;
             FQuelvanDialogueEventDialogueWaveParameters Wave;
             Wave.DialogueWave = Greeting;
             Param.DialogueParameter.push_back(Wave);
             return T.Add<UQuelvanDialogueEventSound>(S, Param);
         }},
        {"a flipbook for a sound", [WalkPath](DialogueSoundAndSequenceEventsTest& T, ATestDialogueScene& S)
         { return T.Add<UQuelvanDialogueEventSound>(S, SoundParams(TSoftObjectPtr<USoundBase>(WalkPath))); }},
        {"no sequence",
         [](DialogueSoundAndSequenceEventsTest& T, ATestDialogueScene& S)
         {
             return T.Add<UQuelvanDialogueEventPlayLevelSequence>(
                 S, SequenceParams(TSoftObjectPtr<ULevelSequence>()));
         }},
        {"a flipbook for a sequence",
         [WalkPath](DialogueSoundAndSequenceEventsTest& T, ATestDialogueScene& S)
         {
             return T.Add<UQuelvanDialogueEventPlayLevelSequence>(
                 S, SequenceParams(TSoftObjectPtr<ULevelSequence>(WalkPath)));
         }},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        static UQuelvanDialogueEvent* Event = nullptr;
        ATestDialogueScene* Scene =
            PushEvents([this, &Case](ATestDialogueScene& S) { Event = Case.Add(*this, S); });
        EXPECT_TRUE(Event->IsFinished());
        EXPECT_EQ(TakeHeard(), FJournal{"Finished none"});
        EXPECT_TRUE(FAudioDevice::Get().GetSpawnCalls().empty());
        EXPECT_EQ(Frame(), (FJournal{"After.Tick", "After.Display", "After.Finish"}));
        RunUntilRemoved(Scene);
    }
}
