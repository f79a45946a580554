#pragma once

namespace peaks::home {

// Fills the home queue's entries of the home scene's own popups. Start-up runs it after every
// engine reset, with the scene factories.
void installHomeFeatures();

}  // namespace peaks::home
