#pragma once

#include "Space_Atlas/operations/FinderRemover.h"

// Moves the items into the user's Trash with administrator rights; each distinct path goes to
// the script once.
class FinderRemoverToTrash : public FinderRemover {
public:
    using FinderRemover::FinderRemover;

protected:
    std::shared_ptr<const BashScript> makeScript(const QByteArrayList& paths) const override;
};
