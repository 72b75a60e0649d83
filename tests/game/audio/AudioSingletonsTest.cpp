// The music and sound singletons on the silent recording device: flags that silence them,
// one-shots that overlap, and a menu loaded again that leaves the first objects playing.
#include <gtest/gtest.h>

#include "engine/audio/SilentAudioDevice.h"
#include "engine/world/World.h"
#include "game/audio/S_MusicScript.h"
#include "game/audio/S_SoundScript.h"

namespace Assets::Scripts::AView {
namespace {

constexpr float kFrame = 1.0f / 30.0f;
using Enum::EnumSound;

// The device records file paths, not clip names, so clip("sound/Click") is what the tests later
// count as "sound/Click.ogg".
std::shared_ptr<const engine::AudioClip> clip(const std::string& name) {
  return std::make_shared<const engine::AudioClip>(engine::AudioClip{name, name + ".ogg"});
}

// A stand-in for the menu: the two audio objects as a scene authors them, the singleton
// before the source, so that a second copy removes itself before its music wakes.
void buildMenu(engine::World& world) {
  engine::GameObject& music = world.createObject("S_Music");
  music.addComponent<S_MusicScript>();
  auto& source = music.addComponent<engine::AudioSource>();
  source.setClip(clip("sound/Music"));
  source.setLoop(true);
  engine::GameObject& sound = world.createObject("S_Sound");
  auto& effects = sound.addComponent<S_SoundScript>();
  // With play-on-awake off, this source adds nothing at load. The music is then the only thing
  // playing after the first frame, which the counts below rely on.
  sound.addComponent<engine::AudioSource>().setPlayOnAwake(false);
  effects.PAudioClip_Click = clip("sound/Click");
  effects.PAudioClip_Elephant = clip("sound/Elephant");
}

class AudioSingletons : public ::testing::Test {
 protected:
  // The body loads the menu and runs one frame, so each test begins with both singletons awake and
  // the music already started. config() runs before world exists, so it may touch only device.
  AudioSingletons() : world(config()) {
    world.scenes().add("SceneMenu", buildMenu);
    // This scene has no audio objects of its own, so whatever still sounds after loading it was
    // carried over from the menu.
    world.scenes().add("SceneMap", [](engine::World& w) { w.createObject("Canvas"); });
    world.loadScene("SceneMenu");
    world.frame(kFrame);
  }
  engine::WorldConfig config() {
    engine::WorldConfig c;
    c.audio = &device;
    return c;
  }
  // Declared before world, because config() hands its address to the world. The reverse order of
  // destruction also lets the world go first, while the device it points to still exists.
  engine::SilentAudioDevice device;
  engine::World world;
};

TEST_F(AudioSingletons, EffectsOverlapAndObeyTheFlag) {
  S_SoundScript* sound = S_SoundScript::getInstance();
  ASSERT_NE(sound, nullptr);
  sound->playSound(EnumSound::Click);
  sound->playSound(EnumSound::Elephant);
  sound->playSound(EnumSound::Click);
  EXPECT_EQ(device.playCount("sound/Click.ogg"), 2);
  EXPECT_EQ(device.playCount("sound/Elephant.ogg"), 1);
  // Two clicks and one elephant make three one-shots, and the looping music is the fourth entry.
  EXPECT_EQ(device.playing().size(), 4u) << "music plus three one-shots at once";

  // Empties the record, so the final check sees only what the calls below add. The first two are
  // refused for their value while the flag is still on, the last two for the flag.
  device.clear();
  sound->playSound(EnumSound::None);
  sound->playSound(static_cast<EnumSound>(7));
  sound->setIsSoundOn(false);
  sound->playSound(EnumSound::Click);
  sound->playSound(EnumSound::Elephant);
  EXPECT_TRUE(device.calls().empty());
}

TEST_F(AudioSingletons, MusicStartsByItselfStopsAlwaysAndRestartsOnlyWhenOn) {
  S_MusicScript* music = S_MusicScript::getInstance();
  ASSERT_NE(music, nullptr);
  EXPECT_EQ(device.playing(), (std::vector<std::string>{"sound/Music.ogg"}));
  music->setIsMusicOn(false);
  // The stop comes after the flag is already off, so it must work regardless of the flag. The
  // playMusic() after it must then do nothing.
  music->stopMusic();
  music->playMusic();
  EXPECT_TRUE(device.playing().empty());
  music->setIsMusicOn(true);
  music->playMusic();
  EXPECT_EQ(device.playing(), (std::vector<std::string>{"sound/Music.ogg"}));
}

TEST_F(AudioSingletons, LoadingTheMenuAgainKeepsTheFirstObjectsAndTheMusic) {
  S_MusicScript* music = S_MusicScript::getInstance();
  S_SoundScript* sound = S_SoundScript::getInstance();
  // Sound is on by default, so switching it off marks this instance: a replacement would answer
  // true at the end.
  sound->setIsSoundOn(false);
  world.loadScene("SceneMap");
  world.frame(kFrame);
  world.loadScene("SceneMenu");
  world.frame(kFrame);
  world.frame(kFrame);
  EXPECT_EQ(S_MusicScript::getInstance(), music);
  EXPECT_EQ(S_SoundScript::getInstance(), sound);
  EXPECT_FALSE(sound->getIsSoundOn()) << "the first instance keeps its flag";
  int musicObjects = 0;
  // The comparison adds 1 for a match and 0 otherwise.
  for (size_t i = 0; i < world.rootCount(); ++i) musicObjects += world.root(i)->name() == "S_Music";
  EXPECT_EQ(musicObjects, 1);
  // The record is not cleared in this test, so the single play is the one from the fixture's first
  // load.
  EXPECT_EQ(device.playCount("sound/Music.ogg"), 1) << "the music went on, never restarted";
  EXPECT_EQ(device.playing(), (std::vector<std::string>{"sound/Music.ogg"}));
}

}  // namespace
}  // namespace Assets::Scripts::AView
