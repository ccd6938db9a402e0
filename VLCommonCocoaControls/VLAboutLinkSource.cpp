/*
 * Maps the application that shows the about window to two fixed texts, one for link tracking and
 * one for descriptions. VLAboutLinks walks allCases() to make its tracked links, one per source,
 * and calls the two lookups when it builds an address or a description.
 */
#include "VLCommonCocoaControls/VLAboutLinkSource.h"

namespace AboutLinkSource {

const std::array<VLAboutLinkSource, 6>& allCases()
{
    // A new enumerator must be added here by hand and the array size raised, or link lists will
    // leave it out. Static storage keeps the returned reference valid.
    static constexpr std::array<VLAboutLinkSource, 6> aboutLinkSources { VLAboutLinkSource::qb,
        VLAboutLinkSource::lz, VLAboutLinkSource::twf, VLAboutLinkSource::vcg, VLAboutLinkSource::haltwick,
        VLAboutLinkSource::glimra };
    return aboutLinkSources;
}

QString utmSource(VLAboutLinkSource source)
{
    switch (source) {
    case VLAboutLinkSource::qb:
        return QStringLiteral("QB_3");
    case VLAboutLinkSource::lz:
        return QStringLiteral("LZ_8");
    case VLAboutLinkSource::twf:
        return QStringLiteral("TWF");
    case VLAboutLinkSource::vcg:
        return QStringLiteral("VCG_4");
    case VLAboutLinkSource::haltwick:
        return QStringLiteral("Haltwick_Mend");
    case VLAboutLinkSource::glimra:
        return QStringLiteral("Glimra");
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return {};
}

QString shortName(VLAboutLinkSource source)
{
    switch (source) {
    case VLAboutLinkSource::qb:
        return QStringLiteral("QB");
    case VLAboutLinkSource::lz:
        return QStringLiteral("LZ");
    case VLAboutLinkSource::twf:
        return QStringLiteral("TWF");
    case VLAboutLinkSource::vcg:
        return QStringLiteral("VCG");
    case VLAboutLinkSource::haltwick:
        return QStringLiteral("Haltw");
    case VLAboutLinkSource::glimra:
        return QStringLiteral("Glimra");
    }
    return {};
}

} // namespace AboutLinkSource
