// Audio components on the raw clock, the six spawn functions and what they record, and dialogue waves
// that speak a recording per context.
#include "EngineLoop.h"
#include "media/AudioDevice.h"
#include "world/AudioComponent.h"
#include "world/GameplayStatics.h"
#include "world/World.h"

#include <gtest/gtest.h>

namespace
{
// Sets up a playing world with one actor and keeps the objects a test makes alive through Held.
// The audio device and the log are shared by the process, so they are emptied before a test, and
// the device again after it.
class AudioTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FAudioDevice::Get().Reset();
        FLog::Clear();
        World = UWorld::CreateWorld(EWorldType::Game);
        World->BeginPlay();
        Actor = World->SpawnActor<AActor>();
        Root = NewObject<USceneComponent>(Actor);
        Actor->SetRootComponent(Root);
        Root->RegisterComponent();
        // Moving the root away from the origin lets a relative offset and a world position give
        // different results: (1, 2, 3) becomes (101, 2, 3) when it is taken relative to Root.
        Root->SetWorldLocation(FVector(100.f, 0.f, 0.f));
    }
    void TearDown() override
    {
        // The held references are dropped first, so that the collection after the world's end can
        // take the objects.
        Held.clear();
        World->DestroyWorld(false);
        CollectGarbage();
        FAudioDevice::Get().Reset();
    }
    // Duration is in seconds. The sound goes into Held so that garbage collection cannot take it
    // while the test still uses it.
    USoundWave* MakeSound(float Duration)
    {
        USoundWave* Sound = NewObject<USoundWave>();
        Sound->Duration = Duration;
        Held.emplace_back(Sound);
        return Sound;
    }
    // Returns its argument so that it can be wrapped around a spawn. A null passes straight
    // through, which leaves it to the test to assert on the result. Holding also lets a test ask
    // about a component after it was destroyed.
    UAudioComponent* Hold(UAudioComponent* Component)
    {
        Held.emplace_back(Component);
        return Component;
    }
    // The default step of 0.125 is exact in binary, so frames add up without rounding: eight are
    // exactly one second, and checks can sit right at the end of a sound.
    static void Frames(int32 Count, float Dt = 0.125f)
    {
        for (int32 I = 0; I < Count; ++I)
        {
            FEngineLoop::Tick(Dt);
        }
    }

    UWorld* World = nullptr;
    AActor* Actor = nullptr;
    USceneComponent* Root = nullptr;
    std::vector<TObjectPtr<UObject>> Held;
};
} // namespace

// One component is taken through its plays in turn, and the number of started sounds is counted
// over the whole test, so adding or removing a play changes the later count.
TEST_F(AudioTest, AComponentPlaysForItsSoundsDurationOnTheRawClock)
{
    UAudioComponent* Voice = Hold(NewObject<UAudioComponent>(Actor));
    Voice->RegisterComponent();
    // Time dilation does not stretch a voice.
    UGameplayStatics::SetGlobalTimeDilation(World, 4.f);

    Voice->Play();
    EXPECT_FALSE(Voice->IsPlaying()) << "no sound, nothing plays";
    Voice->SetSound(MakeSound(1.f));
    EXPECT_FALSE(Voice->IsPlaying()) << "setting a sound does not start it";
    // Half of the one second sound is left, four frames of 0.125, so it plays after three and is
    // over after the fourth. If the dilation of 4 counted, the first frame would already have used
    // up the 0.5 seconds.
    Voice->Play(0.5f);
    EXPECT_TRUE(Voice->IsPlaying());
    // Just one start is recorded, so the earlier Play without a sound left no trace on the device.
    ASSERT_EQ(FAudioDevice::Get().GetNumStarted(), 1u);
    EXPECT_FLOAT_EQ(FAudioDevice::Get().GetStartedSounds().back().StartTime, 0.5f);
    Frames(3);
    EXPECT_TRUE(Voice->IsPlaying());
    Frames(1);
    EXPECT_FALSE(Voice->IsPlaying()) << "half a second left to play";

    // At double pitch a second lasts half as long; Stop ends a play at once.
    Voice->PitchMultiplier = 2.f;
    Voice->Play();
    // At double pitch the second takes 0.5 seconds or four frames. After three it is still
    // playing, so it is Stop that ends it and not the sound running out.
    Frames(3);
    EXPECT_TRUE(Voice->IsPlaying());
    Voice->Stop();
    EXPECT_FALSE(Voice->IsPlaying());

    // A new sound set while playing starts over from its beginning.
    Voice->PitchMultiplier = 1.f;
    Voice->Play();
    Frames(6);
    // Six frames have used 0.75 seconds of the old sound. The restart is a start of its own, the
    // fourth after the plays from 0.5, at double pitch and at normal pitch.
    Voice->SetSound(MakeSound(1.f));
    EXPECT_EQ(FAudioDevice::Get().GetNumStarted(), 4u);
    // Seven frames are 0.875 seconds of the new sound and the eighth ends it. Had the old position
    // been kept, two frames would have been enough.
    Frames(7);
    EXPECT_TRUE(Voice->IsPlaying());
    Frames(1);
    EXPECT_FALSE(Voice->IsPlaying());

    // A sound of the looping duration plays until stopped.
    Voice->SetSound(MakeSound(INDEFINITELY_LOOPING_DURATION));
    Voice->Play();
    // A single frame of 20000 seconds stands for a very long wait.
    FEngineLoop::Tick(2.0e4f);
    EXPECT_TRUE(Voice->IsPlaying());
    Voice->Stop();
    EXPECT_FALSE(Voice->IsPlaying());
    UGameplayStatics::SetGlobalTimeDilation(World, 1.f);
}

// The three components differ in one thing each: Ends runs out, Stopped is stopped early, and Kept
// runs out too but has auto destroy switched off.
TEST_F(AudioTest, AnAutoDestroyComponentGoesWhenItsSoundEndsOrStops)
{
    UAudioComponent* Ends = Hold(UGameplayStatics::SpawnSound2D(World, MakeSound(0.25f)));
    UAudioComponent* Stopped = Hold(UGameplayStatics::SpawnSound2D(World, MakeSound(10.f)));
    // The last argument turns auto destroy off; the two spawns above leave it at its default,
    // which is on.
    UAudioComponent* Kept =
        Hold(UGameplayStatics::SpawnSound2D(World, MakeSound(0.25f), 1.f, 1.f, 0.f, nullptr, false, false));
    ASSERT_TRUE(Ends && Stopped && Kept);
    EXPECT_TRUE(Ends->bAutoDestroy);
    // Stop destroys the component at once, with no frame in between.
    Stopped->Stop();
    EXPECT_FALSE(IsValid(Stopped));
    // The clock passes the end at the close of the second frame; the third finds it over.
    Frames(2);
    // Two frames of 0.125 have used up the 0.25 seconds, yet the component is still there, because
    // it is destroyed in a later tick and not at the moment its sound ends.
    EXPECT_TRUE(IsValid(Ends));
    Frames(1);
    EXPECT_FALSE(IsValid(Ends));
    EXPECT_TRUE(IsValid(Kept));
    EXPECT_FALSE(Kept->IsPlaying());
    // A destroyed component plays nothing.
    Ends->Play();
    // The component can still be called after its destruction because Held keeps it in memory.
    EXPECT_FALSE(Ends->IsPlaying());
}

// The six functions get the same volume, pitch and start time, so one loop can check what they
// share. What is particular to a function is read from the list of calls afterwards.
TEST_F(AudioTest, EachSpawnFunctionRecordsItsArgumentsAndAnswersAPlayingComponent)
{
    USoundWave* Sound = MakeSound(2.f);
    UDialogueWave* Wave = NewObject<UDialogueWave>();
    Held.emplace_back(Wave);
    UDialogueVoice* Speaker = NewObject<UDialogueVoice>();
    Held.emplace_back(Speaker);
    FDialogueContext Context;
    Context.Speaker = Speaker;
    // The wave maps this context to the same Sound the plain functions use, so the three dialogue
    // spawns can be held to the same expected sound and duration.
    Wave->ContextMappings.push_back({Context, Sound});
    USoundConcurrency* Concurrency = NewObject<USoundConcurrency>();
    USoundAttenuation* Attenuation = NewObject<USoundAttenuation>();
    Held.emplace_back(Concurrency);
    Held.emplace_back(Attenuation);
    const FVector Offset(1.f, 2.f, 3.f);
    const FRotator Turn(0.f, 90.f, 0.f);

    struct FCase
    {
        const char* Name;
        EAudioSpawnFunction Function;
        // The spawn is stored as a function so that it runs inside the loop, under its case name
        // and right before its record is read.
        std::function<UAudioComponent*()> Spawn;
        bool bUISound;
        bool bAttached;
        // Where the component must end up in the world, with any attachment already counted in.
        FVector WorldLocation;
    };
    // The order of the rows matters: the calls are recorded in this order, and the checks after
    // the loop pick them by index.
    const FCase Cases[] = {
        {"2D", EAudioSpawnFunction::SpawnSound2D,
         [&] {
             return UGameplayStatics::SpawnSound2D(World, Sound, 0.5f, 1.5f, 0.25f, Concurrency, true, false);
         },
         true, false, FVector::ZeroVector},
        {"at location", EAudioSpawnFunction::SpawnSoundAtLocation,
         [&]
         {
             // The actor is passed here where other rows pass the world; the voice must still land
             // in that actor's world.
             return UGameplayStatics::SpawnSoundAtLocation(Actor, Sound, Offset, Turn, 0.5f, 1.5f, 0.25f,
                                                           Attenuation, Concurrency, false);
         },
         false, false, Offset},
        {"attached", EAudioSpawnFunction::SpawnSoundAttached,
         [&]
         {
             // The offset is relative to Root at X 100, which gives the (101, 2, 3) expected
             // below.
             return UGameplayStatics::SpawnSoundAttached(Sound, Root, FName("Mouth"), Offset, Turn,
                                                         EAttachLocation::KeepRelativeOffset, true, 0.5f,
                                                         1.5f, 0.25f, Attenuation, Concurrency, false);
         },
         false, true, FVector(101.f, 2.f, 3.f)},
        {"dialogue 2D", EAudioSpawnFunction::SpawnDialogue2D,
         [&] { return UGameplayStatics::SpawnDialogue2D(World, Wave, Context, 0.5f, 1.5f, 0.25f, false); },
         true, false, FVector::ZeroVector},
        {"dialogue at location", EAudioSpawnFunction::SpawnDialogueAtLocation,
         [&]
         {
             return UGameplayStatics::SpawnDialogueAtLocation(World, Wave, Context, Offset, Turn, 0.5f, 1.5f,
                                                              0.25f, Attenuation, false);
         },
         false, false, Offset},
        {"dialogue attached", EAudioSpawnFunction::SpawnDialogueAttached,
         [&]
         {
             // With KeepWorldPosition the same offset is taken as a world position, so the voice
             // is at (1, 2, 3) although it is attached to Root.
             return UGameplayStatics::SpawnDialogueAttached(Wave, Context, Root, FName("Mouth"), Offset, Turn,
                                                            EAttachLocation::KeepWorldPosition, true, 0.5f,
                                                            1.5f, 0.25f, Attenuation, false);
         },
         false, true, Offset},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        UAudioComponent* Component = Hold(Case.Spawn());
        ASSERT_TRUE(Component);
        EXPECT_TRUE(Component->IsPlaying());
        EXPECT_EQ(Component->GetSound(), Sound);
        EXPECT_EQ(Component->GetWorld(), World);
        EXPECT_EQ(Component->bIsUISound, Case.bUISound);
        EXPECT_FLOAT_EQ(Component->VolumeMultiplier, 0.5f);
        EXPECT_TRUE(Component->GetComponentLocation().Equals(Case.WorldLocation, 1e-3f));
        EXPECT_EQ(Component->GetAttachParent(), Case.bAttached ? Root : nullptr);
        const FAudioDeviceSpawnCall& Call = FAudioDevice::Get().GetSpawnCalls().back();
        EXPECT_EQ(Call.Function, Case.Function);
        EXPECT_EQ(Call.Result.Get(), Component);
        EXPECT_EQ(Call.Sound.Get(), Sound);
        EXPECT_FLOAT_EQ(Call.PitchMultiplier, 1.5f);
        EXPECT_FLOAT_EQ(Call.StartTime, 0.25f);
        EXPECT_FALSE(Call.bAutoDestroy);
        const FAudioDeviceStartedSound& Started = FAudioDevice::Get().GetStartedSounds().back();
        EXPECT_FLOAT_EQ(Started.StartTime, 0.25f);
        // The two second sound starts at 0.25 and leaves 1.75 seconds, which pitch 1.5 shortens to
        // about 1.17.
        EXPECT_FLOAT_EQ(Started.PlayDuration, 1.75f / 1.5f);
    }
    const auto& Calls = FAudioDevice::Get().GetSpawnCalls();
    // The size is asserted before the list is indexed, and it also shows that a spawn leaves
    // exactly one record.
    ASSERT_EQ(Calls.size(), 6u);
    EXPECT_EQ(Calls[0].Concurrency.Get(), Concurrency);
    EXPECT_TRUE(Calls[0].bPersistAcrossLevelTransition);
    EXPECT_EQ(Calls[1].Attenuation.Get(), Attenuation);
    EXPECT_TRUE(Calls[1].Location.Equals(Offset));
    EXPECT_EQ(Calls[2].AttachToComponent.Get(), Root);
    EXPECT_EQ(Calls[2].AttachPointName, FName("Mouth"));
    EXPECT_TRUE(Calls[2].bStopWhenAttachedToDestroyed);
    EXPECT_EQ(Calls[3].Dialogue.Get(), Wave);
    EXPECT_EQ(Calls[3].Speaker.Get(), Speaker);
    EXPECT_EQ(Calls[5].LocationType, EAttachLocation::KeepWorldPosition);

    // An attached voice that should stop with its parent stops when the parent's actor goes.
    UAudioComponent* Attached = Calls[2].Result.Get();
    // No frame has run since the spawns, so the attached voice cannot have ended by itself. The
    // voice at a location was given the same actor just to find the world, is not tied to it, and
    // plays on.
    Actor->Destroy();
    EXPECT_FALSE(Attached->IsPlaying());
    EXPECT_TRUE(Calls[1].Result.Get()->IsPlaying());
}

// Refused spawns come in two kinds: a missing world, sound or recording is refused silently, while
// a missing attach parent is also logged. The log check in the middle separates the two, so the
// order of the calls matters.
TEST_F(AudioTest, SpawnsAnswerNullWithoutAWorldASoundOrADevice)
{
    USoundWave* Sound = MakeSound(1.f);
    // This wave has neither a mapping nor a default sound, so it has nothing to play for any
    // context.
    UDialogueWave* Silent = NewObject<UDialogueWave>();
    Held.emplace_back(Silent);
    const FDialogueContext Context;
    EXPECT_FALSE(UGameplayStatics::SpawnSound2D(nullptr, Sound));
    EXPECT_FALSE(UGameplayStatics::SpawnSound2D(NewObject<UAudioComponent>(), Sound))
        << "an object of no world";
    EXPECT_FALSE(UGameplayStatics::SpawnSoundAtLocation(World, nullptr, FVector::ZeroVector));
    EXPECT_FALSE(UGameplayStatics::SpawnDialogue2D(World, nullptr, Context));
    EXPECT_FALSE(UGameplayStatics::SpawnDialogue2D(World, Silent, Context)) << "no recording for the context";
    // SetUp emptied the log, so a count of zero means the five refusals above wrote nothing.
    EXPECT_EQ(FLog::GetEntries().size(), 0u);
    EXPECT_FALSE(UGameplayStatics::SpawnSoundAttached(Sound, nullptr));
    EXPECT_FALSE(UGameplayStatics::SpawnDialogueAttached(Silent, Context, nullptr));
    EXPECT_TRUE(FLog::Contains(FString("LogAudio"), FString("SpawnSoundAttached")));
    EXPECT_TRUE(FLog::Contains(FString("LogAudio"), FString("SpawnDialogueAttached")));

    // From here on the sound, the world and the parent are all in order, so the disabled device is
    // the one reason left for a refusal.
    FAudioDevice::Get().SetEnabled(false);
    EXPECT_FALSE(UGameplayStatics::SpawnSound2D(World, Sound));
    EXPECT_FALSE(UGameplayStatics::SpawnSoundAttached(Sound, Root));
    // PlaySound2D hands back no component, so its refusal shows in the number of started sounds.
    // It is not among the nine recorded spawns either: seven were made before the device was
    // disabled and two after.
    UGameplayStatics::PlaySound2D(World, Sound);
    UAudioComponent* Own = Hold(NewObject<UAudioComponent>(Actor));
    Own->SetSound(Sound);
    Own->Play();
    EXPECT_FALSE(Own->IsPlaying());
    EXPECT_EQ(FAudioDevice::Get().GetNumStarted(), 0u);
    // Every call is on the record, refusals included.
    ASSERT_EQ(FAudioDevice::Get().GetSpawnCalls().size(), 9u);
    for (const FAudioDeviceSpawnCall& Call : FAudioDevice::Get().GetSpawnCalls())
    {
        EXPECT_FALSE(Call.Result.IsValid());
    }
    FAudioDevice::Get().Reset();
    // Reset also switches the device back on, so a test that disables it does not silence the ones
    // after it.
    EXPECT_TRUE(FAudioDevice::Get().IsEnabled());
}

// The lookup is tried with a matching context, with one that does not match while there is no
// default, and with the same one once a default is set.
TEST(DialogueWaveTest, AWaveSpeaksTheRecordingOfTheContextElseItsDefault)
{
    TObjectPtr<UDialogueVoice> Hero = NewObject<UDialogueVoice>();
    TObjectPtr<UDialogueVoice> Guard = NewObject<UDialogueVoice>();
    TObjectPtr<USoundWave> ToGuard = NewObject<USoundWave>();
    TObjectPtr<USoundWave> Fallback = NewObject<USoundWave>();
    TObjectPtr<UDialogueWave> Wave = NewObject<UDialogueWave>();
    FDialogueContext HeroToGuard;
    HeroToGuard.Speaker = Hero;
    HeroToGuard.Targets = {Guard};
    Wave->ContextMappings.push_back({HeroToGuard, ToGuard});
    // A copy is used for the lookup, so the match must rest on the speaker and targets and not on
    // being the same context object.
    FDialogueContext Same = HeroToGuard;
    FDialogueContext Alone;
    Alone.Speaker = Hero;
    EXPECT_EQ(Wave->GetWaveFromContext(Same), ToGuard.Get());
    // The speaker alone is not enough: Alone has no targets and so does not match the mapping with
    // Guard. Without a default sound the answer is null.
    EXPECT_EQ(Wave->GetWaveFromContext(Alone), nullptr);
    // The default is set after the null check because it would hide the failed match.
    Wave->Sound = Fallback.Get();
    EXPECT_EQ(Wave->GetWaveFromContext(Alone), Fallback.Get());
}
