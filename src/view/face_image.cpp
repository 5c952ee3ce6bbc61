// Images on a canvas: image! pixels (transparency bytes) turned into a
// premultiplied cairo surface and painted stretched; the draw layer run by
// the draw dialect into a transparent offscreen image first.
#include "view/face_image.h"
#include "image/draw.h"
#include "image/image.h"

namespace view {

namespace {

// A premultiplied ARGB surface of the image (the caller destroys it).
cairo_surface_t* surfaceOf(const core::ImageRecord* image) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image->width, image->height);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) return surface;
  cairo_surface_flush(surface);
  uint8_t* rows = cairo_image_surface_get_data(surface);
  int stride = cairo_image_surface_get_stride(surface);
  const uint8_t* p = image->pixels();
  for (int y = 0; y < image->height; y++) {
    auto* row = reinterpret_cast<uint32_t*>(rows + (size_t)y * stride);
    for (int x = 0; x < image->width; x++, p += 4) {
      uint32_t a = 255u - p[3];
      row[x] = a << 24 | (p[0] * a / 255) << 16 | (p[1] * a / 255) << 8 | (p[2] * a / 255);
    }
  }
  cairo_surface_mark_dirty(surface);
  return surface;
}

}  // namespace

int imageWidth(const core::Value& image) { return image.type == core::Type::Image ? image.u.image->width : 0; }
int imageHeight(const core::Value& image) { return image.type == core::Type::Image ? image.u.image->height : 0; }

void blitImage(cairo_t* cr, const core::Value& image, int x, int y, int width, int height) {
  if (image.type != core::Type::Image || width <= 0 || height <= 0) return;
  const core::ImageRecord* record = image.u.image;
  cairo_surface_t* surface = surfaceOf(record);
  if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, width, height);
    cairo_clip(cr);
    cairo_translate(cr, x, y);
    bool stretched = width != record->width || height != record->height;
    cairo_scale(cr, (double)width / record->width, (double)height / record->height);
    cairo_set_source_surface(cr, surface, 0, 0);
    cairo_pattern_t* source = cairo_get_source(cr);
    cairo_pattern_set_filter(source, stretched ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
    // Stretched edges repeat the edge pixels instead of fading into nothing.
    cairo_pattern_set_extend(source, CAIRO_EXTEND_PAD);
    cairo_paint(cr);
    cairo_restore(cr);
  }
  cairo_surface_destroy(surface);
}

void paintDrawLayer(cairo_t* cr, const core::Value& commands, int width, int height) {
  core::ImageRecord* layer = image::makeImage(width, height);
  image::setTransparency(layer, 255);
  image::drawCommands(layer, commands);
  blitImage(cr, image::makeImageValue(layer), 0, 0, width, height);
}

}  // namespace view
