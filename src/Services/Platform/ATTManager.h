#pragma once

/// Where a platform that asks for leave to track shows its prompt; this one does not ask.
struct ATTManager {
    static void ShowPopMessage() {}
};
