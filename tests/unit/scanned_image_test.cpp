// Scanned images: every literal form the scanner makes rebuilds to the same
// cells, and values scanning never makes are refused rather than stored.
#include <gtest/gtest.h>
#include <stdexcept>
#include "core/context.h"
#include "core/series.h"
#include "text/scan.h"
#include "text/scanned_image.h"

namespace {

// Round trip: encode the scanned cells into an image, then decode that image into new cells.
core::Value rebuilt(const core::Value& scanned) {
  return text::decodeScannedImage(text::encodeScannedImage(scanned));
}

}  // namespace

TEST(ScannedImage, EveryLiteralFormRebuildsTheSameCells) {
  const char* texts[] = {
      "",
      "1 -2 3.5 1e10 $1.25 #\"a\" #\"^/\" 1.2.3 10x20 12:30:45.5 1-Jan-2011/16:39:07-8:00 none",
      "\"text\" {braced ^{ }} #{CAFE} 64#{AQID} %file.txt http://example.com/a user@host #issue <tag a=1>",
      "word set: :get 'lit /refine a/b/c :a/b 'a/b a/b: a/1/c",
      "[nested [blocks] (and parens) []] #[none] #[true] #[bitset! #{00FF}]",
      "plexa [title: \"header\"] after header",
  };
  // The list covers every literal form, nested series, the #[...] forms and a header. Each must
  // compare equal to its own rebuilt copy.
  for (const char* t : texts) {
    core::Value scanned = text::scanText(t);
    EXPECT_TRUE(text::sameScannedValues(scanned, rebuilt(scanned))) << t;
  }
}

TEST(ScannedImage, ComparisonSeesADifferentCell) {
  core::Value a = text::scanText("[a \"b\" 1]");
  // Changing one string, one integer or the case of one word is each enough to make the comparison
  // fail. Words compare by exact spelling, not by their case-folded twin.
  EXPECT_FALSE(text::sameScannedValues(a, text::scanText("[a \"c\" 1]")));
  EXPECT_FALSE(text::sameScannedValues(a, text::scanText("[a \"b\" 2]")));
  EXPECT_FALSE(text::sameScannedValues(a, text::scanText("[A \"b\" 1]")));
}

TEST(ScannedImage, ValuesScanningNeverMakesAreRefused) {
  core::Value withObject = core::makeBlock();
  // An object is a value scanning does not make, so encoding it throws rather than storing
  // something that would not rebuild.
  core::appendCell(withObject.u.series, core::makeObject(core::newContext(nullptr)));
  EXPECT_THROW(text::encodeScannedImage(withObject), std::runtime_error);

  core::Value shared = core::makeBlock();
  core::Value inner = core::makeBlock();
  core::appendCell(shared.u.series, inner);
  // The same inner series appended twice is refused too; the image will not record a series that
  // two cells share.
  core::appendCell(shared.u.series, inner);
  EXPECT_THROW(text::encodeScannedImage(shared), std::runtime_error);
}
