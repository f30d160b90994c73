#pragma once

#include "core/Name.h"

// An input key, named as the engine names its keys ("LeftMouseButton", "SpaceBar",
// "Gamepad_FaceButton_Bottom"). It is data only: nothing here reads a device; the game's input scripts
// compare the keys they receive with the keys a setting lists. Names compare without regard to case.
struct FKey
{
    FKey() = default;
    explicit FKey(FName InKeyName) : KeyName(InKeyName) {}
    explicit FKey(const char* InKeyName) : KeyName(InKeyName) {}

    FName GetFName() const { return KeyName; }
    FString ToString() const { return KeyName.ToString(); }
    // A key with no name is no key.
    bool IsValid() const { return !KeyName.IsNone(); }

    friend bool operator==(const FKey& A, const FKey& B) { return A.KeyName == B.KeyName; }
    friend std::ostream& operator<<(std::ostream& Out, const FKey& K) { return Out << K.KeyName; }

    FName KeyName;
};

template <> struct std::hash<FKey>
{
    size_t operator()(const FKey& K) const { return std::hash<FName>()(K.KeyName); }
};
