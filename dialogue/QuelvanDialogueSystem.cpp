/*
 * Keeps a bounded history of displayed dialogue messages. Initialize subscribes to the pre-start
 * notification that all dialogue events share, the handler picks out the message events, and
 * AddDialogueHistory stores and trims them until Deinitialize unsubscribes.
 */
#include "QuelvanDialogueSystem.h"

#include "QuelvanDialogueEngine.h"
#include "QuelvanDialogueEventDisplayDialogueMsgTextBlock.h"
#include "QuelvanDialogueRuntimeSettings.h"

#include <algorithm>

namespace
{
// Registers the class when the module loads, so every game instance started afterwards gets its system.
const UClass* const DialogueSystemClass = UQuelvanDialogueSystem::StaticClass();
} // namespace

UQuelvanDialogueSystem::~UQuelvanDialogueSystem() = default;

void UQuelvanDialogueSystem::Initialize(FSubsystemCollectionBase& Collection)
{
    UGameInstanceSubsystem::Initialize(Collection);
    if (GetDefault<UQuelvanDialogueRuntimeSettings>()->bEnableHistory)
    {
        UQuelvanDialogueEvent::OnAnyDialogueEventPreStart.AddUObject(
            this, &UQuelvanDialogueSystem::OnDialogueEventPreStart);
    }
}

void UQuelvanDialogueSystem::Deinitialize()
{
    // The notification is static and outlives this system, so a binding left behind would point at
    // a dead object. When the history was off there is simply nothing to remove.
    UQuelvanDialogueEvent::OnAnyDialogueEventPreStart.RemoveAll(this);
    UGameInstanceSubsystem::Deinitialize();
}

void UQuelvanDialogueSystem::AddDialogueHistory(const FQuelvanDialogueHistoryItem& InParam)
{
    DialogueHistoryList.push_back(InParam);
    // The bound read now, so a bound lowered meanwhile is met at once; a negative one keeps nothing.
    const size_t Bound =
        size_t(std::max(GetDefault<UQuelvanDialogueRuntimeSettings>()->MaxDialogueHistory, 0));
    if (DialogueHistoryList.size() > Bound)
    {
        // The oldest entries are at the front. With 5 entries and a bound of 3 the first 2 go;
        // with a bound of 0 even the entry just added goes.
        DialogueHistoryList.erase(DialogueHistoryList.begin(),
                                  DialogueHistoryList.begin() +
                                      ptrdiff_t(DialogueHistoryList.size() - Bound));
    }
}

void UQuelvanDialogueSystem::ClearDialogueHistory()
{
    DialogueHistoryList.clear();
}

void UQuelvanDialogueSystem::OnDialogueEventPreStart(UQuelvanDialogueEvent* InEvent)
{
    // Events of any other kind cast to null and leave no entry.
    if (const auto* Message = Cast<UQuelvanDialogueEventDisplayDialogueMsgTextBlock>(InEvent))
    {
        AddDialogueHistory(
            FQuelvanDialogueHistoryItem{Message->GetDialogueEventParam(), Message->EventParamImpl});
    }
}
