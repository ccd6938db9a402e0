#pragma once

#include "Space_Atlas/promotion/SupportEmail.h"
#include "Space_Atlas/promotion/VCGTarget.h"

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

// The application's identity (name, identifier, versions, edition, own data folder) and
// the help-page opener. Identity is reached through static members only; the shared
// instance is the promotion owner that the news and tools machinery builds on.
class PromoManager : public QObject {
    Q_OBJECT
public:
    // Fills the promotion addresses before the first instance is made. Main thread only.
    static PromoManager& getInstance();

    static QString getAppName();
    static std::optional<QString> bundleIdentifier();
    static std::optional<QString> getAppReleaseVersion();
    static std::optional<QString> getAppBuildVersion();
    static std::optional<QString> getAppBuildVersionWithSubId();
    // "2.3 (245)", or the release alone when both are equal.
    static std::optional<QString> getAppReleaseVersionWithBuildNumber();
    // "2.3 (245)" whenever both are known, also when they are equal.
    static std::optional<QString> getAppReleaseVersionWithBuildNumberWithMarks();

    // The same from a given information dictionary and sub-ID.
    static QString getAppName(const QVariantMap& info);
    static std::optional<QString> getAppBuildVersionWithSubId(
        const QVariantMap& info, const std::optional<QString>& subId);
    static std::optional<QString> getAppReleaseVersionWithBuildNumber(
        const QVariantMap& info, const std::optional<QString>& subId);
    static std::optional<QString> getAppReleaseVersionWithBuildNumberWithMarks(
        const QVariantMap& info, const std::optional<QString>& subId);

    static VCGTarget currentTarget() { return kBuildTarget; }
    static bool isSiteVersion() { return currentTarget() == VCGTarget::site; }
    // The application's own folder in the user's data folder; not created here.
    static std::optional<QString> subfolderNameInApplicationSupport();
    static bool isTidySuite();

    // The support e-mail: subject "<name> <type>" (the name alone without a type), the body
    // followed by a signature describing the application and the system.
    static SupportEmail makeSupportEmail(
        const std::optional<QString>& type, const std::optional<QString>& body);
    // Hands the support e-mail to the system's mail composer: `xdg-email` with an argument list,
    // else the default handler of its mailto: address. Nothing is reported when neither works.
    void createEmailOfType(const std::optional<QString>& type, const std::optional<QString>& body);
    // Replaces the composer (the default runs xdg-email or opens the mailto: address); for tests.
    void setEmailComposer(std::function<void(const SupportEmail&)> composer)
    {
        m_emailComposer = std::move(composer);
    }

    // Opens the help page in the default browser.
    static void openHelpURL();
    static void openProductPageInVelmoraCom();

private:
    PromoManager() = default;

    std::function<void(const SupportEmail&)> m_emailComposer;
};
