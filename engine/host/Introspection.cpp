// Building the `state` and `tree` objects from the engine's public introspection.
#include "engine/host/Introspection.h"

#include "engine/Engine.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/ProgressBar.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine {

using Json = nlohmann::ordered_json;

namespace {

// Matched by className(), so a new engine layer class has to be added here, or isScreenLayer()
// takes it for a screen of the game. The array size must equal the number of names: a larger one
// leaves null pointers at the end, which isEngineClassName() would compare as strings.
constexpr std::array<const char*, 11> kEngineClasses = {"Node",   "Layer",  "Scene",       "Sprite",    "Label",     "Menu",
                                                        "MenuItem", "Button", "ProgressBar", "Particles", "ScrollView"};

Json nullable(const std::string& s) { return s.empty() ? Json(nullptr) : Json(s); }

// The search starts at the node itself, so a screen layer names itself, and a node inside a popup
// gets the popup, the nearest screen layer above it, rather than the screen below. Empty when no
// ancestor is one.
std::string screenOf(const Node* node) {
    for (const Node* n = node; n != nullptr; n = n->parent()) {
        if (isScreenLayer(*n)) return n->className();
    }
    return {};
}

// Every node gets the same keys, with null where one does not apply, and ordered_json writes them
// in the order assigned here.
Json nodeJson(const Node& n) {
    Json j;
    j["class"] = n.className();
    j["layer"] = nullable(screenOf(&n));
    j["picture"] = nullable(n.picture());
    const std::string* text = n.text();
    // A null pointer means the node has no text at all; an empty text is still written as "",
    // unlike an empty picture name, which becomes null.
    j["text"] = text != nullptr ? Json(*text) : Json(nullptr);
    j["name"] = n.name();
    j["tag"] = n.tag();
    j["visible"] = n.isVisibleInTree();
    j["opacity"] = n.opacity();
    j["rotation"] = tidy(n.rotation());
    j["z"] = n.localZOrder();
    // On the screen: window pixels per picture pixel along each axis (the node's drawn scale
    // times the view's pixels per design unit), so a stretched picture shows as unequal numbers.
    const AffineTransform world = n.nodeToWorldTransform();
    // Without an engine or a view the factor is 1, and the scale is then in design units.
    const View* view = Engine::exists() ? Engine::get().director().view() : nullptr;
    const Vec2 perUnit = view != nullptr ? view->pixelsPerUnit() : Vec2{1, 1};
    // The length of each transformed axis does not change with rotation: a quarter turn at scale
    // 0.5 has a = 0 and b = 0.5, still 0.5, and at 2 pixels per unit the result is 1. Lengths are
    // never negative, so a mirrored node shows the same numbers as a plain one.
    j["scale"] = Json::array({tidy(std::hypot(world.a, world.b) * perUnit.x), tidy(std::hypot(world.c, world.d) * perUnit.y)});
    const Rect box = n.worldBoundingBox();
    j["box"] = Json::array({tidy(box.origin.x), tidy(box.origin.y), tidy(box.size.width), tidy(box.size.height)});
    const auto* bar = dynamic_cast<const ProgressBar*>(&n);
    j["percent"] = bar != nullptr ? Json(tidy(bar->percentage())) : Json(nullptr);
    const auto* emitter = dynamic_cast<const ParticleSystem*>(&n);
    j["active"] = emitter != nullptr ? Json(emitter->isActive()) : Json(nullptr);
    return j;
}

// Drawing order, as the scene graph visits: children below (negative z), the node, the rest.
void collect(const Node& n, Json& out) {
    // The first loop stops at the first child that is not negative, so it relies on this list
    // being sorted by z. Children at -1, 0 and 2 come out as -1, the node itself, 0, 2.
    const std::vector<Node*> kids = n.childrenInDrawOrder();
    size_t i = 0;
    for (; i < kids.size() && kids[i]->localZOrder() < 0; ++i) collect(*kids[i], out);
    out.push_back(nodeJson(n));
    for (; i < kids.size(); ++i) collect(*kids[i], out);
}

// The first child that is a Layer counts as the scene's layer, even one of an engine class. Popups
// are looked for among that layer's direct children only, and there an engine class does not
// count.
Json sceneJson(const Scene& scene) {
    Json j;
    const Node* layer = nullptr;
    for (const auto& child : scene.children()) {
        if (dynamic_cast<const Layer*>(child.get()) != nullptr) {
            layer = child.get();
            break;
        }
    }
    j["layer"] = layer != nullptr ? Json(layer->className()) : Json(nullptr);
    Json popups = Json::array();
    if (layer != nullptr) {
        for (const auto& child : layer->children()) {
            if (isScreenLayer(*child)) popups.push_back(child->className());
        }
    }
    j["popups"] = std::move(popups);
    return j;
}

}  // namespace

double tidy(float value) {
    // JSON has no way to write infinity or NaN, so both become 0.
    if (!std::isfinite(value)) return 0.0;
    char buf[32];
    // Printing to 7 digits and reading back gives the double nearest to the short decimal, which
    // the JSON writer then prints in its short form.
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(value));
    return std::strtod(buf, nullptr);
}

bool isEngineClassName(const std::string& className) {
    for (const char* c : kEngineClasses) {
        if (className == c) return true;
    }
    return false;
}

bool isScreenLayer(const Node& node) {
    return dynamic_cast<const Layer*>(&node) != nullptr && !isEngineClassName(node.className());
}

std::string sceneLayerName(const Scene& scene) {
    // Goes through sceneJson() so that this name and the "layer" in the state line cannot differ.
    const Json j = sceneJson(scene);
    return j["layer"].is_string() ? j["layer"].get<std::string>() : std::string();
}

std::string stateJson(Engine& engine, const std::string& extras) {
    Director& d = engine.director();
    Json j;
    // Game time on the 1/60 s clock, without the float noise of adding up sixtieths.
    j["time"] = std::round(d.time() * 1e6) / 1e6;
    j["frame"] = d.frameCount();
    Json scenes = Json::array();
    for (const Scene* s : d.sceneStack()) scenes.push_back(sceneJson(*s));
    j["scenes"] = std::move(scenes);

    Json extra = Json::object();
    if (!extras.empty()) {
        // With exceptions turned off, a parse error yields a discarded value, which is not an
        // object either, so broken text and a valid array or number take the same branch.
        extra = Json::parse(extras, nullptr, false);
        if (!extra.is_object()) {
            engine::log("state extras are not a JSON object; left out");
            extra = Json::object();
        }
    }
    // Placed here because the key order is the order of insertion; the remaining extras follow at
    // the end.
    if (extra.contains("session")) j["session"] = extra["session"];

    Json store = Json::object();
    for (const SettingsStore::Entry& e : engine.settings().entries()) {
        // The store holds switches as numbers; they are written as true or false so a reader can
        // tell them from counts.
        store[e.key] = e.isBool ? Json(e.value != 0) : Json(e.value);
    }
    j["store"] = std::move(store);
    // Whether that progress reaches the file, and what the player is told when it does not.
    const SettingsStore& settings = engine.settings();
    j["saving"] = {{"unsaved", settings.unsaved()}, {"problem", settings.problem()}};

    AudioEngine& a = engine.audio();
    Json audio;
    audio["music"] = nullable(a.backgroundMusic());
    audio["musicPlaying"] = a.isBackgroundMusicPlaying();
    audio["musicVolume"] = tidy(a.backgroundMusicVolume());
    audio["musicHeard"] = tidy(a.heardMusicVolume());
    audio["effectsVolume"] = tidy(a.effectsVolume());
    audio["effectsPaused"] = a.effectsPaused();
    Json effects = Json::array();
    for (const AudioEngine::EffectPlay& e : a.takeEffectLog()) effects.push_back(e.name);
    audio["effects"] = std::move(effects);
    audio["speech"] = nullable(a.speech());
    j["audio"] = std::move(audio);

    Json vibrations = Json::array();
    for (const float v : engine.device().takeVibrationLog()) vibrations.push_back(tidy(v));
    j["vibrations"] = std::move(vibrations);

    j["input"] = Json{{"dispatcher", d.events().isEnabled()}, {"touchDown", d.events().isTouchDown()}};
    j["fading"] = d.isFading();
    j["animating"] = d.isAnimating();
    // Added last, so an extra named like a member above, such as "frame", replaces its value.
    // "session" is skipped because it is already in place.
    for (auto it = extra.begin(); it != extra.end(); ++it) {
        if (it.key() != "session") j[it.key()] = it.value();
    }
    // The indent of -1 keeps the object on one line. Bytes that are not valid UTF-8 are replaced;
    // the default handler would throw on them.
    return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string treeJson(Engine& engine) {
    Json nodes = Json::array();
    // With no running scene the list stays an empty array, not null.
    if (const Scene* s = engine.director().runningScene()) collect(*s, nodes);
    Json j;
    j["nodes"] = std::move(nodes);
    return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace engine
