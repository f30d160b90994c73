// Child actors, spawned when their component registers and beginning play with their parent, and
// deferred spawns.
#include "GameWorldTest.h"
#include "world/ChildActorComponent.h"

namespace
{
// Writes whether its child has begun play by the end of its own AActor::BeginPlay.
class AParentActor : public AActor
{
    DECLARE_UCLASS(AParentActor, AActor, "/Script/EngineTests")

public:
    AParentActor()
    {
        Child = CreateDefaultSubobject<UChildActorComponent>(FName("Child"));
        SetRootComponent(Child);
    }
    void BeginPlay() override
    {
        AActor::BeginPlay();
        AActor* ChildActor = Child->GetChildActor();
        bChildPlayingInBeginPlay = ChildActor && ChildActor->HasActorBegunPlay();
    }
    UChildActorComponent* Child = nullptr;
    bool bChildPlayingInBeginPlay = false;
};

class AChildActor : public AActor
{
    DECLARE_UCLASS(AChildActor, AActor, "/Script/EngineTests")

public:
    AChildActor() { SetRootComponent(CreateDefaultSubobject<USceneComponent>(FName("Root"))); }
};

UClass* ParentWithChildClass()
{
    static UClass* Class = UClass::CreateRuntimeClass(
        FString("/Game/Test/ParentWithChild.ParentWithChild"), AParentActor::StaticClass(),
        [](UObject* Object)
        { static_cast<AParentActor*>(Object)->Child->SetChildActorClass(AChildActor::StaticClass()); });
    return Class;
}

using ChildActorTest = GameWorldTest;
} // namespace

TEST_F(ChildActorTest, AChildActorIsSpawnedOnRegistrationAndBeginsPlayWithItsParent)
{
    // The class default object has the component and no child.
    auto* Defaults = ParentWithChildClass()->GetDefaultObject<AParentActor>();
    EXPECT_EQ(Defaults->Child->GetChildActor(), nullptr);

    // Spawned into a playing world, and into one that begins play later.
    for (bool bPlaying : {true, false})
    {
        SCOPED_TRACE(bPlaying);
        UWorld* Target = bPlaying ? World : UWorld::CreateWorld(EWorldType::Game, false, FName("Later"));
        AParentActor* Parent = Hold(Target->SpawnActor<AParentActor>(ParentWithChildClass()));
        AActor* Child = Hold(Parent->Child->GetChildActor());
        ASSERT_TRUE(Child);
        EXPECT_EQ(Child->GetOwner(), Parent);
        EXPECT_EQ(Child->GetParentActor(), Parent);
        EXPECT_EQ(Child->GetRootComponent()->GetAttachParent(), Parent->Child);
        if (!bPlaying)
        {
            EXPECT_FALSE(Child->HasActorBegunPlay());
            Target->BeginPlay();
        }
        EXPECT_TRUE(Parent->bChildPlayingInBeginPlay);

        // A new class replaces the child; the child goes with its parent.
        Parent->Child->SetChildActorClass(AChildActor::StaticClass());
        AActor* Replacement = Hold(Parent->Child->GetChildActor());
        EXPECT_FALSE(IsValid(Child));
        ASSERT_TRUE(Replacement);
        EXPECT_TRUE(Replacement->HasActorBegunPlay());
        Parent->Destroy();
        EXPECT_FALSE(IsValid(Replacement));
        if (!bPlaying)
        {
            Target->DestroyWorld(false);
        }
    }
}

TEST_F(ChildActorTest, ADeferredSpawnWaitsForFinishSpawning)
{
    FActorSpawnParameters Parameters;
    Parameters.bDeferConstruction = true;
    AChildActor* Actor = Hold(World->SpawnActor<AChildActor>(Parameters));
    ASSERT_TRUE(Actor);
    EXPECT_FALSE(Actor->HasActorBegunPlay());
    EXPECT_FALSE(Actor->GetRootComponent()->IsRegistered());
    Actor->FinishSpawning(FTransform(FRotator::ZeroRotator, FVector(5.f, 0.f, 0.f)));
    EXPECT_TRUE(Actor->HasActorBegunPlay());
    EXPECT_EQ(Actor->GetActorLocation(), FVector(5.f, 0.f, 0.f));
    // Only once.
    Actor->FinishSpawning(FTransform::Identity);
    EXPECT_EQ(Actor->GetActorLocation(), FVector(5.f, 0.f, 0.f));
}
