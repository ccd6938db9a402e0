#pragma once

#include "foundation/gui/AttributedString.h"

#include <QPointer>
#include <QString>

#include <cstdint>
#include <memory>

#include "VLCommonCocoaControls/VLFilesSizeViewController.h"

// Drives one figure of the selection footer.
class VLFilesSizePresenterImpl {
public:
    VLFilesSizePresenterImpl();
    ~VLFilesSizePresenterImpl();

    // The figure's view; whoever places it in a layout takes it over.
    VLFilesSizeViewController* vc() const { return m_vc; }

    AttributedString valueAttributedString() const;
    void setValueAttributedString(const AttributedString& value);
    AttributedString metrixAttributedString() const;
    void setMetrixAttributedString(const AttributedString& value);
    AttributedString stateAttributedString() const;
    void setStateAttributedString(const AttributedString& value);
    // The count in decimal as the value's plain text.
    void updateWithSelectedCount(std::int64_t count);

    QString metrix() const { return m_metrix; }

private:
    QPointer<VLFilesSizeViewController> m_vc;
    QString m_metrix;
};
