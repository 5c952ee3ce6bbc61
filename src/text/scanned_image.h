// Scanned images: the values scan-text makes of a text, stored as bytes so
// that they can be rebuilt without scanning again. The embedded boot scripts
// are scanned when the program is built (tools/boot_image.cpp) and rebuilt
// from their images at every start, which costs a fraction of scanning.
#pragma once
#include <string>
#include <string_view>
#include "core/value.h"

namespace text {
using core::Value;

// The image of a scanned block. Throws std::runtime_error for a value that
// scanning does not make (an object, a function, a series shared by two
// values), which an image could not rebuild as the scan did.
std::string encodeScannedImage(const Value& block);
// Rebuilds the values an image was made from: new series with the same
// contents and flags, words interned by spelling and unbound. An empty
// image gives an empty block, as an empty text scans to.
Value decodeScannedImage(std::string_view image);
// True when two values are equal cell by cell, series by series.
bool sameScannedValues(const Value& a, const Value& b);

}  // namespace text
