// The bare SDL2 program the window benchmark compares the game with: a 480 x 800 window,
// SDL's default renderer (SDL_RENDER_DRIVER chooses), a full-window picture and a small one
// that follows the pointer, drawn only when the pointer moves. It waits for events, so it
// uses no CPU while nothing happens, and ends on the window's close or SIGTERM.
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 800;
constexpr int kPieceWidth = 120;
constexpr int kPieceHeight = 160;

// A texture of a colour ramp, so that the renderer has real pixels to copy.
SDL_Texture* rampTexture(SDL_Renderer* renderer, int width, int height, std::uint32_t tint) {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      pixels[static_cast<std::size_t>(y) * width + x] =
          0xff000000u | tint | static_cast<std::uint32_t>((x * 255 / width) << 8) |
          static_cast<std::uint32_t>(y * 255 / height);
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_STATIC, width, height);
  if (texture) SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
  return texture;
}

void draw(SDL_Renderer* renderer, SDL_Texture* background, SDL_Texture* piece, int x, int y) {
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, background, nullptr, nullptr);
  const SDL_Rect at{x - kPieceWidth / 2, y - kPieceHeight / 2, kPieceWidth, kPieceHeight};
  SDL_RenderCopy(renderer, piece, nullptr, &at);
  SDL_RenderPresent(renderer);
}

}  // namespace

int main(int, char**) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("Bare SDL", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        kWidth, kHeight, SDL_WINDOW_RESIZABLE);
  if (!window) return 1;
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  if (!renderer) return 1;
  SDL_RenderSetLogicalSize(renderer, kWidth, kHeight);
  SDL_Texture* background = rampTexture(renderer, kWidth, kHeight, 0x400000u);
  SDL_Texture* piece = rampTexture(renderer, kPieceWidth, kPieceHeight, 0xc00000u);
  draw(renderer, background, piece, kWidth / 2, kHeight / 2);
  SDL_Event event;
  bool running = true;
  while (running && SDL_WaitEvent(&event)) {
    do {
      if (event.type == SDL_QUIT) running = false;
      if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED)
        draw(renderer, background, piece, kWidth / 2, kHeight / 2);
      if (event.type == SDL_MOUSEMOTION)
        draw(renderer, background, piece, event.motion.x, event.motion.y);
    } while (running && SDL_PollEvent(&event));
  }
  SDL_DestroyTexture(piece);
  SDL_DestroyTexture(background);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
