/*
 * Turns a list of argument strings into an options record in one left-to-right pass, ending at the
 * first bad argument with a message that names the option. Small strict parsers convert the text
 * first, and each must use up the whole string, so trailing junk is refused rather than ignored.
 * Nothing is opened or run here; file and folder names are stored as given. A repeated option
 * replaces its earlier value, except that screenshots accumulate.
 */
#include "engine/app/AppOptions.h"

#include <charconv>
#include <cstdlib>
#include <ctime>

namespace engine {
namespace {

// Succeeds only if the number fills the whole text: "12x" stops before the x and fails, as do
// empty text, a leading space or plus sign, and a value too big for T. `out` may already be
// changed when trailing junk causes the failure.
template <typename T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc{} && ptr == end;
}

// Game time a run can reach: "nan", "inf" or 1e308 would never end a headless run.
constexpr double kMaxRunSeconds = 1e6;

bool ParseSeconds(const std::string& text, double& out) {
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    // The empty check is needed because strtod on "" stops at the start, which is also the end.
    // NaN fails both range comparisons.
    return !text.empty() && end == text.c_str() + text.size() && out >= 0.0 &&
           out <= kMaxRunSeconds;
}

bool ParseSize(const std::string& text, int& w, int& h) {
    size_t x = text.find('x');
    if (x == std::string::npos) return false;
    // "1080x1920" splits at index 4 into "1080" and "1920". A second x lands in the height text
    // and fails there.
    if (!ParseNumber(text.substr(0, x), w) || !ParseNumber(text.substr(x + 1), h)) return false;
    return w >= 64 && h >= 64 && w <= 8192 && h <= 8192;
}

// "YYYY-MM-DDTHH:MM:SS" (or a date alone, meaning its midnight), read as local time.
std::optional<std::chrono::system_clock::time_point> ParseLocalDateTime(const std::string& text) {
    if (text.size() != 10 && text.size() != 19) return std::nullopt;
    for (size_t i = 0; i < text.size(); ++i) {
        // The pattern for each position, where '0' stands for any digit. A date alone ends before
        // index 10, so the T and colons are not asked of it.
        char expected = i == 4 || i == 7 ? '-' : i == 10 ? 'T' : i == 13 || i == 16 ? ':' : '0';
        if (expected == '0' ? (text[i] < '0' || text[i] > '9') : text[i] != expected)
            return std::nullopt;
    }
    auto field = [&text](size_t at, size_t length) {
        int value = 0;
        // The result can be ignored, since the loop above let only digits through at these
        // positions.
        ParseNumber(text.substr(at, length), value);
        return value;
    };
    std::tm local{};
    local.tm_year = field(0, 4) - 1900;
    local.tm_mon = field(5, 2) - 1;
    local.tm_mday = field(8, 2);
    if (text.size() == 19) {
        local.tm_hour = field(11, 2);
        local.tm_min = field(14, 2);
        local.tm_sec = field(17, 2);
    }
    // Negative lets mktime work out whether daylight saving time applies on that date.
    local.tm_isdst = -1;
    // mktime normalises its argument in place, so the requested fields are kept for comparison.
    // The time fields need their own limits: 10:00:75 would become 10:01:15 without moving the
    // date.
    std::tm asked = local;
    std::time_t t = std::mktime(&local);
    // mktime rolls 2024-02-30 over into March; a date that moved was not a real one.
    if (t == -1 || asked.tm_year < 70 || local.tm_mday != asked.tm_mday ||
        local.tm_mon != asked.tm_mon || asked.tm_hour > 23 || asked.tm_min > 59 ||
        asked.tm_sec > 59)
        return std::nullopt;
    return std::chrono::system_clock::from_time_t(t);
}

}  // namespace

// `args` must not include the program name, which would be refused as an unknown option.
ParseResult ParseAppOptions(const std::vector<std::string>& args) {
    ParseResult r;
    AppOptions& o = r.options;
    auto fail = [&r](std::string message) {
        r.ok = false;
        r.error = std::move(message);
        return r;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Steps `i` past the value so the loop doesn't read it as an option. The next word is
        // taken whatever it looks like: "--script --headless" names a file called "--headless".
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            // Parsing goes on, so a bad argument after --help still fails.
            r.wantsHelp = true;
        } else if (a == "--headless") {
            o.isHeadless = true;
        } else if (a == "--no-log-file") {
            o.logToFile = false;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return fail("--data-dir needs a folder");
        } else if (a == "--size") {
            if (!value(v) || !ParseSize(v, o.width, o.height))
                return fail("--size needs WIDTHxHEIGHT, e.g. 1080x1920");
        } else if (a == "--renderer") {
            if (!value(v) || (v != "gpu" && v != "software"))
                return fail("--renderer needs gpu or software");
            o.renderer = v == "gpu" ? RenderBackend::Gpu : RenderBackend::Software;
        } else if (a == "--seconds") {
            double s = 0;
            if (!value(v) || !ParseSeconds(v, s))
                return fail("--seconds needs a number of seconds from 0 to 1000000");
            // If --frames is given too, App::IsRunOver tests the frame count first and the seconds
            // have no effect.
            o.seconds = s;
        } else if (a == "--frames") {
            long n = 0;
            if (!value(v) || !ParseNumber(v, n) || n < 0) return fail("--frames needs a count");
            o.frames = n;
        } else if (a == "--script") {
            if (!value(o.scriptFile)) return fail("--script needs a file");
        } else if (a == "--screenshot") {
            if (!value(v)) return fail("--screenshot needs a file");
            // -1 marks a missing time and cannot clash with a given one, because ParseSeconds
            // refuses negatives.
            o.screenshots.push_back({v, -1.0});
        } else if (a == "--at") {
            double s = 0;
            if (!value(v) || !ParseSeconds(v, s))
                return fail("--at needs a time in seconds from 0 to 1000000");
            // --at belongs to the latest --screenshot that has no time yet.
            bool placed = false;
            for (auto& shot : o.screenshots) {
                if (shot.atSeconds < 0) {
                    shot.atSeconds = s;
                    placed = true;
                    break;
                }
            }
            if (!placed) return fail("--at must follow a --screenshot");
        } else if (a == "--dump-state") {
            if (!value(o.dumpStateFile)) return fail("--dump-state needs a file");
        } else if (a == "--seed") {
            if (!value(v) || !ParseNumber(v, o.seed)) return fail("--seed needs a number");
            // Kept apart from the value so that an explicit seed of 0 still counts as given.
            o.hasSeed = true;
        } else if (a == "--level") {
            int n = 0;
            if (!value(v) || !ParseNumber(v, n) || n < 1) return fail("--level needs a number");
            o.level = n;
        } else if (a == "--now") {
            if (!value(v) || !(o.startNow = ParseLocalDateTime(v)))
                return fail("--now needs a local date-time YYYY-MM-DDTHH:MM:SS");
        } else {
            return fail("unknown option " + a);
        }
    }
    return r;  // a screenshot left without --at (time -1) is taken at the end of the run
}

std::string AppUsage(const std::string& program) {
    return "usage: " + program +
           " [--headless] [--size WxH] [--data-dir DIR] [--seconds S | --frames N]\n"
           "       [--script FILE] [--screenshot FILE --at S]... [--dump-state FILE]\n"
           "       [--seed N] [--level N] [--now YYYY-MM-DDTHH:MM:SS] [--renderer gpu|software]\n"
           "       [--no-log-file]\n";
}

}  // namespace engine
