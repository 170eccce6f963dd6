/*
 * Turns a frame's 2D drawing (interface lists and name tags) into textured triangles in one vertex
 * list, then draws them over the bound framebuffer. Init must have succeeded first; a frame then
 * runs Begin, any number of Add and AddNameTags calls, and Flush. Quads, glyphs and flags all end
 * in AddQuad, which appends six vertices and either extends the last batch or opens a new one, so
 * what is added later covers what came before. Flush uploads the list and issues one draw per
 * batch, but does not empty it: only Begin does. Sprites live in one atlas that is repainted when
 * the library's version changes, glyphs in the two font atlases.
 */
#include "engine/render/detail/GlUiPass.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/core/Log.h"
#include "engine/core/ParallelFor.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/NameTag.h"
#include "engine/render/NameTagLayout.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TextLayout.h"
#include "engine/render/detail/GlShaderSources.h"

namespace engine::detail {
namespace {

// Must equal the sum of the attribute sizes given in Init and the number of values AddQuad appends
// per vertex. Batches find their first vertex by dividing the list's length by it, so a mismatch
// shifts everything drawn.
constexpr int FloatsPerVertex = 16;  // position 2, uv 2, colour 4, local 2, shape 4, fill 2
constexpr int AtlasSize = 1024;
// 1024 / 128 gives 8 cells a row and 64 in all. Sprites are painted at 126 texels inside a cell,
// which leaves an empty texel on each side, so filtering at a sprite's edge does not pick up its
// neighbour.
constexpr int SpriteCell = 128;
// The font texture's value at a glyph's outline, about 0.502. The shader fades around this
// threshold, so a lower one makes the letters fatter.
constexpr float TextEdge = 128.0f / 255.0f;
// The display face is drawn a little heavier than its outline: titles must read at a glance.
constexpr float DisplayEmbolden = 0.05f;

// The shader only tests for a code above 2.5, the radial fill. Horizontal and vertical fills are
// already cut into the quad by AddQuad.
float FillCode(UiFillMethod fill) {
  switch (fill) {
    case UiFillMethod::None: return 0;
    case UiFillMethod::Horizontal: return 1;
    case UiFillMethod::Vertical: return 2;
    case UiFillMethod::Radial360: return 3;
  }
  return 0;
}

// Two missing clips count as equal. After the first check either both are set or neither is, so
// the dereferences are reached only with both present.
bool SameClip(const std::optional<UiRect>& a, const std::optional<UiRect>& b) {
  if (a.has_value() != b.has_value()) return false;
  return !a || (a->min == b->min && a->max == b->max);
}

}  // namespace

UiPass::UiPass() = default;

// The GL context that made these objects must still be current here.
UiPass::~UiPass() {
  glDeleteVertexArrays(1, &_vao);
  glDeleteBuffers(1, &_buffer);
  if (_spriteAtlas) glDeleteTextures(1, &_spriteAtlas);
}

bool UiPass::Init() {
  // The order must follow the Kind values, because Flush picks the program with
  // _programs[batch.kind].
  const char* kinds[kKindCount] = {"UI_SHAPES", "UI_SPRITE", "UI_TEXT_REGULAR", "UI_TEXT_BOLD", "UI_TEXTURE"};
  for (int kind = 0; kind < kKindCount; ++kind) {
    const std::string fragment = WithDefines(shaders::UiFragment, {kinds[kind]});
    if (!_programs[kind].Build(std::string("ui ") + kinds[kind], shaders::UiVertex, fragment.c_str())) return false;
  }
  glGenVertexArrays(1, &_vao);
  glBindVertexArray(_vao);
  glGenBuffers(1, &_buffer);
  glBindBuffer(GL_ARRAY_BUFFER, _buffer);
  // Sizes of locations 0 to 5 of UiVertex, in that order. The vertex array and the buffer have to
  // be bound first, since the attribute layout is recorded against them.
  DescribeFloatAttributes({2, 2, 4, 2, 4, 2});
  glBindVertexArray(0);
  RefreshSprites();
  return true;
}

// Compares the library's version with the one last painted, so calling it each frame costs next to
// nothing while no sprite changes. The atlas pixels are kept in memory between calls: unchanged
// cells stay as they are and the whole image is uploaded again.
void UiPass::RefreshSprites() {
  const uint64_t version = SpriteLibrary::Version();
  if (version == _spriteVersion) return;
  _spriteVersion = version;
  const int perRow = AtlasSize / SpriteCell;
  std::vector<SpriteLibrary::Revision> sprites = SpriteLibrary::Revisions();
  if (sprites.size() > static_cast<size_t>(perRow * perRow)) {
    Log::Warning("Sprite atlas is full; '" + sprites[static_cast<size_t>(perRow * perRow)].name +
                 "' and later sprites will not show");
    sprites.resize(static_cast<size_t>(perRow * perRow));
  }
  if (_spritePixels.empty()) _spritePixels.assign(static_cast<size_t>(AtlasSize) * AtlasSize * 4, 0);
  // Keeps the revisions of cells already painted. New entries start at 0 and so differ from any
  // sprite version other than 0.
  _paintedRevisions.resize(sprites.size(), 0);
  // Sprites keep their cells (registration order only grows), so only new and re-registered ones
  // are painted: painting is the slow part of a start, and the game registers its own sprites
  // after the renderer's first atlas.
  std::vector<size_t> toPaint;
  for (size_t index = 0; index < sprites.size(); ++index) {
    if (_paintedRevisions[index] != sprites[index].version) toPaint.push_back(index);
  }
  std::vector<PixelImage> images(toPaint.size());
  // Each job writes only its own element of images, which is sized beforehand, so the jobs need no
  // lock. Copying into the atlas comes afterwards, on this thread.
  ParallelFor(toPaint.size(), [&](size_t i) { images[i] = SpriteLibrary::Paint(sprites[toPaint[i]].name, SpriteCell - 2); });
  for (size_t i = 0; i < toPaint.size(); ++i) {
    const size_t index = toPaint[i];
    const PixelImage& image = images[i];
    // The extra 1 skips the cell's empty border. Index 10 is column 2, row 1, so its pixels start
    // at (257, 129).
    const int x0 = static_cast<int>(index % perRow) * SpriteCell + 1;
    const int y0 = static_cast<int>(index / perRow) * SpriteCell + 1;
    for (int y = 0; y < SpriteCell - 2; ++y) {
      for (int x = 0; x < SpriteCell - 2; ++x) {
        uint8_t* dst = &_spritePixels[(static_cast<size_t>(y0 + y) * AtlasSize + static_cast<size_t>(x0 + x)) * 4];
        // An image smaller than the cell has the rest cleared, or a sprite registered again at a
        // smaller size would leave parts of its old picture there.
        if (x >= image.width || y >= image.height) {
          std::fill(dst, dst + 4, uint8_t{0});
          continue;
        }
        const uint8_t* src =
            &image.rgba[(static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4];
        // Flush blends with a source factor of one, so colour must already carry its alpha: 200 at
        // alpha 128 is stored as 100.
        for (int k = 0; k < 3; ++k) dst[k] = static_cast<uint8_t>(src[k] * src[3] / 255);  // premultiplied
        dst[3] = src[3];
      }
    }
    const float inv = 1.0f / AtlasSize;
    // Covers only the painted part of the cell, not its border: a 126 texel wide image at index 10
    // runs from 257/1024 to 383/1024.
    _spriteUvs[sprites[index].name] = {glm::vec2(x0, y0) * inv, glm::vec2(x0 + image.width, y0 + image.height) * inv};
    _paintedRevisions[index] = sprites[index].version;
  }
  if (_spriteAtlas) glDeleteTextures(1, &_spriteAtlas);
  _spriteAtlas = CreateTexture(AtlasSize, AtlasSize, GL_RGBA, _spritePixels.data());
}

void UiPass::Begin(glm::ivec2 size) {
  // At least one pixel each way, because the vertex shader divides by this size.
  _size = glm::max(size, glm::ivec2(1));
  _vertices.clear();
  _batches.clear();
  _clip.reset();
  RefreshSprites();
  // Glyphs drawn before this pass may give their place to new ones.
  Font::Regular().Atlas().BeginFrame();
  Font::Bold().Atlas().BeginFrame();
}

void UiPass::SetClip(const std::optional<UiRect>& clip) { _clip = clip; }

void UiPass::AddQuad(const QuadDef& def) {
  UiRect rect = def.rect;
  UiRect uv = def.uv;
  // Centre and half size come from the uncut rectangle, so a partly filled rounded bar keeps the
  // corners of the full shape instead of being rounded again at the cut.
  const glm::vec2 centre = (def.rect.min + def.rect.max) * 0.5f;
  const glm::vec2 half = def.rect.Size() * 0.5f;
  const float amount = std::clamp(def.fillAmount, 0.0f, 1.0f);
  // Linear fills trim the rectangle and its texture coordinates by the same share, so the image is
  // cut, not squeezed. Horizontal keeps the left part. Vertical keeps the bottom, as y runs
  // downward: 0 to 100 at a quarter becomes 75 to 100.
  if (def.fill == UiFillMethod::Horizontal) {
    rect.max.x = rect.min.x + def.rect.Size().x * amount;
    uv.max.x = uv.min.x + (def.uv.max.x - def.uv.min.x) * amount;
  } else if (def.fill == UiFillMethod::Vertical) {
    rect.min.y = rect.max.y - def.rect.Size().y * amount;
    uv.min.y = uv.max.y - (def.uv.max.y - def.uv.min.y) * amount;
  }
  // Returning before a batch is opened means an empty, inverted or invisible quad neither adds a
  // draw nor splits a run.
  if (rect.Size().x <= 0 || rect.Size().y <= 0 || def.color.a <= 0) return;

  const Kind kind = KindOf(def.mode);
  // Only the last batch may grow, which keeps the painting order: a rectangle, a sprite and
  // another rectangle make three batches. Rectangles, rounded ones and ellipses share a kind and
  // so do not split.
  if (_batches.empty() || !SameClip(_batches.back().clip, _clip) || _batches.back().kind != kind ||
      (def.mode == kTexture && _batches.back().texture != def.texture)) {
    _batches.push_back({_vertices.size() / FloatsPerVertex, 0, _clip, def.mode == kTexture ? def.texture : 0, kind});
  }
  const float angle = glm::radians(def.rotationDegrees);
  const float cs = std::cos(angle), sn = std::sin(angle);
  const glm::vec2 corners[6] = {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};
  for (const glm::vec2& corner : corners) {
    glm::vec2 position = rect.min + rect.Size() * corner;
    const glm::vec2 texcoord = uv.min + (uv.max - uv.min) * corner;
    // Taken before the rotation: the shader works out corners, ellipses and radial fills in the
    // quad's own unturned frame.
    const glm::vec2 local = position - centre;
    if (angle != 0) {
      const glm::vec2 d = position - def.pivot;
      // With y pointing down, positive angles turn clockwise on screen: at 90 degrees an offset of
      // (1, 0) becomes (0, 1), below the pivot.
      position = def.pivot + glm::vec2(d.x * cs - d.y * sn, d.x * sn + d.y * cs);
    }
    _vertices.insert(_vertices.end(),
                     {position.x, position.y, texcoord.x, texcoord.y, def.color.r, def.color.g, def.color.b, def.color.a, local.x,
                      local.y, half.x, half.y, def.shapeParam, static_cast<float>(def.mode), FillCode(def.fill), amount});
  }
  _batches.back().vertexCount += 6;
}

void UiPass::AddQuadCommand(const UiQuadCommand& quad, const TargetCache& targets) {
  QuadDef def;
  def.rect = quad.rect;
  def.color = quad.color;
  def.fill = quad.fillMethod;
  def.fillAmount = quad.fillAmount;
  def.rotationDegrees = quad.rotationDegrees;
  def.pivot = (quad.rect.min + quad.rect.max) * 0.5f;
  switch (quad.shape) {
    case UiShape::Rect: def.mode = kRect; break;
    case UiShape::RoundedRect:
      def.mode = kRounded;
      def.shapeParam = quad.cornerRadius;
      break;
    case UiShape::Circle: def.mode = kEllipse; break;
    case UiShape::Sprite: {
      // A name is looked up in the sprite atlas first and then among the render textures, so a
      // sprite hides a render texture of the same name. If neither has something to show, a plain
      // rectangle in the quad's colour is drawn.
      auto it = _spriteUvs.find(quad.sprite);
      if (it != _spriteUvs.end()) {
        def.mode = kSprite;
        def.uv = it->second;
        break;
      }
      const RenderTexturePtr texture = RenderTexture::Find(quad.sprite);
      def.texture = texture ? targets.ColorOf(texture->Id()) : 0;
      if (def.texture) {
        def.mode = kTexture;
        break;
      }
      // The insert succeeds only the first time a name is missing, so the log gets one line per
      // name and not one per frame.
      if (_warnedSprites.insert(quad.sprite).second) Log::Warning("No sprite named '" + quad.sprite + "'");
      def.mode = kRect;
      break;
    }
  }
  AddQuad(def);
}

void UiPass::AddGlyphs(const std::vector<UiTextRun>& runs, float fontSize, const UiRect& box, UiTextAlign align, bool wrap,
                       float rotationDegrees, float threshold, const Color* colorOverride) {
  // Glyph positions are laid out relative to the box's top left corner. Each glyph then turns
  // about the centre of the whole box, not its own, so a rotated label stays in one piece.
  const TextLayout layout = LayoutTextInBox(runs, fontSize, box.Size(), align, wrap);
  const glm::vec2 pivot = (box.min + box.max) * 0.5f;
  for (const PlacedGlyph& glyph : layout.glyphs) {
    const Font& font = Font::Get(glyph.bold);
    FontAtlas& atlas = font.Atlas();
    const AtlasGlyph* entry = atlas.Glyph(font.Resolve(glyph.codepoint));
    // Glyphs without an atlas entry or without width add no quad. The pen positions are already
    // fixed by the layout, so the others do not move.
    if (!entry || entry->size.x <= 0) continue;
    // Atlas measures are in pixels at the atlas's em size: with an em of 48, text at size 24 is
    // scaled by 0.5.
    const float scale = fontSize / atlas.EmSize();
    QuadDef def;
    def.rect.min = box.min + glyph.pen + entry->offset * scale;
    def.rect.max = def.rect.min + entry->size * scale;
    def.uv = {entry->uvMin, entry->uvMax};
    def.color = colorOverride ? *colorOverride : glyph.color;
    def.mode = glyph.bold ? kTextBold : kTextRegular;
    // For bold text the usual threshold drops from about 0.502 to 0.452.
    def.shapeParam = glyph.bold ? threshold - DisplayEmbolden : threshold;
    def.rotationDegrees = rotationDegrees;
    def.pivot = pivot;
    AddQuad(def);
  }
}

// The characters of every label this list draws, made before any is placed: a new screen of
// Chinese text then costs one parallel pass instead of a field per character in turn.
void UiPass::PrefetchGlyphs(const UiDrawList& list) {
  std::vector<uint32_t> regular, bold;
  for (const UiDrawCommand& command : list.commands) {
    if (!command.text) continue;
    for (const UiTextRun& run : command.text->runs) {
      const Font& font = Font::Get(run.bold);
      std::vector<uint32_t>& wanted = run.bold ? bold : regular;
      for (uint32_t c : DecodeUtf8(run.text)) {
        // Resolved the same way as in AddGlyphs, so the glyphs prepared here are the ones asked
        // for there.
        if (c != ' ' && c != '\n') wanted.push_back(font.Resolve(c));
      }
    }
  }
  Font::Regular().Atlas().Prefetch(regular);
  Font::Bold().Atlas().Prefetch(bold);
}

void UiPass::AddText(const UiTextCommand& text) {
  // The size is fitted with the same rectangle and wrapping that AddGlyphs then lays out with; the
  // two must agree for the text to fit.
  const float size = text.autoShrink ? FitFontSize(text.runs, text.fontSize, text.rect.Size(), text.wrap) : text.fontSize;
  AddGlyphs(text.runs, size, text.rect, text.align, text.wrap, text.rotationDegrees, TextEdge, nullptr);
}

void UiPass::Add(const UiDrawList& list, const TargetCache& targets) {
  PrefetchGlyphs(list);
  for (const UiDrawCommand& command : list.commands) {
    SetClip(command.clip);
    // The quad goes in before the text of the same command, so a label lies over its own
    // background.
    if (command.quad) AddQuadCommand(*command.quad, targets);
    if (command.text) AddText(*command.text);
  }
  // Keeps the last command's clip from cutting whatever is added next, such as name tags.
  SetClip(std::nullopt);
}

void UiPass::AddNameTags(const Camera& camera, const std::vector<NameTag*>& tags, const NameTagStyle& style) {
  // Works in passes: project the anchors, sort near to far, place each tag, push overlapping ones
  // apart, then draw. Tags use the current clip, which is none after Begin or Add.
  _placedTags.clear();
  if (!style.shown) return;
  float nearest = camera.FarClipPlane();
  for (NameTag* tag : tags) {
    const glm::vec3 screen = camera.WorldToScreenPoint(tag->AnchorPosition());
    // The z of the screen point is compared with the clip planes as a depth, so tags behind the
    // camera or past the far plane drop out before they can count as nearest.
    if (screen.z <= camera.NearClipPlane() || screen.z >= camera.FarClipPlane()) continue;
    _placedTags.push_back({tag, screen, 1.0f});
    nearest = std::min(nearest, screen.z);
  }
  // Near tags first: they keep their places and far ones make way.
  std::sort(_placedTags.begin(), _placedTags.end(),
            [](const PlacedTag& a, const PlacedTag& b) { return a.screen.z < b.screen.z; });
  const glm::vec2 screenSize = camera.PixelSize();
  const float fontSize = NameTagFontSize(style, screenSize);
  const float lineHeight = Font::Regular().LineHeight(fontSize);
  const glm::vec2 flagSize(lineHeight * 0.95f, lineHeight * 0.65f);
  const float flagGap = fontSize * 0.3f;
  // The tags in the picture, each with its box.
  _tagBoxes.clear();
  size_t shown = 0;
  for (PlacedTag& placed : _placedTags) {
    const NameTag& tag = *placed.tag;
    const float textWidth = Font::Get(tag.Bold()).Measure(tag.Text(), fontSize);
    // The box holds flag, gap and text side by side. With a line height of 20, a font size of 16
    // and 100 pixels of text, that is 19 + 4.8 + 100 = 123.8 wide.
    const glm::vec2 size(tag.FlagBands().empty() ? textWidth : flagSize.x + flagGap + textWidth, lineHeight);
    const NameTagPlacement placement = PlaceNameTag(style, screenSize, placed.screen, size, nearest);
    if (!placement.visible) continue;
    placed.alpha = placement.alpha;
    // Packs the visible tags to the front in place. shown never passes the element being read, and
    // a box is pushed with each kept tag, so _placedTags and _tagBoxes share their indices, as the
    // drawing loop needs.
    _placedTags[shown++] = placed;
    _tagBoxes.push_back({placement.centre, size});
  }
  _placedTags.resize(shown);
  SeparateNameTags(style, screenSize, _tagBoxes);
  // Far tags drawn first, so near ones lie over any they could not be lifted clear of.
  for (size_t placed = _placedTags.size(); placed-- > 0;) {
    const NameTag& tag = *_placedTags[placed].tag;
    const float alpha = _placedTags[placed].alpha;
    const glm::vec2 anchor = _tagBoxes[placed].centre;
    const float width = _tagBoxes[placed].size.x;
    const bool hasFlag = !tag.FlagBands().empty();
    const auto faded = [&](Color color) {
      color.a *= alpha;
      return color;
    };
    const std::vector<UiTextRun> runs{{tag.Text(), faded(tag.TextColor()), tag.Bold()}};
    const float left = anchor.x - width * 0.5f;
    const float textLeft = hasFlag ? left + flagSize.x + flagGap : left;
    if (hasFlag) {
      const UiRect flag{{left, anchor.y - flagSize.y * 0.5f}, {left + flagSize.x, anchor.y + flagSize.y * 0.5f}};
      const float border = std::max(1.0f, fontSize * 0.06f);
      // The border is a larger rectangle beneath the bands, at least one pixel wide on each side.
      // These short initialisers rely on QuadDef's members beginning with rect, uv, color and
      // mode.
      AddQuad({{flag.min - border, flag.max + border}, {{0, 0}, {1, 1}}, faded(tag.OutlineColor())});
      // The axis along which the bands follow one another: x for upright stripes, y for lying
      // ones. Three lying bands on a flag 13 high take about 4.33 each.
      const int axis = tag.FlagVertical() ? 0 : 1;
      const float band = flagSize[axis] / static_cast<float>(tag.FlagBands().size());
      for (size_t i = 0; i < tag.FlagBands().size(); ++i) {
        UiRect stripe = flag;
        stripe.min[axis] = flag.min[axis] + band * static_cast<float>(i);
        stripe.max[axis] = stripe.min[axis] + band;
        AddQuad({stripe, {{0, 0}, {1, 1}}, faded(tag.FlagBands()[i])});
      }
      if (tag.FlagDisc().a > 0) {
        const glm::vec2 centre = (flag.min + flag.max) * 0.5f;
        // The disc size is its diameter as a share of the flag's height: 0.6 on a height of 13
        // gives a radius of 3.9.
        const float radius = flagSize.y * tag.FlagDiscSize() * 0.5f;
        AddQuad({{centre - radius, centre + radius}, {{0, 0}, {1, 1}}, faded(tag.FlagDisc()), kEllipse});
      }
    }
    const UiRect textBox{{textLeft, anchor.y - lineHeight * 0.5f}, {left + width + 1, anchor.y + lineHeight * 0.5f}};
    const Color outline = faded(tag.OutlineColor());
    // The outline is the same text drawn first in one colour with the threshold lowered to about
    // 0.302, so it swells past the letters that are then laid over it.
    if (outline.a > 0) AddGlyphs(runs, fontSize, textBox, UiTextAlign::MiddleLeft, false, 0, TextEdge - 0.2f, &outline);
    AddGlyphs(runs, fontSize, textBox, UiTextAlign::MiddleLeft, false, 0, TextEdge, nullptr);
  }
}

UiPass::Kind UiPass::KindOf(Mode mode) {
  switch (mode) {
    case kSprite: return kSpriteKind;
    case kTextRegular: return kTextRegularKind;
    case kTextBold: return kTextBoldKind;
    case kTexture: return kTextureKind;
    // The three plain shapes share one program, which tells them apart by the mode stored in each
    // vertex.
    default: return kShapesKind;
  }
}

// Draws into whatever framebuffer the caller has bound and returns the number of draw calls.
// Blending and the scissor test are off on return; depth testing and face culling stay off too, so
// a later pass that needs them must enable them.
int UiPass::Flush() {
  if (_vertices.empty()) return 0;
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glViewport(0, 0, _size.x, _size.y);
  for (Program& program : _programs) {
    program.Use();
    program.Set("uScreenSize", glm::vec2(_size));
    // The texture units are fixed: 0 to 2 follow the textures array below, and 3 is bound anew for
    // each batch.
    program.Set("uSprites", 0);
    program.Set("uFontRegular", 1);
    program.Set("uFontBold", 2);
    program.Set("uTexture", 3);
  }
  // Synced only now, because adding text can bring new glyphs into the atlases. The texture ids
  // are read after this.
  _fontRegular.Sync(Font::Regular().Atlas());
  _fontBold.Sync(Font::Bold().Atlas());
  const GLuint textures[3] = {_spriteAtlas, _fontRegular.Id(), _fontBold.Id()};
  for (GLuint unit = 0; unit < 3; ++unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, textures[unit]);
  }
  glBindVertexArray(_vao);
  glBindBuffer(GL_ARRAY_BUFFER, _buffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(float)), _vertices.data(), GL_STREAM_DRAW);
  int draws = 0;
  const Program* current = nullptr;
  for (const Batch& batch : _batches) {
    if (batch.vertexCount == 0) continue;
    if (current != &_programs[batch.kind]) {
      current = &_programs[batch.kind];
      current->Use();
    }
    if (batch.clip) {
      glEnable(GL_SCISSOR_TEST);
      // Scissor rects count from the bottom left.
      const glm::ivec2 min = glm::ivec2(glm::floor(batch.clip->min));
      const glm::ivec2 max = glm::ivec2(glm::ceil(batch.clip->max));
      // Rounded outward so partly covered edge pixels stay. On a target 600 high, a clip from y
      // 100.5 to 200.2 becomes 100 to 201, so the scissor starts at 399 and is 101 high. Sizes
      // stop at 0 because GL rejects negative ones.
      glScissor(min.x, _size.y - max.y, std::max(0, max.x - min.x), std::max(0, max.y - min.y));
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    glActiveTexture(GL_TEXTURE3);
    glBindTexture(GL_TEXTURE_2D, batch.texture);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.firstVertex), static_cast<GLsizei>(batch.vertexCount));
    ++draws;
  }
  glDisable(GL_SCISSOR_TEST);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(0);
  glDisable(GL_BLEND);
  return draws;
}

}  // namespace engine::detail
