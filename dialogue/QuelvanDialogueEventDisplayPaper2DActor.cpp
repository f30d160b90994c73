#include "QuelvanDialogueEventDisplayPaper2DActor.h"

void UQuelvanDialogueEventDisplayPaper2DActor::Finish(bool bCleanup)
{
    UQuelvanDialogueEventActor::Finish(bCleanup);
    TellFinished(this, TargetActorWeakPtr.Get());
}
