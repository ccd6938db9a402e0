#pragma once

#include "Space_Atlas/operations/FinderRemover.h"

// Deletes the items for good with administrator rights.
class FinderRemoverPermanent : public FinderRemover {
public:
    using FinderRemover::FinderRemover;

protected:
    std::shared_ptr<const BashScript> makeScript(const QByteArrayList& paths) const override;
};
