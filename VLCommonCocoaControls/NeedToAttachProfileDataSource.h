#pragma once

// Keeps whether the support e-mail should carry a profile report.
class NeedToAttachProfileDataSource {
public:
    virtual ~NeedToAttachProfileDataSource() = default;
    virtual bool isNeedToAttachProfileReport() const = 0;
    virtual void setIsNeedToAttachProfileReport(bool attach) = 0;
};
