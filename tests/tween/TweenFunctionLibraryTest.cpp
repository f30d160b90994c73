/*
 * Checks the tween library's static helpers: masking vectors by constraint, reading and writing
 * the colour of components and actors, finding child components by name, and reacting to a
 * blocking hit during a move. The constraint test needs no world; the others use a fixture that
 * spawns an actor and hangs components on it. Two tests go further and run real colour tweens
 * frame by frame, because a colour read with one sRGB setting and written with another only shows
 * up as drift in the stored bytes.
 */
#include "QuelvanTweenActorEvent.h"
#include "QuelvanTweenFunctionLibrary.h"
#include "QuelvanTweenSceneComponentEvent.h"
#include "TweenTestSupport.h"
#include "ui/WidgetComponent.h"
#include "world/PaperSpriteComponent.h"
#include "world/StaticMeshComponent.h"
#include "world/TextRenderComponent.h"

namespace
{
using Lib = UQuelvanTweenFunctionLibrary;

class TweenFunctionLibraryTest : public TweenWorldTest
{
protected:
    // Creates a component owned by the actor and registers it, but does not attach it to anything.
    // Tests that depend on the hierarchy must call SetupAttachment themselves.
    template <typename T> T* AddComponent(AActor* Owner, const char* Name)
    {
        T* Component = NewObject<T>(Owner, T::StaticClass(), FName(Name));
        Component->RegisterComponent();
        return Component;
    }
};
} // namespace

TEST(TweenFunctionLibrary, ConstraintsCopyTheComponentsTheyName)
{
    struct FCase
    {
        EQuelvanTweenVectorConstraints::Type Type;
        FVector Expected;
    };
    // The source is (1, 2, 3) and the target starts as (7, 8, 9), so each digit shows which side
    // it came from. XZPlane, for example, takes 1 and 3 and keeps 8. The last row casts a value
    // outside the listed constraints and expects the target untouched, as with None.
    const FCase Cases[] = {
        {EQuelvanTweenVectorConstraints::None, FVector(7.f, 8.f, 9.f)},
        {EQuelvanTweenVectorConstraints::XOnly, FVector(1.f, 8.f, 9.f)},
        {EQuelvanTweenVectorConstraints::YOnly, FVector(7.f, 2.f, 9.f)},
        {EQuelvanTweenVectorConstraints::ZOnly, FVector(7.f, 8.f, 3.f)},
        {EQuelvanTweenVectorConstraints::XYPlane, FVector(1.f, 2.f, 9.f)},
        {EQuelvanTweenVectorConstraints::YZPlane, FVector(7.f, 2.f, 3.f)},
        {EQuelvanTweenVectorConstraints::XZPlane, FVector(1.f, 8.f, 3.f)},
        {EQuelvanTweenVectorConstraints::Type(7), FVector(7.f, 8.f, 9.f)},
    };
    for (const FCase& C : Cases)
    {
        // The call writes into this vector in place, so every case needs a fresh one.
        FVector Replaced(7.f, 8.f, 9.f);
        Lib::ConstrainsVector(C.Type, FVector(1.f, 2.f, 3.f), Replaced);
        EXPECT_EQ(Replaced, C.Expected) << int(C.Type);
    }
    const std::pair<EQuelvanTweenVector2DConstraints::Type, FVector2D> Cases2D[] = {
        {EQuelvanTweenVector2DConstraints::None, FVector2D(5.f, 6.f)},
        {EQuelvanTweenVector2DConstraints::XOnly, FVector2D(1.f, 6.f)},
        {EQuelvanTweenVector2DConstraints::YOnly, FVector2D(5.f, 2.f)},
        {EQuelvanTweenVector2DConstraints::Type(3), FVector2D(5.f, 6.f)},
    };
    for (const auto& [Type, Expected] : Cases2D)
    {
        FVector2D Replaced(5.f, 6.f);
        Lib::ConstrainsVector2D(Type, FVector2D(1.f, 2.f), Replaced);
        EXPECT_EQ(Replaced, Expected) << int(Type);
    }
}

TEST_F(TweenFunctionLibraryTest, TheThreeColourBearingComponentsReadAndWriteTheirOwnColour)
{
    ATweenTestActor* Actor = SpawnActorAt(FVector::ZeroVector);
    auto* Text = AddComponent<UTextRenderComponent>(Actor, "Text");
    auto* Sprite = AddComponent<UPaperSpriteComponent>(Actor, "Sprite");
    auto* Shown = AddComponent<UWidgetComponent>(Actor, "Shown");
    auto* Empty = AddComponent<UWidgetComponent>(Actor, "Empty");
    auto* Mesh = AddComponent<UStaticMeshComponent>(Actor, "Mesh");
    UUserWidget* Widget = NewObject<UUserWidget>();
    Shown->SetWidget(Widget);
    Text->SetTextRenderColor(FColor(128, 128, 128, 255));
    Sprite->SetSpriteColor(FLinearColor(1.f, 0.f, 0.f, 0.5f));
    Widget->SetColorAndOpacity(FLinearColor(0.f, 0.f, 1.f, 0.25f));

    // With no setting passed, the read decodes the bytes as sRGB: 128/255 is about 0.502, which
    // becomes 0.2159 in linear space. Alpha is not decoded, so 255 reads as 1.
    const FLinearColor Grey = Lib::GetSceneComponentLinearColor(Text);
    EXPECT_TRUE(Grey.Equals(FLinearColor(0.2159f, 0.2159f, 0.2159f, 1.f), 1e-4f));
    EXPECT_EQ(Lib::GetSceneComponentLinearColor(Sprite), FLinearColor(1.f, 0.f, 0.f, 0.5f));
    EXPECT_EQ(Lib::GetSceneComponentLinearColor(Shown), FLinearColor(0.f, 0.f, 1.f, 0.25f));
    // A widget component without a widget, a mesh, a plain root and a null pointer have no colour
    // to offer, so they read as white. Writing to them has to be harmless as well.
    for (USceneComponent* White :
         {static_cast<USceneComponent*>(Empty), static_cast<USceneComponent*>(Mesh),
          static_cast<USceneComponent*>(Actor->Root), static_cast<USceneComponent*>(nullptr)})
    {
        EXPECT_EQ(Lib::GetSceneComponentLinearColor(White), FLinearColor::White);
        Lib::SetSceneComponentLinearColor(White, FLinearColor::Green, false);
    }

    // Written back sRGB-encoded the bytes come back; written as linear bytes the grey darkens.
    Lib::SetSceneComponentLinearColor(Text, Grey, true);
    EXPECT_EQ(Text->TextRenderColor, FColor(128, 128, 128, 255));
    // Without encoding, 0.2159 * 255 is about 55, so the same grey lands on a darker byte.
    Lib::SetSceneComponentLinearColor(Text, Grey, false);
    EXPECT_EQ(Text->TextRenderColor, FColor(55, 55, 55, 255));
    // A sprite holds a linear float colour, so the sRGB flag must not alter it and a value above 1
    // must survive unclamped.
    Lib::SetSceneComponentLinearColor(Sprite, FLinearColor(2.f, 0.f, 0.f, 1.f), true);
    EXPECT_EQ(Sprite->GetSpriteColor(), FLinearColor(2.f, 0.f, 0.f, 1.f));
    // The colour of a widget component lives on the widget it shows, which is why the check looks
    // there.
    Lib::SetSceneComponentLinearColor(Shown, FLinearColor::Red, true);
    EXPECT_EQ(Widget->ColorAndOpacity, FLinearColor::Red);
}

TEST_F(TweenFunctionLibraryTest, ReadingWithTheSettingItWillBeWrittenWithKeepsEveryByte)
{
    ATweenTestActor* Actor = SpawnActorAt(FVector::ZeroVector);
    auto* Text = AddComponent<UTextRenderComponent>(Actor, "Text");
    for (const bool bSRGB : {false, true})
    {
        for (int32 V = 0; V < 256; ++V)
        {
            // The channels differ for nearly every V, so swapped channels would be noticed: V =
            // 200 gives (200, 55, 100, 200).
            const FColor Color(uint8(V), uint8(255 - V), uint8(V / 2), uint8(V));
            Text->SetTextRenderColor(Color);
            Lib::SetSceneComponentLinearColor(Text, Lib::GetSceneComponentLinearColor(Text, bSRGB), bSRGB);
            ASSERT_EQ(Text->TextRenderColor, Color) << bSRGB << " " << V;
        }
    }
}

TEST_F(TweenFunctionLibraryTest, AFadeOfATextRenderThatReadsAsItWritesKeepsItsGrey)
{
    // What a fade does: read the colour, then run a colour tween from it at one alpha to it at another.
    ATweenTestActor* Actor = SpawnActorAt(FVector::ZeroVector);
    auto* Text = AddComponent<UTextRenderComponent>(Actor, "Text");
    Text->SetTextRenderColor(FColor(128, 128, 128, 255));
    // Each fade starts from the colour the previous one left, so a mismatch between reading and
    // writing would add up: 128 would drop to 55 on the first pass and go darker after that.
    for (int32 Fade = 0; Fade < 3; ++Fade)
    {
        FQuelvanTweenEventActorColorFromToParameters Params;
        Params.TweenTargetWeakPtr = Actor;
        // The same setting must serve this read and the tween's writes.
        const FLinearColor Read = Lib::GetActorLinearColor(Actor, Params.bSRGB);
        // The opacity is set explicitly because the previous fade leaves the text at alpha 0, and
        // the colour just read carries that along.
        Params.TweenStartList = {Read.CopyWithNewOpacity(1.f)};
        Params.TweenEndList = {Read.CopyWithNewOpacity(0.f)};
        Lib::SetActorLinearColor(Actor, Params.TweenStartList[0], Params.bSRGB);
        Hold(MakeKind<UQuelvanTweenActorColorFromToEvent>(System, TweenParams(nullptr), Params));
        for (int32 Frame = 0; Frame < 7; ++Frame)
        {
            Frames(1);
            EXPECT_EQ(Text->TextRenderColor.R, 128);
            EXPECT_EQ(Text->TextRenderColor.G, 128);
            EXPECT_EQ(Text->TextRenderColor.B, 128);
        }
        EXPECT_EQ(Text->TextRenderColor.A, 0);
    }
}

TEST_F(TweenFunctionLibraryTest, AnActorsColourIsThatOfItsLastComponentAndEveryComponentIsPainted)
{
    ATweenTestActor* Actor = SpawnActorAt(FVector::ZeroVector);
    auto* Sprite = AddComponent<UPaperSpriteComponent>(Actor, "Sprite");
    Sprite->SetSpriteColor(FLinearColor::Red);
    // Added after the sprite, this colourless component becomes the one that answers for the
    // actor, hiding the sprite's red behind white.
    auto* Plain = AddComponent<USceneComponent>(Actor, "Plain");
    EXPECT_EQ(Lib::GetActorLinearColor(Actor), FLinearColor::White);
    // Writing is not limited to the last component: the sprite turns blue although the read above
    // did not reach it.
    Lib::SetActorLinearColor(Actor, FLinearColor::Blue, false);
    EXPECT_EQ(Sprite->GetSpriteColor(), FLinearColor::Blue);
    // With the plain component gone, the sprite is last again and its blue shows through.
    Plain->DestroyComponent();
    EXPECT_EQ(Lib::GetActorLinearColor(Actor), FLinearColor::Blue);
    EXPECT_EQ(Lib::GetActorLinearColor(nullptr), FLinearColor::White);
    Lib::SetActorLinearColor(nullptr, FLinearColor::Blue, false);
}

TEST_F(TweenFunctionLibraryTest, ChildrenAreFoundByNameDirectlyOrAmongAllDescendants)
{
    ATweenTestActor* Actor = SpawnActorAt(FVector::ZeroVector);
    auto* Arm = AddComponent<USceneComponent>(Actor, "Arm");
    auto* Hand = AddComponent<USceneComponent>(Actor, "Hand");
    Arm->SetupAttachment(Actor->Root);
    Hand->SetupAttachment(Arm);
    // FName comparison ignores case, so "arm" finds "Arm".
    EXPECT_EQ(Lib::GetChildComponentByName(Actor->Root, FName("arm"), false), Arm);
    // Hand hangs under Arm, not directly under the root, so only the search through all
    // descendants finds it.
    EXPECT_EQ(Lib::GetChildComponentByName(Actor->Root, FName("Hand"), false), nullptr);
    EXPECT_EQ(Lib::GetChildComponentByName(Actor->Root, FName("Hand"), true), Hand);
    // FName keeps a trailing _1 as a separate number, so this name shares its base with "Hand" and
    // must still not match.
    EXPECT_EQ(Lib::GetChildComponentByName(Actor->Root, FName("Hand_1"), true), nullptr);
    EXPECT_EQ(Lib::GetChildComponentByName(nullptr, FName("Hand"), true), nullptr);
}

TEST_F(TweenFunctionLibraryTest, TheCollisionRuleFreezesFinishesOrLeavesAlone)
{
    UTestFloatTweenEvent* Event = Hold(MakeTween<UTestFloatTweenEvent>(System, TweenParams(nullptr, 1.f, 0)));
    FQuelvanTweenEventTransformParam Param;
    Param.SweepHitResult.bBlockingHit = true;
    EXPECT_TRUE(Lib::ProcessCollision(Event, Param));
    EXPECT_TRUE(Event->IsFreeze());
    // Clearing the hit lets the next call lift the freeze that the blocking hit imposed.
    Param.SweepHitResult = FHitResult();
    EXPECT_FALSE(Lib::ProcessCollision(Event, Param));
    EXPECT_FALSE(Event->IsFreeze());

    // Teleporting leaves the freeze as it is, hit or not.
    Param.bTeleport = true;
    // Freezing by hand first makes the check meaningful: without teleport, a call with no hit
    // would have unfrozen the event, as above.
    Event->SetFreeze(true);
    EXPECT_FALSE(Lib::ProcessCollision(Event, Param));
    EXPECT_TRUE(Event->IsFreeze());
    Event->SetFreeze(false);

    FTweenRecorder Rec(Event);
    // Teleport is still on here, so finishing on a hit is shown to work regardless of it. Without
    // a hit the state stays 0; with one it goes to 2.
    Param.bCollideAndFinishEvent = true;
    EXPECT_FALSE(Lib::ProcessCollision(Event, Param));
    EXPECT_EQ(Event->GetTweenState(), 0);
    Param.SweepHitResult.bBlockingHit = true;
    EXPECT_TRUE(Lib::ProcessCollision(Event, Param));
    EXPECT_EQ(Event->GetTweenState(), 2);
    // Once finished, the rule does nothing more.
    EXPECT_TRUE(Lib::ProcessCollision(Event, Param));
    // Two calls with a blocking hit leave a single entry, so the event finished once.
    EXPECT_EQ(Rec.Log, "f");
    EXPECT_TRUE(Lib::ProcessCollision(nullptr, Param));
}

TEST_F(TweenFunctionLibraryTest, AColourTweenFromItsCaptureStartsWhereTheTextRenderIs)
{
    ATweenTestActor* Actor = SpawnActorAt(FVector::ZeroVector);
    auto* Text = AddComponent<UTextRenderComponent>(Actor, "Text");
    Text->SetTextRenderColor(FColor(128, 128, 128, 255));
    // No start list is given, so the tween has to capture its start from the text itself.
    FQuelvanTweenEventSceneComponentColorFromToParameters Params;
    Params.TweenTargetWeakPtr = Text;
    // ReinterpretAsLinear only divides by 255, giving about 0.502 without sRGB decoding. Red can
    // hold at 128 only if the captured start is read the same way; a decoded start of 0.2159 would
    // begin near byte 55 and climb.
    Params.TweenEndList = {FColor(128, 128, 128, 0).ReinterpretAsLinear()};
    Hold(MakeKind<UQuelvanTweenSceneComponentColorFromToEvent>(System, TweenParams(nullptr), Params));
    for (int32 Frame = 0; Frame < 7; ++Frame)
    {
        Frames(1);
        EXPECT_EQ(Text->TextRenderColor.R, 128) << Frame;
    }
    EXPECT_EQ(Text->TextRenderColor.A, 0);
}
