// The window's renderer choice: which OpenGL names are software rasterisers, what the
// preference, SDL_RENDER_DRIVER and the machine lead to, and a forced choice on SDL's dummy
// video driver.
#include "engine/backend/FontSet.h"
#include "engine/backend/RendererChoice.h"

#include <gtest/gtest.h>

#include "engine/backend/SdlBackend.h"

namespace engine {
namespace {

TEST(RendererChoiceTest, TellsSoftwareRasterisersFromGpus) {
  const struct {
    const char* glRenderer;
    bool software;
  } cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Mesa X11 swrast", true},
      {"Software Rasterizer", true},
      {"GDI Generic", true},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
      {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(isSoftwareRasteriser(c.glRenderer), c.software) << c.glRenderer;
}

TEST(RendererChoiceTest, PlansFromPreferenceDriverHintAndMachine) {
  using P = RendererPreference;
  using Plan = RendererPlan;
  const struct {
    P preference;
    const char* hint;
    bool gpu;
    Plan plan;
  } cases[] = {
      {P::Automatic, "", false, Plan::Software},  // no GPU device: OpenGL could only be software
      {P::Automatic, "", true, Plan::AcceleratedUnlessSoftwareGl},
      {P::Automatic, "software", true, Plan::Software},
      {P::Automatic, "opengl", false, Plan::SdlDriverHint},
      {P::Software, "opengl", true, Plan::Software},  // the option wins over the environment
      {P::Accelerated, "software", false, Plan::Accelerated},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(planRenderer(c.preference, c.hint, c.gpu), c.plan)
        << static_cast<int>(c.preference) << " '" << c.hint << "' " << c.gpu;
  }
}

TEST(RendererChoiceTest, ForcedChoiceOpensAWindowOnTheDummyDriver) {
  // the dummy driver has no OpenGL, so the accelerated choice falls back and says so
  const struct {
    RendererPreference preference;
    const char* description;
  } cases[] = {
      {RendererPreference::Software, "software"},
      {RendererPreference::Accelerated, "software (no accelerated renderer)"},
  };
  auto fonts = std::make_shared<FontSet>(defaultFontPaths({ANIMAL_SWAP_SOURCE_DIR "/assets"}));
  for (const auto& c : cases) {
    SdlBackend backend(fonts);
    WindowConfig config;
    config.renderer = c.preference;
    ASSERT_TRUE(backend.open(config));
    EXPECT_EQ(backend.rendererDescription(), c.description);
  }
}

}  // namespace
}  // namespace engine
