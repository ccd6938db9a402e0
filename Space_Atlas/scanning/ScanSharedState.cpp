/*
 * Reads the selected row and the walk's start path and stops the walk; without the list or the
 * model the answer is empty and the stop does nothing.
 */
#include "Space_Atlas/scanning/ScanSharedState.h"

#include "Space_Atlas/scan/CModel.h"
#include "Space_Atlas/scan/ScanningStateObserver.h"
#include "Space_Atlas/scan/TopLevelItem.h"
#include "Space_Atlas/scanning/VolumesTableController.h"

ScanSharedState::ScanSharedState() = default;

// Defined here because deleting the model needs the complete CModel, which the header only
// declares.
ScanSharedState::~ScanSharedState() = default;

std::shared_ptr<TopLevelItem> ScanSharedState::selectedRow() const
{
    return volumes ? volumes->getObjectForSelectedRow() : nullptr;
}

std::optional<QByteArray> ScanSharedState::processingPath() const
{
    return model ? model->startPath() : std::nullopt;
}

void ScanSharedState::stopWalk() const
{
    if (model)
        model->StopWalking();
}
