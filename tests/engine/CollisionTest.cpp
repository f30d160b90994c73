/*
 * Tests swept actor moves against primitive components in a world of their own. The fixture makes
 * a playing world for each test and helpers that spawn actors with a given shape and place; a test
 * then moves one actor with sweeping on and compares where it stopped with the FHitResult it
 * filled. Distances lie along X, and a blocked mover is expected to rest 0.1 short of contact. The
 * last two tests leave sweeping aside and check how a component treats static mobility and stored
 * rotations.
 */
#include "PrimitiveRootActor.h"
#include "core/Log.h"
#include "world/Actor.h"
#include "world/PrimitiveComponent.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
class CollisionTest : public ::testing::Test
{
protected:
    // The world begins play before anything is spawned, so the actors under test join a world
    // already playing.
    void SetUp() override
    {
        World = UWorld::CreateWorld(EWorldType::Game, false, FName("CollisionWorld"));
        World->BeginPlay();
    }
    // The world is destroyed before the collection, so its actors can go with it and none reaches
    // the next test.
    void TearDown() override
    {
        World->DestroyWorld(false);
        CollectGarbage();
    }
    // The placing move is not swept, so an actor can be put anywhere, even inside another one.
    APrimitiveRootActor* Spawn(const FVector& Location, const FCollisionShape& Shape)
    {
        APrimitiveRootActor* Actor = World->SpawnActor<APrimitiveRootActor>();
        Actor->Root->SetCollisionShape(Shape);
        Actor->SetActorLocation(Location);
        return Actor;
    }
    // A box mover of half size 10 at the origin, and a wall 20 thick whose near face is at x = 90.
    APrimitiveRootActor* Mover()
    {
        return Spawn(FVector::ZeroVector, FCollisionShape::MakeBox(FVector(10.f)));
    }
    // X is the centre, so the near face is at X - 10: Wall(300) has it at 290. With a half size of
    // 50 in Y and Z, the wall covers the whole front of the mover.
    APrimitiveRootActor* Wall(float X = 100.f)
    {
        return Spawn(FVector(X, 0.f, 0.f), FCollisionShape::MakeBox(FVector(10.f, 50.f, 50.f)));
    }
    UWorld* World = nullptr;
};
} // namespace

TEST_F(CollisionTest, ASweptMoveStopsJustShortOfTheFirstBlockerOfEveryShapePair)
{
    // Both shapes reach 10 along X, so on the axis each pair touches with the mover's centre at 80
    // and rests at 79.9.
    const FCollisionShape Box = FCollisionShape::MakeBox(FVector(10.f));
    const FCollisionShape Sphere = FCollisionShape::MakeSphere(10.f);
    struct FCase
    {
        FCollisionShape Moving;
        FCollisionShape Obstacle;
        FVector ObstacleAt;
        // In the last case the sphere's centre is at Y 15 and the box's edge at Y 10, 5 apart. The
        // sphere's surface there is Sqrt(100 - 25) = 8.66 before its centre, at X 91.34. Less the
        // box's 10 and the gap of 0.1, the mover stops at 81.24 instead of 79.9.
        float ExpectedX;
    };
    // Box against sphere off the axis meets the sphere's rounded corner, later than its bounding box would.
    const FCase Cases[] = {
        {Box, Box, FVector(100.f, 0.f, 0.f), 79.9f},
        {Sphere, Sphere, FVector(100.f, 0.f, 0.f), 79.9f},
        {Sphere, Box, FVector(100.f, 0.f, 0.f), 79.9f},
        {Box, Sphere, FVector(100.f, 0.f, 0.f), 79.9f},
        {Box, Sphere, FVector(100.f, 15.f, 0.f), 100.f - 10.f - FMath::Sqrt(75.f) - 0.1f},
    };
    for (const FCase& C : Cases)
    {
        APrimitiveRootActor* Moving = Spawn(FVector::ZeroVector, C.Moving);
        APrimitiveRootActor* Obstacle = Spawn(C.ObstacleAt, C.Obstacle);
        FHitResult Hit;
        Moving->SetActorLocation(FVector(200.f, 0.f, 0.f), true, &Hit);
        EXPECT_NEAR(Moving->GetActorLocation().X, C.ExpectedX, 1e-3f);
        EXPECT_TRUE(Hit.bBlockingHit);
        EXPECT_FALSE(Hit.bStartPenetrating);
        // Time is the fraction of the requested move that was made, with the gap already taken
        // off: 79.9 / 200 = 0.3995.
        EXPECT_NEAR(Hit.Time, C.ExpectedX / 200.f, 1e-5f);
        // Location is where the mover came to rest, not the point of contact.
        EXPECT_EQ(Hit.Location, Moving->GetActorLocation());
        EXPECT_EQ(Hit.GetActor(), Obstacle);
        EXPECT_EQ(Hit.GetComponent(), Obstacle->Root);
        // The normal points from the obstacle back towards the mover, against its travel along +X.
        EXPECT_LT(Hit.Normal.X, 0.f);
        EXPECT_EQ(Hit.TraceEnd, FVector(200.f, 0.f, 0.f));
        // Both actors go before the next case, which would otherwise meet this one's obstacle too.
        Moving->Destroy();
        Obstacle->Destroy();
    }
}

TEST_F(CollisionTest, TheNearestBlockerWinsWhateverOrderTheyWereMadeIn)
{
    // The far wall is made first, so taking the first blocker found, in order of creation, would
    // fail here.
    APrimitiveRootActor* Far = Wall(300.f);
    APrimitiveRootActor* Near = Wall(100.f);
    APrimitiveRootActor* Moving = Mover();
    FHitResult Hit;
    Moving->SetActorLocation(FVector(500.f, 0.f, 0.f), true, &Hit);
    EXPECT_EQ(Hit.GetActor(), Near);
    EXPECT_NEAR(Moving->GetActorLocation().X, 79.9f, 1e-3f);
    // The impact point lies on the wall's near face, 10.1 beyond the mover's resting centre.
    EXPECT_EQ(Hit.ImpactPoint, FVector(90.f, 0.f, 0.f));
    Near->Destroy();
    // This sweep starts at 79.9, where the last one ended. With the near wall gone it runs on to
    // the far wall's face at 290 and stops at 290 - 10 - 0.1 = 279.9.
    Moving->SetActorLocation(FVector(500.f, 0.f, 0.f), true, &Hit);
    EXPECT_EQ(Hit.GetActor(), Far);
    EXPECT_NEAR(Moving->GetActorLocation().X, 279.9f, 1e-3f);
}

TEST_F(CollisionTest, WhatDoesNotBlock)
{
    struct FCase
    {
        const char* What;
        // Runs after both actors are spawned and before the move, to change the one thing that
        // should keep the wall from blocking.
        std::function<void(APrimitiveRootActor* Mover, APrimitiveRootActor* Wall)> Setup;
        bool bSweep = true;
    };
    const FCase Cases[] = {
        {"no sweep asked", [](APrimitiveRootActor*, APrimitiveRootActor*) {}, false},
        {"an obstacle without a shape",
         [](APrimitiveRootActor*, APrimitiveRootActor* W) { W->Root->SetCollisionShape(FCollisionShape()); }},
        {"an obstacle without query collision", [](APrimitiveRootActor*, APrimitiveRootActor* W)
         { W->Root->SetCollisionEnabled(ECollisionEnabled::PhysicsOnly); }},
        {"an overlapping obstacle", [](APrimitiveRootActor*, APrimitiveRootActor* W)
         { W->Root->SetCollisionResponseToAllChannels(ECR_Overlap); }},
        {"a destroyed obstacle", [](APrimitiveRootActor*, APrimitiveRootActor* W) { W->Destroy(); }},
        {"a mover without a shape",
         [](APrimitiveRootActor* M, APrimitiveRootActor*) { M->Root->SetCollisionShape(FCollisionShape()); }},
        {"a mover that ignores collision", [](APrimitiveRootActor* M, APrimitiveRootActor*)
         { M->Root->SetCollisionEnabled(ECollisionEnabled::NoCollision); }},
    };
    for (const FCase& C : Cases)
    {
        APrimitiveRootActor* Moving = Mover();
        APrimitiveRootActor* Obstacle = Wall();
        C.Setup(Moving, Obstacle);
        FHitResult Hit;
        // Set beforehand, so the check below proves that the move itself cleared the hit, even
        // when no sweep was asked for.
        Hit.bBlockingHit = true;
        Moving->SetActorLocation(FVector(200.f, 0.f, 0.f), C.bSweep, &Hit);
        EXPECT_EQ(Moving->GetActorLocation(), FVector(200.f, 0.f, 0.f)) << C.What;
        EXPECT_FALSE(Hit.bBlockingHit) << C.What;
        Moving->Destroy();
        Obstacle->Destroy();
    }
}

TEST_F(CollisionTest, OwnComponentsAndChildrenAreNeitherObstaclesNorSwept)
{
    // The child added below spans X -20 to 80 and encloses the mover's own box. If it counted as
    // an obstacle the move would start penetrating, and if it were swept it would meet the wall
    // after 10 units.
    APrimitiveRootActor* Moving = Mover();
    // A big child of the mover itself: it follows the root, and only the root's shape sweeps.
    UPrimitiveComponent* Child =
        NewObject<UPrimitiveComponent>(Moving, UPrimitiveComponent::StaticClass(), FName("Child"));
    Child->SetCollisionShape(FCollisionShape::MakeBox(FVector(50.f)));
    Child->SetupAttachment(Moving->Root);
    Child->SetRelativeLocation(FVector(30.f, 0.f, 0.f));
    Child->RegisterComponent();
    Wall();
    FHitResult Hit;
    Moving->SetActorLocation(FVector(200.f, 0.f, 0.f), true, &Hit);
    EXPECT_NEAR(Moving->GetActorLocation().X, 79.9f, 1e-3f);
    // The child keeps its offset of 30 from the root, 79.9 + 30, although its box now overlaps the
    // wall.
    EXPECT_NEAR(Child->GetComponentLocation().X, 109.9f, 1e-3f);
}

TEST_F(CollisionTest, ABlockedMoveReappliedKeepsReportingUntilTheObstacleMoves)
{
    APrimitiveRootActor* Moving = Mover();
    APrimitiveRootActor* Obstacle = Wall();
    FHitResult Hit;
    // The first pass travels to 79.9. The next two start there, have no room left and must still
    // report the block without creeping into the gap.
    for (int32 I = 0; I < 3; ++I)
    {
        Moving->SetActorLocation(FVector(200.f, 0.f, 0.f), true, &Hit);
        EXPECT_TRUE(Hit.bBlockingHit);
        EXPECT_NEAR(Moving->GetActorLocation().X, 79.9f, 1e-3f);
    }
    // The last pass made no progress, so its time is 0 and not the 0.3995 of the first.
    EXPECT_EQ(Hit.Time, 0.f);
    Obstacle->SetActorLocation(FVector(100.f, 500.f, 0.f));
    Moving->SetActorLocation(FVector(200.f, 0.f, 0.f), true, &Hit);
    EXPECT_FALSE(Hit.bBlockingHit);
    EXPECT_EQ(Moving->GetActorLocation(), FVector(200.f, 0.f, 0.f));
}

TEST_F(CollisionTest, AMoveStartingInsideABlockerIsMadeOnlyWhenItLeadsOut)
{
    Wall();
    // The mover spans X 75 to 95 and the wall starts at 90, so they overlap by 5 from the start.
    APrimitiveRootActor* Moving = Spawn(FVector(85.f, 0.f, 0.f), FCollisionShape::MakeBox(FVector(10.f)));
    FHitResult Hit;
    Moving->SetActorLocation(FVector(200.f, 0.f, 0.f), true, &Hit);
    EXPECT_TRUE(Hit.bBlockingHit);
    EXPECT_TRUE(Hit.bStartPenetrating);
    EXPECT_EQ(Hit.Time, 0.f);
    EXPECT_EQ(Moving->GetActorLocation(), FVector(85.f, 0.f, 0.f));
    // Going on towards +X leads deeper into the wall, so the call returns false and the actor
    // stays.
    EXPECT_FALSE(Moving->SetActorLocation(FVector(200.f, 0.f, 0.f), true, &Hit));
    // The way back to -100 leads out of the wall, so the same overlap does not block it and the
    // whole move is made.
    EXPECT_TRUE(Moving->SetActorLocation(FVector(-100.f, 0.f, 0.f), true, &Hit));
    EXPECT_FALSE(Hit.bBlockingHit);
    EXPECT_EQ(Moving->GetActorLocation(), FVector(-100.f, 0.f, 0.f));
}

TEST_F(CollisionTest, OnlyCallsThatTakeALocationResetTheHit)
{
    Wall();
    APrimitiveRootActor* Moving = Mover();
    FHitResult Hit;
    // The root has no parent, so its relative location is its world location and the wall blocks
    // it as usual.
    Moving->SetActorRelativeLocation(FVector(200.f, 0.f, 0.f), true, &Hit);
    ASSERT_TRUE(Hit.bBlockingHit);
    // Rotating never sweeps, so the hit of the move stands.
    Moving->SetActorRelativeRotation(FRotator(0.f, 45.f, 0.f), true, &Hit);
    Moving->Root->SetWorldRotation(FRotator(0.f, 90.f, 0.f), true, &Hit);
    Moving->Root->SetRelativeRotation(FRotator(0.f, 30.f, 0.f), true, &Hit);
    EXPECT_TRUE(Hit.bBlockingHit);
    EXPECT_EQ(Moving->Root->GetRelativeRotation(), FRotator(0.f, 30.f, 0.f));
    // This move leads away from the wall, and as it takes a location it clears the old hit.
    Moving->SetActorRelativeLocation(FVector(0.f, 0.f, 0.f), true, &Hit);
    EXPECT_FALSE(Hit.bBlockingHit);

    // Without a root nothing moves, but the location setters still reset the hit.
    AActor* Bare = World->SpawnActor<AActor>();
    // Set by hand before each call, so that a false afterwards can come only from the setter.
    Hit.bBlockingHit = true;
    Bare->SetActorRelativeLocation(FVector(1.f, 0.f, 0.f), true, &Hit);
    EXPECT_FALSE(Hit.bBlockingHit);
    Hit.bBlockingHit = true;
    EXPECT_FALSE(Bare->SetActorLocation(FVector(1.f, 0.f, 0.f), true, &Hit));
    EXPECT_FALSE(Hit.bBlockingHit);
}

TEST_F(CollisionTest, ABlockedMoveOfAnAttachedComponentStopsInItsParentsSpace)
{
    AActor* Parent = Spawn(FVector(-100.f, 0.f, 0.f), FCollisionShape());
    APrimitiveRootActor* Moving = Mover();
    // Attached while the parent's scale is still 1, so the later scaling reaches the mover as
    // well.
    Moving->Root->AttachToComponent(Parent->GetRootComponent(),
                                    FAttachmentTransformRules::KeepWorldTransform);
    Parent->SetActorScale3D(FVector(2.f));
    // Scaling the parent carried the mover from relative 100 to world -100 + 2 * 100 = 100. It is
    // brought back to the origin before the wall is made there.
    Moving->SetActorLocation(FVector::ZeroVector);
    Wall();
    FHitResult Hit;
    // Relative 150 at scale 2 from -100 is world 200. The mover's box takes its world scale (half size 20),
    // so it stops at world 69.9, which is relative 84.95.
    Moving->SetActorRelativeLocation(FVector(150.f, 0.f, 0.f), true, &Hit);
    EXPECT_TRUE(Hit.bBlockingHit);
    EXPECT_NEAR(Moving->GetActorLocation().X, 69.9f, 1e-3f);
    EXPECT_NEAR(Moving->Root->GetRelativeLocation().X, 84.95f, 1e-3f);
}

TEST_F(CollisionTest, AStaticComponentRefusesToMoveWithOneWarning)
{
    APrimitiveRootActor* Actor = Mover();
    // Set after Mover has placed the actor, so the three calls below are the ones refused.
    Actor->Root->Mobility = EComponentMobility::Static;
    // Cleared so that the count below covers these refusals alone: three calls, one warning.
    FLog::Clear();
    Actor->SetActorLocation(FVector(10.f, 0.f, 0.f));
    Actor->SetActorRotation(FRotator(0.f, 10.f, 0.f));
    Actor->SetActorRelativeScale3D(FVector(2.f));
    EXPECT_EQ(Actor->GetActorLocation(), FVector::ZeroVector);
    EXPECT_EQ(Actor->GetActorRotation(), FRotator::ZeroRotator);
    EXPECT_EQ(Actor->GetActorRelativeScale3D(), FVector::OneVector);
    int32 Warnings = 0;
    for (const FLogEntry& Entry : FLog::GetEntries())
    {
        Warnings += Entry.Message.Contains(FString("mobility is Static")) ? 1 : 0;
    }
    EXPECT_EQ(Warnings, 1);
    Actor->Root->Mobility = EComponentMobility::Movable;
    Actor->SetActorLocation(FVector(10.f, 0.f, 0.f));
    EXPECT_EQ(Actor->GetActorLocation(), FVector(10.f, 0.f, 0.f));
}

TEST_F(CollisionTest, PassingTheCurrentRotationBackKeepsTheStoredRotatorExactly)
{
    APrimitiveRootActor* Actor = Mover();
    // Neither angle is in the range a quaternion reads back: 270 would return as -90 and -190 as
    // 170. Storing the converted value would therefore show up below.
    Actor->Root->SetRelativeRotation(FRotator(0.f, 270.f, -190.f));
    const FQuat Current = Actor->Root->GetRelativeTransform().GetRotation();
    Actor->Root->SetRelativeLocationAndRotation(FVector(5.f, 0.f, 0.f), Current);
    EXPECT_EQ(Actor->Root->GetRelativeRotation(), FRotator(0.f, 270.f, -190.f));
    EXPECT_EQ(Actor->Root->GetRelativeLocation(), FVector(5.f, 0.f, 0.f));
    // Another rotation is stored as its quaternion reads back.
    Actor->Root->SetRelativeLocationAndRotation(FVector(5.f, 0.f, 0.f),
                                                FRotator(0.f, 270.f, 0.f).Quaternion());
    EXPECT_TRUE(Actor->Root->GetRelativeRotation().Equals(FRotator(0.f, -90.f, 0.f), 1e-3f));
    // Looks at the stored yaw itself, as 270 and -90 are the same turn.
    EXPECT_NEAR(Actor->Root->GetRelativeRotation().Yaw, -90.f, 1e-3f);
}
