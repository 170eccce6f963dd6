#pragma once
// Draws screen-space 2D on top of the world: the UI's draw list (shapes, sprites, rich text, clip
// rects) and the name tags of the world, batched into as few draws as clipping and textures allow.

#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/NameTagLayout.h"
#include "engine/render/detail/GlFontTexture.h"
#include "engine/render/detail/GlProgram.h"
#include "engine/render/detail/GlResources.h"
#include "engine/ui/UiDrawList.h"

namespace engine {
class Camera;
class NameTag;
struct NameTagStyle;
}  // namespace engine

namespace engine::detail {

class UiPass {
 public:
  UiPass();
  ~UiPass();
  bool Init();

  // Window pixels of the target, origin at the top left.
  void Begin(glm::ivec2 size);
  void Add(const UiDrawList& list, const TargetCache& targets);
  void AddNameTags(const Camera& camera, const std::vector<NameTag*>& tags, const NameTagStyle& style);
  // Draws what was added into the bound framebuffer; returns the draw calls.
  int Flush();

 private:
  enum Mode { kRect = 0, kRounded = 1, kEllipse = 2, kSprite = 3, kTextRegular = 4, kTextBold = 5, kTexture = 6 };
  // Which program draws a mode: the plain shapes share one, the others have one each.
  enum Kind { kShapesKind = 0, kSpriteKind, kTextRegularKind, kTextBoldKind, kTextureKind, kKindCount };
  static Kind KindOf(Mode mode);
  struct QuadDef {
    UiRect rect;
    UiRect uv{{0, 0}, {1, 1}};
    Color color{1.0f};
    Mode mode = kRect;
    float shapeParam = 0;  // corner radius, or the text's edge threshold
    UiFillMethod fill = UiFillMethod::None;
    float fillAmount = 1;
    float rotationDegrees = 0;
    glm::vec2 pivot{0.0f};  // rotation centre, window pixels
    GLuint texture = 0;     // for kTexture
  };
  struct Batch {
    size_t firstVertex = 0;
    size_t vertexCount = 0;
    std::optional<UiRect> clip;
    GLuint texture = 0;
    Kind kind = kShapesKind;
  };

  void AddQuad(const QuadDef& def);
  void AddQuadCommand(const UiQuadCommand& quad, const TargetCache& targets);
  void AddText(const UiTextCommand& text);
  void PrefetchGlyphs(const UiDrawList& list);
  void AddGlyphs(const std::vector<UiTextRun>& runs, float fontSize, const UiRect& box, UiTextAlign align, bool wrap,
                 float rotationDegrees, float threshold, const Color* colorOverride);
  void SetClip(const std::optional<UiRect>& clip);
  void RefreshSprites();

  Program _programs[kKindCount];
  GLuint _vao = 0, _buffer = 0;
  GLuint _spriteAtlas = 0;
  FontTexture _fontRegular, _fontBold;
  uint64_t _spriteVersion = 0;
  std::unordered_map<std::string, UiRect> _spriteUvs;
  std::vector<uint64_t> _paintedRevisions;  // per atlas cell, the sprite version painted there
  std::vector<uint8_t> _spritePixels;       // the atlas, premultiplied
  std::unordered_set<std::string> _warnedSprites;
  glm::ivec2 _size{1};
  std::vector<float> _vertices;
  std::vector<Batch> _batches;
  std::optional<UiRect> _clip;
  struct PlacedTag {
    NameTag* tag;
    glm::vec3 screen;
    float alpha;
  };
  // Kept between frames: no allocation per frame. Once placed, a tag's box is at its index.
  std::vector<PlacedTag> _placedTags;
  std::vector<NameTagBox> _tagBoxes;
};

}  // namespace engine::detail
