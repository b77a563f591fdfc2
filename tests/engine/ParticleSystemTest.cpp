// Particle emitters: reading description files, emission over time for a seed, finite bursts,
// freezing with a paused scene, and what they draw.
#include "engine/ParticleSystem.h"

#include "engine/DrawList.h"
#include "EngineFixture.h"

#include <functional>

using engine::ParticleConfig;
using engine::ParticleSystem;
using servicetest::LogCapture;
using servicetest::TestEngine;

namespace {

// Wraps the key and value pairs in the XML header and the outer dict, so a test spells out only
// the entries it is about.
std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" + body + "</dict></plist>\n";
}

// A config with no randomness in it unless a test adds some.
ParticleConfig steady(float rate, float life) {
    // The variances keep their default values. The cap of 1000 lies above what the tests reach
    // with it (60 per second for 10 s is 600), so counts follow from rate and life alone.
    ParticleConfig c;
    c.emissionRate = rate;
    c.life = life;
    c.maxParticles = 1000;
    return c;
}

}  // namespace

TEST(ParticleSystem, ReadsEveryKeyOfTheDescriptionFile) {
    TestEngine t;
    // The file goes into the particles folder while create() below is given the bare name. No two
    // numbers are equal, so a value read into the wrong field shows up.
    servicetest::writeFile(t.assets() / "particles" / "sunshine.plist",
                           plist("<key>texture</key><string>sparkle.png</string>"
                                 "<key>maxParticles</key><integer>77</integer>"
                                 "<key>duration</key><real>1.5</real>"
                                 "<key>emissionRate</key><real>33.5</real>"
                                 "<key>life</key><real>0.8</real><key>lifeVariance</key><real>0.1</real>"
                                 "<key>speed</key><real>120</real><key>speedVariance</key><real>12</real>"
                                 "<key>angle</key><real>270</real><key>angleVariance</key><real>45</real>"
                                 "<key>gravityX</key><real>-3</real><key>gravityY</key><real>-98.5</real>"
                                 "<key>positionVarianceX</key><real>40</real><key>positionVarianceY</key><real>4</real>"
                                 "<key>startSize</key><real>30</real><key>startSizeVariance</key><real>3</real>"
                                 "<key>endSize</key><real>2</real><key>endSizeVariance</key><real>1</real>"
                                 "<key>startColor</key><string>1 0.5 0 1</string>"
                                 "<key>endColor</key><string>0 0 1 0.2</string>"
                                 "<key>additive</key><false/>"
                                 "<key>someOtherToolsKey</key><real>5</real>"));
    // Capturing starts before the emitter is created, because the description is read during
    // create().
    LogCapture log;
    const ParticleConfig c = ParticleSystem::create("sunshine.plist")->config();
    // The integer maxParticles is cast to float so that one loop can compare all the numbers, with
    // the key naming the row that fails.
    const struct {
        const char* key;
        float got, want;
    } numbers[] = {
        {"maxParticles", static_cast<float>(c.maxParticles), 77}, {"duration", c.duration, 1.5f},
        {"emissionRate", c.emissionRate, 33.5f},                   {"life", c.life, 0.8f},
        {"lifeVariance", c.lifeVariance, 0.1f},                    {"speed", c.speed, 120},
        {"speedVariance", c.speedVariance, 12},                    {"angle", c.angle, 270},
        {"angleVariance", c.angleVariance, 45},                    {"gravityX", c.gravity.x, -3},
        {"gravityY", c.gravity.y, -98.5f},                         {"positionVarianceX", c.positionVariance.x, 40},
        {"positionVarianceY", c.positionVariance.y, 4},            {"startSize", c.startSize, 30},
        {"startSizeVariance", c.startSizeVariance, 3},             {"endSize", c.endSize, 2},
        {"endSizeVariance", c.endSizeVariance, 1},
    };
    for (const auto& n : numbers) EXPECT_FLOAT_EQ(n.got, n.want) << n.key;
    EXPECT_EQ(c.texture, "sparkle.png");
    // Colour parts from 0 to 1 are scaled to bytes and rounded: 0.5 x 255 = 127.5 becomes 128, and
    // 0.2 x 255 becomes 51.
    EXPECT_EQ(c.startColor, (engine::Color4B{255, 128, 0, 255}));
    EXPECT_EQ(c.endColor, (engine::Color4B{0, 0, 255, 51}));
    // An emitter is additive by default, as the drawing test at the end relies on, so false can
    // only have come from the file.
    EXPECT_FALSE(c.additive);
    EXPECT_EQ(log.count("plist"), 0);  // only the missing texture picture is reported
}

TEST(ParticleSystem, MissingOrBrokenFilesGiveTheDefaultEmitterWithOneLogLine) {
    TestEngine t;
    // Two ways for a file to fail: this one breaks off after a key, the next is complete but holds
    // an array where the dict belongs. missing.plist is never written at all.
    servicetest::writeFile(t.assets() / "particles" / "broken.plist", "<plist><dict><key>life</key>");
    servicetest::writeFile(t.assets() / "particles" / "nodict.plist", "<plist><array/></plist>");
    // A readable file in which three values are bad: a word for a number, twice, and a colour with
    // two parts instead of four.
    servicetest::writeFile(t.assets() / "particles" / "badvalues.plist",
                           plist("<key>emissionRate</key><string>lots</string><key>life</key><real>2.5</real>"
                                 "<key>startColor</key><string>1 0</string><key>speed</key><real>fast</real>"));
    const ParticleConfig defaults;
    for (const char* file : {"missing.plist", "broken.plist", "nodict.plist"}) {
        // A new capture for each file keeps the line logged for one from being counted for the
        // next.
        LogCapture log;
        const ParticleConfig c = ParticleSystem::create(file)->config();
        EXPECT_EQ(log.count(file), 1) << file;
        EXPECT_EQ(c.texture, defaults.texture) << file;
        EXPECT_EQ(c.emissionRate, defaults.emissionRate) << file;
        EXPECT_EQ(c.life, defaults.life) << file;
    }
    LogCapture log;
    const ParticleConfig c = ParticleSystem::create("badvalues.plist")->config();
    // Three bad values still give a single line naming the file, not one line each.
    EXPECT_EQ(log.count("badvalues.plist"), 1);
    EXPECT_FLOAT_EQ(c.life, 2.5f);  // the good key is still read
    EXPECT_EQ(c.emissionRate, defaults.emissionRate);
    EXPECT_EQ(c.speed, defaults.speed);
    EXPECT_EQ(c.startColor, defaults.startColor);
}

TEST(ParticleSystem, EmissionFollowsTheRateAndRepeatsForASeed) {
    // Exact counts without variance: 30 per second is one particle every other frame; a life of
    // 0.5 s (30 frames) holds the count at 15.
    {
        TestEngine t;
        auto emitter = ParticleSystem::create(steady(30, 0.5f));
        t.runScene()->addChild(emitter);
        // Frames are steps since the previous row, so the rows are checked after 1, 2, 10, 30 and
        // 90 frames. At half a particle a frame, the first frame yields none and the second
        // completes one.
        const struct {
            int frames, count;
        } timeline[] = {{1, 0}, {1, 1}, {8, 5}, {20, 15}, {60, 15}};
        for (const auto& s : timeline) {
            t.step(s.frames);
            EXPECT_EQ(emitter->particleCount(), s.count) << t.engine().director().frameCount();
        }
    }
    // With variance, the same seed draws the same particles and another seed different ones.
    const auto run = [](uint32_t seed) {
        // Each run has its own engine, so nothing but the seed can make two runs differ.
        TestEngine t(seed);
        ParticleConfig c = steady(45, 0.6f);
        c.lifeVariance = 0.3f;
        c.speedVariance = 20;
        c.angleVariance = 180;
        c.positionVariance = {10, 10};
        c.startSizeVariance = 5;
        auto emitter = ParticleSystem::create(c);
        t.runScene()->addChild(emitter);
        std::vector<int> counts;
        for (int i = 0; i < 90; ++i) {
            t.step();
            counts.push_back(emitter->particleCount());
        }
        engine::DrawList list;
        // Rendering goes through the director, and the emitter is all the scene holds, so these
        // vertices are its particles.
        t.engine().director().render(list);
        std::vector<float> xs;
        for (const auto& v : list.vertices()) xs.push_back(v.position.x);
        return std::pair{counts, xs};
    };
    // Counts and positions are compared exactly, without tolerance: a seed has to repeat every
    // float, not just come close.
    const auto first = run(1);
    EXPECT_EQ(first, run(1));
    // Only positions are compared here, since two seeds may well give the same counts.
    EXPECT_NE(first.second, run(2).second);
    // Guards the equality above, which would also hold for two runs that drew nothing.
    EXPECT_GT(first.second.size(), 0U);
}

TEST(ParticleSystem, AFiniteBurstEndsAndCanRemoveItself) {
    TestEngine t;
    auto scene = t.runScene();
    // A life of 10 s outlasts the whole test, so no particle of this burst dies of age and its
    // count shows emission alone: 20 per second x 0.5 s = 10.
    ParticleConfig c = steady(20, 10);
    c.duration = 0.5f;
    auto burst = ParticleSystem::create(c);
    scene->addChild(burst);
    t.step(30);  // 0.5 s: ten particles, and the emission is over
    EXPECT_FALSE(burst->isActive());
    EXPECT_EQ(burst->particleCount(), 10);
    t.step(60);
    EXPECT_EQ(burst->particleCount(), 10);

    // A quarter second is 15 frames: particles born near the end of the half-second burst outlive
    // it, but are gone within the 20 further steps.
    c.life = 0.25f;
    auto shortLived = ParticleSystem::create(c);
    shortLived->setAutoRemoveOnFinish(true);
    scene->addChild(shortLived);
    t.step(30);
    EXPECT_FALSE(shortLived->isActive());
    EXPECT_EQ(shortLived->parent(), scene.get());  // particles still alive
    t.step(20);
    EXPECT_EQ(shortLived->particleCount(), 0);
    // The local pointer keeps the emitter alive after it has left the scene, so its parent can
    // still be asked for.
    EXPECT_EQ(shortLived->parent(), nullptr);

    // restart() begins the burst again from nothing.
    burst->restart();
    // The burst has run for 140 frames, about 2.3 s, and its ten particles are still alive, so the
    // zero below means that restart() cleared them.
    EXPECT_TRUE(burst->isActive());
    EXPECT_EQ(burst->particleCount(), 0);
    // 6 frames at 20 per second are 0.1 s, which is two particles.
    t.step(6);
    EXPECT_EQ(burst->particleCount(), 2);
}

TEST(ParticleSystem, ValuesOutOfRangeAreHeldToTheirLimitsSoAFrameStaysBounded) {
    TestEngine t;
    // The numbers are extreme but still fit an int or a finite float, so they are read as they
    // stand and it is the limits that change them.
    servicetest::writeFile(t.assets() / "particles" / "wild.plist",
                           plist("<key>maxParticles</key><integer>100000000</integer>"
                                 "<key>emissionRate</key><real>1e30</real>"
                                 "<key>life</key><real>1e20</real><key>duration</key><real>-5</real>"
                                 "<key>startSize</key><real>1e9</real><key>endSize</key><real>-3</real>"
                                 "<key>speed</key><real>-1e38</real><key>gravityY</key><real>3e38</real>"));
    LogCapture log;
    auto emitter = ParticleSystem::create("wild.plist");
    // One line for the file, however many of its values were out of range.
    EXPECT_EQ(log.count("wild.plist"), 1);
    const ParticleConfig& c = emitter->config();
    EXPECT_EQ(c.maxParticles, 1);  // one particle of the largest size covers more than the screen
    EXPECT_FLOAT_EQ(c.emissionRate, 10000.0f);
    EXPECT_FLOAT_EQ(c.life, 3600.0f);
    // A negative duration is brought to exactly -1, not to zero.
    EXPECT_FLOAT_EQ(c.duration, -1.0f);
    EXPECT_FLOAT_EQ(c.startSize, 512.0f);
    EXPECT_FLOAT_EQ(c.endSize, 0.0f);
    // Speed is limited on both sides and keeps its sign.
    EXPECT_FLOAT_EQ(c.speed, -100000.0f);

    // Code-made emitters are held to the same limits, and a frame emits at most what fits.
    ParticleConfig huge = steady(3e38f, 5);
    // At the limit of 10000 per second a frame is owed about 166 particles, so the cap of 50 is
    // what bounds it. With a life of 5 s none die in the three steps.
    huge.maxParticles = 50;
    auto scene = t.runScene();
    auto coded = ParticleSystem::create(huge);
    EXPECT_FLOAT_EQ(coded->config().emissionRate, 10000.0f);
    scene->addChild(coded);
    scene->addChild(emitter);
    t.step(3);
    EXPECT_EQ(coded->particleCount(), 50);
    EXPECT_LE(emitter->particleCount(), 1000);
}

TEST(ParticleSystem, StoppedEmittersEmitNothingAndPausedScenesFreezeThem) {
    TestEngine t;
    auto scene = t.runScene();
    auto emitter = ParticleSystem::create(steady(60, 10));
    // Stopped before it joins the scene, so there is no frame in which it could emit.
    emitter->stop();  // how the games create their sparkles
    scene->addChild(emitter);
    t.step(30);
    EXPECT_EQ(emitter->particleCount(), 0);
    emitter->start();
    // 60 per second is one particle a frame.
    t.step(10);
    EXPECT_EQ(emitter->particleCount(), 10);

    t.engine().director().pushScene(engine::Scene::create());
    t.step();  // the push takes effect at the end of this frame
    // Read after the push has taken effect, as the emitter may still have run in that frame. If it
    // were not frozen, the next 30 frames would add about 30 particles.
    const int frozen = emitter->particleCount();
    t.step(30);
    EXPECT_EQ(emitter->particleCount(), frozen);
    t.engine().director().popScene();
    // The check asks only for more than before, so it does not depend on the exact frame in which
    // the scene runs again. No particle reaches its life of 10 s in this test.
    t.step(11);
    EXPECT_GT(emitter->particleCount(), frozen);
}

TEST(ParticleSystem, DrawsOneQuadPerParticleWithItsBlending) {
    TestEngine t;
    servicetest::writeFile(t.assets() / "images" / "spark.png", servicetest::png(8, 8));
    ParticleConfig c = steady(60, 10);
    c.texture = "spark.png";
    // Equal sizes and no speed keep each quad 10 wide around the emitter for its whole life, so
    // every corner lies within 5 of (100, 200).
    c.startSize = c.endSize = 10;
    c.speed = 0;
    auto emitter = ParticleSystem::create(c);
    emitter->setPosition(100, 200);
    t.runScene()->addChild(emitter);
    t.step(3);
    ASSERT_EQ(emitter->particleCount(), 3);
    engine::DrawList list;
    emitter->draw(list, emitter->nodeToWorldTransform());
    ASSERT_EQ(list.commands().size(), 1U);
    const auto& cmd = list.commands()[0];
    EXPECT_EQ(cmd.kind, engine::DrawCommand::Kind::Triangles);
    // Nothing here sets additive: it is the default of a config.
    EXPECT_TRUE(cmd.additive);
    EXPECT_EQ(cmd.texture, t.engine().assets().picture("spark.png").id);
    // 3 particles x 2 triangles x 3 vertices, all in one command because they share picture and
    // blending.
    EXPECT_EQ(cmd.vertexCount, 18U);
    for (uint32_t i = 0; i < cmd.vertexCount; ++i) {
        const engine::Vec2 p = list.vertices()[cmd.firstVertex + i].position;
        EXPECT_NEAR(p.x, 100, 5.001);
        EXPECT_NEAR(p.y, 200, 5.001);
    }
}
