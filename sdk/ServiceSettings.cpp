/*
 * Lays the fields of a JSON file over a base ServiceSettings, so that a bad field costs only
 * itself and the rest still apply. Load parses the text and opens a FieldReader on the root; the
 * Read overloads, one per settings struct, pull fields by name, and nested objects get readers of
 * their own with a longer path for the log. FieldReader checks type and range before it overwrites
 * a value, and the Read overloads add the checks that need more. A reader reports unknown fields
 * when it is destroyed, so all reading must be done by then.
 */
#include "sdk/ServiceSettings.h"

#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/log/Log.h"
#include "engine/net/Url.h"
#include "sdk/detail/Format.h"

namespace sdk {
namespace {

using nlohmann::json;
// As an upper bound it lets every finite double through, and Number compares with it to word the
// error as "at least" instead of a range.
constexpr double Unlimited = std::numeric_limits<double>::max();

// Reads the fields of one JSON object onto a settings struct, logging each bad field.
class FieldReader {
public:
    // The file and the object are kept by reference and must outlive the reader; the path is its
    // own string, empty for the root.
    FieldReader(const std::filesystem::path& file, const json& object, std::string path)
        : file(file), object(object), path(std::move(path)) {}
    // By now known holds every name that was asked for, so a field added to a struct but not to
    // its Read is reported as unknown too.
    ~FieldReader() {
        for (const auto& [key, value] : object.items())
            if (!known.contains(key))
                engine::LogWarning(file.string() + ": unknown field " + Name(key.c_str()) +
                                   "; ignored");
    }

    // Both bounds are allowed values: for 0 to 1, 1.0 passes, while 1.5 is logged and value stays
    // as it came in.
    void Number(const char* key, double& value, double min, double max) {
        const json* field = Find(key);
        if (!field) return;
        if (field->is_number() && field->get<double>() >= min && field->get<double>() <= max) {
            value = field->get<double>();
            return;
        }
        std::string range = max == Unlimited
                                ? "at least " + detail::Number(min)
                                : "from " + detail::Number(min) + " to " + detail::Number(max);
        Bad(key, "a number " + range, detail::Number(value));
    }
    void Integer(const char* key, int& value, int min) {
        const json* field = Find(key);
        if (!field) return;
        // The comparison is made in 64 bits, so 3000000000 is refused rather than wrapped into an
        // int. A number written 2.0 is a float to the parser and is refused as well.
        if (field->is_number_integer() && field->get<int64_t>() >= min &&
            field->get<int64_t>() <= std::numeric_limits<int>::max()) {
            value = field->get<int>();
            return;
        }
        Bad(key, "a whole number of at least " + std::to_string(min), std::to_string(value));
    }
    void Seed(const char* key, uint64_t& value) {
        const json* field = Find(key);
        if (!field) return;
        // The parser stores whole numbers without a minus sign as unsigned, which keeps the full
        // 64-bit range; -1 and 7.0 fail here.
        if (field->is_number_unsigned()) {
            value = field->get<uint64_t>();
            return;
        }
        Bad(key, "a whole number of at least 0", std::to_string(value));
    }
    void Bool(const char* key, bool& value) {
        const json* field = Find(key);
        if (!field) return;
        if (field->is_boolean()) {
            value = field->get<bool>();
            return;
        }
        Bad(key, "true or false", value ? "true" : "false");
    }
    void Text(const char* key, std::string& value) {
        const json* field = Find(key);
        if (!field) return;
        if (field->is_string()) {
            value = field->get<std::string>();
            return;
        }
        Bad(key, "a text", "'" + value + "'");
    }
    // The nested object `key`, read by `read(FieldReader&)`.
    template <typename F>
    void Object(const char* key, F&& read) {
        const json* field = Find(key);
        if (!field) return;
        if (!field->is_object()) {
            Bad(key, "an object", "the built-in values");
            return;
        }
        FieldReader nested(file, *field, Name(key));
        read(nested);
    }
    // Every member of the object `key`, each read by `read(name, FieldReader&)`.
    template <typename F>
    void Members(const char* key, F&& read) {
        Object(key, [&](FieldReader& members) {
            for (const auto& [name, value] : members.object.items()) {
                // Member names are free keys, so each is marked known here; otherwise the
                // destructor would warn about them.
                members.known.insert(name);
                if (!value.is_object()) {
                    members.Bad(name.c_str(), "an object", "the built-in values");
                    continue;
                }
                FieldReader member(file, value, members.Name(name.c_str()));
                read(name, member);
            }
        });
    }
    // Only logs; the caller must itself leave or set the value named in kept.
    void Bad(const char* key, const std::string& expected, const std::string& kept) const {
        engine::LogError(file.string() + ": " + Name(key) + " must be " + expected + "; keeping " +
                         kept);
    }
    const std::filesystem::path& File() const { return file; }

private:
    const json* Find(const char* key) {
        // Marked even when the field is absent or of the wrong type, so a bad field gets its error
        // without an unknown-field warning on top.
        known.insert(key);
        auto it = object.find(key);
        return it == object.end() ? nullptr : &*it;
    }
    std::string Name(const char* key) const { return path.empty() ? key : path + "." + key; }

    const std::filesystem::path& file;
    const json& object;
    std::string path;
    std::set<std::string> known;
};

void Read(FieldReader& r, AdNetworkSettings& s) {
    r.Text("networkName", s.networkName);
    r.Text("adUnitId", s.adUnitId);
    r.Number("initSeconds", s.initSeconds, 0.0, Unlimited);
    r.Bool("isInitFailing", s.isInitFailing);
    r.Number("fillRate", s.fillRate, 0.0, 1.0);
    r.Number("loadSeconds", s.loadSeconds, 0.0, Unlimited);
    r.Integer("failFirstLoads", s.failFirstLoads, 0);
    r.Number("revenueMin", s.revenueMin, 0.0, Unlimited);
    r.Number("revenueMax", s.revenueMax, 0.0, Unlimited);
    // Checked after both are read, since a file may set only one. With a base range of 0.008 to
    // 0.030 and a file giving just revenueMin 0.05, revenueMax is raised to 0.05, so the range
    // never runs backwards.
    if (s.revenueMax < s.revenueMin) {
        r.Bad("revenueMax", "at least revenueMin", detail::Number(s.revenueMin));
        s.revenueMax = s.revenueMin;
    }
    r.Number("showFailRate", s.showFailRate, 0.0, 1.0);
    // The bounds include their ends, so a small positive minimum is what keeps a length of 0 out.
    r.Number("adSeconds", s.adSeconds, 0.001, Unlimited);
    r.Number("closeAfterSeconds", s.closeAfterSeconds, 0.0, Unlimited);
    r.Bool("isClosedAtEnd", s.isClosedAtEnd);
    r.Seed("seed", s.seed);
}

// A name that stays inside the data folder: no separators, no "." or "..".
bool IsPlainFileName(const std::string& name) {
    return name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos &&
           name.find('\0') == std::string::npos;
}

void Read(FieldReader& r, AnalyticsSettings& s) {
    // Text stores any string at once, so the incoming name is saved here to be put back when the
    // check refuses the new one. It is the value from the base, which need not be the built-in
    // one.
    const std::string defaultName = s.fileName;
    r.Text("fileName", s.fileName);
    if (!IsPlainFileName(s.fileName)) {
        r.Bad("fileName", "a plain file name inside the data folder", defaultName);
        s.fileName = defaultName;
    }
    std::string status = DependencyStatusName(s.dependencyStatus);
    r.Text("dependencyStatus", status);
    if (!ParseDependencyStatus(status.c_str(), s.dependencyStatus))
        r.Bad("dependencyStatus", "a status name such as Available or UnavailableMissing",
              DependencyStatusName(s.dependencyStatus));
    r.Number("checkSeconds", s.checkSeconds, 0.0, Unlimited);
    const std::string collector = s.collectorUrl;
    r.Text("collectorUrl", s.collectorUrl);
    // An empty address skips the web check, so a file can clear one that the base sets.
    if (!s.collectorUrl.empty() && !engine::IsWebUrl(s.collectorUrl)) {
        r.Bad("collectorUrl", "an http or https address", collector);
        s.collectorUrl = collector;
    }
    r.Integer("batchSize", s.batchSize, 1);
    r.Number("flushSeconds", s.flushSeconds, 0.0, Unlimited);
    r.Number("sendTimeoutSeconds", s.sendTimeoutSeconds, 0.001, Unlimited);
    int maxQueued = static_cast<int>(s.maxQueuedEvents);
    r.Integer("maxQueuedEvents", maxQueued, 1);
    s.maxQueuedEvents = static_cast<size_t>(maxQueued);
}

void Read(FieldReader& r, RemoteConfigSettings& s) {
    r.Text("url", s.url);
    r.Number("timeoutSeconds", s.timeoutSeconds, 0.001, Unlimited);
    // Read through a double: whole numbers up to 1e12 fit one exactly, a fraction is cut (1500.7
    // becomes 1500), and the minimum of 1 keeps the cut from giving 0.
    double maxBytes = static_cast<double>(s.maxBytes);
    r.Number("maxBytes", maxBytes, 1.0, 1e12);
    s.maxBytes = static_cast<uint64_t>(maxBytes);
}

void Read(FieldReader& r, MessagingSettings& s) {
    r.Bool("isPermissionGranted", s.isPermissionGranted);
    r.Number("answerSeconds", s.answerSeconds, 0.0, Unlimited);
}

void Read(FieldReader& r, SocialSettings& s) {
    r.Number("initSeconds", s.initSeconds, 0.0, Unlimited);
    r.Bool("isInitFailing", s.isInitFailing);
}

void Read(FieldReader& r, AudioAdsSettings& s) {
    r.Number("initSeconds", s.initSeconds, 0.0, Unlimited);
    r.Bool("isInitFailing", s.isInitFailing);
    r.Number("fillSeconds", s.fillSeconds, 0.0, Unlimited);
    r.Number("adSeconds", s.adSeconds, 0.001, Unlimited);
    r.Number("payableAmount", s.payableAmount, 0.0, Unlimited);
    r.Text("country", s.country);
}

void Read(FieldReader& r, PreBidSettings& s) {
    r.Number("answerSeconds", s.answerSeconds, 0.0, Unlimited);
    r.Number("bidRate", s.bidRate, 0.0, 1.0);
}

void Read(FieldReader& r, ServiceSettings& s) {
    // The text starts as the current choice, so a missing field matches its own branch and changes
    // nothing. The match is case-sensitive: "Local" is logged and leaves the choice alone.
    std::string implementation =
        s.implementation == ServiceSettings::Implementation::Fake ? "fake" : "local";
    r.Text("implementation", implementation);
    if (implementation == "local")
        s.implementation = ServiceSettings::Implementation::Local;
    else if (implementation == "fake")
        s.implementation = ServiceSettings::Implementation::Fake;
    else
        r.Bad("implementation", "\"local\" or \"fake\"",
              s.implementation == ServiceSettings::Implementation::Fake ? "fake" : "local");
    r.Seed("seed", s.seed);
    r.Members("rewardedNetworks", [&](const std::string& key, FieldReader& network) {
        // A key already in the map keeps its settings, and only the fields the file names change;
        // a new key starts from the defaults of AdNetworkSettings.
        auto [it, isNew] = s.rewardedNetworks.try_emplace(key);
        Read(network, it->second);
    });
    r.Object("analytics", [&](FieldReader& sub) { Read(sub, s.analytics); });
    r.Object("remoteConfig", [&](FieldReader& sub) { Read(sub, s.remoteConfig); });
    r.Object("messaging", [&](FieldReader& sub) { Read(sub, s.messaging); });
    r.Object("social", [&](FieldReader& sub) { Read(sub, s.social); });
    r.Object("audioAds", [&](FieldReader& sub) { Read(sub, s.audioAds); });
    r.Object("preBid", [&](FieldReader& sub) { Read(sub, s.preBid); });
}

}  // namespace

// Fields left out here take the defaults of AdNetworkSettings. The equal revenue bounds of
// "backup" leave 0.004 as the one value in its range.
std::map<std::string, AdNetworkSettings, std::less<>> ServiceSettings::DefaultNetworks() {
    return {
        {"max",
         {.networkName = "Local Mediation A",
          .adUnitId = "local-max-rewarded",
          .fillRate = 0.9,
          .loadSeconds = 1.5,
          .revenueMin = 0.008,
          .revenueMax = 0.030,
          .seed = 11}},
        {"ironSource",
         {.networkName = "Local Mediation B",
          .adUnitId = "local-ironsource-rewarded",
          .fillRate = 0.85,
          .loadSeconds = 2.0,
          .revenueMin = 0.005,
          .revenueMax = 0.035,
          .seed = 12}},
        {"backup",
         {.networkName = "Local Backup",
          .adUnitId = "local-backup-rewarded",
          .fillRate = 1.0,
          .loadSeconds = 1.0,
          .revenueMin = 0.004,
          .revenueMax = 0.004,
          .closeAfterSeconds = 15.0,
          .seed = 13}},
    };
}

ServiceSettings ServiceSettings::Load(const std::filesystem::path& file,
                                      const ServiceSettings& base) {
    ServiceSettings settings = base;
    std::ifstream in(file, std::ios::binary);
    if (!in) return settings;
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions off, broken JSON comes back as a discarded value, which is not an object, so
    // it takes the same path as an empty file or a top-level array.
    json root = json::parse(text.str(), nullptr, false);
    if (!root.is_object()) {
        engine::LogError(file.string() +
                         ": not a JSON object of service settings; using the "
                         "built-in ones");
        return settings;
    }
    // Declared after root, so it is destroyed first and its destructor can still walk the object.
    FieldReader reader(file, root, "");
    Read(reader, settings);
    return settings;
}

}  // namespace sdk
