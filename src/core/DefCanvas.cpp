#include "core/DefCanvas.h"

#include "core/CoreError.h"

namespace core {

namespace {

constexpr int64_t SpareBytes = 200;

[[noreturn]] void Fail(int line)
{
    if (line)
        throw AssertionFailure(line);
    throw CoreError("DEF frame draws outside its canvas.");
}

}

DefCanvas::DefCanvas(int32_t width, int32_t height)
    : Width(width), Size(int64_t(width) * height + SpareBytes),
      // Rows of a hostile block may overlap each other without end; a well-formed frame draws each
      // canvas pixel once.
      WritesLeft(4 * Size + 65536), Pixels(std::make_unique<uint8_t[]>(size_t(Size)))
{
}

void DefCanvas::Test(int64_t index, IndexTest test) const
{
    if (index >= Size)
        Fail(test.High);
    if (index < 0)
        Fail(test.Low);
}

void DefCanvas::Set(int64_t index, uint8_t value)
{
    if (--WritesLeft < 0)
        throw CoreError("DEF frame draws more pixels than its canvas holds.");
    Pixels[size_t(index)] = value;
}

}
