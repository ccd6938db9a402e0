#pragma once

#include "platform/UserDefaultsSaveListener.h"

#include <functional>
#include <memory>

class VLAlert;

// Tells the user, with an alert, that the settings cannot be saved and where they should
// have gone. The store reports only its first failure of a run, so the alert shows once.
class SettingsSaveFailureAlert : public platform::UserDefaultsSaveListener {
public:
    using AlertFactory = std::function<std::shared_ptr<VLAlert>()>;

    // The desktop's alert when `alertFactory` is empty.
    explicit SettingsSaveFailureAlert(AlertFactory alertFactory = {});

    void userDefaultsCannotSave(const QString& filePath, const QString& reason) override;

private:
    AlertFactory m_alertFactory;
};
