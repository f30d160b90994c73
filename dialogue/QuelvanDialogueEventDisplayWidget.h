#pragma once

#include "QuelvanDialogueEventSteps.h"
#include "QuelvanDialogueEventWidget.h"

// The family of kinds that show one widget of the scene's widget, found by name: TSelf derives from
// TQuelvanDialogueEventDisplayWidget<TSelf, ...> and has TWidget targets, TParam parameters and TDelegate
// notifications (the event and the target). It is no reflected class of its own: the kinds derive from
// UQuelvanDialogueEventWidget as far as scripts can tell.
//
// - Not started: the target is found (TSelf::FindTarget; by default the widget of WidgetName in
//   UserWidget, when it is a TWidget) when none is held, then displayed (running from the next tick);
//   without one the event finishes at once with cleanup and without start notifications.
// - Display: between the pre-start and start notifications, a live target gets TSelf::Show (by default
//   its visibility SelfHitTestInvisible, through the parameters' switches, then TSelf::Apply), then the
//   common lists are shown.
// - The pending action hides TSelf::PendingActionTarget (by default the target) and the common lists
//   when asked, then the base step. Finish is the base finish, then the finished notifications.
template <typename TSelf, typename TWidget, typename TParam, typename TDelegate>
class TQuelvanDialogueEventDisplayWidget : public UQuelvanDialogueEventWidget,
                                           public TQuelvanDialogueEventNotifications<TDelegate>
{
public:
    TParam EventParamImpl;

    TParam GetEventParamImpl() const { return EventParamImpl; }
    TWidget* GetTargetWidget() const { return TargetWidgetWeakPtr.Get(); }

    void ProcessTick(float /*DeltaTime*/) override
    {
        TickDisplayEvent(*this, TargetWidgetWeakPtr, [this] { return Self().FindTarget(); });
    }
    void ProcessPendingAction(const FQuelvanDialogueEventWaitPendingActionParameters& Param) override
    {
        HideForPendingAction(*this, Self().PendingActionTarget(), EventParamImpl, Param);
    }
    void Finish(bool bCleanup) override
    {
        UQuelvanDialogueEvent::Finish(bCleanup);
        this->BroadcastFinished(this, TargetWidgetWeakPtr.Get());
    }
    void Display() override
    {
        this->DisplayTarget(this, TargetWidgetWeakPtr.Get(),
                            [this](TWidget& Target) { Self().Show(Target); });
    }

protected:
    TWidget* FindTarget()
    {
        return Cast<TWidget>(GetWidgetByName(EventParamImpl.UserWidget, EventParamImpl.WidgetName));
    }
    void Show(TWidget& Target)
    {
        ApplyWidgetVisibilityParam(&Target, ESlateVisibility::SelfHitTestInvisible, EventParamImpl, false);
        Self().Apply(Target);
    }
    UWidget* PendingActionTarget() const { return TargetWidgetWeakPtr.Get(); }

    TWeakObjectPtr<TWidget> TargetWidgetWeakPtr;

private:
    TSelf& Self() { return static_cast<TSelf&>(*this); }
};
