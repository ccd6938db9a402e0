/*
 * Passes on items that reached the cached threshold and remembers whether the list changed, so the
 * table is redrawn at most once per call.
 */
#include "Space_Atlas/scan/BiggestFilesOffers.h"

#include "Space_Atlas/scan/BiggestFilesScanFeed.h"

BiggestFilesOffers::BiggestFilesOffers(std::shared_ptr<BiggestFilesScanFeed> list)
    : m_list(std::move(list))
    , m_threshold(m_list ? m_list->getThresholdforScan() : 0)
{
}

// offer() has already checked that `m_list` is set.
void BiggestFilesOffers::offerToList(FileSystemItem* item, bool moveIfListed)
{
    if (!m_list->tryAddtoScanArray(item, m_threshold, moveIfListed))
        return;
    m_changed = true;
    m_threshold = m_list->getThresholdforScan();
}

void BiggestFilesOffers::refreshTableIfChanged()
{
    if (m_changed && m_list)
        m_list->tryUpdateTableByScanning();
}
