// Labels: measured by the installed measurer, centred by default, drawn as one text block.
#include "engine/Label.h"

#include "engine/DrawList.h"
#include "EngineFixture.h"

using engine::Label;
using servicetest::TestEngine;

namespace {
// Measures every text as 10 units per byte by 30, so the test knows the box exactly.
class FixedMeasurer : public engine::TextMeasurer {
public:
    // The style is ignored, so font and size cannot change a box: "+1" is 2 bytes and gives 20 by
    // 30 whatever its size.
    engine::Size measure(const std::string& text, const engine::TextStyle&) override {
        return {10.0f * static_cast<float>(text.size()), 30};
    }
};
}  // namespace

TEST(Label, IsMeasuredByTheEnginesMeasurerAndDrawnAsOneTextBlock) {
    TestEngine t;
    auto estimated = Label::createWithTTF("100", "bahnschrift.ttf", 20);
    EXPECT_EQ(estimated->contentSize(), engine::Size(33, 25));  // the headless estimate
    // Installed before the second label is created, so that label's box comes from the fixed
    // widths and no longer from the estimate.
    t.engine().setTextMeasurer(std::make_unique<FixedMeasurer>());
    auto label = Label::createWithTTF("+1", "bahnschrift.ttf", 50);
    EXPECT_EQ(label->contentSize(), engine::Size(20, 30));
    EXPECT_EQ(label->anchorPoint(), engine::Vec2(0.5f, 0.5f));
    // A new string must be measured again: 8 bytes at 10 units give the width of 80, and the
    // corners below depend on it.
    label->setString("Level Up");
    EXPECT_EQ(label->contentSize(), engine::Size(80, 30));
    EXPECT_EQ(*label->text(), "Level Up");

    label->setPosition(512, 289);
    label->setTextColor({255, 189, 16});
    label->setOpacity(128);
    engine::DrawList list;
    label->draw(list, label->nodeToWorldTransform());
    ASSERT_EQ(list.commands().size(), 1U);
    const auto& cmd = list.commands()[0];
    EXPECT_EQ(cmd.kind, engine::DrawCommand::Kind::Text);
    EXPECT_EQ(cmd.text, "Level Up");
    EXPECT_EQ(cmd.style.font, "bahnschrift.ttf");
    EXPECT_EQ(cmd.style.color, (engine::Color3B{255, 189, 16}));
    EXPECT_EQ(cmd.opacity, 128);
    ASSERT_EQ(cmd.vertexCount, 4U);
    // The anchor (0.5, 0.5) puts the centre of the 80 by 30 box at (512, 289), so x runs over 512
    // ± 40 and y over 289 ± 15.
    const engine::Vec2 expected[4] = {{472, 274}, {552, 274}, {552, 304}, {472, 304}};
    for (uint32_t i = 0; i < 4; ++i) EXPECT_EQ(list.vertices()[cmd.firstVertex + i].position, expected[i]) << i;
}
