/*
 * Gives its base class a fixed title and one link as content.
 */
#include "foundation/SparkleUpdateLinks.h"

#include "foundation/SparkleUpdateLink.h"

SparkleUpdateLinks::SparkleUpdateLinks()
    : DescriptiveTreeItemImp(QStringLiteral("Sparkle"), { std::make_shared<SparkleUpdateLink>() })
{
}
