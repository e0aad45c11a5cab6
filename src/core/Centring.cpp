/*
 * Gives the centred place relative to the rectangle's own top-left corner; rectLeft and rectTop
 * only enter through the width and height.
 */
#include "core/Centring.h"

namespace core {

Origin CentredOrigin(int rectLeft, int rectTop, int rectRight, int rectBottom, int width, int height)
{
    return {(rectRight - rectLeft) / 2 - width / 2, (rectBottom - rectTop) / 2 - height / 2};
}

}
