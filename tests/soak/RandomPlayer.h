// RandomPlayer: a child at the screen, seeded. Every few frames it taps somewhere, taps a button
// it can see, drags a finger across the screen or presses back, on the headless harness.
#pragma once

#include "support/Harness.h"

#include <cstdint>
#include <random>

class RandomPlayer {
public:
    RandomPlayer(Harness& h, uint32_t seed) : h_(h), random_(seed) {}

    /// Steps `frames` frames, acting now and then.
    void play(int frames);
    /// Actions taken so far.
    long long actions() const { return actions_; }

private:
    void act();
    void tapSomeButton();
    float between(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random_); }
    int upTo(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    Harness& h_;
    std::mt19937 random_;
    int wait_ = 0;
    long long actions_ = 0;
};
