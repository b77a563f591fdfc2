#include "RandomPlayer.h"

#include "engine/Engine.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"

#include <vector>

void RandomPlayer::play(int frames) {
    for (int i = 0; i < frames; ++i) {
        if (--wait_ <= 0) {
            act();
            wait_ = 3 + upTo(40);
        }
        h_.step();
    }
}

void RandomPlayer::act() {
    ++actions_;
    const int choice = upTo(100);
    if (choice < 35) {
        h_.tap(between(0, 1024), between(0, 768));
    } else if (choice < 60) {
        tapSomeButton();
    } else if (choice < 95) {
        // Drags of every length: trails, swipes, blocks pulled off the conveyor.
        const float x = between(0, 1024), y = between(0, 768);
        h_.drag(x, y, x + between(-500, 500), y + between(-400, 400), 1 + upTo(12), 1 + upTo(3));
    } else {
        h_.back();
    }
}

// A tap in the middle of something a child would press: a menu button or a small visible sprite.
void RandomPlayer::tapSomeButton() {
    std::vector<engine::Node*> targets;
    h_.search([&targets](engine::Node* n) {
        if (!n->isVisibleInTree()) return false;
        if (auto* item = dynamic_cast<engine::MenuItem*>(n); item != nullptr && item->isEnabled()) targets.push_back(n);
        return false;
    });
    if (targets.empty()) {
        h_.tap(between(0, 1024), between(0, 768));
        return;
    }
    const engine::Rect box = targets[static_cast<size_t>(upTo(static_cast<int>(targets.size())))]->worldBoundingBox();
    h_.tap(box.midX(), box.midY());
}
