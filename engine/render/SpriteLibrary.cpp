/*
 * Paints named sprites by evaluating a colour function at many points of a [-1, 1] square. The
 * painters combine distance functions: Fill turns a distance into a colour or nothing, and Over
 * stacks the layers from back to front. One library, built on first use with the built-in sprites,
 * holds the painters under a mutex, and each registration raises its version so that users can
 * tell what to repaint. Paint averages the samples of each pixel, which is where the smooth edges
 * come from.
 */
#include "engine/render/SpriteLibrary.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/vec3.hpp>

namespace engine {
namespace {

// Signed distances (negative inside) in the painter's [-1, 1] space.
float Circle(glm::vec2 p, glm::vec2 c, float r) { return glm::length(p - c) - r; }

// Outside, the first term is the distance to the nearest side or corner and the second is 0;
// inside, the first is 0 and the second is minus the distance to the nearest side. At the centre
// of a box with half size (0.7, 0.5) the result is -0.5.
float Box(glm::vec2 p, glm::vec2 c, glm::vec2 half) {
  const glm::vec2 d = glm::abs(p - c) - half;
  return glm::length(glm::max(d, glm::vec2(0.0f))) + std::min(std::max(d.x, d.y), 0.0f);
}

// Clamping h to the ends of the line gives the stroke round caps. The points a and b must differ,
// since the squared length between them is the divisor.
float Segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float r) {
  const glm::vec2 pa = p - a, ba = b - a;
  const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
  return glm::length(pa - ba * h) - r;
}

// Inside test of a polygon (even-odd), as a hard edge: -1 inside, 1 outside.
float Polygon(glm::vec2 p, const std::vector<glm::vec2>& points) {
  bool inside = false;
  // j trails i by one and starts at the last point, which closes the outline.
  for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
    const glm::vec2 a = points[i], b = points[j];
    // Flips for each edge crossed to the right of p. The first test passes only when the edge's
    // ends lie on different sides of p.y, so the division never meets a zero height.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside ? -1.0f : 1.0f;
}

// Ten corners 36 degrees apart, starting straight up, with the outer radius on even corners and
// the inner on odd ones.
std::vector<glm::vec2> StarPoints(float outer, float inner, glm::vec2 centre = {0, 0}) {
  std::vector<glm::vec2> points;
  for (int i = 0; i < 10; ++i) {
    const float angle = glm::half_pi<float>() + glm::pi<float>() * static_cast<float>(i) / 5.0f;
    const float r = i % 2 == 0 ? outer : inner;
    points.push_back(centre + r * glm::vec2(std::cos(angle), std::sin(angle)));
  }
  return points;
}

// Straight-alpha blending: the colours are weighted by their alphas, then divided by the resulting
// alpha. A half-opaque top over an opaque bottom gives alpha 1 and an equal mix of both. Two clear
// layers return early, as the division would be by 0.
Color Over(const Color& top, const Color& bottom) {
  const float a = top.a + bottom.a * (1 - top.a);
  if (a <= 0) return Colors::Clear;
  const glm::vec3 rgb = (glm::vec3(top) * top.a + glm::vec3(bottom) * bottom.a * (1 - top.a)) / a;
  return {rgb, a};
}

// A hard edge, with distance 0 counted as inside; Paint's averaging softens it.
Color Fill(float distance, const Color& color) { return distance <= 0 ? color : Colors::Clear; }

const Color Gold{1.0f, 0.8f, 0.15f, 1}, DarkGold{0.85f, 0.55f, 0.05f, 1}, White{1, 1, 1, 1}, Dark{0.15f, 0.15f, 0.18f, 1};

Color PaintCoin(glm::vec2 p) {
  Color c = Fill(Circle(p, {0, 0}, 0.95f), DarkGold);
  c = Over(Fill(Circle(p, {0, 0}, 0.78f), Gold), c);
  return Over(Fill(Polygon(p, StarPoints(0.5f, 0.22f)), DarkGold), c);
}

Color PaintLock(glm::vec2 p) {
  const Color grey{0.75f, 0.77f, 0.8f, 1};
  // The absolute value turns the disc into a band around its edge, here from radius 0.30 to 0.54.
  Color c = Fill(std::abs(Circle(p, {0, 0.2f}, 0.42f)) - 0.12f, grey);
  // Keeps only the upper half of the band as the shackle. The body must be painted afterwards: it
  // reaches up to y = 0.23 and hides the cut at 0.2.
  if (p.y < 0.2f) c = Colors::Clear;
  // Subtracting 0.08 grows the box by that much on each side and rounds its corners.
  c = Over(Fill(Box(p, {0, -0.35f}, {0.7f, 0.5f}) - 0.08f, Gold), c);
  c = Over(Fill(Circle(p, {0, -0.25f}, 0.14f), Dark), c);
  return Over(Fill(Box(p, {0, -0.5f}, {0.05f, 0.2f}), Dark), c);
}

Color PaintArrow(glm::vec2 p) {
  const float head =
      Polygon(p, {{0, 0.95f}, {0.8f, 0.05f}, {0.3f, 0.05f}, {0.3f, -0.9f}, {-0.3f, -0.9f}, {-0.3f, 0.05f}, {-0.8f, 0.05f}});
  return Fill(head, White);
}

Color PaintSkull(glm::vec2 p) {
  // The minimum of two distances is the union of the shapes, here cranium and jaw.
  const float skull = std::min(Circle(p, {0, 0.15f}, 0.72f), Box(p, {0, -0.5f}, {0.38f, 0.3f}) - 0.06f);
  Color c = Fill(skull, White);
  const float holes = std::min({Circle(p, {-0.3f, 0.1f}, 0.19f), Circle(p, {0.3f, 0.1f}, 0.19f),
                                Polygon(p, {{0, -0.05f}, {0.1f, -0.25f}, {-0.1f, -0.25f}}),
                                Box(p, {-0.13f, -0.6f}, {0.035f, 0.16f}), Box(p, {0.13f, -0.6f}, {0.035f, 0.16f})});
  return holes <= 0 && skull <= 0 ? Color(Dark) : c;
}

Color PaintCrown(glm::vec2 p) {
  const float body = Polygon(
      p, {{-0.85f, -0.55f}, {0.85f, -0.55f}, {0.95f, 0.55f}, {0.45f, 0.05f}, {0, 0.7f}, {-0.45f, 0.05f}, {-0.95f, 0.55f}});
  Color c = Fill(body, Gold);
  c = Over(Fill(Box(p, {0, -0.7f}, {0.85f, 0.12f}), DarkGold), c);
  for (glm::vec2 tip : {glm::vec2(-0.95f, 0.62f), glm::vec2(0, 0.78f), glm::vec2(0.95f, 0.62f)}) {
    c = Over(Fill(Circle(p, tip, 0.12f), Gold), c);
  }
  return Over(Fill(Circle(p, {0, -0.2f}, 0.13f), Color(0.9f, 0.15f, 0.2f, 1)), c);
}

Color PaintHeart(glm::vec2 p) {
  // Mirroring x lets one circle draw both lobes: a point at x = -0.4 is tested as 0.4.
  const glm::vec2 q{std::abs(p.x), p.y};
  const float lobes = Circle(q, {0.4f, 0.3f}, 0.45f);
  const float point = Polygon(p, {{-0.8f, 0.15f}, {0.8f, 0.15f}, {0, -0.85f}});
  return Fill(std::min(lobes, point), Color(0.92f, 0.18f, 0.25f, 1));
}

struct Entry {
  std::string name;
  SpriteLibrary::Painter painter;
  uint64_t version = 1;  // the library's version when it was registered
};

// The mutex guards both the entries and the version. Built-in sprites keep version 1, so the first
// registration by the game gets 2.
struct Library {
  std::mutex mutex;
  std::vector<Entry> entries;
  uint64_t version = 1;
  Library() {
    entries = {
        {"circle",
         [](glm::vec2 p) {
           return Fill(Circle(p, {0, 0}, 1.0f), White);
         }},
        {"ring",
         [](glm::vec2 p) {
           return Fill(std::abs(Circle(p, {0, 0}, 0.85f)) - 0.13f, White);
         }},
        {"coin", PaintCoin},
        {"star",
         [](glm::vec2 p) {
           // The star reaches 1.0 above its centre but only about 0.81 below, so it is shifted
           // down to sit nearer the middle.
           return Fill(Polygon(p, StarPoints(1.0f, 0.42f, {0, -0.06f})), Gold);
         }},
        {"lock", PaintLock},
        {"arrow", PaintArrow},
        {"skull", PaintSkull},
        {"crown", PaintCrown},
        {"heart", PaintHeart},
        {"triangle",
         [](glm::vec2 p) {
           return Fill(Polygon(p, {{0, 0.9f}, {0.9f, -0.7f}, {-0.9f, -0.7f}}), White);
         }},
        {"check",
         [](glm::vec2 p) {
           // Both strokes share the point (-0.15, -0.5), where their round caps join into one
           // corner.
           return Fill(std::min(Segment(p, {-0.6f, 0}, {-0.15f, -0.5f}, 0.14f),
                                Segment(p, {-0.15f, -0.5f}, {0.7f, 0.55f}, 0.14f)),
                       White);
         }},
        {"cross",
         [](glm::vec2 p) {
           return Fill(std::min(Segment(p, {-0.6f, -0.6f}, {0.6f, 0.6f}, 0.16f), Segment(p, {-0.6f, 0.6f}, {0.6f, -0.6f}, 0.16f)),
                       White);
         }},
    };
  }
};

Library& GetLibrary() {
  static Library library;
  return library;
}

}  // namespace

void SpriteLibrary::Register(const std::string& name, Painter painter) {
  Library& library = GetLibrary();
  std::lock_guard lock(library.mutex);
  // Raised before the search, so a replaced entry and a new one alike get the new number. A
  // replaced sprite keeps its place in the order.
  ++library.version;
  for (Entry& entry : library.entries) {
    if (entry.name == name) {
      entry.painter = std::move(painter);
      entry.version = library.version;
      return;
    }
  }
  library.entries.push_back({name, std::move(painter), library.version});
}

bool SpriteLibrary::Has(const std::string& name) {
  Library& library = GetLibrary();
  std::lock_guard lock(library.mutex);
  return std::any_of(library.entries.begin(), library.entries.end(), [&](const Entry& e) { return e.name == name; });
}

std::vector<std::string> SpriteLibrary::Names() {
  Library& library = GetLibrary();
  std::lock_guard lock(library.mutex);
  std::vector<std::string> names;
  for (const Entry& entry : library.entries) names.push_back(entry.name);
  return names;
}

// Names and versions are copied under one lock, so the list is a consistent snapshot even while
// another thread registers.
std::vector<SpriteLibrary::Revision> SpriteLibrary::Revisions() {
  Library& library = GetLibrary();
  std::lock_guard lock(library.mutex);
  std::vector<Revision> revisions;
  for (const Entry& entry : library.entries) revisions.push_back({entry.name, entry.version});
  return revisions;
}

uint64_t SpriteLibrary::Version() {
  Library& library = GetLibrary();
  std::lock_guard lock(library.mutex);
  return library.version;
}

PixelImage SpriteLibrary::Paint(const std::string& name, int size) {
  // The painter is copied under the lock and run after its release. It can then take long, or call
  // the library itself, without blocking on the mutex, which is not recursive.
  Painter painter;
  {
    Library& library = GetLibrary();
    std::lock_guard lock(library.mutex);
    for (const Entry& entry : library.entries) {
      if (entry.name == name) painter = entry.painter;
    }
  }
  PixelImage image;
  // An unknown name leaves the painter empty, and the returned image has zero width and height.
  if (!painter || size <= 0) return image;
  image.width = image.height = size;
  image.rgba.resize(static_cast<size_t>(size) * static_cast<size_t>(size) * 4);
  constexpr int Samples = 4;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Colours are summed weighted by alpha, so clear samples do not darken an edge. With 8 of 16
      // samples white and the rest clear, the mean is 0.5 in each channel; dividing by the alpha
      // 0.5 gives white again at half opacity.
      glm::vec4 premultiplied(0.0f);
      for (int sy = 0; sy < Samples; ++sy) {
        for (int sx = 0; sx < Samples; ++sx) {
          // Samples sit at the centres of a 4 x 4 grid in the pixel. At size 2 the first one has x
          // = 0.125 / 2 * 2 - 1 = -0.875, and y = 0.875, because rows run down while y runs up.
          const glm::vec2 p{(static_cast<float>(x) + (sx + 0.5f) / Samples) / static_cast<float>(size) * 2 - 1,
                            1 - (static_cast<float>(y) + (sy + 0.5f) / Samples) / static_cast<float>(size) * 2};
          const Color c = painter(p);
          premultiplied += glm::vec4(glm::vec3(c) * c.a, c.a);
        }
      }
      premultiplied /= static_cast<float>(Samples * Samples);
      const glm::vec3 rgb = premultiplied.a > 0 ? glm::vec3(premultiplied) / premultiplied.a : glm::vec3(0.0f);
      uint8_t* out = &image.rgba[(static_cast<size_t>(y) * static_cast<size_t>(size) + static_cast<size_t>(x)) * 4];
      // Adding 0.5 rounds to the nearest byte instead of down: 0.5 becomes 128.
      for (int k = 0; k < 3; ++k) out[k] = static_cast<uint8_t>(std::clamp(rgb[k], 0.0f, 1.0f) * 255.0f + 0.5f);
      out[3] = static_cast<uint8_t>(std::clamp(premultiplied.a, 0.0f, 1.0f) * 255.0f + 0.5f);
    }
  }
  return image;
}

}  // namespace engine
