/*
 * Turns code points into glyph bitmaps in three steps: a face is chosen for each character, a line
 * is shaped into positioned glyphs, and a glyph's outline is rasterised at the wanted size. The
 * steps share one set of FreeType and HarfBuzz objects, in which a face is loaded at its first use
 * and then kept. Shaping expects one chosen face for each character, and a glyph index means
 * something only together with the face that it came from.
 */
#include "engine/render/fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include <hb-ft.h>
#include <raqm.h>

#include <array>
#include <stdexcept>

#include "engine/platform/log.h"
#include "engine/platform/resources.h"

namespace lw {
namespace {

struct FaceSource {
  std::string_view name;
  std::string_view file;
  // Extra stroke width, which brings a light face up to the weight of the main one.
  float embolden;
};
// The order must match that of `Face`, because `SourceOf` casts a face to an index and `FaceNamed`
// casts an index to a face.
constexpr std::array<FaceSource, 3> kSources{{{"main", "fonts/main.otf", 0},
                                              {"cjk", "fonts/cjk.ttc", 0.036F},
                                              {"arabicfont", "fonts/arabicfont.otf", 0}}};

// Faces stay at one large size, so that shaping holds for every size; outlines are scaled afterwards.
constexpr int kDesignPixels = 1024;
// FreeType's 26.6 fixed point has 64 units to a pixel, so an em at the design size is 1024 * 64 =
// 65536 units.
constexpr float kSubpixels = 64;
constexpr float kUnitsPerEm = kDesignPixels * kSubpixels;

struct Release {
  void operator()(FT_Library library) const { FT_Done_FreeType(library); }
  void operator()(FT_Face face) const { FT_Done_Face(face); }
  void operator()(FT_Stroker stroker) const { FT_Stroker_Done(stroker); }
  void operator()(FT_Glyph glyph) const { FT_Done_Glyph(glyph); }
  void operator()(hb_face_t* face) const { hb_face_destroy(face); }
  void operator()(hb_font_t* font) const { hb_font_destroy(font); }
  void operator()(hb_buffer_t* buffer) const { hb_buffer_destroy(buffer); }
  void operator()(raqm_t* layout) const { raqm_destroy(layout); }
};
template <class Pointer>
using Owned = std::unique_ptr<std::remove_pointer_t<Pointer>, Release>;

const FaceSource& SourceOf(Face face) { return kSources[static_cast<int>(face)]; }
bool IsKana(char32_t code) { return code >= 0x3041 && code <= 0x30FA; }

ShapedGlyph MakeGlyph(Face face, std::uint32_t index, std::uint32_t character, int advance, Vec2 offset) {
  // A glyph without an advance, such as a combining mark, must not push the next one away, so it
  // gets no widening. A Chinese glyph that advances by 65536 units comes to 1 + 0.036 = 1.036 ems.
  const float widening = advance == 0 ? 0 : SourceOf(face).embolden;
  return {face, index, character, advance / kUnitsPerEm + widening, offset / kUnitsPerEm};
}

// Lays the outline's coverage over what the image already holds.
void Cover(FT_Library library, FT_Outline& outline, GlyphImage& image) {
  Bitmap& bitmap = image.bitmap;
  std::vector<unsigned char> coverage(bitmap.pixels.size());
  const FT_Bitmap target{.rows = static_cast<unsigned>(bitmap.height),
                         .width = static_cast<unsigned>(bitmap.width),
                         .pitch = bitmap.width,
                         .buffer = coverage.data(),
                         .num_grays = 256,
                         .pixel_mode = FT_PIXEL_MODE_GRAY};
  // Moves the image's corner to the origin, where the bitmap begins. The caller's own outline is
  // shifted, so it no longer lies relative to the pen afterwards.
  FT_Outline_Translate(&outline, -image.corner.x * kSubpixels, -image.corner.y * kSubpixels);
  FT_Outline_Get_Bitmap(library, &outline, &target);
  for (std::size_t i = 0; i < coverage.size(); ++i) {
    // Where stroke and fill overlap the sum can pass 255, so it is capped: 200 + 100 gives 255.
    // Equal channels make white with premultiplied alpha.
    const auto alpha = static_cast<std::uint8_t>(std::min(255, bitmap.pixels[i].a + coverage[i]));
    bitmap.pixels[i] = {alpha, alpha, alpha, alpha};
  }
}

}  // namespace

struct Fonts::Libraries {
  struct OpenFace {
    Owned<FT_Face> outlines;
    Owned<hb_font_t*> shaper;
  };

  OpenFace& Open(Face face) {
    OpenFace& open = faces[static_cast<int>(face)];
    // A failed load leaves `outlines` null, so the next call tries the file again.
    if (open.outlines) return open;
    const std::filesystem::path file = Assets().Path(SourceOf(face).file);
    FT_Face outlines = nullptr;
    if (FT_New_Face(freetype.get(), file.c_str(), 0, &outlines) != 0) {
      throw std::runtime_error(fmt::format("cannot read the font {}", file.string()));
    }
    open.outlines.reset(outlines);
    FT_Set_Pixel_Sizes(outlines, 0, kDesignPixels);
    // The font holds its own reference to the HarfBuzz face, which in turn holds one to the
    // FreeType face, so the temporary owner may let go here.
    open.shaper.reset(hb_font_create(Owned<hb_face_t*>(hb_ft_face_create_referenced(outlines)).get()));
    // These are the units that raqm gets from a face at the design size, so `MakeGlyph` can divide
    // the results of both paths by one constant.
    hb_font_set_scale(open.shaper.get(), kUnitsPerEm, kUnitsPerEm);
    return open;
  }

  // Raqm sets up its fonts anew for each call, which is too slow for counters. Text that runs left to right
  // needs no reordering, so it goes straight to the shaper that raqm would use.
  void ShapeRun(std::span<const std::uint32_t> codes, int first, int count, Face face,
                std::vector<ShapedGlyph>& glyphs) {
    hb_buffer_clear_contents(buffer.get());
    // The whole text is passed along with the range, so a cluster is a position in the line and
    // not in the run.
    hb_buffer_add_utf32(buffer.get(), codes.data(), static_cast<int>(codes.size()), first, count);
    // Clearing the buffer has also unset its direction and script, and shaping needs a direction.
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer.get(), HB_SCRIPT_LATIN);
    hb_shape(Open(face).shaper.get(), buffer.get(), nullptr, 0);
    unsigned length = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer.get(), &length);
    const hb_glyph_position_t* at = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    for (unsigned i = 0; i < length; ++i) {
      glyphs.push_back(MakeGlyph(face, info[i].codepoint, info[i].cluster, at[i].x_advance,
                                 Vec2(at[i].x_offset, at[i].y_offset)));
    }
  }

  void ShapeBothWays(std::span<const std::uint32_t> codes, std::span<const Face> chosen, bool rightToLeft,
                     std::vector<ShapedGlyph>& glyphs) {
    const Owned<raqm_t*> layout(raqm_create());
    raqm_set_text(layout.get(), codes.data(), codes.size());
    raqm_set_par_direction(layout.get(), rightToLeft ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR);
    raqm_set_freetype_load_flags(layout.get(), FT_LOAD_NO_HINTING);
    for (std::size_t i = 0; i < codes.size(); ++i) {
      raqm_set_freetype_face_range(layout.get(), Open(chosen[i]).outlines.get(), i, 1);
    }
    if (!raqm_layout(layout.get())) return;
    std::size_t length = 0;
    const raqm_glyph_t* shaped = raqm_get_glyphs(layout.get(), &length);
    for (const raqm_glyph_t& glyph : std::span(shaped, length)) {
      glyphs.push_back(MakeGlyph(chosen[glyph.cluster], glyph.index, glyph.cluster, glyph.x_advance,
                                 Vec2(glyph.x_offset, glyph.y_offset)));
    }
  }

  Owned<FT_Glyph> Stroke(FT_GlyphSlot slot, float radius) const {
    FT_Stroker made = nullptr;
    FT_Glyph glyph = nullptr;
    if (FT_Stroker_New(freetype.get(), &made) != 0) return nullptr;
    const Owned<FT_Stroker> stroker(made);
    // The stroke reaches `radius` to both sides of the contour, and its inner half lies under the
    // fill that `Render` adds. A radius of 2 pixels is 128 units.
    FT_Stroker_Set(made, radius * kSubpixels, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    if (FT_Get_Glyph(slot, &glyph) != 0) return nullptr;
    const Owned<FT_Glyph> original(glyph);
    // `FT_Glyph_Stroke` puts a new glyph into the pointer and, given false, leaves the old one
    // alive for `original` to free. On failure the pointer still holds the old one, so returning
    // it would free it twice.
    return Owned<FT_Glyph>(FT_Glyph_Stroke(&glyph, made, false) == 0 ? glyph : nullptr);
  }

  // Members are destroyed from the last to the first: the faces must go before the library, which
  // would otherwise free them itself.
  Owned<FT_Library> freetype;
  std::array<OpenFace, kSources.size()> faces;
  Owned<hb_buffer_t*> buffer{hb_buffer_create()};
};

Face FaceNamed(std::string_view name) {
  for (std::size_t i = 0; i < kSources.size(); ++i) {
    if (kSources[i].name == name) return static_cast<Face>(i);
  }
  if (!name.empty()) LogError("missing font {}", name);
  return Face::Main;
}

bool IsRightToLeft(char32_t code) {
  return (code >= 0x590 && code <= 0x8FF) || (code >= 0xFB1D && code <= 0xFDFF) ||
         (code >= 0xFE70 && code <= 0xFEFC);
}

bool IsCjk(char32_t code) { return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xFF00 && code <= 0xFFEF); }

Fonts::Fonts() : libraries_(std::make_unique<Libraries>()) {
  FT_Library freetype = nullptr;
  if (FT_Init_FreeType(&freetype) != 0) throw std::runtime_error("cannot start FreeType");
  libraries_->freetype.reset(freetype);
}

Fonts::~Fonts() = default;

void Fonts::ChooseFaces(std::span<const std::uint32_t> codes, Face preferred, std::vector<Face>& faces) {
  // The main face has the Japanese ideographs only; Chinese would come out in a mixture of two faces.
  const bool japanese = std::any_of(codes.begin(), codes.end(), IsKana);
  const auto choose = [&](char32_t code) {
    if (code < ' ') return preferred;
    // U+4E2D tries the Chinese face first, but the preferred one if there is kana anywhere in the
    // text.
    const Face first = IsCjk(code) && !japanese ? Face::Cjk : IsRightToLeft(code) ? Face::Arabic : preferred;
    for (const Face face : {first, Face::Main, Face::Cjk, Face::Arabic}) {
      // Index 0 is the missing glyph. Later faces are opened only when the earlier ones lack the
      // character.
      if (FT_Get_Char_Index(libraries_->Open(face).outlines.get(), code) != 0) return face;
    }
    return Face::Main;
  };
  faces.resize(codes.size());
  std::transform(codes.begin(), codes.end(), faces.begin(), choose);
}

void Fonts::Shape(std::span<const std::uint32_t> codes, std::span<const Face> faces, bool rightToLeft,
                  std::vector<ShapedGlyph>& glyphs) {
  if (codes.empty()) return;
  // One such character sends the whole line to raqm, since reordering needs all of it.
  if (rightToLeft || std::any_of(codes.begin(), codes.end(), IsRightToLeft)) {
    return libraries_->ShapeBothWays(codes, faces, rightToLeft, glyphs);
  }
  for (int first = 0, end = 0; first < std::ssize(codes); first = end) {
    while (end < std::ssize(codes) && faces[end] == faces[first]) ++end;
    libraries_->ShapeRun(codes, first, end - first, faces[first], glyphs);
  }
}

GlyphImage Fonts::Render(Face face, std::uint32_t index, float pixelsPerEm, float outline) {
  FT_Face outlines = libraries_->Open(face).outlines.get();
  if (FT_Load_Glyph(outlines, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
  FT_Outline& shape = outlines->glyph->outline;
  if (shape.n_points == 0) return {};

  const auto extra = static_cast<FT_Pos>(SourceOf(face).embolden * kUnitsPerEm);
  // Level strokes gain less: ideographs stack many of them, and the gaps would close.
  const FT_Pos extraHeight = extra * 2 / 5;
  // Emboldening grows the outline to the right and upwards. The move down by half centres the
  // added height again; the growth to the right stays, to match the wider advance from
  // `MakeGlyph`. With 2359 units of extra width, the height gains 943 and the move is 471.
  FT_Outline_EmboldenXY(&shape, extra, extraHeight);
  FT_Outline_Translate(&shape, 0, -extraHeight / 2);
  // In 16.16 fixed point, 64 pixels per em give 64 / 1024 * 65536 = 4096.
  const auto scale = static_cast<FT_Fixed>(pixelsPerEm / kDesignPixels * 0x10000);
  const FT_Matrix matrix{scale, 0, 0, scale};
  FT_Outline_Transform(&shape, &matrix);

  FT_BBox box;
  FT_Outline_Get_CBox(&shape, &box);
  const Vec2 corner = glm::floor(Vec2(box.xMin, box.yMin) / kSubpixels - outline - 1.0F);
  const Vec2 size = glm::ceil(Vec2(box.xMax, box.yMax) / kSubpixels + outline + 1.0F) - corner;
  GlyphImage image{Bitmap(size.x, size.y), corner};
  // The stroke is made after scaling, because its radius is in output pixels, and before the last
  // `Cover`, which shifts the outline that is copied here.
  if (const auto stroke = outline > 0 ? libraries_->Stroke(outlines->glyph, outline) : nullptr) {
    Cover(libraries_->freetype.get(), reinterpret_cast<FT_OutlineGlyph>(stroke.get())->outline, image);
  }
  Cover(libraries_->freetype.get(), shape, image);
  return image;
}

}  // namespace lw
