/*
 * Three-way comparisons for sorting items, plus a date conversion. Names are walked with two
 * independent cursors that handle a whole digit run at a time, while items are ranked by folder
 * status and then by total. Just the sign of a comparison counts, not its size. The sole state
 * kept between calls is the constant epoch date.
 */
#include "Space_Atlas/scan/ItemOrdering.h"

#include "Space_Atlas/scan/FileSystemItem.h"

namespace ItemOrdering {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

int compareNamesNumeric(std::string_view left, std::string_view right)
{
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < left.size() && j < right.size()) {
        if (isDigit(left[i]) && isDigit(right[j])) {
            // Leading zeros go first so that run lengths can stand for magnitude: "a007" against
            // "a12" leaves "7" and "12", and one digit against two gives -1. No number is built,
            // so a very long run cannot overflow.
            while (i < left.size() && left[i] == '0')
                ++i;
            while (j < right.size() && right[j] == '0')
                ++j;
            std::size_t leftStart = i;
            std::size_t rightStart = j;
            while (i < left.size() && isDigit(left[i]))
                ++i;
            while (j < right.size() && isDigit(right[j]))
                ++j;
            std::size_t leftDigits = i - leftStart;
            std::size_t rightDigits = j - rightStart;
            if (leftDigits != rightDigits)
                return leftDigits < rightDigits ? -1 : 1;
            int digits = left.substr(leftStart, leftDigits).compare(right.substr(rightStart, rightDigits));
            if (digits != 0)
                return digits;
            continue;
        }
        auto a = static_cast<unsigned char>(left[i]);
        auto b = static_cast<unsigned char>(right[j]);
        if (a != b)
            return a < b ? -1 : 1;
        ++i;
        ++j;
    }
    // Without a difference so far, the name that ends first sorts first.
    bool leftDone = i >= left.size();
    bool rightDone = j >= right.size();
    if (leftDone && rightDone)
        return 0;
    return leftDone ? -1 : 1;
}

int compareItems(const FileSystemItem& left, const FileSystemItem& right, bool sizeOnly)
{
    if (!sizeOnly) {
        bool leftFolder = left.kind() == FileSystemItemKind::Folder;
        bool rightFolder = right.kind() == FileSystemItemKind::Folder;
        if (left.kind() != right.kind() && leftFolder != rightFolder)
            return leftFolder ? -1 : 1;
        if (left.isDir() != right.isDir())
            return left.isDir() ? -1 : 1;
    }
    std::int64_t a = left.gettotalsize();
    std::int64_t b = right.gettotalsize();
    if (a == b)
        return 0;
    return a > b ? -1 : 1;
}

QDateTime dateFrom1904Value(std::uint64_t value)
{
    if (value == 0)
        return {};
    static const QDateTime epoch1904(QDate(1904, 1, 1), QTime(0, 0), Qt::UTC);
    // The shift drops the fraction: 65536 gives one second past the epoch, 1 to 65535 the epoch
    // itself.
    return epoch1904.addSecs(qint64(value >> 16));
}

} // namespace ItemOrdering
