/*
 * Sets up the example's engine objects and turns the player's inputs into calls on the scene on
 * screen. The constructor ends with the title on the scene stack; the first click there queues the
 * two dialogues and sets bStarted. From then on, clicks go to the dialogue scene on top of the
 * stack, while Tick moves everything on by one fixed frame. IsOver reads the same flag, queue and
 * stack to tell when the run has ended.
 */
#include "ExampleGame.h"

#include "ExampleAssets.h"
#include "ExampleScenes.h"
#include "Transcript.h"

#include "QuelvanButtonUserWidget.h"
#include "QuelvanDialogueFunctionLibrary.h"
#include "QuelvanDialogueQueueComponent.h"
#include "QuelvanDialogueRuntimeSettings.h"
#include "QuelvanSceneManager.h"
#include "QuelvanSceneManagerLibrary.h"
#include "QuelvanWidgetFunctionLibrary.h"

#include "EngineLoop.h"
#include "ui/Button.h"
#include "ui/Viewport.h"
#include "world/GameInstance.h"
#include "world/GameStateBase.h"
#include "world/PlayerController.h"
#include "world/World.h"

#include <string>

FExampleGame::FExampleGame()
{
    // The project's settings: the game instance's dialogue system reads this one as it starts.
    GetMutableDefault<UQuelvanDialogueRuntimeSettings>()->bEnableHistory = true;
    ExampleAssets::RegisterContent();

    GameInstance = NewObject<UGameInstance>();
    GameInstance->Init();
    World = UWorld::CreateWorld(EWorldType::Game, true, FName("Harbour"), GameInstance.Get());
    Viewport = NewObject<UGameViewportClient>();
    Player = APlayerController::CreateLocalPlayerController(World, 0);
    World->BeginPlay();
    GameInstance->OnStart();

    AGameStateBase* GameState = World->SpawnActor<AGameStateBase>();
    Queue = NewObject<UQuelvanDialogueQueueComponent>(GameState, FName("DialogueQueue"));
    Queue->RegisterComponent();
    Manager = UQuelvanSceneManagerLibrary::GetDefaultSceneManager(World);
    // The title stays at the bottom of the stack under the dialogues, and IsOver counts on finding
    // it there.
    Manager->PushSceneByClass(ATitleScene::StaticClass(), true, 0);
}

FExampleGame::~FExampleGame()
{
    World->DestroyWorld();
    GameInstance->Shutdown();
    // Both references are dropped before the collection, so they neither hold on to the objects
    // nor point at freed ones.
    GameInstance = nullptr;
    Viewport = nullptr;
    CollectGarbage();
}

void FExampleGame::Tick()
{
    // The step is fixed, not measured, so timing depends on the frame count alone: a fade of 0.25
    // seconds spans about eight frames.
    FEngineLoop::Tick(FrameSeconds);
}

AQuelvanDialogueScene* FExampleGame::GetTopDialogueScene() const
{
    // The empty check must come first, since back() on an empty vector is undefined.
    auto* Scene =
        Manager->SceneStack.empty() ? nullptr : Cast<AQuelvanDialogueScene>(Manager->SceneStack.back().Get());
    return Scene && Scene->GetUserWidgetObject() ? Scene : nullptr;
}

bool FExampleGame::Click()
{
    if (AQuelvanDialogueScene* Scene = GetTopDialogueScene())
    {
        Scene->ClickButtonPressed();
        Scene->ClickButtonReleased();
        return true;
    }
    // With the title on top again after the start, a click does nothing, so the dialogues are not
    // queued twice.
    if (bStarted)
    {
        return false;
    }
    // The game finds its queue as any script would, from the player.
    UQuelvanDialogueQueueComponent* Dialogues = UQuelvanDialogueFunctionLibrary::GetDialogueQueue(Player);
    // The chain stops at the first failure. Without a queue nothing is added, bStarted stays false
    // and a later click tries again.
    bStarted = Dialogues &&
               Dialogues->EnqueueDialogueBySceneClass(nullptr, AHarbourScene::StaticClass(), false) &&
               Dialogues->EnqueueDialogueBySceneClass(nullptr, AAboardScene::StaticClass(), false);
    if (bStarted)
    {
        FTranscript::Note("the game starts: Harbour and Aboard go to the dialogue queue");
    }
    return bStarted;
}

bool FExampleGame::Choose(int32 Number)
{
    AQuelvanDialogueScene* Scene = GetTopDialogueScene();
    const FName Name(("Answer" + std::to_string(Number)).c_str());
    auto* Answer =
        Scene ? Cast<UQuelvanButtonUserWidget>(UQuelvanWidgetFunctionLibrary::GetWidgetFromNameRecursively(
                    Scene->GetUserWidgetObject(), Name))
              : nullptr;
    // The buttons exist even when no choice is on screen, so finding one is not enough. Number 7
    // finds no widget and also gives false.
    if (!Answer || !Answer->IsVisible() || !Answer->Button_Main)
    {
        return false;
    }
    Answer->Button_Main->SimulateClick();
    return true;
}

void FExampleGame::SetMode(EExampleMode Mode)
{
    switch (Mode)
    {
    case EExampleMode::Normal:
        UQuelvanDialogueFunctionLibrary::StopAutoOrSkipEvent(Player);
        break;
    case EExampleMode::Automatic:
        UQuelvanDialogueFunctionLibrary::StartAutoEvent(Player);
        break;
    case EExampleMode::Skip:
        UQuelvanDialogueFunctionLibrary::StartSkipEvent(Player);
        break;
    }
}

bool FExampleGame::IsOver() const
{
    // An empty queue alone proves little: it is also empty before the start and may be while the
    // last dialogue plays. The last two checks wait for pending scene events and for the title to
    // be alone.
    return bStarted && Queue->IsQueueEmpty() && !Queue->GetCurrentDialogueScene() &&
           Manager->SceneEventList.empty() && Manager->SceneStack.size() == 1;
}
