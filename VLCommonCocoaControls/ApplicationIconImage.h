#pragma once

#include "VLCocoaPackage/Image.h"

// The application's icon as an image: the application's window icon when one is set,
// else the named image "AppIcon"; null when neither exists.
namespace ApplicationIconImage {

ImagePtr image();

} // namespace ApplicationIconImage
