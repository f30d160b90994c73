#pragma once

#include "QuelvanUserWidget.h"
#include "object/ScriptEvent.h"

// A user widget that restyles its parts whenever its properties are pushed to it (when its native widget
// is made, and whenever scripts ask).
class UQuelvanDesignableUserWidget : public UQuelvanUserWidget
{
    DECLARE_UCLASS(UQuelvanDesignableUserWidget, UQuelvanUserWidget, "/Script/QuelvanUI")

public:
    // The user widget's own synchronisation, then OnSynchronizeProperties.
    void SynchronizeProperties() override
    {
        UQuelvanUserWidget::SynchronizeProperties();
        OnSynchronizeProperties();
    }

protected:
    // The script event, raised by name (RaiseScriptEvent): a script function "OnSynchronizeProperties" or
    // a subclass's _Implementation replaces the default.
    void OnSynchronizeProperties()
    {
        RaiseScriptEvent<"OnSynchronizeProperties">(
            this, &UQuelvanDesignableUserWidget::OnSynchronizeProperties_Implementation);
    }
    virtual void OnSynchronizeProperties_Implementation() {}
};
