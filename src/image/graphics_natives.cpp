// The `draw` native and the colour conversions `rgb-to-hsv` and `hsv-to-rgb`.
#include <cmath>
#include "eval/registry.h"
#include "image/draw.h"
#include "image/image.h"

namespace image {
namespace {
using core::Type;

// draw spec commands: paints into an image in place (and returns it), or
// into a new blank image of a pair's size. Anything else, an image without
// pixels, or commands that are not a block: the spec comes back unchanged.
void nDraw(Value& out, Value* args, int) {
  const Value& spec = args[0];
  const Value& commands = args[1];
  out = spec;
  if (commands.type != Type::Block) return;
  if (spec.type == Type::Image && spec.u.image) {
    drawCommands(spec.u.image, commands);
  } else if (spec.type == Type::Pair) {
    out = makeImageValue(spec.u.pair.x, spec.u.pair.y);
    drawCommands(out.u.image, commands);
  }
}

Value tuple3(double r, double g, double b) { return core::makeTuple((uint8_t)r, (uint8_t)g, (uint8_t)b, 255); }

void nRgbToHsv(Value& out, Value* args, int) {
  const Value& rgb = args[0];
  out = rgb;
  if (rgb.type != Type::Tuple) return;
  double r = rgb.u.bytes[0] / 255.0, g = rgb.u.bytes[1] / 255.0, b = rgb.u.bytes[2] / 255.0;
  double max = std::fmax(r, std::fmax(g, b)), min = std::fmin(r, std::fmin(g, b));
  double delta = max - min;
  double saturation = max == 0 ? 0 : delta / max;
  double hue = 0;
  if (delta != 0) {
    if (max == r) hue = (g - b) / delta * 60;
    else if (max == g) hue = ((b - r) / delta + 2) * 60;
    else hue = ((r - g) / delta + 4) * 60;
    if (hue < 0) hue += 360;
    if (hue == 0) hue = 360;
  }
  out = tuple3(std::trunc(hue * 255 / 360), std::trunc(saturation * 255 + 0.0001), std::trunc(max * 255 + 0.0001));
}

void nHsvToRgb(Value& out, Value* args, int) {
  const Value& hsv = args[0];
  out = hsv;
  if (hsv.type != Type::Tuple) return;
  double h = hsv.u.bytes[0] * 360.0 / 255, s = hsv.u.bytes[1] / 255.0, v = hsv.u.bytes[2] / 255.0;
  double c = v * s;
  double x = c * (1 - std::fabs(std::fmod(h / 60, 2) - 1));
  double m = v - c;
  double r, g, b;
  if (h < 60) r = c, g = x, b = 0;
  else if (h < 120) r = x, g = c, b = 0;
  else if (h < 180) r = 0, g = c, b = x;
  else if (h < 240) r = 0, g = x, b = c;
  else if (h < 300) r = x, g = 0, b = c;
  else r = c, g = 0, b = x;
  out = tuple3((r + m) * 255 + 0.5, (g + m) * 255 + 0.5, (b + m) * 255 + 0.5);
}

const eval::NativeImpl kGraphicsNatives[] = {
    {"draw", nDraw},
    {"rgb-to-hsv", nRgbToHsv},
    {"hsv-to-rgb", nHsvToRgb},
};
NATIVE_LIST(kGraphicsNatives);

}  // namespace
}  // namespace image
