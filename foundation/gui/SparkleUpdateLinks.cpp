/*
 * Creates its single child immediately, so the main bundle is read during construction.
 */
#include "foundation/gui/SparkleUpdateLinks.h"

#include "foundation/gui/SparkleUpdateLink.h"

SparkleUpdateLinks::SparkleUpdateLinks()
    : DescriptiveTreeItemImp(QStringLiteral("Sparkle"), { std::make_shared<SparkleUpdateLink>() })
{
}
