/*
 * Builds one line of JSON from the session, the games' own values and the host request counts.
 * forEachValue passes each session value to the jsonOf overload for its type, then the catalog
 * rows that have a stateValues hook add their ints to the same object. A name written twice keeps
 * its first place and its last value.
 */
#include "common/DebugState.h"

#include "common/GameCatalog.h"
#include "common/Session.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// 0.75f reads as 0.75, not 0.75000000xyz.
double tidy(float v) {
    // JSON has no NaN or infinity, so these become 0 and the value stays a number.
    if (!std::isfinite(v)) return 0.0;
    char buf[32];
    // Widening 0.2f to double gives about 0.200000003; seven digits print it as "0.2", which
    // parses back to the double nearest 0.2.
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(v));
    return std::strtod(buf, nullptr);
}

template <class T>
nlohmann::ordered_json jsonOf(const T& value) {
    return value;
}
nlohmann::ordered_json jsonOf(float value) { return tidy(value); }
nlohmann::ordered_json jsonOf(const int (&values)[kBestScoreSlots]) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const int v : values) list.push_back(v);
    return list;
}

}  // namespace

std::string debugStateJson(const std::map<std::string, int>& hostRequests) {
    using Json = nlohmann::ordered_json;
    Json values;
    session().forEachValue([&values](const char* name, const auto& value) { values[name] = jsonOf(value); });
    for (const GameEntry& game : gameCatalog()) {
        if (game.stateValues != nullptr) game.stateValues([&values](const char* name, int value) { values[name] = value; });
    }

    Json host;
    auto count = [&](const char* method) {
        const auto it = hostRequests.find(method);
        return it == hostRequests.end() ? 0 : it->second;
    };
    host["exitpopup"] = count("exitpopup");
    host["share"] = count("ShareImageAndroidJNI");
    for (const auto& [method, n] : hostRequests) {
        // These two are already written above; without the test the share count would appear again
        // under its method name.
        if (method != "exitpopup" && method != "ShareImageAndroidJNI") host[method] = n;
    }

    Json j;
    j["session"] = std::move(values);
    j["host"] = std::move(host);
    // Bytes that are not valid UTF-8 are replaced in the output, where the default handler would
    // throw.
    return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}
