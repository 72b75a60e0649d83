// Folders of assets a platform may leave out of the first load and bring when they are asked
// for: the desktop has every asset on disk already; the browser's page fetches the folder's
// pack in the background once its first frame is up, and the folder's files appear under the
// assets then (until they do, a lookup finds nothing, as for any missing asset).
#pragma once

#include <string_view>

namespace engine {

// Asks for the assets under `folder` ("sound/voice/ja"); a folder asked for again is no news.
void fetchDeferredAssets(std::string_view folder);

}  // namespace engine
