#pragma once

#include <QByteArrayList>
#include <QColor>
#include <QIcon>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <cstdint>

// The process-wide helper of the diagram and the lists: the diagram's fixed palette and two
// of its images, flags that list-cell drawing sets while it draws a row, short size and
// date texts, the folder-parent test and the choice of a name for a copied file.
// The palette, images and flags belong to the main thread; the other helpers keep no state.
class Utilmod {
public:
    static Utilmod& sharedUtil();

    // Palette (opaque colours).
    const QColor& cTrashColor() const { return m_cTrashColor; }
    void setCTrashColor(const QColor& color) { m_cTrashColor = color; }
    const QColor& cTrashColor2() const { return m_cTrashColor2; }
    void setCTrashColor2(const QColor& color) { m_cTrashColor2 = color; }
    const QColor& cCollectedColor() const { return m_cCollectedColor; }
    void setCCollectedColor(const QColor& color) { m_cCollectedColor = color; }
    const QColor& cCollectedColor2() const { return m_cCollectedColor2; }
    void setCCollectedColor2(const QColor& color) { m_cCollectedColor2 = color; }
    const QColor& cOccupiedColor() const { return m_cOccupiedColor; }
    void setCOccupiedColor(const QColor& color) { m_cOccupiedColor = color; }
    const QColor& cHiddenColor() const { return m_cHiddenColor; }
    void setCHiddenColor(const QColor& color) { m_cHiddenColor = color; }
    const QColor& cHiddenColor2() const { return m_cHiddenColor2; }
    void setCHiddenColor2(const QColor& color) { m_cHiddenColor2 = color; }
    const QColor& cRootColor1() const { return m_cRootColor1; }
    void setCRootColor1(const QColor& color) { m_cRootColor1 = color; }
    const QColor& cRootColor2() const { return m_cRootColor2; }
    void setCRootColor2(const QColor& color) { m_cRootColor2 = color; }
    const QColor& cFreeColor1() const { return m_cFreeColor1; }
    void setCFreeColor1(const QColor& color) { m_cFreeColor1 = color; }
    const QColor& cFreeColor2() const { return m_cFreeColor2; }
    void setCFreeColor2(const QColor& color) { m_cFreeColor2 = color; }
    const QColor& cLineFreeColor() const { return m_cLineFreeColor; }
    void setCLineFreeColor(const QColor& color) { m_cLineFreeColor = color; }
    const QColor& cRootLineColor1() const { return m_cRootLineColor1; }
    void setCRootLineColor1(const QColor& color) { m_cRootLineColor1 = color; }
    const QColor& cRootLineColor2() const { return m_cRootLineColor2; }
    void setCRootLineColor2(const QColor& color) { m_cRootLineColor2 = color; }
    const QColor& cLineColor() const { return m_cLineColor; }
    void setCLineColor(const QColor& color) { m_cLineColor = color; }
    const QColor& cPurgeableColor() const { return m_cPurgeableColor; }
    void setCPurgeableColor(const QColor& color) { m_cPurgeableColor = color; }

    // The diagram's scanning pulse ("pulse") and the path control's separator ("path_arrow").
    const QIcon& mimgCiGlow() const { return m_mimgCiGlow; }
    const QIcon& pathArowImg() const { return m_pathArowImg; }

    // Flags of the row being drawn.
    void setSelectedCellDrawing(bool on) { m_selectedCellDrawing = on; }
    bool isSelectedCellDrawing() const { return m_selectedCellDrawing; }
    void setCollectedItemDrawing(bool on) { m_collectedItemDrawing = on; }
    bool isCollectedItemDrawing() const { return m_collectedItemDrawing; }
    void setHiddOrTrashedDrawing(bool on) { m_hiddOrTrashedDrawing = on; }
    bool isHiddOrTrashedDrawing() const { return m_hiddOrTrashedDrawing; }

    // "Zero KB", "999 bytes", "1.23 KB", "56.7 MB", "5000 TB" (decimal units, C number format).
    static QString stringFromFileSizeShort1(std::int64_t bytes);
    // The path's modification date in `style`, without time; empty when there is none.
    static QString stringModifiedDateOfFilePath(const QByteArray& path, QLocale::FormatType style);
    // Whether `file` lies below `folder`, by PathComponents::isFolderParent on the paths'
    // file-system bytes. Components may be passed in by callers that test many paths against
    // one folder; null computes them.
    static bool isFolderParent(const QString& folder, const QStringList* folderComponents,
        const QString& file, const QStringList* fileComponents);
    // PathComponents::split as text: "/" first for an absolute path, then each non-empty name.
    static QStringList pathComponents(const QString& path);
    // `name` inside `folder`, with one slash between them.
    static QString joinedPath(const QString& folder, const QString& name);
    // An unsigned byte count (as the purgeable-space readings come) as a signed one, capped
    // at the largest signed value instead of wrapping to a negative size.
    static std::int64_t signedBytes(std::uint64_t bytes);

    // Proposes a free name for `fileName` copied into `folder`: the name itself, else
    // "base 2.ext", "base 3.ext", ... skipping names that exist in the folder (a dangling
    // symbolic link counts as existing) and full paths in `plannedCopies`.
    // Names are bytes; a numbered name that would pass the 255-byte limit of a name gets a
    // shorter base (cut at a character's start), the number and extension kept.
    // Only a proposal: the name may be taken by the time the file is made. Whoever creates
    // the copy must create it without replacing anything (open with O_CREAT|O_EXCL, mkdir,
    // or renameat2 with RENAME_NOREPLACE) and, when that fails with EEXIST, ask again with
    // the taken name added to `plannedCopies`.
    static QByteArray getNameForCopiedFile(const QByteArray& fileName, const QByteArray& folder,
        const QByteArrayList* plannedCopies = nullptr);

private:
    Utilmod();

    QColor m_cTrashColor;
    QColor m_cTrashColor2;
    QColor m_cCollectedColor;
    QColor m_cCollectedColor2;
    QColor m_cOccupiedColor;
    QColor m_cHiddenColor;
    QColor m_cHiddenColor2;
    QColor m_cRootColor1;
    QColor m_cRootColor2;
    QColor m_cFreeColor1;
    QColor m_cFreeColor2;
    QColor m_cLineFreeColor;
    QColor m_cRootLineColor1;
    QColor m_cRootLineColor2;
    QColor m_cLineColor;
    QColor m_cPurgeableColor;
    QIcon m_mimgCiGlow;
    QIcon m_pathArowImg;
    bool m_selectedCellDrawing = false;
    bool m_collectedItemDrawing = false;
    bool m_hiddOrTrashedDrawing = false;
};
