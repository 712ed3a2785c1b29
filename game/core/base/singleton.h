#pragma once

namespace Zarn {

/// The base of a plain (non-component) manager: made with its default constructor on the first
/// `Inst()` and kept until the process ends. Managers that must forget state at logout reset
/// their own fields; nothing drops the instance.
template <typename T>
class Singleton {
public:
    static T& Inst() {
        if (_instance == nullptr)
            _instance = new T(); // lives for the process, so no destruction order to get wrong
        return *_instance;
    }
    static bool Exist() { return _instance != nullptr; }

protected:
    Singleton() = default;

private:
    static inline T* _instance = nullptr;
};

} // namespace Zarn
