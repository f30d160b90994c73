#include "QuelvanDialogueEngine.h"

// The automatic and skip modes click for the player from here; until they exist the step does nothing.
void UQuelvanDialogueEngine::ProcessAutoAndSkipEvent(float /*DeltaTime*/,
                                                     UQuelvanDialogueEvent* /*CurrentEvent*/)
{
}
