// Tells the platform that files of the data folder changed and must be kept: nothing to do on
// the desktop (the store's writes are durable by themselves); in the browser the folder lives
// in memory and is written through to the page's IndexedDB.
#pragma once

namespace engine {

void keepSavedData();

}  // namespace engine
