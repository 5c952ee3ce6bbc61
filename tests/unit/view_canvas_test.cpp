// The on-screen canvas renderer painted into a cairo image surface (no
// display needed): gradients, colour and edge, image placement, the draw
// layer, sub-faces and the window background are checked pixel by pixel;
// text only loosely (its glyphs are the font's).
#include <gtest/gtest.h>
#include <cairo.h>
#include <initializer_list>
#include <utility>
#include "core/context.h"
#include "core/series.h"
#include "image/image.h"
#include "text/scan.h"
#include "view/canvas.h"

namespace {
using core::Value;

// Scans one literal and returns its first cell, so tests can write pairs, tuples and blocks in
// source form.
Value parse(const char* source) { return core::blockAt(text::scanText(source))[0]; }

// Builds a face as an object, putting each field into a new context under its interned name.
Value object(std::initializer_list<std::pair<const char*, Value>> fields) {
  core::Context* c = core::newContext(nullptr);
  for (const auto& [name, value] : fields) core::putEntry(c, core::intern(name), value);
  return core::makeObject(c);
}

struct Rgb {
  int r, g, b;
  bool operator==(const Rgb&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Rgb& c) { return os << c.r << "." << c.g << "." << c.b; }

// Renders a face of the given size into a new surface, as a canvas of kind 0.
struct Canvas {
  // The surface is created here and destroyed by the destructor.
  cairo_surface_t* surface;
  Canvas(const Value& face, int width, int height) {
    surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(surface);
    // The face is painted over the whole surface as kind 0, with null and 0 for the last two
    // arguments.
    view::renderCanvas(cr, 0, face, width, height, nullptr, 0);
    cairo_destroy(cr);
    // Flushed so that pending drawing reaches the pixel data before at() reads it.
    cairo_surface_flush(surface);
  }
  ~Canvas() { cairo_surface_destroy(surface); }
  Rgb at(int x, int y) const {
    // Rows are reached through the stride, not the width, because cairo may pad each row.
    const uint8_t* row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
    uint32_t p = reinterpret_cast<const uint32_t*>(row)[x];
    // An RGB24 pixel is one 32-bit word with red in bits 16 to 23, green in 8 to 15 and blue in 0
    // to 7; the top byte is unused.
    return {(int)(p >> 16 & 255), (int)(p >> 8 & 255), (int)(p & 255)};
  }
};

Value uniformImage(int w, int h, uint8_t r, uint8_t g, uint8_t b) {
  core::ImageRecord* image = image::makeImage(w, h);
  // The last fill byte is 0, which leaves every pixel opaque; the transparency test sets that byte
  // to 255.
  image::fillImage(image, r, g, b, 0);
  return image::makeImageValue(image);
}

TEST(ViewCanvas, GradientRunsTopToBottomWhateverThePair) {
  Canvas c(object({{"effect", parse("[gradient 1x0 255.0.0 0.0.255]")}}), 100, 100);
  EXPECT_EQ(c.at(50, 0), (Rgb{255, 0, 0}));
  EXPECT_EQ(c.at(50, 99), (Rgb{0, 0, 255}));
  // Row 50 of 99: u = 12750 / 99 = 128, so the expected colour is 127.0.128. The 1x0 pair does not
  // turn the gradient sideways.
  int u = 50 * 255 / 99;
  EXPECT_EQ(c.at(7, 50), (Rgb{255 * (255 - u) / 255, 0, 255 * u / 255}));
}

TEST(ViewCanvas, PlainGreyColourAndOnePixelEdge) {
  Canvas grey(object({}), 20, 20);
  // A face with no colour is painted 224.224.224.
  EXPECT_EQ(grey.at(10, 10), (Rgb{224, 224, 224}));
  Value edge = object({{"size", parse("3x3")}, {"color", parse("200.0.0")}});
  Canvas c(object({{"color", parse("10.20.30")}, {"edge", edge}}), 20, 10);
  EXPECT_EQ(c.at(0, 0), (Rgb{10, 20, 30}));
  EXPECT_EQ(c.at(1, 1), (Rgb{200, 0, 0}));
  EXPECT_EQ(c.at(18, 8), (Rgb{200, 0, 0}));
  // The edge is a one-pixel ring, one pixel in from the border, whatever its size says. Pixels 1,1
  // and 18,8 are on it; 0,0, 2,2 and 19,9 are not.
  EXPECT_EQ(c.at(2, 2), (Rgb{10, 20, 30}));  // one pixel whatever the size
  EXPECT_EQ(c.at(19, 9), (Rgb{10, 20, 30}));
}

TEST(ViewCanvas, SmallImageStretchedLargeImageCentredAndClipped) {
  Canvas small(object({{"image", uniformImage(10, 10, 0, 200, 0)}}), 100, 100);
  EXPECT_EQ(small.at(0, 0), (Rgb{0, 200, 0}));
  EXPECT_EQ(small.at(99, 99), (Rgb{0, 200, 0}));
  Value big = uniformImage(200, 200, 200, 0, 0);
  // Marks one pixel of the red image blue: byte 0 is red and byte 2 is blue.
  uint8_t* marked = image::pixelAt(big.u.image, 50, 50);
  marked[0] = 0, marked[2] = 200;
  Canvas large(object({{"image", big}}), 100, 100);
  EXPECT_EQ(large.at(0, 0), (Rgb{0, 0, 200}));
  // A 200-pixel image in a 100-pixel canvas is centred, so canvas 0,0 shows image pixel 50,50 (the
  // marked one), and the overflow is clipped. The 10-pixel image above is stretched to fill its
  // canvas instead.
  EXPECT_EQ(large.at(1, 1), (Rgb{200, 0, 0}));
}

TEST(ViewCanvas, TransparentImagePixelsShowWhatIsBelow) {
  Value image = uniformImage(4, 4, 0, 0, 255);
  // A fourth byte of 255 marks this pixel transparent, so the face colour must show through at
  // 0,0.
  image::pixelAt(image.u.image, 0, 0)[3] = 255;
  Canvas c(object({{"color", parse("9.9.9")}, {"image", image}, {"effect", parse("[fit]")}}), 4, 4);
  EXPECT_EQ(c.at(0, 0), (Rgb{9, 9, 9}));
  EXPECT_EQ(c.at(1, 1), (Rgb{0, 0, 255}));
}

TEST(ViewCanvas, DrawLayerOverTheColour) {
  Value face = object({{"color", parse("255.255.255")},
                       {"effect", parse("[draw [pen 0.128.0 fill-pen 0.128.0 box 10x10 20x20]]")}});
  Canvas c(face, 40, 40);
  EXPECT_EQ(c.at(15, 15), (Rgb{0, 128, 0}));
  EXPECT_EQ(c.at(30, 30), (Rgb{255, 255, 255}));
}

TEST(ViewCanvas, SubFacesPaintedInsideTheirParent) {
  Value shown = object({{"offset", parse("10x10")}, {"size", parse("20x20")}, {"color", parse("0.0.255")}});
  Value hidden = object({{"offset", parse("0x0")}, {"size", parse("5x5")}, {"color", parse("255.0.0")},
                         {"visible?", core::makeLogic(false)}});
  Value outside = object({{"offset", parse("40x0")}, {"size", parse("5x5")}, {"color", parse("255.0.0")}});
  Value pane = core::makeBlock(3);
  for (const Value& f : {shown, hidden, outside}) core::appendCell(pane.u.series, f);
  Canvas c(object({{"size", parse("40x40")}, {"color", parse("1.2.3")}, {"pane", pane}}), 40, 40);
  // The shown sub-face is painted at its offset. The hidden one (visible? false) would cover 2,2,
  // but the parent colour shows there, so it is skipped.
  EXPECT_EQ(c.at(15, 15), (Rgb{0, 0, 255}));
  EXPECT_EQ(c.at(2, 2), (Rgb{1, 2, 3}));
  EXPECT_EQ(c.at(35, 35), (Rgb{1, 2, 3}));
}

TEST(ViewCanvas, WindowBackgroundGradientSpansTheWholeWindow) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 10, 10);
  cairo_t* cr = cairo_create(surface);
  // The 10-row surface stands for rows 246 to 255 of a 256-row window, so the gradient runs over
  // the whole window rather than the surface.
  view::paintWindowBackground(cr, object({{"effect", parse("[gradient 0.0.0 255.255.255]")}}), 246, 10, 10, 256);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  const uint8_t* data = cairo_image_surface_get_data(surface);
  int stride = cairo_image_surface_get_stride(surface);
  // The gradient is grey, so the first byte of a row gives its level whatever the channel order.
  // The level equals the window row: 246 here and 255 for the last row.
  EXPECT_EQ(data[0], 246);               // row 0 is the window's row 246
  EXPECT_EQ(data[9 * stride], 255);      // row 9 the last of 256
  cairo_surface_destroy(surface);
}

TEST(ViewCanvas, TextAndItsShadowAreDrawn) {
  Value font = object({{"color", parse("200.100.40")}, {"shadow", parse("2x2")}, {"size", parse("20")}});
  Canvas c(object({{"color", parse("255.255.255")}, {"text", core::makeString("WW")}, {"font", font}}), 60, 40);
  bool text = false, shadow = false;
  for (int y = 0; y < 40; y++)
    for (int x = 0; x < 60; x++) {
      // The glyphs come from the font, so the check only asks that some pixel has the exact font
      // colour. Some other pixel must have a quarter of it, 50.25.10, for the shadow.
      text |= c.at(x, y) == Rgb{200, 100, 40};
      shadow |= c.at(x, y) == Rgb{50, 25, 10};
    }
  EXPECT_TRUE(text);
  EXPECT_TRUE(shadow);
}

}  // namespace
