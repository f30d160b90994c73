#pragma once

#include "core/Text.h"

#include <vector>

namespace ELogVerbosity
{
enum Type : uint8
{
    NoLogging,
    Fatal,
    Error,
    Warning,
    Display,
    Log,
    Verbose,
    VeryVerbose,
};
}

struct FLogCategory
{
    const char* Name;
};

#define DEFINE_LOG_CATEGORY_STATIC(CategoryName, Text) static constexpr FLogCategory CategoryName{Text};
#define DECLARE_LOG_CATEGORY(CategoryName, Text) inline constexpr FLogCategory CategoryName{Text};

DECLARE_LOG_CATEGORY(LogEngine, "LogEngine")
DECLARE_LOG_CATEGORY(LogTemp, "LogTemp")

struct FLogEntry
{
    FString Category;
    ELogVerbosity::Type Verbosity;
    FString Message;
};

// The engine log. Keeps the most recent entries for tests and echoes to stderr unless told not to.
class FLog
{
public:
    static void Write(const FLogCategory& Category, ELogVerbosity::Type Verbosity, const FString& Message);
    static void Write(const FString& Category, ELogVerbosity::Type Verbosity, const FString& Message);
    static const std::vector<FLogEntry>& GetEntries();
    // True when an entry of the category holds the text.
    static bool Contains(const FString& Category, const FString& Text);
    static void Clear();
    static void SetEcho(bool bEcho);
};

#define UE_LOG(Category, Verbosity, Format, ...)                                                             \
    FLog::Write(Category, ELogVerbosity::Verbosity, FString::Printf(Format __VA_OPT__(, ) __VA_ARGS__))

enum class EMessageSeverity : uint8
{
    CriticalError,
    Error,
    PerformanceWarning,
    Warning,
    Info,
};

struct FMessageLogEntry
{
    EMessageSeverity Severity;
    FText Text;
};

struct FMessageLogNotification
{
    FText Text;
    EMessageSeverity SeverityFilter;
    bool bForced;
};

// A named message log ("QuelvanFramework", ...) with notifications. Entries are visible at once;
// every log with a name shares one store for the life of the program.
class FMessageLog
{
public:
    explicit FMessageLog(FName InLogName) : LogName(InLogName) {}

    FMessageLog& Info(const FText& Text) { return Add(EMessageSeverity::Info, Text); }
    FMessageLog& Warning(const FText& Text) { return Add(EMessageSeverity::Warning, Text); }
    FMessageLog& Error(const FText& Text) { return Add(EMessageSeverity::Error, Text); }
    // Raises a notification when entries at or above the filter arrived since the last one, or when forced.
    void Notify(const FText& Text = FText(), EMessageSeverity SeverityFilter = EMessageSeverity::Info,
                bool bForce = false);

    static const std::vector<FMessageLogEntry>& GetEntries(FName LogName);
    static const std::vector<FMessageLogNotification>& GetNotifications(FName LogName);
    static void ResetAll();

private:
    FMessageLog& Add(EMessageSeverity Severity, const FText& Text);
    FName LogName;
};
