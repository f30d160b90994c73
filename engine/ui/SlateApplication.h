#pragma once

#include "ui/Widget.h"

#include <vector>

namespace EFocusCause
{
enum Type : uint8
{
    Mouse,
    Navigation,
    SetDirectly,
    Cleared,
    OtherWidgetLostFocus,
    WindowActivate,
};
}

// Why and for whom the focus moved.
class FFocusEvent
{
public:
    FFocusEvent() = default;
    FFocusEvent(EFocusCause::Type InCause, uint32 InUserIndex) : Cause(InCause), UserIndex(InUserIndex) {}
    EFocusCause::Type GetCause() const { return Cause; }
    uint32 GetUser() const { return UserIndex; }

private:
    EFocusCause::Type Cause = EFocusCause::SetDirectly;
    uint32 UserIndex = 0;
};

// A handler's answer: whether it handled the event, and where the focus should go next.
class FReply
{
public:
    static FReply Handled() { return FReply(true); }
    static FReply Unhandled() { return FReply(false); }

    // Moves the focus of the event's user (or of every user) to the widget once the handler returns.
    FReply& SetUserFocus(std::shared_ptr<SWidget> GiveMeFocus,
                         EFocusCause::Type ReasonFocusIsChanging = EFocusCause::SetDirectly,
                         bool bInAllUsers = false)
    {
        FocusRecipient = std::move(GiveMeFocus);
        FocusChangeReason = ReasonFocusIsChanging;
        bAllUsers = bInAllUsers;
        bSetUserFocus = true;
        return *this;
    }
    bool IsEventHandled() const { return bHandled; }
    bool ShouldSetUserFocus() const { return bSetUserFocus; }
    const std::shared_ptr<SWidget>& GetUserFocusRecepient() const { return FocusRecipient; }
    EFocusCause::Type GetFocusCause() const { return FocusChangeReason; }
    bool AffectsAllUsers() const { return bAllUsers; }

private:
    explicit FReply(bool bInHandled) : bHandled(bInHandled) {}
    std::shared_ptr<SWidget> FocusRecipient;
    EFocusCause::Type FocusChangeReason = EFocusCause::SetDirectly;
    bool bHandled = false;
    bool bAllUsers = false;
    bool bSetUserFocus = false;
};

// The application's per-user state that widgets share: which widget has each user's focus (user 0 is the
// keyboard's), the controller-to-user mapping and a few switches that tests set.
//
// A user's focus path is the focused widget and every widget above it (GetPathParent). Moving the focus
// tells the user widgets on the way, in this order: those leaving the path (innermost first) hear
// NativeOnRemovedFromFocusPath, the widget that had the focus NativeOnFocusLost, those entering the path
// (outermost first) NativeOnAddedToFocusPath, and the widget that gets it NativeOnFocusReceived, whose
// reply may move the focus on.
class FSlateApplication
{
public:
    static FSlateApplication& Get();
    static bool IsInitialized() { return Get().bInitialized; }
    void SetInitialized(bool bInInitialized) { bInitialized = bInInitialized; }

    static constexpr int32 MaxUsers = 8;

    void SetUserFocus(int32 UserIndex, UWidget* Widget, EFocusCause::Type Cause = EFocusCause::SetDirectly);
    void SetKeyboardFocus(UWidget* Widget, EFocusCause::Type Cause = EFocusCause::SetDirectly)
    {
        SetUserFocus(0, Widget, Cause);
    }
    void ClearUserFocus(int32 UserIndex, EFocusCause::Type Cause = EFocusCause::Cleared)
    {
        SetUserFocus(UserIndex, nullptr, Cause);
    }
    // Null when the user has no focus or the focused widget is gone.
    UWidget* GetUserFocusedWidget(int32 UserIndex) const;
    // The focused widget and every widget above it, outermost first.
    static std::vector<UWidget*> GetWidgetPath(UWidget* Widget);

    // Identity unless a mapping was set; -1 for a negative id.
    int32 GetUserIndexForController(int32 ControllerId) const;
    void SetUserIndexForController(int32 ControllerId, int32 UserIndex);
    bool IsFakingTouchEvents() const { return bFakingTouch; }
    void SetFakingTouchEvents(bool bInFakingTouch) { bFakingTouch = bInFakingTouch; }

    // The length of the frame being laid out; user widgets tick with it.
    float GetDeltaTime() const { return DeltaTime; }
    void SetDeltaTime(float InDeltaTime) { DeltaTime = InDeltaTime; }

    // Forgets every focus and mapping (tests).
    void Reset();

private:
    std::vector<TWeakObjectPtr<UWidget>> UserFocus;
    std::vector<std::pair<int32, int32>> ControllerMapping;
    float DeltaTime = 0.f;
    int32 FocusChangeDepth = 0;
    bool bInitialized = true;
    bool bFakingTouch = false;
};
