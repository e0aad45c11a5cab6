#pragma once
#include <string>

#include "ui/Bitmap.h"

namespace ui {

// Decodes a JPEG file with libjpeg. Throws ui::Error for a file that is no readable JPEG.
Bitmap ReadJpegFile(const std::string& path);

}
