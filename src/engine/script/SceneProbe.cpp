// Rectangles in design pixels and the text dump of the scene tree.
#include "engine/script/SceneProbe.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/world/World.h"

namespace engine {

namespace {

// Maps UI rectangles from world space (y up) to design pixels (y down) and prints the scene tree.
// designRect does the mapping, and both designCentre and the dump build on it, so script
// coordinates agree with the rectangles printed. dumpScene passes one stream down from each root,
// and texts are escaped so that a line break in them does not split an object's line.
std::string escapedText(std::string_view s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\')
      out += '\\', out += c;
    else if (c == '\n')
      out += "\\n";
    else if (c == '\r')
      out += "\\r";
    else if (c == '\t')
      out += "\\t";
    else
      out += c;
  }
  return out + "\"";
}

// Rounds to one decimal, 12.34 to 12.3. A value such as -0.04 rounds to negative zero, which would
// print as "-0", so zero is replaced by a plain 0.
std::string number(float v) {
  const float r = std::round(v * 10.0f) / 10.0f;
  std::ostringstream s;
  s << (r == 0.0f ? 0.0f : r);
  return s.str();
}

void dumpObject(const GameObject& object, std::ostringstream& out) {
  out << object.path() << (object.activeInHierarchy() ? " active" : " inactive") << " [";
  for (std::size_t i = 0; i < object.componentCount(); ++i) {
    out << (i ? "," : "") << object.componentAt(i)->typeName();
  }
  const RectF r = designRect(object);
  out << "] rect " << number(r.x) << ' ' << number(r.y) << ' ' << number(r.w) << ' ' << number(r.h);
  if (const auto* text = object.getComponent<ui::Text>())
    out << " text " << escapedText(text->text());
  out << '\n';
  for (std::size_t i = 0; i < object.childCount(); ++i) dumpObject(*object.child(i), out);
}

}  // namespace

RectF designRect(const GameObject& object) {
  const Transform& t = object.transform();
  const RectF local = t.localRect();
  const Vec2 corners[4] = {{local.x, local.y},
                           {local.x + local.w, local.y},
                           {local.x, local.y + local.h},
                           {local.x + local.w, local.y + local.h}};
  // The infinities let the first corner set all four limits. Four corners are needed because
  // rotation can make any of them the outermost.
  float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  for (const Vec2& c : corners) {
    const Vec2 p = t.transformPoint(c);
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  const float screenHeight = static_cast<float>(object.world().screen().height());
  // The top edge y1 becomes the new y: on a screen 640 high, world y 60 to 120 gives y 520 and
  // height 60.
  return {x0, screenHeight - y1, x1 - x0, y1 - y0};
}

std::optional<std::pair<float, float>> designCentre(const World& world, std::string_view path) {
  const GameObject* object = world.find(path);
  if (!object) return std::nullopt;
  const RectF r = designRect(*object);
  return std::pair{r.x + r.w / 2.0f, r.y + r.h / 2.0f};
}

std::string dumpScene(const World& world) {
  std::ostringstream out;
  for (std::size_t i = 0; i < world.rootCount(); ++i) dumpObject(*world.root(i), out);
  return out.str();
}

}  // namespace engine
