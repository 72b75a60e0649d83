// Checks the shipped content against what the game relies on: the catalogue rows load and keep
// the category invariant, every row names a picture and a thumbnail that load at the sizes the
// scenes use, every piece of a picture's grid shows something to place it by, levels and grid
// codes are sound, the maps and sounds are there, CREDITS names all.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"

namespace fs = std::filesystem;

namespace {

const fs::path kAssets = fs::path(ANIMAL_SWAP_SOURCE_DIR) / "assets";

// The thumbnails' band on the 480 x 800 category screen, kept clear of its top bar and its
// bottom buttons, and the size of the thumbnail template.
constexpr int kScreenW = 480, kScreenH = 800, kBandTop = 96, kBandBottom = 676;
constexpr int kThumbW = 96, kThumbH = 128;
constexpr std::uintmax_t kPictureMaxBytes = 120 * 1024;

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

struct Size {
  int w = 0, h = 0;
  bool operator==(const Size&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Size& s) { return out << s.w << " x " << s.h; }

// The size of a picture as the engine decodes it; 0 x 0 when it does not load.
Size pictureSize(const fs::path& path) {
  const std::shared_ptr<engine::Texture> picture = engine::Resources::decodeFile(path);
  return picture ? Size{picture->width, picture->height} : Size{};
}

// How much a puzzle piece shows to place it by: the share of its pixels that sit on an edge,
// where some colour channel changes by more than kEdgeStep over two pixels to the right or
// below. Soft gradients (sky, water) and JPEG noise stay under the step; outlines, clouds,
// leaves and flowers cross it. Pieces of plain sky, sea or ground, or with no more than a
// distant bird, measured under 2 %; a piece with one whole cloud about 2.5 %.
constexpr int kEdgeStep = 40;
constexpr double kMinEdgeShare = 0.03;

struct PieceDetail {
  int column = 0, row = 0;
  double edgeShare = 0;
};

// The detail of every piece of a picture cut into columns x rows.
std::vector<PieceDetail> pieceDetails(const engine::Texture& picture, int columns, int rows) {
  std::vector<PieceDetail> pieces;
  auto at = [&](int x, int y) { return picture.rgba.data() + (y * picture.width + x) * 4; };
  auto differs = [](const std::uint8_t* a, const std::uint8_t* b) {
    for (int c = 0; c < 3; ++c)
      if (std::abs(a[c] - b[c]) > kEdgeStep) return true;
    return false;
  };
  const int pieceW = picture.width / columns, pieceH = picture.height / rows;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      int edges = 0, total = 0;
      for (int y = row * pieceH; y < (row + 1) * pieceH - 2; ++y) {
        for (int x = column * pieceW; x < (column + 1) * pieceW - 2; ++x, ++total) {
          const std::uint8_t* here = at(x, y);
          if (differs(here, at(x + 2, y)) || differs(here, at(x, y + 2))) ++edges;
        }
      }
      pieces.push_back({column, row, total ? static_cast<double>(edges) / total : 0});
    }
  }
  return pieces;
}

struct CategoryRow {
  long long id;
  std::string folder, name;
};

struct PuzzleRow {
  std::string name, description, image, thumb;
  int px, py, hints, mode;
  long long category;
  int level;
};

// The catalogue as the game's database would hold it: the schema and the rows run into an
// in-memory database.
class Catalogue {
 public:
  Catalogue() {
    sqlite3_open(":memory:", &mDb);
    for (const char* file : {"dbPuzzle.schema.sql", "dbPuzzle.rows.sql"}) {
      char* message = nullptr;
      std::string sql = readFile(kAssets / "db" / file);
      if (sqlite3_exec(mDb, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        mError += std::string(file) + ": " + (message ? message : "unknown error") + "\n";
        sqlite3_free(message);
      }
    }
    query("SELECT _id, FolderPath, EngName FROM tblCategory ORDER BY _id", [this](sqlite3_stmt* s) {
      categories.push_back({sqlite3_column_int64(s, 0), text(s, 1), text(s, 2)});
    });
    query(
        "SELECT EngName, EngDescription, ImagePath, ThumbPath, ThumbPx, ThumbPy, HintTimes, Mode, "
        "CategoryID, "
        "LevelNo FROM tblPuzzle ORDER BY CategoryID, LevelNo",
        [this](sqlite3_stmt* s) {
          puzzles.push_back({text(s, 0), text(s, 1), text(s, 2), text(s, 3),
                             sqlite3_column_int(s, 4), sqlite3_column_int(s, 5),
                             sqlite3_column_int(s, 6), sqlite3_column_int(s, 7),
                             sqlite3_column_int64(s, 8), sqlite3_column_int(s, 9)});
        });
  }
  ~Catalogue() { sqlite3_close(mDb); }
  Catalogue(const Catalogue&) = delete;
  Catalogue& operator=(const Catalogue&) = delete;

  const std::string& error() const { return mError; }

  std::string folderOf(long long categoryId) const {
    for (const auto& c : categories)
      if (c.id == categoryId) return c.folder;
    return {};
  }

  std::vector<CategoryRow> categories;
  std::vector<PuzzleRow> puzzles;

 private:
  template <typename F>
  void query(const char* sql, F onRow) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(mDb, sql, -1, &statement, nullptr) != SQLITE_OK) {
      mError += std::string(sql) + ": " + sqlite3_errmsg(mDb) + "\n";
      return;
    }
    while (sqlite3_step(statement) == SQLITE_ROW) onRow(statement);
    sqlite3_finalize(statement);
  }
  static std::string text(sqlite3_stmt* s, int column) {
    auto* value = sqlite3_column_text(s, column);
    return value ? reinterpret_cast<const char*>(value) : "";
  }

  sqlite3* mDb = nullptr;
  std::string mError;
};

class ContentCheck : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { sCatalogue = new Catalogue; }
  static void TearDownTestSuite() {
    delete sCatalogue;
    sCatalogue = nullptr;
  }
  static const Catalogue& catalogue() { return *sCatalogue; }

  static std::map<long long, std::vector<const PuzzleRow*>> puzzlesByCategory() {
    std::map<long long, std::vector<const PuzzleRow*>> out;
    for (const auto& p : sCatalogue->puzzles) out[p.category].push_back(&p);
    return out;
  }

 private:
  static Catalogue* sCatalogue;
};

Catalogue* ContentCheck::sCatalogue = nullptr;

TEST_F(ContentCheck, CatalogueLoadsAndKeepsTheCategoryInvariant) {
  ASSERT_EQ(catalogue().error(), "");
  const std::vector<std::pair<long long, std::string>> expected = {
      {1, "Africa"}, {2, "America"}, {3, "Asia"},    {4, "Australia"},
      {5, "Cute"},   {6, "Europe"},  {7, "MyPhotos"}};
  ASSERT_EQ(catalogue().categories.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const auto& row = catalogue().categories[i];
    EXPECT_EQ(row.id, expected[i].first);
    EXPECT_EQ(row.name, expected[i].second);
    EXPECT_EQ(row.folder, "gfx/" + expected[i].second + "/");
  }
}

TEST_F(ContentCheck, LevelsRunFromOneAndGridsGetHarder) {
  const auto byCategory = puzzlesByCategory();
  const std::set<int> gridCodes = {33, 34, 44, 45};
  for (const auto& category : catalogue().categories) {
    SCOPED_TRACE(category.name);
    auto found = byCategory.find(category.id);
    if (category.name == "MyPhotos") {
      EXPECT_EQ(found, byCategory.end()) << "the player's photos set ships empty";
      continue;
    }
    ASSERT_NE(found, byCategory.end());
    const auto& levels = found->second;
    // Ten pictures a category; the ending needs Australia at level 8 and Europe at level 7.
    EXPECT_GE(levels.size(), 10u);
    EXPECT_EQ(levels.front()->mode, 33) << "a category starts with the easiest grid";
    for (std::size_t i = 0; i < levels.size(); ++i) {
      EXPECT_EQ(levels[i]->level, static_cast<int>(i + 1)) << levels[i]->name;
      EXPECT_TRUE(gridCodes.count(levels[i]->mode))
          << levels[i]->name << " has grid code " << levels[i]->mode;
      EXPECT_GE(levels[i]->hints, 0) << levels[i]->name;
      if (i > 0) {
        EXPECT_GE(levels[i]->mode, levels[i - 1]->mode)
            << levels[i]->name << " is easier than the level before";
      }
    }
  }
  for (const auto& p : catalogue().puzzles)
    EXPECT_FALSE(catalogue().folderOf(p.category).empty()) << p.name << " names no category";
}

TEST_F(ContentCheck, EveryPuzzleHasItsPictureAndThumbnail) {
  ASSERT_FALSE(catalogue().puzzles.empty());
  std::set<std::string> resources;
  for (const auto& p : catalogue().puzzles) {
    SCOPED_TRACE(p.name);
    const std::string folder = catalogue().folderOf(p.category);
    const fs::path picture = kAssets / (folder + p.image);
    EXPECT_EQ(pictureSize(picture), (Size{480, 640})) << picture;
    if (fs::exists(picture)) {
      EXPECT_LE(fs::file_size(picture), kPictureMaxBytes) << picture;
    }
    // The detail screen loads a thumbnail by its path with ".jpg" taken out, so the thumbnail must
    // be a .jpg whose resource path differs from every picture's.
    ASSERT_TRUE(p.thumb.ends_with(".jpg")) << p.thumb;
    EXPECT_EQ(pictureSize(kAssets / (folder + p.thumb)), (Size{kThumbW, kThumbH})) << p.thumb;
    EXPECT_TRUE(resources.insert(folder + p.image.substr(0, p.image.rfind('.'))).second) << p.image;
    EXPECT_TRUE(resources.insert(folder + p.thumb.substr(0, p.thumb.size() - 4)).second) << p.thumb;
    EXPECT_FALSE(p.name.empty());
    // The introduction dialog holds one or two sentences.
    EXPECT_TRUE(p.description.ends_with(".")) << p.description;
    EXPECT_LE(p.description.size(), 180u) << p.description;
  }
}

// The measure on a picture made here: a sky gradient with one cloud-like white disc in the
// top-left piece of a 2 x 2 cut. Only that piece shows something.
TEST(PieceDetail, GradientsAreFlatAndShapesAreDetail) {
  engine::Texture sky;
  sky.width = sky.height = 200;
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 200; ++x) {
      const bool cloud = (x - 50) * (x - 50) + (y - 50) * (y - 50) < 30 * 30;
      const auto shade = [&](int base, int per) {
        return static_cast<std::uint8_t>(cloud ? 255 : base + y / per);
      };
      sky.rgba.insert(sky.rgba.end(), {shade(90, 2), shade(170, 4), shade(245, 1000), 255});
    }
  }
  const auto pieces = pieceDetails(sky, 2, 2);
  ASSERT_EQ(pieces.size(), 4u);
  EXPECT_GE(pieces[0].edgeShare, kMinEdgeShare);
  for (std::size_t i = 1; i < pieces.size(); ++i)
    EXPECT_EQ(pieces[i].edgeShare, 0.0) << "piece " << i;
}

// In the grid a picture is played at, every piece must show enough to be placed: a piece of
// plain sky or bare ground looks like any other and a child cannot tell where it goes.
TEST_F(ContentCheck, EveryPieceShowsSomethingToPlaceItBy) {
  std::vector<std::string> flat;
  for (const auto& p : catalogue().puzzles) {
    const int columns = p.mode / 10, rows = p.mode % 10;
    const std::string picture = catalogue().folderOf(p.category) + p.image;
    const std::shared_ptr<engine::Texture> decoded =
        engine::Resources::decodeFile(kAssets / picture);
    ASSERT_TRUE(decoded) << picture;
    for (const auto& piece : pieceDetails(*decoded, columns, rows)) {
      if (piece.edgeShare < kMinEdgeShare) {
        flat.push_back(picture + " column " + std::to_string(piece.column + 1) + " row " +
                       std::to_string(piece.row + 1) + ": " + std::to_string(piece.edgeShare));
      }
    }
  }
  EXPECT_TRUE(flat.empty()) << "pieces with too little to place them by: "
                            << ::testing::PrintToString(flat);
}

TEST_F(ContentCheck, ThumbnailsFitTheBandWithoutOverlapping) {
  for (const auto& [category, levels] : puzzlesByCategory()) {
    for (std::size_t i = 0; i < levels.size(); ++i) {
      const PuzzleRow& a = *levels[i];
      EXPECT_TRUE(a.px >= 0 && a.px + kThumbW <= kScreenW && a.py >= kBandTop &&
                  a.py + kThumbH <= kBandBottom)
          << a.name << " at " << a.px << ", " << a.py;
      for (std::size_t j = i + 1; j < levels.size(); ++j) {
        const PuzzleRow& b = *levels[j];
        const bool apart = a.px + kThumbW <= b.px || b.px + kThumbW <= a.px ||
                           a.py + kThumbH <= b.py || b.py + kThumbH <= a.py;
        EXPECT_TRUE(apart) << a.name << " overlaps " << b.name;
      }
    }
  }
}

TEST_F(ContentCheck, MapsExistAtScreenSize) {
  for (const auto& category : catalogue().categories) {
    const fs::path jpg = kAssets / "gfx" / "BigMap" / (category.name + ".jpg");
    const fs::path png = kAssets / "gfx" / "BigMap" / (category.name + ".png");
    EXPECT_NE(fs::exists(jpg), fs::exists(png)) << "exactly one big map for " << category.name;
    EXPECT_EQ(pictureSize(fs::exists(jpg) ? jpg : png), (Size{kScreenW, kScreenH}))
        << category.name;
  }
  EXPECT_EQ(pictureSize(kAssets / "gfx" / "ui" / "WorldMap.jpg"), (Size{kScreenW, kScreenH}));
}

// Length in seconds of an Ogg Vorbis file: the last page's granule position over the sample rate
// of the identification header; negative when the file is not Ogg Vorbis.
double oggVorbisSeconds(const std::string& data) {
  auto u32 = [&](std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(data[at + i]);
    return v;
  };
  const std::size_t header = data.find("\x01vorbis");
  const std::size_t last = data.rfind("OggS");
  if (!data.starts_with("OggS") || header == std::string::npos || last == std::string::npos ||
      last + 14 > data.size() || header + 16 > data.size())
    return -1;
  const std::uint32_t rate = u32(header + 12);
  const std::uint64_t granule = u32(last + 6) | (static_cast<std::uint64_t>(u32(last + 10)) << 32);
  return rate ? static_cast<double>(granule) / rate : -1;
}

TEST_F(ContentCheck, SoundsAreOggVorbisOfFittingLength) {
  struct Case {
    const char* file;
    double minSeconds, maxSeconds;
  };
  for (const Case& c :
       {Case{"Click.ogg", 0.01, 0.5}, Case{"Elephant.ogg", 0.5, 3}, Case{"Music.ogg", 30, 60}}) {
    const double seconds = oggVorbisSeconds(readFile(kAssets / "sound" / c.file));
    EXPECT_GE(seconds, c.minSeconds) << c.file;
    EXPECT_LE(seconds, c.maxSeconds) << c.file;
  }
}

TEST_F(ContentCheck, FontsShipWithTheirLicences) {
  for (const char* font : {"DejaVuSans.ttf", "wqy-microhei.ttc"}) {
    const fs::path path = kAssets / "fonts" / font;
    EXPECT_GT(fs::exists(path) ? fs::file_size(path) : 0, 100000u) << font;
    EXPECT_TRUE(fs::exists(path.parent_path() / (path.stem().string() + ".LICENSE"))) << font;
  }
}

TEST_F(ContentCheck, CreditsNameEveryAssetFile) {
  const std::string credits = readFile(kAssets / "CREDITS.md");
  ASSERT_FALSE(credits.empty());
  std::vector<std::string> missing;
  for (const auto& entry : fs::recursive_directory_iterator(kAssets)) {
    if (!entry.is_regular_file()) continue;
    const std::string file = fs::relative(entry.path(), kAssets).generic_string();
    if (file == "CREDITS.md") continue;
    // Named by itself, or by a folder entry such as `Language/` that covers all files below it.
    bool named = credits.find("`" + file + "`") != std::string::npos;
    for (auto slash = file.find('/'); !named && slash != std::string::npos;
         slash = file.find('/', slash + 1))
      named = credits.find("`" + file.substr(0, slash + 1) + "`") != std::string::npos;
    if (!named) missing.push_back(file);
  }
  std::sort(missing.begin(), missing.end());
  EXPECT_TRUE(missing.empty()) << "not in assets/CREDITS.md: " << ::testing::PrintToString(missing);
}

}  // namespace
