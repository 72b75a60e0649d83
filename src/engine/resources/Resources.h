// Packaged resources by path without extension ("gfx/Africa/Antelope"), looked up in the
// asset roots in order: textures (PNG, JPEG) decoded by the PictureCodec, sprites, texts, audio
// clips, and templates (builder functions registered by path). A missing or unreadable
// resource logs one clear error and yields null; nothing throws. Decoded pictures shared by
// scenes stay decoded across scene changes, within a budget of bytes.
#pragma once

#include <filesystem>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/AudioClip.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/Texture.h"

namespace engine {

class GameObject;

class Resources {
 public:
  // How long a decoded picture stays: while anything holds it, or also after, among the
  // most recently used pictures that fit in the kept budget (the art scenes share).
  enum class Keep { AcrossScenes, WhileHeld };
  static constexpr std::size_t kDefaultKeptBytes = 12u << 20;

  // Fills a freshly made root object (named after the last path step) with its subtree.
  using TemplateBuilder = std::function<void(GameObject& root)>;

  void setRoots(std::vector<std::filesystem::path> roots) { roots_ = std::move(roots); }
  const std::vector<std::filesystem::path>& roots() const { return roots_; }

  // Decoded once and shared: the same path gives the same image while anything still holds
  // it or it is kept. A picture loaded WhileHeld (a puzzle's photo) is freed with the scene
  // that showed it, and leaves the kept ones.
  std::shared_ptr<const Texture> loadTexture(std::string_view path, Keep keep = Keep::AcrossScenes);
  // The whole texture, pivot at the centre.
  std::shared_ptr<const Sprite> loadSprite(std::string_view path);
  std::optional<std::string> loadText(std::string_view path);
  std::shared_ptr<const AudioClip> loadAudioClip(std::string_view path);
  // The same without the logged error: null when the clip is simply not there.
  std::shared_ptr<const AudioClip> findAudioClip(std::string_view path) const;

  void registerTemplate(std::string path, TemplateBuilder builder);
  const TemplateBuilder* findTemplate(std::string_view path) const;

  // The most pixels a picture the game shows may have (4096 x 4096).
  static constexpr long long kMaxShownPixels = 4096LL * 4096LL;
  // Decodes a picture file (any path); null with a logged error when it cannot, when its
  // header states more than maxPixels pixels (checked before decoding) or when the file is
  // cut short.
  static std::shared_ptr<Texture> decodeFile(const std::filesystem::path& file,
                                             long long maxPixels = kMaxShownPixels);
  // Fresh id for an image made in memory.
  static std::uint64_t nextImageId();

  // Pictures decoded and still held by someone.
  std::size_t liveTextureCount() const;
  // Bytes of decoded pixels kept for later scenes, and their budget; the least recently
  // loaded go first when it is exceeded.
  std::size_t keptBytes() const { return keptBytes_; }
  void setKeptBudget(std::size_t bytes);
  // Forgets every picture: the next load decodes again (held ones live on with their holders).
  void clearCache();
  // Takes a picture decoded elsewhere (e.g. ahead on another thread) as if `path` had been
  // loaded here now.
  void adopt(const std::string& path, std::shared_ptr<const Texture> texture);

 private:
  std::optional<std::filesystem::path> resolve(std::string_view path,
                                               std::initializer_list<const char*> extensions) const;

  std::vector<std::filesystem::path> roots_;
  void keep(const std::string& path, const std::shared_ptr<const Texture>& texture);
  void release(std::string_view path);
  void trimKept();

  std::map<std::string, std::weak_ptr<const Texture>, std::less<>> textures_;
  // Most recently loaded first.
  std::list<std::pair<std::string, std::shared_ptr<const Texture>>> kept_;
  std::size_t keptBytes_ = 0;
  std::size_t keptBudget_ = kDefaultKeptBytes;
  std::map<std::string, TemplateBuilder, std::less<>> templates_;
};

}  // namespace engine
