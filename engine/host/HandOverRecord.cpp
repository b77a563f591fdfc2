// Records of owed progress: written by the copy that owes it, read by the writer after that copy
// has gone. A record comes back from storage others can touch, so it is read as untrusted text.
#include "engine/host/HandOverRecord.h"

#include "engine/Log.h"
#include "engine/SettingsStore.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace engine {

namespace {

using nlohmann::json;

// A whole number in the store's range, or nothing.
bool readInt(const json& j, int& out) {
    if (!j.is_number_integer()) return false;
    const auto n = j.get<long long>();
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(n);
    return true;
}

bool readRecord(const json& j, SettingsStore::Owed& owed) {
    if (!j.is_object()) return false;
    const auto additions = j.find("additions");
    const auto floors = j.find("floors");
    if (additions == j.end() || floors == j.end() || !additions->is_object() || !floors->is_object()) return false;
    for (const auto& [key, value] : additions->items()) {
        if (key.empty() || !readInt(value, owed.additions[key])) return false;
    }
    for (const auto& [key, value] : floors->items()) {
        SettingsStore::Floor& f = owed.floors[key];
        if (key.empty() || !value.is_object() || !value.contains("bool") || !value["bool"].is_boolean()) return false;
        if (!value.contains("value") || !readInt(value["value"], f.value)) return false;
        f.isBool = value["bool"].get<bool>();
        if (f.isBool && f.value != 0 && f.value != 1) return false;
    }
    return true;
}

}  // namespace

std::string owedRecord(const SettingsStore& store) {
    const SettingsStore::Owed owed = store.owed();
    if (owed.empty()) return {};
    json additions = json::object();
    for (const auto& [key, delta] : owed.additions) additions[key] = delta;
    json floors = json::object();
    for (const auto& [key, f] : owed.floors) floors[key] = {{"bool", f.isBool}, {"value", f.value}};
    return json{{"additions", additions}, {"floors", floors}}.dump();
}

HandOverResult takeHandOverRecord(SettingsStore& store, const std::string& id, const std::string& record) {
    const json j = json::parse(record, nullptr, false);
    SettingsStore::Owed owed;
    if (j.is_discarded() || !readRecord(j, owed)) {
        engine::log("the progress kept by %s is not readable; left out", id.c_str());
        return HandOverResult::Unreadable;
    }
    return store.takeHandOver(id, owed) ? HandOverResult::Landed : HandOverResult::TryLater;
}

}  // namespace engine
