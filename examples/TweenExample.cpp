// A small scene animated by tweens: a lantern actor glides across the level, grows in and blinks its grey
// label out and back, while on screen a caption fades in, a portrait slides in and then shakes. The
// actor's tweens go to the world's default tween system through the script twins, the widgets' to a
// tween system of their own; the values are printed at a few frames of a 30 frames per second run.
#include "TweenExample.h"

#include "QuelvanTweenSystemLibrary.h"
#include "QuelvanTweenSystemProxy.h"

#include "EngineLoop.h"
#include "ui/CanvasPanel.h"
#include "ui/Image.h"
#include "ui/TextBlock.h"
#include "world/TextRenderComponent.h"
#include "world/World.h"

#include <cstdio>

namespace
{
struct FTweenScene
{
    AActor* Lantern = nullptr;
    UTextRenderComponent* Label = nullptr;
    UTextBlock* Caption = nullptr;
    UImage* Portrait = nullptr;
};

void PrintScene(int32 Frame, const FTweenScene& Scene)
{
    const FVector Location = Scene.Lantern->GetActorLocation();
    const FVector Scale = Scene.Lantern->GetActorRelativeScale3D();
    const FColor Label = Scene.Label->TextRenderColor;
    const FLinearColor Caption = Scene.Caption->GetColorAndOpacity().GetSpecifiedColor();
    const FVector2D Portrait = Scene.Portrait->GetRenderTransform().Translation;
    std::printf("frame %2d: lantern at x %6.1f scale %.2f label (%3d, %3d, %3d, %3d) | caption alpha %.2f, "
                "portrait at (%6.1f, %4.1f)\n",
                Frame, Location.X, Scale.X, Label.R, Label.G, Label.B, Label.A, Caption.A, Portrait.X,
                Portrait.Y);
}
} // namespace

void RunTweenExample()
{
    std::printf("\nTweens at 30 frames per second:\n");
    UWorld* World = UWorld::CreateWorld(EWorldType::Game, true, FName("TweenExample"));
    World->BeginPlay();

    FTweenScene Scene;
    Scene.Lantern = World->SpawnActor<AActor>();
    USceneComponent* Root = NewObject<USceneComponent>(Scene.Lantern, FName("Root"));
    Scene.Lantern->SetRootComponent(Root);
    Root->RegisterComponent();
    Scene.Label = NewObject<UTextRenderComponent>(Scene.Lantern, FName("Label"));
    Scene.Label->SetupAttachment(Root);
    Scene.Label->RegisterComponent();
    Scene.Label->SetTextRenderColor(FColor(128, 128, 128, 255));

    TObjectPtr<UCanvasPanel> Canvas = NewObject<UCanvasPanel>();
    Scene.Caption = NewObject<UTextBlock>();
    Scene.Caption->SetText(FText::FromString(FString("The lantern")));
    Canvas->AddChildToCanvas(Scene.Caption);
    Scene.Portrait = NewObject<UImage>();
    Canvas->AddChildToCanvas(Scene.Portrait);

    // The actor: a two-second eased glide, a scale-in, and a one-second blink of the label that keeps its
    // grey exactly.
    FQuelvanTweenEventParameters Glide;
    Glide.TweenEventName = FName("Glide");
    Glide.LerpMode = EQuelvanTweenLerpMode::CubicInOut;
    Glide.Duration = 2.f;
    Glide.NumOfLoop = 1;
    UQuelvanTweenSystemProxy::CreateTweenActorMoveFromToWithParam(
        World, nullptr, Scene.Lantern, Glide, FVector::ZeroVector, FVector(300.f, 0.f, 0.f));
    UQuelvanTweenSystemProxy::CreateTweenActorScaleIn(World, nullptr, Scene.Lantern, 0.5f, 1);
    UQuelvanTweenSystemProxy::CreateTweenActorFadeOut(World, nullptr, Scene.Lantern, 1.f, 1);

    // The widgets, on their own system: the caption fades in, the portrait slides in from the left and then,
    // when the slide is over, shakes twice.
    AQuelvanTweenSystem* Ui = UQuelvanTweenSystemLibrary::GetTweenSystemWithName(World, FName("UI"));
    Ui->CreateTweenWidgetFadeIn(Scene.Caption, 1.f, 1);
    UQuelvanTweenWidgetMoveFromToEvent* Slide =
        Ui->CreateTweenWidgetMoveFromTo(Scene.Portrait, FVector2D(-200.f, 0.f), FVector2D(0.f, 0.f), 1.f, 1);
    int32 Frame = 0;
    Slide->OnTweenFinishedNative.AddLambda(
        [Ui, &Scene, &Frame](UQuelvanTweenEvent*)
        {
            std::printf("frame %2d: the slide is over; the portrait shakes\n", Frame);
            Ui->CreateTweenWidgetShake(Scene.Portrait, 0.4f, 2, FVector2D(8.f, 0.f));
        });

    PrintScene(Frame, Scene);
    for (Frame = 1; Frame <= 75; ++Frame)
    {
        FEngineLoop::Tick(1.f / 30.f);
        if (Frame % 5 == 0)
        {
            PrintScene(Frame, Scene);
        }
    }
    std::printf("tweens left: %d on the default system, %d on the UI system\n",
                UQuelvanTweenSystemLibrary::GetDefaultTweenSystem(World)->GetNumTweenEvent(),
                Ui->GetNumTweenEvent());

    World->DestroyWorld();
    Canvas = nullptr;
    CollectGarbage();
}
