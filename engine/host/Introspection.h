// What the scripted mode reports about the running game: the `state` line (scenes, store, audio,
// vibrations, input, fade, plus the game's own members) and the `tree` line (every node of the
// top scene in drawing order). Each is one JSON object on one line.
#pragma once

#include <string>

namespace engine {
class Engine;
class Node;
class Scene;
}  // namespace engine

namespace engine {

/// The `state` object. `extras` is the text of a JSON object whose members are added (the game's
/// session and host counts; "session" comes first); text that is not a JSON object is logged and left out. Takes the
/// effect and vibration logs, so each lists what started since the previous call.
std::string stateJson(Engine& engine, const std::string& extras);
/// The `tree` object: {"nodes": [...]} for the running scene.
std::string treeJson(Engine& engine);
/// The class of the screen a scene shows: its first child that is a layer; empty when none.
std::string sceneLayerName(const Scene& scene);
/// True for a node whose class is one of the engine's own (Node, Layer, Sprite, …), not a screen's.
bool isEngineClassName(const std::string& className);
/// True for a layer of a screen of the game (a layer whose class is not an engine class).
bool isScreenLayer(const Node& node);
/// Rounds a float to 7 significant digits, so 0.2f reads as 0.2 and not 0.20000000298.
double tidy(float value);

}  // namespace engine
