#include "QuelvanDialogueEventDisplayPaper2DActor.h"

void UQuelvanDialogueEventDisplayPaper2DActor::Finish(bool bCleanup)
{
    UQuelvanDialogueEventActor::Finish(bCleanup);
    AActor* Actor = TargetActorWeakPtr.Get();
    OnDialogueEventFinished.Broadcast(this, Actor);
    OnDialogueEventFinishedNative.Broadcast(this, Actor);
}
