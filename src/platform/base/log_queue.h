#pragma once

namespace cabinet::LogQueue {

/// From now on, what any other thread writes to the log is also kept for this thread, until it
/// stops or another thread begins to hear. Lines written before are not kept.
void Hear();
/// Drops what is still kept. It does nothing on a thread that does not hear.
void StopHearing();
/// Hands this thread's log listeners the lines kept for it, in the order they were written.
void Deliver();

}  // namespace cabinet::LogQueue
