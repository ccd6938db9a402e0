#pragma once

#include <memory>
#include <vector>

class TopLevelItem;

// The volume list's rows shown outside the lists: revealed in the file manager, previewed,
// or with their properties.
namespace VolumeRowShowing {

void revealInFileManager(const std::vector<std::shared_ptr<TopLevelItem>>& items);
// Opens the preview of `item`, or closes it when it is open.
void togglePreview(const std::shared_ptr<TopLevelItem>& item);
void showProperties(const std::vector<std::shared_ptr<TopLevelItem>>& items);
// An open preview follows to `item`.
void previewIfOpen(const std::shared_ptr<TopLevelItem>& item);

} // namespace VolumeRowShowing
