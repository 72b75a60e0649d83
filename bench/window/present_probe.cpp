// Preloaded (LD_PRELOAD) into a program under measurement: counts the frames it presents and
// notes when the first one came, which renderer drew it and when the window closed, in a
// small shared file that the measuring script reads while the program runs and after it
// ended. Neither the game nor the bare program knows.
#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

constexpr std::size_t kReportSize = 128;

struct Probe {
  char* report = nullptr;  // the shared file, one line rewritten in place
  unsigned long long presents = 0;
  long long firstPresentUs = 0;  // CLOCK_REALTIME, as bash's EPOCHREALTIME
  long long windowClosedUs = 0;
  char renderer[24] = "none";
};

Probe& probe() {
  static Probe p = [] {
    Probe made;
    const char* path = std::getenv("BENCH_PROBE_FILE");
    if (!path) return made;
    const int fd = open(path, O_RDWR | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || ftruncate(fd, kReportSize) != 0) return made;
    void* map = mmap(nullptr, kReportSize, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    close(fd);
    if (map != MAP_FAILED) made.report = static_cast<char*>(map);
    return made;
  }();
  return p;
}

void writeReport(Probe& p) {
  if (!p.report) return;
  std::snprintf(p.report, kReportSize, "presents %llu first_us %lld closed_us %lld renderer %s\n",
                p.presents, p.firstPresentUs, p.windowClosedUs, p.renderer);
}

long long nowUs() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return static_cast<long long>(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

void notePresent() {
  Probe& p = probe();
  if (p.presents++ == 0) p.firstPresentUs = nowUs();
  writeReport(p);
}

template <typename F>
F real(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" SDL_Renderer* SDL_CreateRenderer(SDL_Window* window, int index, Uint32 flags) {
  static const auto next = real<SDL_Renderer* (*)(SDL_Window*, int, Uint32)>("SDL_CreateRenderer");
  SDL_Renderer* made = next(window, index, flags);
  SDL_RendererInfo info;
  if (made && SDL_GetRendererInfo(made, &info) == 0) {
    Probe& p = probe();
    std::snprintf(p.renderer, sizeof p.renderer, "%s", info.name);
    writeReport(p);
  }
  return made;
}

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
  static const auto next = real<void (*)(SDL_Renderer*)>("SDL_RenderPresent");
  next(renderer);
  notePresent();
}

// Presenting only the changed parts of the window surface is a presented frame too.
extern "C" int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int count) {
  static const auto next =
      real<int (*)(SDL_Window*, const SDL_Rect*, int)>("SDL_UpdateWindowSurfaceRects");
  const int result = next(window, rects, count);
  notePresent();
  return result;
}

extern "C" void SDL_DestroyWindow(SDL_Window* window) {
  static const auto next = real<void (*)(SDL_Window*)>("SDL_DestroyWindow");
  next(window);
  Probe& p = probe();
  p.windowClosedUs = nowUs();
  writeReport(p);
}
