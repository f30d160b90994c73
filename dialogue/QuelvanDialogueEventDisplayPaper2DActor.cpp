/*
 * Finishes the actor event, then tells listeners which actor it used.
 */
#include "QuelvanDialogueEventDisplayPaper2DActor.h"

void UQuelvanDialogueEventDisplayPaper2DActor::Finish(bool bCleanup)
{
    UQuelvanDialogueEventActor::Finish(bCleanup);
    BroadcastFinished(this, TargetActorWeakPtr.Get());
}
