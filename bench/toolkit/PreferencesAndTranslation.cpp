// What the player waits for in the data half of the toolkit: saving the progress record (12
// scrambled fields and a durable flush) when a puzzle is solved, loading it at start-up, and
// translating a scene of tagged labels after it is built.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <memory>

#include "engine/ui/Text.h"
#include "engine/world/World.h"
#include "library/record/CRecord.h"
#include "toolkit/localization/S_LanguageScript.h"
#include "toolkit/pref/UPreferencesEncrypt.h"

namespace Assets::Scripts::UUtility::Bench {

// The shape of the game's progress record: six levels and six locks.
class Progress : public UPreferencesEncrypt {
 public:
  int32_t mC1 = 3, mC2 = 5, mC3 = 0, mC4 = 12, mC5 = 7, mC6 = 1;
  bool mL1 = false, mL2 = true, mL3 = true, mL4 = false, mL5 = false, mL6 = true;
  void setDefaultValueAndSave() override { saveToPreferences(); }
  AS_RECORD(Progress, "Assets.Scripts.UUtility.Bench.Progress", AS_FIELD(mC1), AS_FIELD(mC2),
            AS_FIELD(mC3), AS_FIELD(mC4), AS_FIELD(mC5), AS_FIELD(mC6), AS_FIELD(mL1),
            AS_FIELD(mL2), AS_FIELD(mL3), AS_FIELD(mL4), AS_FIELD(mL5), AS_FIELD(mL6));
};

namespace {

std::unique_ptr<engine::World> makeWorld(const std::filesystem::path& pFolder) {
  engine::WorldConfig config;
  config.dataFolder = pFolder;
  config.assetRoots = {std::string(ANIMAL_SWAP_SOURCE_DIR) + "/assets"};
  return std::make_unique<engine::World>(config);
}

std::filesystem::path benchFolder() {
  auto folder =
      std::filesystem::temp_directory_path() / ("animal-swap-bench-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  return folder;
}

void BM_SaveProgressRecord(benchmark::State& state) {
  const auto folder = benchFolder();
  auto world = makeWorld(folder);
  Progress record;
  for (auto _ : state) {
    ++record.mC1;
    record.saveToPreferences();
  }
  world.reset();
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveProgressRecord)->Unit(benchmark::kMillisecond);

void BM_LoadProgressRecord(benchmark::State& state) {
  const auto folder = benchFolder();
  auto world = makeWorld(folder);
  Progress().saveToPreferences();
  for (auto _ : state) {
    Progress record;
    record.loadFromPreferences();
    benchmark::DoNotOptimize(record.mC4);
  }
  world.reset();
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LoadProgressRecord)->Unit(benchmark::kMicrosecond);

// 100 tagged labels in groups of ten below the canvas, half of them keys of the table.
void BM_TranslateScene(benchmark::State& state) {
  const auto folder = benchFolder();
  auto world = makeWorld(folder);
  engine::GameObject& canvas = world->createObject("Canvas");
  std::vector<engine::ui::Text*> labels;
  for (int group = 0; group < 10; ++group) {
    engine::GameObject& parent = canvas.addChild("Group");
    for (int i = 0; i < 10; ++i) {
      engine::GameObject& object = parent.addChild("Label");
      object.setTag("Language");
      labels.push_back(
          &object.addComponent<engine::ui::Text>(i % 2 ? "Excellent" : "Untranslated"));
    }
  }
  auto& translator = world->createObject("Translator").addComponent<S_LanguageScript>();
  translator.loadFromResources(CUtility::CEnumLanguage::Japanese);
  for (auto _ : state) {
    state.PauseTiming();
    for (std::size_t i = 0; i < labels.size(); ++i)
      labels[i]->setText(i % 2 ? "Excellent" : "Untranslated");
    state.ResumeTiming();
    translator.replaceAllText_UnderCanvas();
  }
  world.reset();
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_TranslateScene)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Assets::Scripts::UUtility::Bench
