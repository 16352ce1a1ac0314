#pragma once

#include <string>

namespace ZorvikFramework {

/// Counts the resource manager's requests and frame tasks.
struct TaskState {
    int taskcount = 0;      // asked for
    int downloadcount = 0;  // finished or given up

    /// Starts counting afresh from the requests in hand.
    void Clear(int queued, int running) { *this = {queued + running, running}; }
    float per() const { return taskcount == 0 ? 0.0f : static_cast<float>(downloadcount) / taskcount; }
    std::string ToString() const { return std::to_string(downloadcount) + "/" + std::to_string(taskcount); }
};

}  // namespace ZorvikFramework
