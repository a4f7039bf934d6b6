/*
 * Cuts a convex polygon down to a band of key values with two half-plane cuts, first at the lower
 * bound, then at the upper.
 */
#include "puzzle/view/liquid_clip.h"

namespace puzzle {
namespace {

ClipVertex Between(const ClipVertex& a, const ClipVertex& b, float key) {
  // Keys 1 and 3 cut at 2 give t = 0.5. The ends lie on different sides of the bound, so the
  // divisor isn't zero.
  const float t = (key - a.key) / (b.key - a.key);
  return {engine::Lerp(a.position, b.position, t), engine::Lerp(a.uv, b.uv, t), key};
}

// Sutherland-Hodgman against one bound: keeps key >= bound (sign +1) or
// key <= bound (sign -1).
void ClipAgainst(std::span<const ClipVertex> in, float bound, float sign, std::vector<ClipVertex>& out) {
  // The input must not view this vector, since it is emptied before reading.
  out.clear();
  const std::size_t n = in.size();
  for (std::size_t i = 0; i < n; ++i) {
    const ClipVertex& a = in[i];
    const ClipVertex& b = in[(i + 1) % n];
    const bool a_in = sign * (a.key - bound) >= 0;
    const bool b_in = sign * (b.key - bound) >= 0;
    if (a_in) out.push_back(a);
    if (a_in != b_in) out.push_back(Between(a, b, bound));
  }
}

}  // namespace

void ClipToKeyRange(std::span<const ClipVertex> in, float lo, float hi, std::vector<ClipVertex>& out,
                    std::vector<ClipVertex>& above) {
  out.clear();
  // Written as a negation so that a NaN bound is rejected too.
  if (in.size() < 3 || !(lo < hi)) return;
  ClipAgainst(in, lo, 1.0f, above);
  if (above.size() < 3) return;
  ClipAgainst(above, hi, -1.0f, out);
  if (out.size() < 3) out.clear();
}

}  // namespace puzzle
