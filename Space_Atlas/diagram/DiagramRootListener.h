#pragma once

class FolderSystemItem;
class VolumeFolderProtocol;

// The parts of the main window that follow the diagram's root: the overview with its path
// control and lists, the per-root browsing state, the collection and the purgeable-space
// cleaner. The main window implements it; the diagram holds it weakly. A call with an empty
// default is one that a window may leave unanswered.
class DiagramRootListener {
public:
    virtual ~DiagramRootListener() = default;

    // Every root request, also for the current root: the purgeable-space cleaner follows
    // `root` and the overview listens to the diagram again.
    virtual void diagramWillShowRoot(VolumeFolderProtocol* root) = 0;
    // A new root was taken: remember it as the last root of its scan result and rebuild the
    // path control.
    virtual void diagramDidTakeRoot(VolumeFolderProtocol* root) = 0;
    // Hand the folder root (null when the root is no scanned folder) and its saved browsing
    // state to the column browser and the biggest-files list.
    virtual void applyRootForLists(FolderSystemItem* folder) = 0;
    // The collection's view beside the diagram: hidden when the collection holds no items
    // and `hideWhenEmpty`, else shown.
    virtual void updateCollectionView(bool hideWhenEmpty) = 0;
    // After a root change the collection updates its state.
    virtual void collectionUpdateState() = 0;
    // A progress step of the root's scan: the column browser refreshes its columns.
    virtual void diagramScanProgressed(VolumeFolderProtocol* rootObject) = 0;

protected:
    DiagramRootListener() = default;
};
