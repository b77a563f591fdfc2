/*
 * Turns the current game globals and the host request counts into one line of JSON. Floats are
 * first rounded to short decimals, and the two objects are built separately, then moved into the
 * result.
 */
#include "app/DebugState.h"

#include "app/Globals.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// 0.75f reads as 0.75, not 0.75000000xyz.
double tidy(float v) {
    // JSON has no NaN or infinity, so these are reported as 0.
    if (!std::isfinite(v)) return 0.0;
    char buf[32];
    // Seven significant digits drop the noise of widening to double: 0.1f widens to about
    // 0.10000000149, prints as "0.1" and is read back as 0.1.
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(v));
    return std::strtod(buf, nullptr);
}

}  // namespace

std::string debugStateJson(const std::map<std::string, int>& hostRequests) {
    using Json = nlohmann::ordered_json;
    // The ordered type writes keys in insertion order, so moving a line here moves its key in the
    // output.
    Json g;
    g["isSelectedLevel"] = isSelectedLevel;
    g["isMusic"] = isMusic;
    g["isVocal"] = isVocal;
    g["Scale_XY"] = tidy(Scale_XY);
    g["isIphon5"] = isIphon5;
    g["isTotalScore_BeeeNeture"] = isTotalScore_BeeeNeture;
    g["isTotalHoneyBees"] = isTotalHoneyBees;
    Json best = Json::array();
    for (const int score : isLevelBestScore) best.push_back(score);
    g["isLevelBestScore"] = std::move(best);
    g["Neture_BeeFarmHoneyCNT"] = Neture_BeeFarmHoneyCNT;
    g["JarFillCNT"] = JarFillCNT;
    g["isDefenceHoneyLife"] = isDefenceHoneyLife;
    g["isdefenceDone"] = isdefenceDone;
    g["strTime"] = strTime;
    g["WhichShape"] = WhichShape;
    g["SnakeTarget"] = SnakeTarget;
    g["Snake_which_PlayArea"] = Snake_which_PlayArea;
    g["Snake_BeeCNT"] = Snake_BeeCNT;
    g["Snake_HoneyCNT"] = Snake_HoneyCNT;

    Json host;
    auto count = [&](const char* method) {
        const auto it = hostRequests.find(method);
        return it == hostRequests.end() ? 0 : it->second;
    };
    host["exitpopup"] = count("exitpopup");
    host["share"] = count("ShareImageAndroidJNI");
    for (const auto& [method, n] : hostRequests) {
        if (method != "exitpopup" && method != "ShareImageAndroidJNI") host[method] = n;
    }

    Json j;
    j["globals"] = std::move(g);
    j["host"] = std::move(host);
    // Indent -1 keeps the text on one line. Invalid UTF-8 in a string becomes the replacement
    // character; the default handler would throw.
    return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}
