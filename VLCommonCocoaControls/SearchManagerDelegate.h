#pragma once

#include "VLCommonCocoaControls/FilesInfoFinder.h"
#include "foundation/WeakReference.h"

// The host's search service behind the disk-usage section. Results come back on the main
// thread through the finder, one per category.
class SearchManagerDelegate {
public:
    virtual ~SearchManagerDelegate() = default;
    // Searches all four categories and reports each to the finder.
    virtual void startSearchWithDelegate(WeakReference<FilesInfoFinder> finder, bool forced) = 0;
    // Searches one category again; its result comes through the finder of the last full search.
    virtual void startSearchForType(qint64 category) = 0;
};
