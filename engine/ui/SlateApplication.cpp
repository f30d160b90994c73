/*
 * Moves each user's focus between widgets and tells the user widgets on the old and new paths
 * about it. SetUserFocus stores the new target first and then works from strong copies of both
 * paths, so a hook may drop widgets or move the focus again while the walks go on. Nested moves
 * are counted in one depth shared by all users, which ends a chain of handlers that keep
 * redirecting the focus. The controller mapping is a separate small table that the focus code does
 * not consult.
 */
#include "ui/SlateApplication.h"

#include "ui/UserWidget.h"

#include <algorithm>

namespace
{
// A focus handler that keeps moving the focus from inside its own move stops here.
constexpr int32 MaxFocusChangeDepth = 16;

bool Contains(const std::vector<TObjectPtr<UWidget>>& Path, const UWidget* Widget)
{
    return std::any_of(Path.begin(), Path.end(),
                       [Widget](const TObjectPtr<UWidget>& W) { return W.Get() == Widget; });
}

// The same path as GetWidgetPath, but with strong references, so its widgets outlive whatever the
// focus hooks do.
std::vector<TObjectPtr<UWidget>> HeldPath(UWidget* Widget)
{
    std::vector<TObjectPtr<UWidget>> Held;
    for (UWidget* W : FSlateApplication::GetWidgetPath(Widget))
    {
        Held.emplace_back(W);
    }
    return Held;
}
} // namespace

FSlateApplication& FSlateApplication::Get()
{
    static auto* App = new FSlateApplication();
    return *App;
}

std::vector<UWidget*> FSlateApplication::GetWidgetPath(UWidget* Widget)
{
    std::vector<UWidget*> Path;
    // The walk stops at the first ancestor that is no longer valid, so the path then starts just
    // below it.
    for (UWidget* W = Widget; W && IsValid(W); W = W->GetPathParent())
    {
        Path.push_back(W);
        // A broken tree can never make the walk endless.
        if (Path.size() > 4096)
        {
            break;
        }
    }
    std::reverse(Path.begin(), Path.end());
    return Path;
}

void FSlateApplication::SetUserFocus(int32 UserIndex, UWidget* Widget, EFocusCause::Type Cause)
{
    if (UserIndex < 0 || UserIndex >= MaxUsers || FocusChangeDepth >= MaxFocusChangeDepth)
    {
        return;
    }
    // A widget that is no longer valid counts as none, which turns the call into clearing the
    // focus.
    if (Widget && !IsValid(Widget))
    {
        Widget = nullptr;
    }
    if (size_t(UserIndex) >= UserFocus.size())
    {
        // Grows only as far as needed: the first focus for user 3 makes four entries, the others
        // empty.
        UserFocus.resize(size_t(UserIndex) + 1);
    }
    const TObjectPtr<UWidget> Old = UserFocus[size_t(UserIndex)].Get();
    // Nobody is told when the focus stays where it is. A focused widget that has been collected
    // reads as null here, so clearing it then does nothing.
    if (Old.Get() == Widget)
    {
        return;
    }
    ++FocusChangeDepth;
    const TObjectPtr<UWidget> New = Widget;
    const std::vector<TObjectPtr<UWidget>> OldPath = HeldPath(Old.Get());
    const std::vector<TObjectPtr<UWidget>> NewPath = HeldPath(Widget);
    // The new focus is in place before anyone hears of it, so the hooks see it.
    UserFocus[size_t(UserIndex)] = Widget;
    const FFocusEvent Event(Cause, uint32(UserIndex));

    // Widgets on both paths hear nothing. With user widgets throughout, moving from A > B > C to A
    // > D tells C, then B, that they left, and later D that it was added.
    for (auto It = OldPath.rbegin(); It != OldPath.rend(); ++It)
    {
        if (UUserWidget* UserWidget = Cast<UUserWidget>(It->Get());
            UserWidget && !Contains(NewPath, UserWidget))
        {
            UserWidget->NativeOnRemovedFromFocusPath(Event);
        }
    }
    if (UUserWidget* OldUserWidget = Cast<UUserWidget>(Old.Get()))
    {
        OldUserWidget->NativeOnFocusLost(Event);
    }
    for (const TObjectPtr<UWidget>& W : NewPath)
    {
        if (UUserWidget* UserWidget = Cast<UUserWidget>(W.Get());
            UserWidget && !Contains(OldPath, UserWidget))
        {
            UserWidget->NativeOnAddedToFocusPath(Event);
        }
    }
    UUserWidget* NewUserWidget = Cast<UUserWidget>(New.Get());
    // A hook above may have moved the focus on already. That nested call has then done its own
    // notifying, and this widget must not be told it received a focus it no longer has.
    if (NewUserWidget && UserFocus[size_t(UserIndex)].Get() == NewUserWidget)
    {
        const FReply Reply = NewUserWidget->NativeOnFocusReceived(NewUserWidget->GetCachedGeometry(), Event);
        if (Reply.ShouldSetUserFocus())
        {
            const std::shared_ptr<SWidget>& Recipient = Reply.GetUserFocusRecepient();
            // A reply with no recipient, or one without an owner widget, clears the focus.
            UWidget* Target = Recipient ? Recipient->GetOwnerWidget() : nullptr;
            if (Reply.AffectsAllUsers())
            {
                // This covers users who had no focus yet. Each call here is one level deeper in
                // the depth count, so a widget that keeps replying this way is stopped as well.
                for (int32 User = 0; User < MaxUsers; ++User)
                {
                    SetUserFocus(User, Target, Reply.GetFocusCause());
                }
            }
            else
            {
                SetUserFocus(UserIndex, Target, Reply.GetFocusCause());
            }
        }
    }
    --FocusChangeDepth;
}

UWidget* FSlateApplication::GetUserFocusedWidget(int32 UserIndex) const
{
    return UserIndex >= 0 && size_t(UserIndex) < UserFocus.size() ? UserFocus[size_t(UserIndex)].Get()
                                                                  : nullptr;
}

int32 FSlateApplication::GetUserIndexForController(int32 ControllerId) const
{
    if (ControllerId < 0)
    {
        return INDEX_NONE;
    }
    for (const auto& [Controller, User] : ControllerMapping)
    {
        if (Controller == ControllerId)
        {
            return User;
        }
    }
    return ControllerId;
}

void FSlateApplication::SetUserIndexForController(int32 ControllerId, int32 UserIndex)
{
    for (auto& Entry : ControllerMapping)
    {
        if (Entry.first == ControllerId)
        {
            // Overwriting keeps one entry per controller, which the lookup relies on when it
            // returns the first match.
            Entry.second = UserIndex;
            return;
        }
    }
    ControllerMapping.emplace_back(ControllerId, UserIndex);
}

void FSlateApplication::Reset()
{
    UserFocus.clear();
    ControllerMapping.clear();
    FocusChangeDepth = 0;
    bInitialized = true;
    bFakingTouch = false;
    DeltaTime = 0.f;
}
