#pragma once

#include "VLCommonCocoaControls/NeedToAttachProfileDataSource.h"

#include <QString>

namespace platform {
class UserDefaults;
}

// The attach-report preference in the user defaults: "isNeedToAttachProfileReport", on when
// never set.
class NeedToAttachProfileUserDefaults : public NeedToAttachProfileDataSource {
public:
    static inline const QString key = QStringLiteral("isNeedToAttachProfileReport");

    explicit NeedToAttachProfileUserDefaults(platform::UserDefaults& defaults);

    bool isNeedToAttachProfileReport() const override;
    void setIsNeedToAttachProfileReport(bool attach) override;

private:
    platform::UserDefaults& m_defaults;
};
