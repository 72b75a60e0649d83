// animal-swap: the program's entry point. Parses the command line; the window and the main
// loop arrive with the engine.
#include <cstdio>
#include <cstring>

namespace {

constexpr const char* kUsage =
    "Usage: animal-swap [OPTION]...\n"
    "A picture-swap puzzle game for children.\n"
    "\n"
    "  --help       show this help and exit\n"
    "  --version    show the version and exit\n";

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0) {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("animal-swap %s\n", ANIMAL_SWAP_VERSION);
      return 0;
    }
    std::fprintf(stderr, "animal-swap: unknown option '%s'\n%s", argv[i], kUsage);
    return 2;
  }
  std::fputs(kUsage, stdout);
  return 0;
}
