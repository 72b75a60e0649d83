// Audio sources on the silent recording device: play on awake, loops, one-shots that
// overlap, and silence when the object goes.
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "engine/audio/SilentAudioDevice.h"
#include "engine/support/Probe.h"

namespace engine {
namespace {

// Sources play into a SilentAudioDevice handed over through WorldConfig, and the tests read its
// call list and its list of playing clips. The device is declared before the World, so it outlives
// the sources that point to it.
std::shared_ptr<const AudioClip> clip(const std::string& file) {
  return std::make_shared<const AudioClip>(AudioClip{file, file});
}

TEST(AudioSource, MusicStartsByItselfAndStopsWithItsObject) {
  SilentAudioDevice device;
  WorldConfig config;
  config.audio = &device;
  World world(config);
  GameObject* music = nullptr;
  // Clip, loop and volume are all set inside build, and the music is already playing when it
  // returns, with no call to play().
  world.build([&] {
    music = &world.createObject("S_Music");
    auto& source = music->addComponent<AudioSource>();
    source.setClip(clip("music.ogg"));
    source.setLoop(true);
    source.setVolume(0.6f);
  });
  ASSERT_EQ(device.playing(), (std::vector<std::string>{"music.ogg"}));
  EXPECT_TRUE(device.calls().front().loop);
  EXPECT_FLOAT_EQ(device.calls().front().volume, 0.6f);
  AudioSource* source = music->getComponent<AudioSource>();
  EXPECT_TRUE(source->isPlaying());
  source->stop();
  EXPECT_FALSE(source->isPlaying());
  source->play();
  EXPECT_TRUE(source->isPlaying());
  music->destroy();
  // The sound is checked only after a frame has followed destroy().
  world.frame(test::kFrame);
  EXPECT_TRUE(device.playing().empty());
}

TEST(AudioSource, OneShotsOverlapAndDoNotCutEachOther) {
  SilentAudioDevice device;
  WorldConfig config;
  config.audio = &device;
  World world(config);
  auto& source = world.createObject("S_Sound").addComponent<AudioSource>();
  source.playOneShot(clip("click.wav"));
  source.playOneShot(clip("elephant.wav"), 0.5f);
  // A null clip is accepted and leaves no entry, so the device still lists two sounds.
  source.playOneShot(nullptr);
  EXPECT_EQ(device.playing(), (std::vector<std::string>{"click.wav", "elephant.wav"}));
  EXPECT_EQ(device.playCount("click.wav"), 1);
  EXPECT_FLOAT_EQ(device.calls().back().volume, 0.5f);
  // One-shots do not count as the source playing, even while the device still lists them.
  EXPECT_FALSE(source.isPlaying()) << "no clip of its own";
  source.play();
  EXPECT_TRUE(device.calls().size() == 2u) << "play without a clip does nothing";
}

}  // namespace
}  // namespace engine
