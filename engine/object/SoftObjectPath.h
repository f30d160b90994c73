#pragma once

#include "object/Class.h"

// A path to an asset object ("/Game/UI/Icon.Icon"). The package-only form ("/Engine/EngineFonts/Roboto")
// names the object of the same name, and the export form ("Texture2D'/Game/UI/Icon.Icon'") is accepted.
class FSoftObjectPath
{
public:
    FSoftObjectPath() = default;
    FSoftObjectPath(const FString& Path) { SetPath(Path); }
    FSoftObjectPath(const char* Path) { SetPath(FString(Path)); }
    explicit FSoftObjectPath(const UObject* Object);

    void SetPath(const FString& Path);
    const FString& ToString() const { return AssetPath; }
    bool IsNull() const { return AssetPath.IsEmpty(); }
    bool IsValid() const { return !IsNull(); }
    void Reset() { AssetPath.Empty(); }

    // The object when it is already in memory.
    UObject* ResolveObject() const;
    // Loads the object synchronously (following redirectors); null on any failure, without a log line.
    UObject* TryLoad() const;

    bool operator==(const FSoftObjectPath& Other) const
    {
        return AssetPath.Equals(Other.AssetPath, ESearchCase::IgnoreCase);
    }

    // The canonical form of a path: export wrapper removed, package-only paths completed.
    static FString Normalise(const FString& Path);

private:
    FString AssetPath;
};

// A path to a class, loaded through the class registry.
class FSoftClassPath : public FSoftObjectPath
{
public:
    using FSoftObjectPath::FSoftObjectPath;
    FSoftClassPath() = default;
    explicit FSoftClassPath(const UClass* Class) : FSoftObjectPath(Class ? Class->GetPathName() : FString())
    {
    }

    template <typename T> UClass* TryLoadClass() const
    {
        return IsNull() ? nullptr : StaticLoadClass(T::StaticClass(), nullptr, ToString());
    }
};

template <typename T> class TSoftObjectPtr
{
public:
    TSoftObjectPtr() = default;
    TSoftObjectPtr(const FSoftObjectPath& InPath) : Path(InPath) {}
    TSoftObjectPtr(const T* Object) : Path(static_cast<const UObject*>(Object)) {}

    // Only an object already in memory, of the right class.
    T* Get() const { return Cast<T>(Path.ResolveObject()); }
    // Loads when needed; null when empty, missing or of another class.
    T* LoadSynchronous() const { return Path.IsNull() ? nullptr : Cast<T>(Path.TryLoad()); }
    bool IsNull() const { return Path.IsNull(); }
    bool IsValid() const { return Get() != nullptr; }
    bool IsPending() const { return !IsNull() && !IsValid(); }
    const FSoftObjectPath& ToSoftObjectPath() const { return Path; }
    FString ToString() const { return Path.ToString(); }
    void Reset() { Path.Reset(); }
    bool operator==(const TSoftObjectPtr& Other) const { return Path == Other.Path; }

private:
    FSoftObjectPath Path;
};

template <typename T> class TSoftClassPtr
{
public:
    TSoftClassPtr() = default;
    TSoftClassPtr(const FSoftObjectPath& InPath) : Path(InPath.ToString()) {}
    TSoftClassPtr(const UClass* Class) : Path(Class) {}

    UClass* Get() const { return LoadSynchronous(); }
    UClass* LoadSynchronous() const { return Path.TryLoadClass<T>(); }
    bool IsNull() const { return Path.IsNull(); }
    const FSoftClassPath& ToSoftObjectPath() const { return Path; }
    FString ToString() const { return Path.ToString(); }

private:
    FSoftClassPath Path;
};

// The engine's store of loadable assets by object path. The game (or a test) registers objects, or
// factories that make an object on its first load, and redirectors from old paths to new ones.
class FAssetRegistry
{
public:
    using FFactory = std::function<UObject*()>;

    // The object is held (kept alive) by the registry. With bLoaded it counts as loaded (it is in memory
    // already, so it gets no PostLoad); without, it stands for an asset still on disk: Get answers null
    // until the first load, which marks it loaded.
    static void RegisterObject(const FString& Path, UObject* Object, bool bLoaded = true);
    // The factory runs on the first load of the path, as a load (FScopedObjectLoad) of what it makes; its
    // object is then held like a registered one.
    static void RegisterFactory(const FString& Path, FFactory Factory);
    static void AddRedirector(const FString& FromPath, const FString& ToPath);
    static void Unregister(const FString& Path);

    // The object of a path that has been loaded (or was registered as loaded), else null.
    static UObject* FindLoaded(const FString& Path);
    static UObject* Load(const FString& Path);
    static bool IsLoaded(const FString& Path);
    // Forgets everything registered (the engine's own assets register again on next use).
    static void Reset();
};
