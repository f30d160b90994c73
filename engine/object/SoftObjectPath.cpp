/*
 * Answers soft object paths from one process-wide table of assets and redirectors, both keyed by
 * normalised path without regard to case. Lookups by path go through FindEntry, which follows
 * redirectors; Load then runs the entry's factory if no object is held yet and marks the entry
 * loaded. Access through ReadyAssetState registers the engine content first, and again on the
 * first use after a Reset.
 */
#include "object/SoftObjectPath.h"

#include <unordered_map>

// Engine content that exists before the game registers anything (the default font, for one); defined
// with the media classes and registered again after a reset.
void RegisterEngineContent();

namespace
{
struct FAssetEntry
{
    // A strong reference: the registry keeps the object alive until the entry is replaced,
    // unregistered or reset. Null while a factory has yet to make it.
    TObjectPtr<UObject> Object;
    FAssetRegistry::FFactory Factory;
    // In memory: Get answers the object only then.
    bool bLoaded = false;
};

struct FAssetState
{
    std::unordered_map<FString, FAssetEntry, FStringCaseInsensitiveHash, FStringCaseInsensitiveEqual> Assets;
    std::unordered_map<FString, FString, FStringCaseInsensitiveHash, FStringCaseInsensitiveEqual> Redirectors;
    bool bEngineAssetsRegistered = false;
};

FAssetState& AssetState()
{
    static FAssetState* S = new FAssetState();
    return *S;
}

FAssetState& ReadyAssetState()
{
    FAssetState& S = AssetState();
    if (!S.bEngineAssetsRegistered)
    {
        // Set before the call, because the Register functions come back through here; with the
        // flag still false they would start the registration again without end.
        S.bEngineAssetsRegistered = true;
        RegisterEngineContent();
    }
    return S;
}

FAssetEntry* FindEntry(const FString& Path)
{
    FAssetState& S = ReadyAssetState();
    FString Current = FSoftObjectPath::Normalise(Path);
    // Redirector chains are short; the bound stops a cycle.
    for (int32 Hop = 0; Hop < 16; ++Hop)
    {
        // Assets are tried before redirectors, so an asset registered at an old path hides the
        // redirector from it. Sixteen lookups allow at most fifteen redirectors in a row.
        auto It = S.Assets.find(Current);
        if (It != S.Assets.end())
        {
            return &It->second;
        }
        auto Redirect = S.Redirectors.find(Current);
        if (Redirect == S.Redirectors.end())
        {
            return nullptr;
        }
        Current = Redirect->second;
    }
    return nullptr;
}
} // namespace

FSoftObjectPath::FSoftObjectPath(const UObject* Object)
{
    if (Object)
    {
        // The registry knows where a loaded asset lives; any other object has no asset path.
        FAssetState& S = ReadyAssetState();
        // A linear scan of an unordered map: an object registered under two paths may get either
        // one.
        for (const auto& [Path, Entry] : S.Assets)
        {
            if (Entry.Object.Get() == Object)
            {
                AssetPath = Path;
                return;
            }
        }
    }
}

FString FSoftObjectPath::Normalise(const FString& Path)
{
    FString P = Path.TrimStartAndEnd();
    int32 First = INDEX_NONE;
    int32 Last = INDEX_NONE;
    // "Texture2D'/Game/UI/Icon.Icon'" has quotes at 9 and 28, so Mid(10, 18) leaves
    // "/Game/UI/Icon.Icon". A lone quote gives Last == First and the text stays as it is.
    if (P.FindChar(U'\'', First) && P.FindLastChar(U'\'', Last) && Last > First)
    {
        P = P.Mid(First + 1, Last - First - 1);
    }
    int32 Slash = INDEX_NONE;
    int32 Dot = INDEX_NONE;
    // Only the part after the last slash is searched for a dot, so a dot in a folder name does not
    // count. "/Engine/EngineFonts/Roboto" has its last slash at 19 and gains ".Roboto"; a path
    // ending in a slash is left alone.
    if (!P.IsEmpty() && P[0] == U'/' && P.FindLastChar(U'/', Slash) && !P.Mid(Slash).FindChar(U'.', Dot) &&
        Slash + 1 < P.Len())
    {
        P += FString(".") + P.Mid(Slash + 1);
    }
    return P;
}

void FSoftObjectPath::SetPath(const FString& Path)
{
    AssetPath = Normalise(Path);
}

UObject* FSoftObjectPath::ResolveObject() const
{
    return IsNull() ? nullptr : FAssetRegistry::FindLoaded(AssetPath);
}

UObject* FSoftObjectPath::TryLoad() const
{
    return IsNull() ? nullptr : FAssetRegistry::Load(AssetPath);
}

void FAssetRegistry::RegisterObject(const FString& Path, UObject* Object, bool bLoaded)
{
    FAssetEntry& E = ReadyAssetState().Assets[FSoftObjectPath::Normalise(Path)];
    E.Object = Object;
    E.Factory = nullptr;
    E.bLoaded = bLoaded;
}

void FAssetRegistry::RegisterFactory(const FString& Path, FFactory Factory)
{
    FAssetEntry& E = ReadyAssetState().Assets[FSoftObjectPath::Normalise(Path)];
    E.Object = nullptr;
    E.Factory = std::move(Factory);
    E.bLoaded = false;
}

void FAssetRegistry::AddRedirector(const FString& FromPath, const FString& ToPath)
{
    ReadyAssetState().Redirectors[FSoftObjectPath::Normalise(FromPath)] = FSoftObjectPath::Normalise(ToPath);
}

void FAssetRegistry::Unregister(const FString& Path)
{
    // Takes the path literally: redirectors are neither followed nor removed.
    ReadyAssetState().Assets.erase(FSoftObjectPath::Normalise(Path));
}

UObject* FAssetRegistry::FindLoaded(const FString& Path)
{
    FAssetEntry* E = FindEntry(Path);
    return E && E->bLoaded && IsValid(E->Object.Get()) ? E->Object.Get() : nullptr;
}

UObject* FAssetRegistry::Load(const FString& Path)
{
    FAssetEntry* E = FindEntry(Path);
    if (!E)
    {
        return nullptr;
    }
    // Later loads answer the object made by the first. A factory that returned null leaves Object
    // null, so the next load runs it again.
    if (!E->Object && E->Factory)
    {
        // The factory may register further assets, which can move the entry. It stands for the asset's
        // file: what it makes is loaded.
        const FFactory Factory = E->Factory;
        TObjectPtr<UObject> Made;
        {
            const FScopedObjectLoad Load;
            Made = Factory();
        }
        // If the factory unregistered its own path, the entry is gone, and Made drops its
        // reference on return.
        E = FindEntry(Path);
        if (!E)
        {
            return nullptr;
        }
        E->Object = Made;
    }
    if (!IsValid(E->Object.Get()))
    {
        return nullptr;
    }
    E->bLoaded = true;
    return E->Object.Get();
}

bool FAssetRegistry::IsLoaded(const FString& Path)
{
    return FindLoaded(Path) != nullptr;
}

void FAssetRegistry::Reset()
{
    // Not ReadyAssetState, which could register the engine content only for it to be cleared.
    FAssetState& S = AssetState();
    S.Assets.clear();
    S.Redirectors.clear();
    S.bEngineAssetsRegistered = false;
}
