#pragma once

namespace core {

struct Origin {
    int left;
    int top;
};

// Where a window of the given outer size stands centred in a client rectangle; each halving
// rounds toward zero, and a window larger than the rectangle gets a negative place that stands.
Origin CentredOrigin(int rectLeft, int rectTop, int rectRight, int rectBottom, int width, int height);

}
