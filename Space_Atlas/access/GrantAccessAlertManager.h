#pragma once

#include <QStringList>

#include <functional>
#include <memory>

class QWidget;
class VLAlert;

// The three sheet alerts about folders a scan could not read. Each returns at once; its
// completion runs on the main thread when the sheet ends, with yes exactly for the first
// button (Grant Access, or Rescan).
class GrantAccessAlertManager {
public:
    using AlertFactory = std::function<std::shared_ptr<VLAlert>()>;

    static GrantAccessAlertManager& shared();
    // Alerts come from `factory` (tests answer them); VLAlert::create without one.
    explicit GrantAccessAlertManager(AlertFactory factory = {});

    void showRescanAdviceAfterGrantingAccessIn(QWidget* window, std::function<void(bool rescan)> completion);
    void showGrantAccessRequiredToScanIn(
        QWidget* window, bool isVolume, const QString& path, std::function<void(bool grant)> completion);
    // One folder gets the singular texts, any other count the plural ones; the folders are
    // listed one per line. `suppress` is the checkbox's state when the sheet ended.
    void showGrantAccessIn(QWidget* window, const QStringList& notScannedFolders, bool showSuppress,
        std::function<void(bool grant, bool suppress)> completion);

private:
    std::shared_ptr<VLAlert> makeAlert(
        const QString& firstButton, const QString& message, const QString& information);

    AlertFactory m_factory;
};
