// A drop of phone photos (4000 x 3000 JPEGs, 12 megapixels): the part a worker thread takes
// off the main loop (PackCatalogue::stage: decode, crop, scale, write both files) per photo,
// and the part left on the main loop (the add of 20 staged photos: moves and rows; staged
// from the same photo, whose size does not change this part).
#include <benchmark/benchmark.h>

#include <vector>

#include "../sqlite/BenchDatabase.h"
#include "engine/resources/PictureCodec.h"
#include "game/pack/PackCatalogue.h"

namespace {

namespace fs = bench_db::fs;
using Assets::Scripts::AView::PackCatalogue;
using Assets::Scripts::AView::Enum::EnumCategory;

constexpr int kDropSize = 20;

struct Drop {
  Drop() : folder(bench_db::makeTempFolder()), photo(folder / "phone.jpg") {
    fs::copy_file(fs::path(ANIMAL_SWAP_BINARY_DIR) / "fixtures/catalogue/dbPuzzle.db", db());
    engine::Texture picture;
    picture.width = 4000;
    picture.height = 3000;
    picture.rgba.resize(static_cast<std::size_t>(picture.width) * picture.height * 4);
    for (std::size_t i = 0; i < picture.rgba.size(); ++i)
      picture.rgba[i] = static_cast<std::uint8_t>((i / 4) % 4000 * 255 / 4000 + i % 4 * 40);
    std::string error;
    engine::writePicture(picture, photo, engine::PictureFormat::Jpeg, error, 90);
  }
  ~Drop() { fs::remove_all(folder); }
  fs::path db() const { return folder / "dbPuzzle.db"; }
  fs::path folder;
  fs::path photo;
};

void BM_StageOnePhoto(benchmark::State& state) {
  const Drop drop;
  const PackCatalogue catalogue(drop.db(), drop.folder);
  for (auto _ : state) {
    const PackCatalogue::StagedPhoto staged = catalogue.stage(drop.photo);
    state.PauseTiming();
    fs::remove(staged.picture);
    fs::remove(staged.thumb);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StageOnePhoto)->Unit(benchmark::kMillisecond);

void BM_AddTwentyStagedPhotosOnTheLoop(benchmark::State& state) {
  const Drop drop;
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove(drop.db());
    fs::remove_all(drop.folder / "gfx");
    fs::copy_file(fs::path(ANIMAL_SWAP_BINARY_DIR) / "fixtures/catalogue/dbPuzzle.db", drop.db());
    const PackCatalogue catalogue(drop.db(), drop.folder);
    std::vector<PackCatalogue::StagedPhoto> photos;
    for (int i = 0; i < kDropSize; ++i) photos.push_back(catalogue.stage(drop.photo));
    state.ResumeTiming();
    benchmark::DoNotOptimize(catalogue.add(EnumCategory::MyPhotos, std::nullopt, photos,
                                           PackCatalogue::Policy::EachUsable));
  }
}
BENCHMARK(BM_AddTwentyStagedPhotosOnTheLoop)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
