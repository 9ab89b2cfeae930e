// The test driver's steps that wait for the task window to be up.
#pragma once

namespace platform::qt {

// Called by gui_Init once the task window has been shown: the steps given
// to testing::at_start begin to run on the event loop.
void begin_start_steps();
// Called when gui_Init ends: steps not yet run are dropped.
void end_start_steps();

}  // namespace platform::qt
