/*
 * Keeps two records in memory: a bounded list of log lines, and for each message log name its
 * entries and notifications. A message added to a named log is also written to the general log,
 * with the log's name as category. The state is created on first use and never freed, so logging
 * still works while other static objects are being destroyed.
 */
#include "core/Log.h"

#include <cstdio>
#include <unordered_map>

namespace
{
constexpr size_t MaxKeptEntries = 4096;

struct FLogState
{
    std::vector<FLogEntry> Entries;
    bool bEcho = true;
};

FLogState& LogState()
{
    static FLogState* State = new FLogState();
    return *State;
}

struct FMessageLogStore
{
    std::vector<FMessageLogEntry> Entries;
    std::vector<FMessageLogNotification> Notifications;
    // Index of the first entry that Notify has not yet looked at.
    size_t NotifiedUpTo = 0;
};

std::unordered_map<FName, FMessageLogStore>& MessageLogs()
{
    static auto* Logs = new std::unordered_map<FName, FMessageLogStore>();
    return *Logs;
}

const char* VerbosityText(ELogVerbosity::Type V)
{
    switch (V)
    {
    case ELogVerbosity::Fatal:
        return "Fatal";
    case ELogVerbosity::Error:
        return "Error";
    case ELogVerbosity::Warning:
        return "Warning";
    case ELogVerbosity::Display:
        return "Display";
    default:
        return "Log";
    }
}
} // namespace

void FLog::Write(const FLogCategory& Category, ELogVerbosity::Type Verbosity, const FString& Message)
{
    Write(FString(Category.Name), Verbosity, Message);
}

void FLog::Write(const FString& Category, ELogVerbosity::Type Verbosity, const FString& Message)
{
    FLogState& S = LogState();
    if (S.Entries.size() >= MaxKeptEntries)
    {
        // Dropping half at once keeps the costly front erase rare. The write that finds 4096
        // entries removes the oldest 2048 and leaves 2049 after its own.
        S.Entries.erase(S.Entries.begin(), S.Entries.begin() + MaxKeptEntries / 2);
    }
    S.Entries.push_back({Category, Verbosity, Message});
    if (S.bEcho)
    {
        std::fprintf(stderr, "%s: %s: %s\n", Category.ToUtf8().c_str(), VerbosityText(Verbosity),
                     Message.ToUtf8().c_str());
    }
}

// Returns the live list, so later writes and Clear change what the caller sees and can invalidate
// its iterators.
const std::vector<FLogEntry>& FLog::GetEntries()
{
    return LogState().Entries;
}

bool FLog::Contains(const FString& Category, const FString& Text)
{
    for (const FLogEntry& E : LogState().Entries)
    {
        if (E.Category == Category && E.Message.Contains(Text, ESearchCase::CaseSensitive))
        {
            return true;
        }
    }
    return false;
}

void FLog::Clear()
{
    LogState().Entries.clear();
}

void FLog::SetEcho(bool bEcho)
{
    LogState().bEcho = bEcho;
}

FMessageLog& FMessageLog::Add(EMessageSeverity Severity, const FText& Text)
{
    MessageLogs()[LogName].Entries.push_back({Severity, Text});
    // Lower severity values are graver. Info is picked out first, CriticalError and Error become
    // Error, and the two warning kinds fall through to Warning.
    FLog::Write(LogName.ToString(),
                Severity == EMessageSeverity::Info    ? ELogVerbosity::Log
                : Severity <= EMessageSeverity::Error ? ELogVerbosity::Error
                                                      : ELogVerbosity::Warning,
                Text.ToString());
    return *this;
}

void FMessageLog::Notify(const FText& Text, EMessageSeverity SeverityFilter, bool bForce)
{
    FMessageLogStore& Store = MessageLogs()[LogName];
    bool bHasNew = false;
    for (size_t I = Store.NotifiedUpTo; I < Store.Entries.size(); ++I)
    {
        // A filter of Warning lets PerformanceWarning through but not Info.
        bHasNew |= Store.Entries[I].Severity <= SeverityFilter;
    }
    // Entries the filter rejected are marked as seen too, so a later call with a wider filter will
    // not report them.
    Store.NotifiedUpTo = Store.Entries.size();
    if (bHasNew || bForce)
    {
        Store.Notifications.push_back({Text, SeverityFilter, bForce});
    }
}

const std::vector<FMessageLogEntry>& FMessageLog::GetEntries(FName LogName)
{
    // An unknown name gets an empty store here, so the reference is valid even for a log nobody
    // wrote to. It lasts until ResetAll.
    return MessageLogs()[LogName].Entries;
}

const std::vector<FMessageLogNotification>& FMessageLog::GetNotifications(FName LogName)
{
    return MessageLogs()[LogName].Notifications;
}

void FMessageLog::ResetAll()
{
    MessageLogs().clear();
}
