/*
 * Looks a raw number up in the VCGLink table and returns its address as a URL or as text.
 */
#include "Space_Atlas/promotion/ObjcLinkManager.h"

#include "Space_Atlas/promotion/VCGLink.h"

QUrl ObjcLinkManager::urlForLinkType(int rawValue)
{
    const auto link = VCGLink::fromRawValue(rawValue);
    if (!link)
        return {};
    return link->url().value_or(QUrl());
}

QString ObjcLinkManager::strForLinkType(int rawValue)
{
    const auto link = VCGLink::fromRawValue(rawValue);
    return link ? link->urlString() : QString();
}
