#pragma once

// The example game's scenes: its title screen and its two dialogues, written as a game's scripts write
// them. Each dialogue scene's AddDialogueEvent builds its dialogue with the factories
// (UQuelvanDialogueEngineProxy) and attaches tweens to its events through the tween bridge
// (UQuelvanDialogueActionLibrary); the dialogue engine then runs the events one at a time.

#include "QuelvanDialogueScene.h"
#include "QuelvanScene.h"

// The title screen, the bottom of the scene stack.
class ATitleScene : public AQuelvanScene
{
    DECLARE_UCLASS(ATitleScene, AQuelvanScene, "/Script/QuelvanExample")

public:
    ATitleScene();
};

// What the game's dialogue scenes share: the dialogue widget and the names of its parts.
class AExampleDialogueScene : public AQuelvanDialogueScene
{
    DECLARE_UCLASS(AExampleDialogueScene, AQuelvanDialogueScene, "/Script/QuelvanExample")

public:
    AExampleDialogueScene();
};

// The first dialogue: Mira meets the traveller at the harbour, a bell rings, the traveller chooses to
// wait for the ferry or walk to the inn, and the ferryman arrives.
class AHarbourScene : public AExampleDialogueScene
{
    DECLARE_UCLASS(AHarbourScene, AExampleDialogueScene, "/Script/QuelvanExample")

public:
    // Mira's greeting, the dialogue's first message, in the markup.
    static const char* GetGreeting();

protected:
    void AddDialogueEvent_Implementation() override;

private:
    // The answer chosen, by its button's index; the jump to its branch waits for the choice to finish.
    int32 Answer = -1;
};

// The second dialogue, which the dialogue queue plays once the first has left: aboard the ferry.
class AAboardScene : public AExampleDialogueScene
{
    DECLARE_UCLASS(AAboardScene, AExampleDialogueScene, "/Script/QuelvanExample")

protected:
    void AddDialogueEvent_Implementation() override;
};
