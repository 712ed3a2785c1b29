#pragma once

#include "game/ui/widgets/tools/pool.h"

#include <memory>
#include <vector>

namespace Zarn {

/// Scratch lists of one element type, shared by the whole program: mesh effects and layout
/// groups borrow one for a rebuild and give it back emptied, keeping its capacity.
template <typename T>
class ListPool {
public:
    using List = std::shared_ptr<std::vector<T>>;

    static List Get() {
        List list = Instance().Get();
        if (!list)
            list = std::make_shared<std::vector<T>>();
        return list;
    }
    static void Recycle(List list) {
        if (list)
            Instance().Recycle(std::move(list));
    }
    static Pool<List>& Instance() {
        static Pool<List> _listPool{nullptr, [](List& list) {
                                        if (list)
                                            list->clear();
                                    }};
        return _listPool;
    }
};

/// The object pool of the UI effects: a stack of waiting objects with take and return
/// callbacks and a count of all it made.
template <typename T>
using UiEffectObjectPool = Pool<T>;

/// A second shared pool of lists with the same contract, for the gradient effect's vertex lists.
template <typename T>
class UIEffectListPool {
public:
    using List = std::shared_ptr<std::vector<T>>;

    static List Get() {
        List list = Instance().Get();
        if (!list)
            list = std::make_shared<std::vector<T>>();
        return list;
    }
    static void Release(List list) {
        if (list)
            Instance().Recycle(std::move(list));
    }
    static UiEffectObjectPool<List>& Instance() {
        static UiEffectObjectPool<List> s_ListPool{nullptr, [](List& list) {
                                                       if (list)
                                                           list->clear();
                                                   }};
        return s_ListPool;
    }
};

} // namespace Zarn
