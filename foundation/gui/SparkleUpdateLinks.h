#pragma once

#include "foundation/DescriptiveTreeItemImp.h"

// The collection "Sparkle" holding the main bundle's update link.
class SparkleUpdateLinks : public DescriptiveTreeItemImp {
public:
    SparkleUpdateLinks();
};
