// Frame animations: each picture for its time, again and again, or back to the sprite's own.
#include "../SceneFixture.h"

#include "engine/Actions.h"
#include "engine/Sprite.h"

#include <string>
#include <vector>

using namespace engine;

using AnimateActionTest = SceneFixture;

TEST_F(AnimateActionTest, PicturesChangeOnWholeFramesAndLoop) {
    auto bee = Sprite::create("anim_rest.png");
    scene->addChild(bee);
    bee->runAction(repeatForever(animate(Animation::of({"anim_2.png", "anim_1.png"}, 0.1f))));  // a wing flap
    std::vector<std::string> seen;
    for (int f = 1; f <= 13; ++f) {
        h.step(1);
        if (f == 1 || f == 5 || f == 6 || f == 11 || f == 12 || f == 13) seen.push_back(bee->picture());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"anim_2.png", "anim_2.png", "anim_1.png", "anim_1.png", "anim_2.png", "anim_2.png"}));
}

TEST_F(AnimateActionTest, RestoresTheOriginalFrameWhenAsked) {
    auto flower = Sprite::create("anim_rest.png");
    scene->addChild(flower);
    Animation opening = Animation::of({"anim_1.png", "anim_2.png", "anim_3.png"}, 0.5f);
    opening.restoreOriginalFrame = true;
    flower->runAction(animate(opening));
    h.advance(0.9);
    EXPECT_EQ(flower->picture(), "anim_2.png");
    h.advance(0.1);
    EXPECT_EQ(flower->picture(), "anim_3.png");  // picture i shows from i x 0.5 s on
    h.advance(0.5);
    EXPECT_EQ(flower->picture(), "anim_rest.png");
    flower->runAction(animate(Animation::of({"anim_3.png"}, 0.5f)));
    h.advance(1.0);
    EXPECT_EQ(flower->picture(), "anim_3.png");  // without restoring, the last picture stays
}
