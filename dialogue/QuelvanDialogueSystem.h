#pragma once

#include "QuelvanDialogueEventParameters.h"
#include "world/GameInstanceSubsystem.h"

#include <vector>

class UQuelvanDialogueEvent;

// One message shown: the common parameters and the message parameters of its event.
struct FQuelvanDialogueHistoryItem
{
    FQuelvanDialogueEventParameters Param;
    FQuelvanDialogueEventDialogueMsgTextParameters ParamImpl;
};

// The dialogue's lasting state in a game instance: the automatic and skip switches, which carry over
// from one dialogue scene to the next, and the history of the messages shown, oldest first.
//
// Invariants:
// - One per game instance, made when the game instance starts its subsystems (before its start), so
//   every world played with that game instance finds it.
// - The history never holds more than max(MaxDialogueHistory, 0) entries once an addition has returned:
//   an addition trims the oldest entries down to the bound read at that moment.
// - The history records a message each time its event is displayed, when bEnableHistory was set as the
//   system started; changing the setting later changes nothing for this system.
// - An entry keeps the objects its parameters name alive (a copy holds them as the event did), so an
//   entry stays safe to read after its scene and widgets are gone.
class UQuelvanDialogueSystem : public UGameInstanceSubsystem
{
    DECLARE_UCLASS(UQuelvanDialogueSystem, UGameInstanceSubsystem, "/Script/QuelvanDialogue")

public:
    ~UQuelvanDialogueSystem() override;

    // Appends a copy, then drops the oldest entries beyond the bound.
    virtual void AddDialogueHistory(const FQuelvanDialogueHistoryItem& InParam);
    virtual const std::vector<FQuelvanDialogueHistoryItem>& GetDialogueHistoryList() const
    {
        return DialogueHistoryList;
    }
    virtual void ClearDialogueHistory();

    // The modes' switches; the function library sets them (and the time dilation that goes with them).
    // Both may be on; the skip mode then wins.
    bool IsAutoEvent() const { return bAutoEvent; }
    bool IsSkipEvent() const { return bSkipEvent; }
    void SetAutoSkipEvent(bool bInAutoEvent, bool bInSkipEvent)
    {
        bAutoEvent = bInAutoEvent;
        bSkipEvent = bInSkipEvent;
    }

    // Records a message event as it is about to display.
    void OnDialogueEventPreStart(UQuelvanDialogueEvent* InEvent);

    // Listens for messages when the runtime settings enable the history.
    void Initialize(FSubsystemCollectionBase& Collection) override;
    void Deinitialize() override;

private:
    bool bAutoEvent = false;
    bool bSkipEvent = false;
    std::vector<FQuelvanDialogueHistoryItem> DialogueHistoryList;
};
