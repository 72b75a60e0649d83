// Resource lookup and decoding.
#include "engine/resources/Resources.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <sstream>

#include "engine/log/Log.h"
#include "engine/resources/PictureCodec.h"
#include "engine/resources/PictureHeader.h"
#include "library/log/CFileUtil.h"

namespace engine {
namespace {

// Finds resources by path under the roots and loads them as textures, sprites, text or audio
// clips. Textures are tracked twice: textures_ holds weak references, so a picture still in use is
// shared instead of decoded again, and kept_ holds strong ones, newest first, so recent pictures
// outlive their last user. keptBytes_ must match the pixel bytes of the entries in kept_, so code
// that changes the list adjusts both. Failures come back as null or an empty optional.
constexpr std::initializer_list<const char*> kTextureExtensions = {".png", ".jpg", ".jpeg"};
constexpr std::initializer_list<const char*> kTextExtensions = {".txt", ".mml2", ".bytes", ".json",
                                                                ".xml", ".csv",  ""};
constexpr std::initializer_list<const char*> kAudioExtensions = {".ogg", ".wav", ".mp3", ".flac"};

// Compares whole steps between slashes: "a/../b" is refused, while "a..b/c" passes.
bool safeRelative(std::string_view path) {
  if (path.empty() || path.front() == '/') return false;
  std::size_t start = 0;
  while (start <= path.size()) {
    const std::size_t slash = path.find('/', start);
    const std::string_view step = path.substr(start, slash - start);
    if (step == "..") return false;
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return true;
}

}  // namespace

// One counter serves all Resources objects, and it is atomic because PicturesAhead decodes through
// several of them on different threads.
std::uint64_t Resources::nextImageId() {
  static std::atomic<std::uint64_t> next{1};
  return next++;
}

std::optional<std::filesystem::path> Resources::resolve(
    std::string_view path, std::initializer_list<const char*> extensions) const {
  if (!safeRelative(path)) return std::nullopt;
  std::error_code ec;
  // Roots outrank extensions: a match in an earlier root wins over one in a later root, and within
  // a root the order of the extension list decides.
  for (const auto& root : roots_) {
    for (const char* ext : extensions) {
      std::filesystem::path candidate = root / (std::string(path) + ext);
      if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
  }
  return std::nullopt;
}

std::shared_ptr<Texture> Resources::decodeFile(const std::filesystem::path& file,
                                               long long maxPixels) {
  const std::optional<std::string> bytes = Assets::Scripts::CUtility::CFileUtil::readAll(file);
  if (!bytes) {
    Log::error("cannot read picture '" + file.string() + "'");
    return nullptr;
  }
  const PictureHeader header = readPictureHeader(*bytes);
  if (header.width * header.height > maxPixels) {
    Log::error("picture '" + file.string() + "' states " + std::to_string(header.width) + " x " +
               std::to_string(header.height) + " pixels, more than a picture may have");
    return nullptr;
  }
  // An unknown format is let through here and gets its error from decodePicture.
  if (header.format != PictureFormat::Unknown && !header.complete) {
    Log::error("picture '" + file.string() + "' is cut short");
    return nullptr;
  }
  std::string error;
  std::shared_ptr<Texture> image = decodePicture(*bytes, error);
  if (!image) {
    Log::error("cannot decode picture '" + file.string() + "': " + error);
    return nullptr;
  }
  image->path = file.string();
  image->id = nextImageId();
  return image;
}

std::shared_ptr<const Texture> Resources::loadTexture(std::string_view path, Keep how) {
  std::shared_ptr<const Texture> image;
  if (auto it = textures_.find(path); it != textures_.end()) image = it->second.lock();
  if (!image) {
    const auto file = resolve(path, kTextureExtensions);
    if (!file) {
      Log::error("texture not found: '" + std::string(path) + "'");
      return nullptr;
    }
    image = decodeFile(*file);
    if (!image) return nullptr;
    // Drops entries whose pictures are gone, so the map does not grow with every path ever loaded.
    std::erase_if(textures_, [](const auto& entry) { return entry.second.expired(); });
    textures_[std::string(path)] = image;
  }
  if (how == Keep::AcrossScenes) {
    keep(std::string(path), image);
  } else {
    // The latest request decides: loading with WhileHeld ends an earlier keep. The local `image`
    // still holds the picture for the caller.
    release(path);
  }
  return image;
}

void Resources::keep(const std::string& path, const std::shared_ptr<const Texture>& texture) {
  // Removing the old entry first leaves one per path, counts its bytes once and moves the picture
  // to the front.
  release(path);
  kept_.emplace_front(path, texture);
  keptBytes_ += texture->rgba.size();
  trimKept();
}

void Resources::release(std::string_view path) {
  const auto it = std::find_if(kept_.begin(), kept_.end(),
                               [&](const auto& entry) { return entry.first == path; });
  if (it == kept_.end()) return;
  keptBytes_ -= it->second->rgba.size();
  kept_.erase(it);
}

// Drops the least recently kept pictures first. With a budget of 100 and entries of 50, 30 and 60
// bytes from front to back, the 60 goes and 80 remain. A picture larger than the whole budget is
// dropped too, but lives on while someone holds it.
void Resources::trimKept() {
  while (keptBytes_ > keptBudget_ && !kept_.empty()) {
    keptBytes_ -= kept_.back().second->rgba.size();
    kept_.pop_back();
  }
}

void Resources::setKeptBudget(std::size_t bytes) {
  keptBudget_ = bytes;
  trimKept();
}

// Pictures held elsewhere stay alive but are forgotten here, so loading one again decodes a second
// copy.
void Resources::clearCache() {
  kept_.clear();
  keptBytes_ = 0;
  textures_.clear();
}

// The texture must not be null, since keep reads its size.
void Resources::adopt(const std::string& path, std::shared_ptr<const Texture> texture) {
  textures_[path] = texture;
  keep(path, texture);
}

std::size_t Resources::liveTextureCount() const {
  std::size_t n = 0;
  for (const auto& [path, image] : textures_) n += image.expired() ? 0 : 1;
  return n;
}

std::shared_ptr<const Sprite> Resources::loadSprite(std::string_view path) {
  auto texture = loadTexture(path);
  if (!texture) return nullptr;
  auto whole = Sprite::whole(std::move(texture));
  if (!whole) return nullptr;
  auto named = std::make_shared<Sprite>(*whole);
  named->name = std::string(path);
  return named;
}

std::optional<std::string> Resources::loadText(std::string_view path) {
  const auto file = resolve(path, kTextExtensions);
  if (!file) {
    Log::error("text resource not found: '" + std::string(path) + "'");
    return std::nullopt;
  }
  std::ifstream in(*file, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  // Streaming an empty file sets the fail bit on `content`, not on `in`, so it yields an empty
  // string; a file that cannot be opened is reported here.
  if (!in && !in.eof()) {
    Log::error("cannot read text resource '" + file->string() + "'");
    return std::nullopt;
  }
  return content.str();
}

std::shared_ptr<const AudioClip> Resources::loadAudioClip(std::string_view path) {
  auto clip = findAudioClip(path);
  if (!clip) Log::error("audio clip not found: '" + std::string(path) + "'");
  return clip;
}

// Logs nothing on a miss, unlike loadAudioClip, and only locates the file without reading it.
std::shared_ptr<const AudioClip> Resources::findAudioClip(std::string_view path) const {
  const auto file = resolve(path, kAudioExtensions);
  if (!file) return nullptr;
  return std::make_shared<const AudioClip>(AudioClip{std::string(path), file->string()});
}

// Registering a path again replaces its builder.
void Resources::registerTemplate(std::string path, TemplateBuilder builder) {
  templates_[std::move(path)] = std::move(builder);
}

const Resources::TemplateBuilder* Resources::findTemplate(std::string_view path) const {
  auto it = templates_.find(path);
  return it == templates_.end() ? nullptr : &it->second;
}

}  // namespace engine
