// The sound helpers: the concurrency and attenuation objects made from a sound parameter structure, and
// the voice spawned by its spawn method.
#include "DialogueFixture.h"
#include "QuelvanDialogueSoundAppliers.h"

#include "world/AudioComponent.h"

// The cases cover an empty list, a list of one and a list of two. An empty list has to give a null
// object, which callers can pass on as no setting at all.
TEST_F(DialogueTest, TheSettingObjectsHoldTheLastEntryOfEachListThatHasOne)
{
    struct FCase
    {
        const char* Name;
        // Both lists serve as input and as expectation: empty means a null result, otherwise
        // back() is the entry the made object must hold.
        std::vector<FSoundConcurrencySettings> Concurrency;
        std::vector<FSoundAttenuationSettings> Attenuation;
    };
    // The entries 2 and 5 differ on purpose: the object must hold 5, so a helper that took the
    // first entry would fail here.
    const FCase Cases[] = {
        {"none", {}, {}},
        {"two concurrency entries: the second",
         {FSoundConcurrencySettings{2}, FSoundConcurrencySettings{5}},
         {}},
        {"only an attenuation entry", {}, {FSoundAttenuationSettings{true, false, 900.f}}},
    };
    // Outer is made once and held for the whole loop, because the setting objects are created
    // inside it and are checked against it.
    UObject* Outer = Hold(NewObject<UObject>());
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        FQuelvanDialogueEventSoundParameters Param;
        Param.ConcurrencySetting = Case.Concurrency;
        Param.AttenuationSetting = Case.Attenuation;
        const FQuelvanDialogueSoundSettingObjects Objects = CreateSoundSettingObjects(Outer, Param);
        // Comparing the two conditions for equality checks both directions, an object missing and
        // an object made without an entry. It asserts, so the checks below do not go on with a
        // wrong pointer.
        ASSERT_EQ(Objects.Concurrency != nullptr, !Case.Concurrency.empty());
        ASSERT_EQ(Objects.Attenuation != nullptr, !Case.Attenuation.empty());
        if (Objects.Concurrency)
        {
            EXPECT_EQ(Objects.Concurrency->Concurrency, Case.Concurrency.back());
            EXPECT_EQ(Objects.Concurrency->GetOuter(), Outer);
        }
        if (Objects.Attenuation)
        {
            EXPECT_EQ(Objects.Attenuation->Attenuation, Case.Attenuation.back());
            EXPECT_EQ(Objects.Attenuation->GetOuter(), Outer);
        }
    }
}

// One parameter structure is filled with values for all three spawn methods and reused, with
// little more than the method changed between calls. What reached the engine is read from the
// audio device's record of spawn calls, whose last entry belongs to the latest spawn.
TEST_F(DialogueTest, TheVoiceIsSpawnedWithTheParametersOfItsMethod)
{
    AActor* Speaker = World->SpawnActor<AActor>();
    // Mouth becomes the root of Speaker and is registered here, so that it is ready to be the
    // attach parent in the last part.
    USceneComponent* Mouth = NewObject<USceneComponent>(Speaker);
    Speaker->SetRootComponent(Mouth);
    Mouth->RegisterComponent();
    FQuelvanDialogueEventSoundParameters Param;
    Param.Sound = RegisterSound("Voice", 2.f);
    Param.VolumeMultiplier = 0.5f;
    Param.PitchMultiplier = 2.f;
    // Of the two second sound, a start at 0.5 leaves 1.5 seconds, and pitch 2 plays these in 0.75
    // seconds, the duration expected at the end.
    Param.StartTime = 0.5f;
    Param.Location = FVector(1.f, 2.f, 3.f);
    Param.Rotator = FRotator(0.f, 45.f, 0.f);
    Param.AttachPointName = FName("Head");
    Param.bStopWhenAttachedToDestroyed = true;
    Param.bPersistAcrossLevelTransition = true;
    USoundConcurrency* Concurrency = Hold(NewObject<USoundConcurrency>());
    USoundAttenuation* Attenuation = Hold(NewObject<USoundAttenuation>());

    // At a location: the location, rotation, both setting objects and the multipliers go through.
    Param.SoundSpawnMethod = EQuelvanDialogueEventSoundSpawnMethod::SpawnSoundAtLocation;
    UAudioComponent* Placed = Hold(SpawnSoundFromParam(Player, Param, Concurrency, Attenuation));
    ASSERT_TRUE(Placed);
    // The last record is the call just made, so it has to be read before another spawn adds its
    // own.
    const FAudioDeviceSpawnCall& AtLocation = FAudioDevice::Get().GetSpawnCalls().back();
    EXPECT_EQ(AtLocation.Function, EAudioSpawnFunction::SpawnSoundAtLocation);
    EXPECT_TRUE(AtLocation.Location.Equals(Param.Location));
    EXPECT_EQ(AtLocation.Concurrency.Get(), Concurrency);
    EXPECT_EQ(AtLocation.Attenuation.Get(), Attenuation);
    EXPECT_FLOAT_EQ(AtLocation.VolumeMultiplier, 0.5f);
    // Param leaves its auto destroy switch at the default of false, and the record must show that
    // value.
    EXPECT_FALSE(AtLocation.bAutoDestroy);

    // In 2D: the persistence flag, no attenuation.
    Param.SoundSpawnMethod = EQuelvanDialogueEventSoundSpawnMethod::SpawnSound2D;
    ASSERT_TRUE(Hold(SpawnSoundFromParam(Player, Param, Concurrency, Attenuation)));
    EXPECT_TRUE(FAudioDevice::Get().GetSpawnCalls().back().bPersistAcrossLevelTransition);
    // The attenuation object was handed in as before, but the 2D method has to drop it, so the
    // record holds none.
    EXPECT_FALSE(FAudioDevice::Get().GetSpawnCalls().back().Attenuation.IsValid());

    // Attached: to the parameter's component, relative to it; without one, nothing (and a warning).
    Param.SoundSpawnMethod = EQuelvanDialogueEventSoundSpawnMethod::SpawnSoundAttached;
    // SoundAttachToComponent has not been set yet. The attached method must answer null then, and
    // not fall back to a spawn at the location.
    EXPECT_FALSE(SpawnSoundFromParam(Player, Param, Concurrency, Attenuation));
    EXPECT_TRUE(FLog::Contains(FString("LogAudio"), FString("SpawnSoundAttached")));
    Param.SoundAttachToComponent = Mouth;
    UAudioComponent* Attached = Hold(SpawnSoundFromParam(Player, Param, Concurrency, Attenuation));
    ASSERT_TRUE(Attached);
    const FAudioDeviceSpawnCall& AttachedCall = FAudioDevice::Get().GetSpawnCalls().back();
    EXPECT_EQ(Attached->GetAttachParent(), Mouth);
    EXPECT_EQ(AttachedCall.AttachPointName, FName("Head"));
    EXPECT_EQ(AttachedCall.LocationType, EAttachLocation::KeepRelativeOffset);
    EXPECT_TRUE(AttachedCall.bStopWhenAttachedToDestroyed);
    // With KeepRelativeOffset the location (1, 2, 3) is an offset from Mouth, so it is compared
    // with the relative location and not with the world one.
    EXPECT_TRUE(Attached->GetRelativeLocation().Equals(Param.Location));
    // Three quarters of a second of voice at double pitch.
    EXPECT_FLOAT_EQ(FAudioDevice::Get().GetStartedSounds().back().PlayDuration, 0.75f);
}
