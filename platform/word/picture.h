#pragma once

#include <string>

#include "platform/word/content.h"

namespace word {

/// What is cut off each side of a picture, in points at the picture's own resolution. A negative value
/// adds a white border.
struct Crop {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

/// Reads a picture file and crops it. One that is larger than the text area is shown smaller and keeps its
/// pixels.
Picture LoadPicture(const std::string& path, const Crop& crop = {});

}  // namespace word
