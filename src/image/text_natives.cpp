// The text layout natives over the synthetic metrics: `size-text`,
// `caret-to-offset`, `offset-to-caret` and `textinfo`. None raises an error.
#include "eval/registry.h"
#include "image/text_metrics.h"

namespace image {
namespace {
using core::Value;

void nSizeText(Value& out, Value* args, int) { out = sizeText(args[0]); }
void nCaretToOffset(Value& out, Value* args, int) { out = caretToOffset(args[0], args[1]); }
void nOffsetToCaret(Value& out, Value* args, int) { out = offsetToCaret(args[0], args[1]); }
void nTextInfo(Value& out, Value* args, int) { out = textInfo(args[0], args[1], args[2]); }

const eval::NativeImpl kTextNatives[] = {
    {"size-text", nSizeText},
    {"caret-to-offset", nCaretToOffset},
    {"offset-to-caret", nOffsetToCaret},
    {"textinfo", nTextInfo},
};
NATIVE_LIST(kTextNatives);

}  // namespace
}  // namespace image
