#include "Space_Atlas/scan/BiggestFilesOffers.h"

#include "Space_Atlas/scan/BiggestFilesScanFeed.h"

BiggestFilesOffers::BiggestFilesOffers(std::shared_ptr<BiggestFilesScanFeed> list)
    : m_list(std::move(list))
    , m_porog(m_list ? m_list->getPorogforScan() : 0)
{
}

void BiggestFilesOffers::offerToList(FileSystemItem* item, bool moveIfListed)
{
    if (!m_list->tryAddtoScanArray(item, m_porog, moveIfListed))
        return;
    m_changed = true;
    m_porog = m_list->getPorogforScan();
}

void BiggestFilesOffers::refreshTableIfChanged()
{
    if (m_changed && m_list)
        m_list->tryUpdateTableByScanning();
}
