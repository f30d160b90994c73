#pragma once

#include "core/Types.h"
#include "object/Object.h"

class AQuelvanDialogueScene;
class AQuelvanSceneManager;
class APlayerController;
class UGameInstance;
class UGameViewportClient;
class UQuelvanDialogueQueueComponent;
class UWorld;

enum class EExampleMode : uint8
{
    Normal,
    Automatic,
    Skip,
};

// The example's game: a game instance with the dialogue history on, a playing world with player 0, the
// world's default scene manager with the title screen pushed, and a dialogue queue on the game state.
// Its public operations are the player's inputs; the frames run at 30 a second.
class FExampleGame
{
public:
    static constexpr float FrameSeconds = 1.f / 30.f;

    FExampleGame();
    ~FExampleGame();
    FExampleGame(const FExampleGame&) = delete;
    FExampleGame& operator=(const FExampleGame&) = delete;

    void Tick();

    // On the title screen, the first click starts the game: the two dialogues go to the queue. In a
    // dialogue, a click is the scene's press and release. False when nothing took the click.
    bool Click();
    // Clicks answer Number (from 1) of the choice on screen; false when there is no such answer.
    bool Choose(int32 Number);
    void SetMode(EExampleMode Mode);

    // Started, both dialogues played and gone, and the title alone on the stack.
    bool IsOver() const;

    UWorld* GetWorld() const { return World; }
    AQuelvanSceneManager* GetManager() const { return Manager; }
    APlayerController* GetPlayer() const { return Player; }
    // The top of the stack when it is a dialogue scene that has its widget, else null.
    AQuelvanDialogueScene* GetTopDialogueScene() const;

private:
    TObjectPtr<UGameInstance> GameInstance;
    TObjectPtr<UGameViewportClient> Viewport;
    UWorld* World = nullptr;
    APlayerController* Player = nullptr;
    AQuelvanSceneManager* Manager = nullptr;
    UQuelvanDialogueQueueComponent* Queue = nullptr;
    bool bStarted = false;
};
