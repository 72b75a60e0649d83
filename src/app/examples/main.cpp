// animal-swap-examples: the game's program with the toolkit's example scenes added, one per
// feature (`animal-swap-examples --scene ExampleToast`). Built beside the game, never shipped.
#include "app/Application.h"
#include "app/examples/ExampleScenes.h"

int main(int argc, char** argv) {
  return app::runCommandLine(argc, argv, app::examples::registerExamples);
}
