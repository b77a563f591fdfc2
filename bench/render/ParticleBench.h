// The worst particle description files the loader allows, drawn: a frame's game step plus
// drawing, on the benchmark window's renderer and on SDL's software renderer (what the program
// uses without a GPU).
#pragma once

#include "BenchWindow.h"

#include <filesystem>

namespace engine::sdl {
class Runtime;
}

void worstParticles(bench::BenchWindow& window, engine::sdl::Runtime& runtime, const std::filesystem::path& assets, int frames);
