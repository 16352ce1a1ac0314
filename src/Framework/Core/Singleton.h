#pragma once

#include "Framework/Framework.h"

namespace ZorvikFramework {

/// The base of a manager that is a plain object: made on first use, and kept until the app ends.
template <class T>
class Singleton : public Engine::Tracked {
public:
    /// If the constructor throws, the next call tries again.
    static T& Instance() {
        static T instance;
        return instance;
    }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() = default;
};

}  // namespace ZorvikFramework
