// Reading an emitter description: a property list whose <dict> holds <key> elements, each
// followed by its value (<real>, <integer>, <string>, <true/> or <false/>).
#pragma once

#include "engine/ParticleSystem.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The config the description gives, starting from the defaults; keys it lacks keep their default.
/// Nothing (one line logged) when it is not a property list with a <dict>; a bad value logs one
/// line and keeps that key's default. With `report` false nothing is logged (the file was reported before).
std::optional<ParticleConfig> parseParticlePlist(std::string_view xml, const std::string& fileName, bool report = true);

}  // namespace engine
