#pragma once
#include <cstdint>
#include <memory>

namespace core {

// The source lines of the index test that guards one kind of run: the first when the index is not
// below the canvas size, the second when it is below 0. 0 means a run without a test of its own.
struct IndexTest {
    int High = 0;
    int Low = 0;
};

// The zero-filled canvas that formats 1 to 3 draw on: W × H pixels and 200 spare bytes that take
// runs passing the last row's end. Every write is tested against it.
class DefCanvas {
public:
    DefCanvas(int32_t width, int32_t height);

    // Raises the test's assertion failure, or CoreError for a run without a test, when the index
    // lies outside the canvas.
    void Test(int64_t index, IndexTest test) const;
    // Writes a tested index; raises once far more pixels were drawn than the canvas holds.
    void Set(int64_t index, uint8_t value);
    void Put(int64_t index, uint8_t value, IndexTest test)
    {
        Test(index, test);
        Set(index, value);
    }
    const uint8_t* Row(int64_t y) const { return Pixels.get() + y * Width; }

private:
    int64_t Width;
    int64_t Size;
    int64_t WritesLeft;
    std::unique_ptr<uint8_t[]> Pixels;
};

}
