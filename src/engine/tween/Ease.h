// Easing curves for tweens: progress 0..1 in, eased progress out.
#pragma once

namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad };

inline float applyEase(Ease ease, float t) {
  t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return t * (2.0f - t);
    case Ease::InOutQuad:
      return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
  }
  return t;
}

}  // namespace engine
