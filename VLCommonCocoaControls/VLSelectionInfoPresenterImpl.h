#pragma once

#include "VLCommonCocoaControls/SelectionInfoListener.h"
#include "VLCommonCocoaControls/SelectionInfoMode.h"
#include "VLCommonCocoaControls/VLFilesSizePresenterImpl.h"
#include "VLCommonCocoaControls/VLSelectionInfoUIConfigurator.h"
#include "VLCommonCocoaControls/VLSelectionInfoViewController.h"

#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class SelectionInfo;

// Turns a selection source's numbers into the footer capsule: the total size on the left
// (value, unit, "selected"), the item count on the right. Hides the capsule while nothing is
// selected. Main thread only.
class VLSelectionInfoPresenterImpl : public SelectionInfoListener,
                                     public std::enable_shared_from_this<VLSelectionInfoPresenterImpl> {
public:
    using SizeConverter = std::function<QString(std::int64_t bytes)>;

    static std::shared_ptr<VLSelectionInfoPresenterImpl> create(
        const VLSelectionInfoUIConfigurator& configurator);
    ~VLSelectionInfoPresenterImpl() override;

    // Shows `source` in place of the one shown before, which this presenter stops listening to.
    void showWithSelectionInfoState(std::shared_ptr<SelectionInfo> source);
    void onSelectionInfoChanged() override;

    // The capsule; whoever places it in a layout takes it over.
    VLSelectionInfoViewController* view() const { return m_vc; }
    VLFilesSizePresenterImpl& sizePresenter() { return m_sizePresenter; }
    VLFilesSizePresenterImpl& countPresenter() { return m_countPresenter; }

    void setSizeConverter(SizeConverter converter) { m_sizeConverter = std::move(converter); }
    // Counts above it show as ">" and the maximum. The count's field keeps the width of the
    // widest text it can then show, so no count is cut and the figure never jumps.
    void setMaxDisplayableCount(std::optional<std::int64_t> maximum);
    void setAction(std::function<void()> action) { m_action = std::move(action); }
    bool hideEmptyComponent() const { return m_hideEmptyComponent; }
    void setHideEmptyComponent(bool hide);
    std::optional<SelectionInfoMode> currentMode() const { return m_currentMode; }

    // The count as the footer writes it: decimal, or ">" and the maximum above it.
    static QString countText(std::int64_t count, std::optional<std::int64_t> maximum);
    // A size text split at its single space into value and unit; otherwise all value.
    static std::pair<QString, QString> valueAndUnit(const QString& sizeText);

private:
    explicit VLSelectionInfoPresenterImpl(const VLSelectionInfoUIConfigurator& configurator);
    void update();
    void applyMode(SelectionInfoMode mode);

    QPointer<VLSelectionInfoViewController> m_vc;
    VLFilesSizePresenterImpl m_sizePresenter;
    VLFilesSizePresenterImpl m_countPresenter;
    VLSelectionInfoUIConfigurator m_configurator;
    std::function<void()> m_action;
    SizeConverter m_sizeConverter;
    std::shared_ptr<SelectionInfo> m_selectionInfo;
    std::optional<std::int64_t> m_maxDisplayableCount;
    bool m_hideEmptyComponent = false;
    std::optional<SelectionInfoMode> m_currentMode;
};
