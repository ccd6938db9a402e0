#pragma once

#include "VLCommonCocoaControls/DiskUsageSectionStyle.h"

#include <QPointer>
#include <QWidget>

class AttributedTextLabel;
class HoverCustomButton;
class VLCustomDisclosureButton;

// The disk-usage section's header row: the volume's name and used share, a spinner in the
// share's place while the host searches, the action button and the disclosure button.
class DiskUsageSectionHeader : public QWidget {
public:
    static constexpr int fixedHeight = 44;

    explicit DiskUsageSectionHeader(QWidget* parent = nullptr);

    AttributedTextLabel* volumeLabel() const { return m_volumeLabel; }
    AttributedTextLabel* hddUsagePercentageLabel() const { return m_hddUsagePercentageLabel; }
    QWidget* scanningSizeProgressIndicatorContainer() const
    {
        return m_scanningSizeProgressIndicatorContainer;
    }
    HoverCustomButton* overallDetailsButton() const { return m_overallDetailsButton; }
    VLCustomDisclosureButton* disclosureButton() const { return m_disclosureButton; }

    // The header's part of the look; the spinner moves into the header.
    void applyStyle(const DiskUsageSectionStyle& style);
    // Shown only once a style gave the share its look.
    void showPercentageText(const QString& text);
    void setActionTitle(const QString& title);
    // The spinner takes the share's place and the action button reads "Scanning..." and is off.
    void setScanning(bool scanning);

private:
    void installSpinner(QWidget* spinner);

    AttributedTextLabel* m_volumeLabel = nullptr;
    AttributedTextLabel* m_hddUsagePercentageLabel = nullptr;
    QWidget* m_scanningSizeProgressIndicatorContainer = nullptr;
    HoverCustomButton* m_overallDetailsButton = nullptr;
    VLCustomDisclosureButton* m_disclosureButton = nullptr;
    QPointer<QWidget> m_progressIndicator;
    std::shared_ptr<AttributedStringGenerator> m_percentageStyle;
};
