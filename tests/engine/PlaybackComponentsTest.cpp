/*
 * Drives flipbook, skeletal mesh and level sequence playback through whole engine ticks and checks
 * positions, ends and replays; a last test checks typed reads of data table rows. The fixture
 * makes a fresh world with one actor for each playback test, and Run moves everything on frame by
 * frame. Expected positions follow from frames times 0.1 s times time dilation times play rate.
 */
#include "EngineLoop.h"
#include "media/DataTable.h"
#include "world/GameplayStatics.h"
#include "world/LevelSequence.h"
#include "world/PaperFlipbookComponent.h"
#include "world/SkeletalMeshComponent.h"
#include "world/World.h"

#include <gtest/gtest.h>

namespace
{
// The actor under test: the flipbook is the root and the mesh hangs from it. The public pointers
// let tests reach both parts directly.
class APlayerActor : public AActor
{
    DECLARE_UCLASS(APlayerActor, AActor, "/Script/EngineTests")

public:
    APlayerActor()
    {
        Flipbook = CreateDefaultSubobject<UPaperFlipbookComponent>(FName("Flipbook"));
        Mesh = CreateDefaultSubobject<USkeletalMeshComponent>(FName("Mesh"));
        SetRootComponent(Flipbook);
        Mesh->SetupAttachment(Flipbook);
    }
    UPaperFlipbookComponent* Flipbook;
    USkeletalMeshComponent* Mesh;
};

class PlaybackComponentsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        World = UWorld::CreateWorld(EWorldType::Game);
        World->BeginPlay();
        Actor = World->SpawnActor<APlayerActor>(APlayerActor::StaticClass());
    }
    void TearDown() override
    {
        // The world goes down before the collection, so that its objects are no longer in use when
        // garbage is collected.
        World->DestroyWorld(false);
        World = nullptr;
        CollectGarbage();
    }
    // Frames of a tenth of a second each.
    void Run(int32 Frames)
    {
        for (int32 I = 0; I < Frames; ++I)
        {
            FEngineLoop::Tick(0.1f);
        }
    }
    // Each key frame lasts one flipbook frame, so the length is Frames / Fps: 5 at 10 per second
    // give 0.5 s.
    static UPaperFlipbook* MakeFlipbook(int32 Frames, float Fps)
    {
        UPaperFlipbook* Book = NewObject<UPaperFlipbook>();
        Book->FramesPerSecond = Fps;
        for (int32 I = 0; I < Frames; ++I)
        {
            Book->KeyFrames.push_back({NewObject<UPaperSprite>(), 1});
        }
        return Book;
    }
    UWorld* World = nullptr;
    APlayerActor* Actor = nullptr;
};

struct FTalkRow : FTableRowBase
{
    DECLARE_USTRUCT(FTalkRow, FTableRowBase)
    FString Line;
};
// Adds a field to its parent, so a parent row is too small to be read as this type.
struct FVoicedTalkRow : FTalkRow
{
    DECLARE_USTRUCT(FVoicedTalkRow, FTalkRow)
    float Volume = 1.f;
};
} // namespace

TEST_F(PlaybackComponentsTest, AFlipbookStopsAtItsEndUnlessItLoops)
{
    UPaperFlipbookComponent* Flipbook = Actor->Flipbook;
    Flipbook->SetFlipbook(MakeFlipbook(5, 10.f)); // half a second
    Flipbook->SetLooping(false);
    Flipbook->PlayFromStart();
    Run(3);
    EXPECT_TRUE(Flipbook->IsPlaying());
    // Six frames make 0.6 s, past the 0.5 s length: the position is held at the end, not beyond
    // it.
    Run(3);
    EXPECT_FALSE(Flipbook->IsPlaying());
    EXPECT_FLOAT_EQ(Flipbook->GetPlaybackPosition(), 0.5f);
    // Reverse starts playing again from the end, and 0.6 s backwards stops at zero.
    Flipbook->Reverse();
    Run(6);
    EXPECT_FALSE(Flipbook->IsPlaying());
    EXPECT_FLOAT_EQ(Flipbook->GetPlaybackPosition(), 0.f);

    Flipbook->SetLooping(true);
    Flipbook->SetPlayRate(2.f);
    Flipbook->PlayFromStart();
    // 2 s at double rate is 4 s of playback, eight passes of the half second.
    Run(20);
    EXPECT_TRUE(Flipbook->IsPlaying());
    // Twice the speed under a world that runs at half speed: world time, not frame time.
    UGameplayStatics::SetGlobalTimeDilation(World, 0.5f);
    Flipbook->SetPlaybackPosition(0.f, false);
    // 2 frames * 0.1 s * 0.5 dilation * 2 rate = 0.2 s.
    Run(2);
    EXPECT_NEAR(Flipbook->GetPlaybackPosition(), 0.2f, 1e-5f);
}

TEST_F(PlaybackComponentsTest, ASingleNodeAnimationPlaysItsLengthAndReplaysFromItsStart)
{
    USkeletalMeshComponent* Mesh = Actor->Mesh;
    UAnimSequence* Wave = NewObject<UAnimSequence>();
    Wave->SequenceLength = 0.4f;
    Mesh->SetAnimationMode(EAnimationMode::AnimationSingleNode);
    Mesh->SetAnimation(Wave);
    Mesh->Play(false);
    Run(3);
    EXPECT_TRUE(Mesh->IsPlaying());
    // Three frames reach 0.3 s of 0.4; two more pass the end.
    Run(2);
    EXPECT_FALSE(Mesh->IsPlaying());
    // Play after the end rewinds at once, before any tick.
    Mesh->Play(false);
    EXPECT_TRUE(Mesh->IsPlaying());
    EXPECT_EQ(Mesh->GetPosition(), 0.f);
    // Outside single-node mode nothing plays.
    Mesh->SetAnimationMode(EAnimationMode::AnimationBlueprint);
    Mesh->Play(true);
    EXPECT_FALSE(Mesh->IsPlaying());
}

TEST_F(PlaybackComponentsTest, ASequenceReportsItsEndOnceAfterItsLoops)
{
    ULevelSequence* Sequence = NewObject<ULevelSequence>();
    Sequence->Duration = 0.3f;
    FMovieSceneSequencePlaybackSettings Settings;
    // One loop means one repeat after the first pass, so the sequence runs 2 * 0.3 = 0.6 s: 5
    // frames end in the second pass, 8 lie past its end.
    Settings.LoopCount.Value = 1;
    ALevelSequenceActor* SequenceActor = nullptr;
    ULevelSequencePlayer* Player =
        ULevelSequencePlayer::CreateLevelSequencePlayer(World, Sequence, Settings, SequenceActor);
    ASSERT_NE(Player, nullptr);
    ASSERT_NE(SequenceActor, nullptr);
    int32 Finished = 0;
    Player->OnFinished.AddLambda([&Finished] { ++Finished; });
    Player->Play();
    Run(5);
    EXPECT_TRUE(Player->IsPlaying());
    EXPECT_EQ(Finished, 0);
    Run(3);
    EXPECT_FALSE(Player->IsPlaying());
    EXPECT_EQ(Finished, 1);
    Run(5);
    EXPECT_EQ(Finished, 1);
    Player->Play();
    EXPECT_TRUE(Player->IsPlaying());
    EXPECT_FLOAT_EQ(Player->GetCurrentTime(), 0.f);

    ALevelSequenceActor* Unused = nullptr;
    // Without a world or a sequence no player is made.
    EXPECT_EQ(ULevelSequencePlayer::CreateLevelSequencePlayer(nullptr, Sequence, Settings, Unused), nullptr);
    EXPECT_EQ(ULevelSequencePlayer::CreateLevelSequencePlayer(World, nullptr, Settings, Unused), nullptr);
}

TEST_F(PlaybackComponentsTest, ASequencePlaysOnDilatedWorldTimeTimesItsPlayRate)
{
    ULevelSequence* Sequence = NewObject<ULevelSequence>();
    // Between two frames' times, so that rounding cannot move the end.
    Sequence->Duration = 0.975f;
    FMovieSceneSequencePlaybackSettings Settings;
    Settings.PlayRate = 2.f;
    ALevelSequenceActor* SequenceActor = nullptr;
    ULevelSequencePlayer* Player =
        ULevelSequencePlayer::CreateLevelSequencePlayer(World, Sequence, Settings, SequenceActor);
    ASSERT_NE(Player, nullptr);
    EXPECT_EQ(SequenceActor->GetWorld(), World);
    int32 Finished = 0;
    Player->OnFinished.AddLambda([&Finished] { ++Finished; });
    // Frames of 0.1 s at a quarter speed, twice the rate: 0.05 s of the sequence a frame.
    UGameplayStatics::SetGlobalTimeDilation(World, 0.25f);
    Player->Play();
    Run(4);
    EXPECT_NEAR(Player->GetCurrentTime(), 0.2f, 1e-5f);
    // 19 frames give 0.95 s, just short of 0.975; the next one gives 1.0 and ends the sequence.
    Run(15);
    EXPECT_TRUE(Player->IsPlaying());
    Run(1);
    EXPECT_FALSE(Player->IsPlaying());
    EXPECT_EQ(Finished, 1);
    // The actor stays in the level; playing again runs the sequence again and ends it once more.
    EXPECT_TRUE(IsValid(SequenceActor));
    Player->Play();
    Run(20);
    EXPECT_EQ(Finished, 2);
}

TEST(DataTableTest, RowsAreReadOnlyAsTheirStructureOrAParentOfIt)
{
    UDataTable* Table = NewObject<UDataTable>();
    Table->RowStruct = FVoicedTalkRow::StaticStruct();
    FVoicedTalkRow Row;
    Row.Line = FString("Hello");
    EXPECT_TRUE(Table->AddRow(FName("A"), Row));
    Row.Line = FString("Bye");
    EXPECT_TRUE(Table->AddRow(FName("B"), Row));
    // A parent row lacks Volume, so a table of voiced rows refuses it.
    EXPECT_FALSE(Table->AddRow(FName("C"), FTalkRow()));

    std::vector<FTalkRow*> Rows;
    // Reading as the parent type is allowed, as each voiced row holds a talk row. The pointers
    // lead to the table's own rows, so the change made below is seen by FindRow.
    Table->GetAllRows(FString(), Rows);
    ASSERT_EQ(Rows.size(), 2u);
    EXPECT_EQ(Rows[1]->Line, FString("Bye"));
    Rows[0]->Line = FString("Changed");
    EXPECT_EQ(Table->FindRow<FVoicedTalkRow>(FName("A"), FString())->Line, FString("Changed"));

    UDataTable* Plain = NewObject<UDataTable>();
    Plain->RowStruct = FTalkRow::StaticStruct();
    Plain->AddRow(FName("A"), FTalkRow());
    std::vector<FVoicedTalkRow*> Voiced;
    // Plain rows hold no Volume, so asking for them as voiced rows yields an empty list and a null
    // row instead of a read past their end.
    Plain->GetAllRows(FString(), Voiced);
    EXPECT_TRUE(Voiced.empty());
    EXPECT_EQ(Plain->FindRow<FVoicedTalkRow>(FName("A"), FString()), nullptr);
    CollectGarbage();
}
