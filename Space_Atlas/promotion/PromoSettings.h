#pragma once

#include <QString>
#include <QUrl>

#include <optional>

// Ready-made promotion addresses, empty until LoadSpaceAtlasData fills them (on the main
// thread; it may run again and then recomputes every value).
class PromoSettings {
public:
    static void LoadSpaceAtlasData();

    static QString getLinkToAppPageInAppStore();
    static std::optional<QUrl> getRateTheAppLink();
    static QString getRateTheAppButtonName();
    static std::optional<QUrl> getMoreProductsLink();
    static std::optional<QUrl> getGearloftXMLWebURL();
    static std::optional<QUrl> getServerPromoDirectory();
    static std::optional<QUrl> getNewsXMLWebURL();
    static std::optional<QUrl> getTwinfoldExpertProductURLonVelmora();
};
