#pragma once

// The example game's content, as its designers would have made it in an editor: the widget classes of
// the title screen and of the dialogue, and the assets the dialogue names (a portrait, a sound and the
// click indicator's flipbook), registered under their content paths.

#include "QuelvanDialogueSegmentInfo.h"

#include <vector>

class UClass;

namespace ExampleAssets
{
// "WBP_Title": a canvas with the game's name; "Fade" is its entry and exit animation.
UClass* TitleWidgetClass();
// "WBP_Dialogue": a root canvas holding the message block "Msg", the talker's name "Talker", the click
// indicator "WaitClick", the image "Portrait", the canvas "CaptionBox" with the text "Caption", and the
// user widget "Choices" with the two answer buttons "Answer1" and "Answer2". Everything but the message
// block starts hidden. "Fade" is its entry and exit animation. The message block has the style "Name".
UClass* DialogueWidgetClass();

// The message block's styles: "Name", for names in a message.
std::vector<FQuelvanDialogueSegmentInfoStyle> MessageStyles();

// Registers the portrait texture, the bell sound and the indicator's flipbook.
void RegisterContent();
inline constexpr const char* PortraitPath = "/Game/Portraits/T_Mira.T_Mira";
inline constexpr const char* BellPath = "/Game/Sounds/S_FerryBell.S_FerryBell";
inline constexpr const char* IndicatorPath = "/Game/UI/PFB_Click.PFB_Click";
} // namespace ExampleAssets
