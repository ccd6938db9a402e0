#pragma once

#include "Space_Atlas/scan/PurgeableSpaceAlerts.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class RateDialogDefaults;
class VLAlert;

// The alerts of the command that frees purgeable space, as sheets on one window: the
// confirmation (unless the user turned it off), the result, the errors and the refusal of a
// collection action while a recovery runs. Main thread only.
class PSCleanerAlertsManager : public PurgeableSpaceAlerts {
public:
    using AlertFactory = std::function<std::shared_ptr<VLAlert>()>;

    struct Environment {
        RateDialogDefaults* settings = nullptr; // the standard settings when null
        AlertFactory alertFactory; // VLAlert::create when empty
        QString appName; // the application's name when empty
    };

    explicit PSCleanerAlertsManager(QWidget* window);
    PSCleanerAlertsManager(QWidget* window, Environment environment);

    QWidget* window() const { return m_window; }

    void showConfirmAlertIfNeed(
        const QString& volumePath, std::uint64_t size, std::function<void(bool freeUp)> completion) override;
    void showRecoveryResult(std::uint64_t freedSize) override;
    void showUndefinedVolumeFreeSize() override;
    void showRecoveryError(const QString& description) override;
    void showRecoveryNotCompleted() override;
    void showCanPerformAlert(CollectionAction action) override;

    // The error alert: the fixed title, `message` as plain text below it.
    void showError(const QString& message);

private:
    std::shared_ptr<VLAlert> makeAlert(const QString& message, const QString& information);

    QPointer<QWidget> m_window;
    Environment m_environment;
};
