#pragma once

#include <QString>

#include <array>

// The maker's application that shows the about window; it picks the "utm_source" of the
// tracked links and the short name in link descriptions.
enum class VLAboutLinkSource : int {
    qb = 0,
    lz = 1,
    twf = 2,
    vcg = 3,
    haltwick = 4,
    glimra = 5,
};

namespace AboutLinkSource {

const std::array<VLAboutLinkSource, 6>& allCases();
QString utmSource(VLAboutLinkSource source);
QString shortName(VLAboutLinkSource source);

} // namespace AboutLinkSource
