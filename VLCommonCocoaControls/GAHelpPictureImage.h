#pragma once

#include "VLCocoaPackage/Image.h"

// An image of the grant-access help picture: the common-controls package's image of that
// name, else the application's, else the application icon, else a blank 10 x 10 image.
// Never null.
ImagePtr helpPictureImage(const QString& name);
