#pragma once

#include "QuelvanDialogueEventParameters.h"

class UQuelvanFlipbookWidget;
class UTextBlock;
class UWidget;

// Push a parameter structure onto a widget. A null widget makes each of them do nothing.

// Sets the visibility of the widget (and of every widget inside it when bRecursive), after that of its
// parent panel when Param asks for it and the parent is not the root of the widget's user widget, and of
// that user widget when Param asks for it. The user widget is the one whose designed tree holds the
// widget (the widget's outer is the tree, the tree's outer the user widget).
void ApplyWidgetVisibilityParam(UWidget* Widget, ESlateVisibility Visibility,
                                const FQuelvanDialogueEventWidgetImplementParameters& Param, bool bRecursive);
// The widget, then, when it is a panel, each child in child order, each with its own children.
void SetWidgetVisibilityRecursively(UWidget* Widget, ESlateVisibility Visibility);
// Transform and pivot when switched on, the text always, the colour when switched on.
void ApplyTextBlockParam(UTextBlock* TextBlock, const FQuelvanDialogueEventTextBlockParameters& Param);
// Transform and pivot when switched on; with bBrush, the UV region (when switched on) is written into
// Param's brush (and a UQuelvanImage's own UV region) before the brush is set and pushed; then the colour
// when switched on.
void ApplyImageParam(UImage* Image, FQuelvanDialogueEventImageParameters& Param);
// Transform and pivot, the colour when switched on, then always the flipbook (loaded now; none when the
// path is empty or names no flipbook).
void ApplyFlipbookParam(UQuelvanFlipbookWidget* Flipbook,
                        const FQuelvanDialogueEventFlipbookParameters& Param);
