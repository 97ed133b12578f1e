/*
 * Turns each logged event into one line of JSON, appends it to the events file, passes the same
 * text to the outbox if there is one, and logs it. Only the collection switch holds events back;
 * readiness does not. Tick drives both the schedule, which delivers the dependency answer, and the
 * outbox, so neither moves without it.
 */
#include "sdk/LocalAnalytics.h"

#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/log/Log.h"

namespace sdk {
namespace {

// The casts matter because the cctype functions are undefined for negative char values. "level_1"
// passes; "1level" fails on its first character.
bool IsAcceptedName(std::string_view name) {
    if (name.empty() || name.size() > 40 || !std::isalpha(static_cast<unsigned char>(name[0])))
        return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return true;
}

}  // namespace

LocalAnalytics::LocalAnalytics(AnalyticsSettings s, std::filesystem::path dataDir,
                               std::function<double()> clock)
    : settings(std::move(s)), now(std::move(clock)) {
    // With either part missing the path stays empty, which makes Append return at once.
    if (!dataDir.empty() && !settings.fileName.empty()) file = dataDir / settings.fileName;
}

LocalAnalytics::~LocalAnalytics() = default;

void LocalAnalytics::CheckAndFixDependencies(DependencyCompletion onDone) {
    schedule.After(settings.checkSeconds, [this, onDone] {
        DependencyStatus status = settings.dependencyStatus;
        // Readiness latches: a later answer other than Available does not clear it, though onDone
        // still receives that status.
        isReady = isReady || status == DependencyStatus::Available;
        if (onDone) onDone(status);
    });
}

void LocalAnalytics::LogEvent(std::string_view eventName,
                              const std::vector<AnalyticsParameter>& parameters) {
    std::string name(eventName);
    if (!isCollecting) {
        engine::LogDebug("Analytics collection is off; dropped " + name);
        return;
    }
    CheckName(name);
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const AnalyticsParameter& p : parameters) {
        CheckName(p.name);
        // A parameter name given twice keeps its last value.
        std::visit([&](const auto& value) { params[p.name] = value; }, p.value);
    }
    nlohmann::ordered_json line;
    line["time"] = now ? now() : 0.0;
    line["event"] = name;
    line["params"] = params;
    // An indent of -1 keeps the event on a single line, and the replace handler substitutes
    // invalid UTF-8 where the default one would throw.
    const std::string text =
        line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    Append(text);
    if (outbox) outbox->Add(text);
    engine::LogInfo("Analytics event " + name + (parameters.empty() ? "" : " " + params.dump()));
}

void LocalAnalytics::Tick(double seconds) {
    schedule.Advance(seconds);
    if (outbox) outbox->Tick(seconds);
}

void LocalAnalytics::SetOutbox(std::unique_ptr<AnalyticsOutbox> box) {
    outbox = std::move(box);
}

void LocalAnalytics::CheckName(const std::string& name) {
    // Event and parameter names share this set, so a name used as both warns once.
    if (IsAcceptedName(name) || warnedNames.contains(name)) return;
    warnedNames.insert(name);
    engine::LogWarning("Analytics name '" + name +
                       "' would be refused by analytics services (letters, digits and _ only, "
                       "a letter first, at most 40); written anyway");
}

void LocalAnalytics::Append(const std::string& line) {
    if (file.empty() || hasFileFailed) return;
    if (!out.is_open()) {
        // A folder that can't be made is not reported here; the open then fails and the check
        // after the flush catches it.
        std::error_code ignored;
        std::filesystem::create_directories(file.parent_path(), ignored);
        out.open(file, std::ios::app | std::ios::binary);
    }
    out << line << '\n';
    out.flush();
    if (!out) {
        // Never reset, so a single failed write ends file output for the life of the object.
        hasFileFailed = true;
        engine::LogError("Analytics could not write " + file.string() +
                         "; events go to the log only");
    }
}

}  // namespace sdk
