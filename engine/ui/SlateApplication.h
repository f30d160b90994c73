#pragma once

#include "ui/Widget.h"

#include <vector>

// The application's per-user state that widgets share. For now that is which widget has each user's
// keyboard focus; user 0 is the keyboard's.
class FSlateApplication
{
public:
    static FSlateApplication& Get();

    void SetUserFocus(int32 UserIndex, UWidget* Widget);
    void SetKeyboardFocus(UWidget* Widget) { SetUserFocus(0, Widget); }
    void ClearUserFocus(int32 UserIndex) { SetUserFocus(UserIndex, nullptr); }
    // Null when the user has no focus or the focused widget is gone.
    UWidget* GetUserFocusedWidget(int32 UserIndex) const;
    UWidget* GetKeyboardFocusedWidget() const { return GetUserFocusedWidget(0); }

private:
    std::vector<TWeakObjectPtr<UWidget>> UserFocus;
};
