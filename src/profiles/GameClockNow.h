#pragma once

namespace tovik {

// The running engine's game clock in seconds, or 0 when no engine runs (tools, tests).
float GameClockNow();

}  // namespace tovik
