#pragma once

#include "Engine/Host/App.h"
#include "Framework/Framework.h"

#include <memory>

namespace ZorvikFramework {

/// The base of a manager that is a plain object: made on first use, and kept until the app ends. The next app of the
/// process makes a new one, so that every launch starts from the same state.
template <class T>
class Singleton : public Engine::Tracked {
public:
    /// If the constructor throws, the next call tries again.
    static T& Instance() {
        if (!s_instance) {
            s_instance = std::make_unique<T>();
            Engine::App::AtEnd([] { s_instance.reset(); });
        }
        return *s_instance;
    }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() = default;

private:
    static inline std::unique_ptr<T> s_instance;
};

}  // namespace ZorvikFramework
