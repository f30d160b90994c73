/*
 * Registers the audio interface under its script package and routes the component query through
 * the script event, with the native default as fallback.
 */
#include "QuelvanDialogueAudioInterface.h"

IMPLEMENT_UINTERFACE(UQuelvanDialogueAudioInterface, IQuelvanDialogueAudioInterface,
                     "/Script/QuelvanDialogue")

UAudioComponent* IQuelvanDialogueAudioInterface::Execute_GetDialogueAudioComponent(UObject* Object)
{
    return ExecuteInterfaceEvent(Object, FName("GetDialogueAudioComponent"),
                                 &IQuelvanDialogueAudioInterface::GetDialogueAudioComponent_Implementation);
}
